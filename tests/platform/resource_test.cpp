/*
 * Checks that asking for a resource that does not exist gives an empty result.
 */
#include "platform/resource.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformResource, MissingResourceIsEmpty) {
    EXPECT_TRUE(platform::EmbeddedResource("RCDATA", "VEYRA_NO_SUCH_RESOURCE").empty());
}

}  // namespace
