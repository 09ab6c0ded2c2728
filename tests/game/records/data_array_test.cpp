/*
 * Checks how Data::Array owns its buffer: when it has none, what assignment, copy and move do to
 * it, and what a new one contains. The last test covers FlattenIntArrays, which joins nested
 * arrays into one vector.
 */
#include "game/records/data_array.h"

#include <string>

#include <gtest/gtest.h>

using namespace game;

TEST(DataArray, EmptyListAndVectorHaveNoBuffer) {
    Data::Array<int> fromList(std::initializer_list<int>{});
    Data::Array<unsigned char> fromVector(std::vector<unsigned char>{});
    EXPECT_EQ(fromList.size(), 0u);
    EXPECT_EQ(fromList.data(), nullptr);
    EXPECT_EQ(fromVector.size(), 0u);
    EXPECT_EQ(fromVector.data(), nullptr);

    // An array that held elements must also end with a null buffer, not just with length 0.
    Data::Array<int> emptied{1, 2};
    emptied = std::initializer_list<int>{};
    EXPECT_TRUE(emptied.empty());
    EXPECT_EQ(emptied.data(), nullptr);
}

TEST(DataArray, CopyAssignmentReplacesLengthAndContents) {
    Data::Array<int> a{1, 2, 3, 4};
    Data::Array<int> b{9};
    // Goes from four elements to one, and the next assignment from one to two, so both shrinking
    // and growing are covered.
    a = b;
    EXPECT_EQ(a.ToVector(), std::vector<int>{9});
    a = {5, 6};
    EXPECT_EQ(a.ToVector(), (std::vector<int>{5, 6}));
}

TEST(DataArray, NestedCopyIsDeep) {
    Data::Array<Data::Array<int>> source{{1, 2}, {3}};
    Data::Array<Data::Array<int>> copy(source);
    // If the inner arrays shared a buffer, source[0][1] would now read 42.
    copy[0][1] = 42;
    EXPECT_EQ(source[0][1], 2);
    EXPECT_NE(copy[0].data(), source[0].data());

    Data::Array<std::string> texts{"a", "bc"};
    Data::Array<std::string> textsCopy = texts;
    textsCopy[1] += "d";
    EXPECT_EQ(texts[1], "bc");
}

TEST(DataArray, MoveLeavesSourceEmpty) {
    Data::Array<int> a{1, 2};
    Data::Array<int> b(std::move(a));
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(a.size(), 0u);  // NOLINT(bugprone-use-after-move)
}

TEST(DataArray, NewBuffersAreValueInitialised) {
    struct Record {
        int a;
        unsigned short b;
    };
    // Record has no member initialisers, so its fields are 0 only if the array value-initialises
    // its elements.
    Data::Array<Record> records(3u);
    for (const auto& r : records) {
        EXPECT_EQ(r.a, 0);
        EXPECT_EQ(r.b, 0);
    }
}

TEST(DataArray, FlattenIntArraysKeepsOrder) {
    // The empty inner array adds nothing and leaves no gap between 2 and 3.
    Data::Array<Data::Array<int>> arrays{{1, 2}, {}, {3}};
    EXPECT_EQ(FlattenIntArrays(arrays), (std::vector<int>{1, 2, 3}));
}
