/*
 * Checks how the data resource is loaded from a file, from bytes or as a view, and how it is cut
 * into blocks. Loading succeeds only for exactly 1245072 bytes; a failure carries an error text
 * instead of a resource. The file tests write into their own temporary directory, while the others
 * build the bytes in memory.
 */
#include "game/data/game_data_resource.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/util/paths.h"
#include "platform/resource.h"
#include "support/synthetic_resource.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

class GameDataResourceFile : public ::testing::Test {
protected:
    void WriteDataFile(const std::vector<std::uint8_t>& bytes) {
        std::ofstream file(dir_ / "VeyraData.dat", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Must stay declared before dir_: members are initialised in declaration order, and dir_
    // refers to the path that temp_ holds.
    support::TempDir temp_{"veyra_data_"};
    const fs::path& dir_ = temp_.Path();
};

TEST_F(GameDataResourceFile, MissingFileNamesTheFileAndSize) {
    const auto result = GameDataResource::LoadFile(dir_);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("VeyraData.dat"), std::string::npos);
    EXPECT_NE(result.error.find("1245072"), std::string::npos);
    // The error text holds the path in Shift-JIS, so the expected path goes through the same
    // conversion before the search.
    EXPECT_NE(result.error.find(PathToSjis(dir_ / "VeyraData.dat")), std::string::npos);
    EXPECT_NE(result.error.find("見つかりません"), std::string::npos);
}

TEST_F(GameDataResourceFile, WrongSizeNamesBothSizes) {
    // One byte short, so the text must name both the found size, 1245071, and the required
    // 1245072.
    WriteDataFile(std::vector<std::uint8_t>(GameDataResource::kSize - 1, 0x5A));
    const auto result = GameDataResource::LoadFile(dir_);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("1245071"), std::string::npos);
    EXPECT_NE(result.error.find("1245072"), std::string::npos);
}

TEST_F(GameDataResourceFile, DirectoryInPlaceOfTheFileIsAnError) {
    // The name exists but is not a readable data file, so a mere existence test in the loader
    // would not be enough.
    fs::create_directory(dir_ / "VeyraData.dat");
    const auto result = GameDataResource::LoadFile(dir_);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("VeyraData.dat"), std::string::npos);
}

TEST_F(GameDataResourceFile, GoodFileLoadsByteForByte) {
    const std::vector<std::uint8_t>& synthetic = sim::SyntheticResource();
    WriteDataFile(synthetic);
    auto result = GameDataResource::LoadFile(dir_);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.error.empty());

    // Moving the resource keeps its bytes in place.
    GameDataResource resource = std::move(*result.resource);
    // Must hold before std::equal, which takes its length from the synthetic bytes and would
    // otherwise read past a shorter resource.
    ASSERT_EQ(resource.Bytes().size(), synthetic.size());
    EXPECT_TRUE(std::equal(synthetic.begin(), synthetic.end(), resource.Bytes().begin()));
    EXPECT_EQ(resource.MasterBlock().size(), 949696u);
    EXPECT_EQ(resource.MasterBlock().data(), resource.Bytes().data());
}

TEST(GameDataResource, WithoutEmbeddedDataLoadsTheFileBesideTheProgram) {
    // With embedded data Load would not have to fall back to the file, and the failure expected
    // below could not be relied on.
    if (!platform::EmbeddedResource("UC", "DD").empty()) {
        GTEST_SKIP() << "this build carries the data resource";
    }
    const auto result = GameDataResource::Load();
    ASSERT_FALSE(result.Ok());  // no data file beside the test program
    EXPECT_NE(result.error.find(PathToSjis(SjisToPath(GetExeDirectory()) / "VeyraData.dat")), std::string::npos);
}

TEST(GameDataResource, FromBytesChecksSizeAndCopies) {
    EXPECT_FALSE(GameDataResource::FromBytes(std::vector<std::uint8_t>(100)).Ok());
    EXPECT_FALSE(GameDataResource::View({}).Ok());

    std::vector<std::uint8_t> bytes = sim::BuildSyntheticResource();
    auto copy = GameDataResource::FromBytes(bytes);
    auto view = GameDataResource::View(bytes);
    ASSERT_TRUE(copy.Ok());
    ASSERT_TRUE(view.Ok());
    // FromBytes owns a copy, while View points into the caller's buffer, so that buffer must
    // outlive the view.
    EXPECT_NE(copy.resource->Bytes().data(), bytes.data());
    EXPECT_EQ(view.resource->Bytes().data(), bytes.data());
}

TEST(GameDataResource, DungeonBlockOfEachType) {
    auto result = GameDataResource::FromBytes(sim::SyntheticResource());
    ASSERT_TRUE(result.Ok());
    const GameDataResource& resource = *result.resource;
    for (int type : {0, 1, 6, 21, 35, 255}) {
        EXPECT_TRUE(resource.DungeonBlock(static_cast<std::uint8_t>(type)).empty()) << type;
    }
    const auto first = resource.DungeonBlock(2);
    // The dungeon blocks start right behind the master block: type 2 covers offsets 949696 to
    // 952367.
    EXPECT_EQ(first.data(), resource.Bytes().data() + 949696);
    EXPECT_EQ(first.size(), 2672u);
    const auto last = resource.DungeonBlock(34);
    // Type 34 ends flush with the resource, so no bytes are left over behind the last block.
    EXPECT_EQ(last.data() + last.size(), resource.Bytes().data() + resource.Bytes().size());
    EXPECT_EQ(resource.DungeonBlock(24).size(), 3152u);
}

}  // namespace
