#include "platform/instance_lock.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(PlatformInstanceLock, ExclusiveUntilReleased) {
    const std::string name = "VeyraPlatformTestLock" + std::to_string(std::random_device {}());
    auto first = platform::TryAcquireInstanceLock(name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::TryAcquireInstanceLock(name), nullptr);
    EXPECT_NE(platform::TryAcquireInstanceLock(name + "Other"), nullptr);
    first.reset();
    EXPECT_NE(platform::TryAcquireInstanceLock(name), nullptr);
}

}  // namespace
