// The Readjustment pair's names of disguised monsters and families 100-122.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/character_name_pool.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "readjustment_fixture.h"

namespace {

using game::CharaRecord;

class ReadjustmentDisguise : public sim::ReadjustmentTest {
protected:
    using Naming = Readjustment::DisguiseNaming;
    static constexpr std::uint8_t kColourBefore = 7;

    // A record disguised as `family`/`level`, named `name`, colour kColourBefore.
    game::ObjView Disguised(std::uint16_t family, std::uint16_t level, const std::string& name = "ケルナ") {
        buffer_ = {};
        game::ObjView r(buffer_);
        r.Set(CharaRecord::kSpecies, 104);
        r.Set(CharaRecord::kLevel, 1);
        r.Set(CharaRecord::kMimicKind, family);
        r.Set(CharaRecord::kMimicLevel, level);
        r.Set(CharaRecord::kByte497, kColourBefore);
        game::SetCharaName(r, name);
        return r;
    }

private:
    game::ObjRecordBuffer buffer_{};
};

// One draw of eight picks the table; only a matching row names the monster.
TEST_F(ReadjustmentDisguise, DrawnTableNamesOnlyAMatchingRowOfThePickedTable) {
    struct Case {
        int draw;
        std::uint16_t family, level;
        std::optional<std::string> name;
        std::uint8_t colour;
    };
    const Case cases[] = {
        {0, 76, 1, "ワルガマラ", 152},
        {8, 122, 3, "杖振りワルガキ", 152},
        {0, 102, 4, std::nullopt, kColourBefore},
        {1, 76, 1, std::nullopt, kColourBefore},
        {1, 0, 0, "ダミー", 141},
        {2, 102, 4, "ドドーロ", 116},
        {2, 121, 3, "飛びプルンプリン", 116},
        {2, 76, 1, std::nullopt, kColourBefore},
        {3, 86, 1, "ちびタンク", 115},
        {3, 86, 2, std::nullopt, kColourBefore},
        {4, 76, 1, std::nullopt, kColourBefore},
        {7, 86, 1, std::nullopt, kColourBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", " << c.family << "/" << c.level);
        const game::ObjView r = Disguised(c.family, c.level);
        game::ScriptRandom({c.draw});
        EXPECT_EQ(Readjustment::NameDisguisedMonster(r, Naming::kDrawnTable), c.name.has_value());
        EXPECT_EQ(game::CharaName(r), c.name.value_or("ケルナ"));
        EXPECT_EQ(r[CharaRecord::kByte497], c.colour);
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
    }
}

// The rare table brings no colour; its first 83/3 row wins; without a row a
// '?' is appended with the mark, inside the field on a character boundary.
TEST_F(ReadjustmentDisguise, RareTableNamesOrAppendsAQuestionMark) {
    struct Case {
        std::uint16_t family, level;
        std::string before, after;
    };
    std::string fullName = "x";
    for (int i = 0; i < 14; ++i) fullName += "ア";  // 29 bytes, the whole text of the field
    std::string cutName = "x";
    for (int i = 0; i < 13; ++i) cutName += "ア";
    const Case cases[] = {
        {83, 3, "ケルナ", "黄金トド"},
        {111, 3, "ケルナ", "タイガーウホホホホーン"},
        {121, 1, "ケルナ", "消えプルン"},
        {76, 1, "ケルナ", "ケルナ?+"},
        {83, 2, "ケルナ+", "ケルナ?+"},
        {76, 1, fullName, cutName + "?+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << "/" << c.level);
        const game::ObjView r = Disguised(c.family, c.level, c.before);
        EXPECT_TRUE(Readjustment::NameDisguisedMonster(r, Naming::kRareTable));
        EXPECT_EQ(game::CharaName(r), c.after);
        EXPECT_EQ(r[CharaRecord::kByte497], kColourBefore);
    }
}

// The longest of the game's names, then the hook's mark, stay in the field.
TEST_F(ReadjustmentDisguise, CharacterNameIsDrawnFromTheGamesNames) {
    const auto& pool = game::CharacterNamePool();
    ASSERT_FALSE(pool.empty());
    const auto longest = std::ranges::max_element(pool, {}, [](const std::string& n) { return n.size(); });
    const game::ObjView r = Disguised(76, 1);
    game::ScriptRandom({static_cast<int>(longest - pool.begin())});
    EXPECT_TRUE(Readjustment::NameDisguisedMonster(r, Naming::kCharacterName));
    EXPECT_EQ(game::CharaName(r), *longest);
    game::AppendCharaNameText(r, "", true);
    EXPECT_EQ(game::CharaName(r), *longest + "+");
    EXPECT_EQ(r[CharaRecord::kName].back(), 0);
    EXPECT_EQ(r[CharaRecord::kByte497], kColourBefore);
}

}  // namespace
