/*
 * Exercises named shared memory and environment values through the platform layer. One side
 * creates a block under a name, the other opens it by that name, and both then work on the same
 * bytes. Names come from one helper, so the tests do not meet on a shared name.
 */
#include "platform/shared_block.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// The word in `what` keeps names within one test run apart; the number added is a stack address.
std::string UniqueName(const char* what) {
    return std::string("VeyraTest-") + what + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&what));
}

TEST(SharedBlock, BothSidesSeeOneMemoryWhichOutlivesEitherSide) {
    const std::string name = UniqueName("block");
    auto created = platform::CreateSharedBlock(name, 64);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Bytes().size(), 64u);
    EXPECT_EQ(created->Bytes()[63], std::byte{0});
    EXPECT_EQ(platform::CreateSharedBlock(name, 64), nullptr);  // the name is taken
    auto opened = platform::OpenSharedBlock(name, 64);
    ASSERT_NE(opened, nullptr);

    created->Bytes()[5] = std::byte{0x5A};
    EXPECT_EQ(opened->Bytes()[5], std::byte{0x5A});
    opened->Bytes()[6] = std::byte{0x6B};
    EXPECT_EQ(created->Bytes()[6], std::byte{0x6B});

    created.reset();
    EXPECT_EQ(opened->Bytes()[5], std::byte{0x5A});
}

TEST(SharedBlock, OpeningNeedsABlockOfTheNameAndAtLeastTheSize) {
    const std::string name = UniqueName("small");
    const auto created = platform::CreateSharedBlock(name, 4096);
    ASSERT_NE(created, nullptr);
    // A name nobody created gives null.
    EXPECT_EQ(platform::OpenSharedBlock(UniqueName("none"), 16), nullptr);
    // 12288 bytes asked of a 4096-byte block: the gap is whole pages, since mappings are rounded
    // up to pages.
    EXPECT_EQ(platform::OpenSharedBlock(name, 3 * 4096), nullptr);
}

TEST(SharedBlock, EnvironmentValuesAreSetAndRead) {
    const std::string name = UniqueName("VAR");
    EXPECT_FALSE(platform::EnvironmentValue(name).has_value());
    platform::SetEnvironmentValue(name, "VeyraToolsFrozen-123");
    EXPECT_EQ(platform::EnvironmentValue(name), "VeyraToolsFrozen-123");
}

}  // namespace
