/*
 * A named lock is taken, asked for again while held, and taken anew once released; a different
 * name stays free all the while.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>

#include <string>

#include "support/unique_name.h"

namespace {

TEST(PlatformInstanceLock, ExclusiveUntilReleased) {
    const std::string name = support::UniqueName("VeyraPlatformTestLock");
    auto first = platform::TryAcquireInstanceLock(name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::TryAcquireInstanceLock(name), nullptr);
    EXPECT_NE(platform::TryAcquireInstanceLock(name + "Other"), nullptr);
    first.reset();
    EXPECT_NE(platform::TryAcquireInstanceLock(name), nullptr);
}

}  // namespace
