// The MonsterPlus family's monster rule through the per-object pass: the
// class table, the strengthen-once frame and the fixed rows of every table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/record_field.h"
#include "hacks/monster/monsterplus/monster_plus.h"
#include "hacks/monster/monsterplus/monster_plus2.h"
#include "hacks/monster/monsterplus/monster_plus_easy.h"
#include "hacks/monster/monsterplus/monster_plus_hard.h"
#include "hacks/monster/monsterplus/monster_plus_hard2.h"
#include "hacks/common/strengthen_rows.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "monster_plus_pass.h"

using namespace hacks;
using hack::HackFactory;
using hack::MakeFactory;
using sim::Row;

namespace {

// Runs the monster rule of six related hacks against expected values. Most tests select a hack
// through these factories, place a monster, call Pass with scripted draws and compare the written
// row, HP and name; one calls the rule directly on a copied record, and the last checks the row
// table by itself. The plus sign at the end of a name is the shared state: it marks a monster as
// treated, and later passes leave it alone. The order of this array matters, because the class
// test pairs it with names by index and takes index 1 for MonsterPlusEasy.
const HackFactory kAllSix[] = {
    MakeFactory<VeyraHackMonsterPlus>(),      MakeFactory<VeyraHackMonsterPlusEasy>(),
    MakeFactory<VeyraHackMonsterPlus2>(),     MakeFactory<VeyraHackMonsterPlusHard>(),
    MakeFactory<VeyraHackMonsterPlusHard2>(), MakeFactory<VeyraHackMonsterPlusVeryHard>(),
};

TEST(MonsterPlusClasses, NamesVersionsAndDungeonTypes) {
    // Paired with kAllSix by position: entry k must describe factory k. A hack added or moved in
    // one list has to be added or moved in the other, or names and versions are compared with the
    // wrong class.
    const std::pair<const char*, const char*> expected[] = {
        {"MonsterPlus", "1.0.13"},    {"MonsterPlusEasy", "1.0.3"}, {"MonsterPlus2", "1.0.2"},
        {"MonsterPlusHard", "1.0.4"}, {"MonsterPlusHard2", "1.0.2"}, {"MonsterPlusVeryHard", "1.0.6"},
    };
    // The one list of dungeon types that all six hacks must accept. It has gaps at 21, 24 to 26
    // and 32, so a plain range check from 15 to 33 would fail here.
    const std::vector<int> setA{15, 16, 17, 18, 19, 20, 22, 23, 27, 28, 29, 30, 31, 33};
    for (std::size_t k = 0; k < std::size(kAllSix); ++k) {
        const auto hack = kAllSix[k]();
        EXPECT_EQ(hack->GetHackName(), expected[k].first);
        EXPECT_EQ(hack->GetVersion(), expected[k].second);
        std::vector<int> accepted;
        // Tries every type from 0 to 48 instead of just the listed ones, so the comparison of
        // whole vectors below also catches a type accepted by mistake. The ascending loop yields
        // the same order as setA, which vector equality needs.
        for (int type = 0; type <= 48; ++type) {
            if (hack->CanPlayDungeon(static_cast<std::uint8_t>(type))) accepted.push_back(type);
        }
        EXPECT_EQ(accepted, setA) << expected[k].first;
    }
    // MonsterPlusEasy is MonsterPlus with an item rule.
    EXPECT_NE(dynamic_cast<VeyraHackMonsterPlus*>(kAllSix[1]().get()), nullptr);
}

class MonsterPlusMonsters : public sim::MonsterPlusPass {};

// Marking and strengthening are separate steps. A monster without a mark gets one even when no row
// applies or when it is dead, so the next pass can skip it; a monster with a mark gets nothing.
// The test runs these cases under all six hacks, since each of them shares this behaviour whatever
// its table holds.
TEST_F(MonsterPlusMonsters, MarkedNamesAreLeftAndEveryOtherMonsterIsMarkedOnce) {
    for (const HackFactory& make : kAllSix) {
        hack::VeyraHack& hack = Select(make);
        SCOPED_TRACE(hack.GetHackName());
        // Already marked: nothing written, whatever the species.
        PlaceMonster(73, 1, 20, 20, "ケルナ+");
        // Species 73 level 1 has a row in every one of the six tables, so only the plus sign in
        // the given name can be what stops the rule. The values stay at {20, 7, 5, 2, 9}, the row
        // that a placed monster starts with.
        Pass();
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));

        // No row (a species without one, level 4 of a species with three): marked only.
        for (const auto& [species, level] : {std::pair{40, 2}, std::pair{73, 4}}) {
            // Level 4 of species 73 is the close miss: levels 1 to 3 have rows of 500 HP and more.
            // A lookup that fell back to level 3, or ran on into the next species, would show up
            // as changed values here.
            PlaceMonster(static_cast<std::uint16_t>(species), static_cast<std::uint16_t>(level));
            Pass();
            EXPECT_EQ(Name(), "ケルナ+");
            EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));
            EXPECT_EQ(Hp(), 20);
            // The next pass leaves it.
            Pass();
            // The mark has to be written even when no value changes. Without it this second pass
            // would treat the monster again and write its record once more.
            EXPECT_FALSE(RecordWritten());
        }

        // A dead monster keeps its values and is marked.
        PlaceMonster(73, 1, 0, 20);
        // With HP 0 of 20 the row of species 73 level 1 exists but must not be used. Raising the
        // maximum to 500 and copying it into the HP would bring a dead monster back to life.
        Pass();
        EXPECT_EQ(Name(), "ケルナ+");
        EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));
    }
}

// The maximum always takes the row's value, but the current HP moves with it only if it equalled
// the old maximum. A wounded monster thus keeps its exact HP and does not get healed or scaled: 12
// of 20 becomes 12 of 900, while 20 of 20 becomes 900 of 900.
TEST_F(MonsterPlusMonsters, HpFollowsTheNewMaximumOnlyWhenFull) {
    // Species 73 level 3 of MonsterPlusHard: 900 HP, 32767 experience.
    Select<VeyraHackMonsterPlusHard>();
    PlaceMonster(73, 3, 12, 20);
    Pass();
    EXPECT_EQ(Hp(), 12);
    EXPECT_EQ(Written(), (Row{900, 900, 90, 8, 32767}));
    // Placing the monster again gives it an unmarked name; without that the mark from the first
    // half would make this pass do nothing.
    PlaceMonster(73, 3, 20, 20);
    Pass();
    EXPECT_EQ(Hp(), 900);
    EXPECT_EQ(Name(), "ケルナ+");
}

TEST_F(MonsterPlusMonsters, ScaledSpeciesByFloorAndLevel) {
    struct Case {
        HackFactory make;
        std::uint16_t species;
        std::uint16_t floor;
        // Compared with the current level, which the loop sets to 2. A value of 1 means that the
        // level has moved since creation, a value of 2 that it has not.
        std::uint16_t levelAtCreation;  // the level is 2
        std::uint16_t hp, maxHp, attack;
    };
    // Base values are 20 HP and attack 7. A factor of 1.3 gives 20 x 1.3 = 26 and a factor of 2
    // gives 40; VeryHard's attack factor gives 7 x 1.5 = 10.5, stored as 10 because the fraction
    // is dropped. Floors 4, 5 and 9999 sit at the edges of species 91's range. The row for species
    // 95 on floor 4 with 26 HP shows that this species is scaled below floor 5 as well.
    const Case cases[] = {
        // x1.3 (MonsterPlus) or x2 (Hard, VeryHard) on floors 5 to 9999, when the level moved.
        {MakeFactory<VeyraHackMonsterPlus>(), 91, 4, 1, 20, 20, 7},
        {MakeFactory<VeyraHackMonsterPlus>(), 91, 5, 1, 26, 26, 7},
        {MakeFactory<VeyraHackMonsterPlus>(), 91, 9999, 1, 26, 26, 7},
        {MakeFactory<VeyraHackMonsterPlus2>(), 91, 5, 1, 26, 26, 7},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 91, 4, 1, 20, 20, 7},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 91, 5, 1, 40, 40, 7},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 91, 5, 2, 20, 20, 7},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 91, 5, 1, 40, 40, 7},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 91, 5, 1, 40, 40, 7},
        // Species 94 at its reference level: the HP factor does not act.
        {MakeFactory<VeyraHackMonsterPlus>(), 94, 5, 2, 20, 20, 7},
        {MakeFactory<VeyraHackMonsterPlus>(), 94, 5, 1, 26, 26, 7},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 95, 4, 1, 26, 26, 7},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 94, 5, 2, 20, 20, 7},
        // VeryHard: attack x1.5 whatever the level, no HP change.
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 94, 5, 2, 20, 20, 10},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 95, 1, 1, 20, 20, 10},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " species " + std::to_string(c.species) + " floor " +
                     std::to_string(c.floor) + " reference level " + std::to_string(c.levelAtCreation));
        OnFloor(c.floor);
        // Placement uses full HP, 20 of 20, so the current HP follows the scaled maximum and the
        // table lists the same number for both.
        PlaceMonster(c.species, 2).Set(game::CharaRecord::kLevelAtCreation, c.levelAtCreation);
        Pass();
        EXPECT_EQ(Hp(), c.hp);
        // Scaling touches the maximum HP or the attack alone. The last three values must stay at
        // the 5, 2 and 9 of a placed monster, unlike a fixed row, which replaces all five.
        EXPECT_EQ(Written(), (Row{c.maxHp, c.attack, 5, 2, 9}));
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

// Floor 9999 is the last one on which species 91 is scaled, and the table test above covers it
// with 26 HP. This test takes the next floor, 10000, where the maximum must stay 20. Since a pass
// does not treat monsters on such a floor, the test calls ObjConvertMonster itself, which is why
// it selects the hack by its concrete type.
TEST_F(MonsterPlusMonsters, Species91BeyondFloor9999IsOnlyMarked) {
    // The pass leaves floors past the dungeon's last; the rule alone.
    VeyraHackMonsterPlus& hack = Select<VeyraHackMonsterPlus>();
    PlaceMonster(91, 2).Set(game::CharaRecord::kLevelAtCreation, 1);
    game::ObjRecordBuffer record{};
    // The copy is taken after the creation level was set, so the buffer holds a monster whose
    // level has moved from 1 to 2. The floor is then the only condition for scaling that is not
    // met.
    std::copy_n(Mem().Bytes(game.Record(kRecord), 512).begin(), 512, record.begin());
    Tick([&] {
        // Set inside the tick and just before the call, so the rule sees floor 10000 when it reads
        // the snapshot.
        game::TheGameSnapshot().currentFloor = 10000;
        // The rule edits the record through the view it is given, so its changes land in the local
        // buffer and are read from there below. The address tells it which object the buffer
        // belongs to.
        const auto mask = hack.ObjConvertMonster(game::ObjView(record), game::ObjExtView(nullptr), game.Record(kRecord));
        // The returned mask reports what the rule changed. Here the name alone changes, so exactly
        // this one bit is expected; a further bit would mean that HP or another value was reported
        // as changed too.
        EXPECT_EQ(mask, 0x10u);
    });
    const game::ConstObjView view(record);
    EXPECT_EQ(view[game::CharaRecord::kMaxHp], 20);
    EXPECT_EQ(view[game::CharaRecord::kHp], 20);
    // The default name is three characters of two bytes each and fills bytes 0 to 5, so an
    // appended mark lands at index 6.
    EXPECT_EQ(view[game::CharaRecord::kName][6], '+');
}

// A name of 29 bytes has no room for one more, so the mark has to replace the last character
// instead of being appended. Cutting must follow character borders: removing a single byte would
// leave the first half of a two-byte character in front of the mark and garble the name.
TEST_F(MonsterPlusMonsters, AFullNameGetsTheMarkInPlaceOfItsLastCharacter) {
    // 29 bytes: "A" and fourteen two-byte characters.
    std::string name = "A";
    // The single-byte letter at the front shifts the pairs to odd offsets 1, 3, 5 and so on, with
    // the last one starting at 1 + 13 x 2 = 27. Code that assumed pairs at even offsets would cut
    // in the wrong place.
    for (int k = 0; k < 14; ++k) name += "ア";
    // Holds only if the compiler stores the kana in two bytes, giving 1 + 14 x 2 = 29. With UTF-8
    // strings each would take three, 1 + 14 x 3 = 43, and the test stops here instead of failing
    // later for a confusing reason.
    ASSERT_EQ(name.size(), 29u);
    Select<VeyraHackMonsterPlus>();
    PlaceMonster(73, 1, 20, 20, name);
    Pass();
    // The first 27 bytes are the letter and thirteen whole characters. The fourteenth gives way to
    // the one-byte mark, so the new name is 28 bytes long, one shorter than before.
    EXPECT_EQ(Name(), name.substr(0, 27) + "+");
    // Offset 156 is the start of the name, and byte 28 is the one right after the mark. It held
    // the second half of the replaced character and must now be zero, or it would trail behind the
    // mark as part of the name.
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 156 + 28), 0);
    // The long name has no effect on the strengthening: the monster still gets the full row for
    // species 73 level 1.
    EXPECT_EQ(Written(), (Row{500, 400, 50, 2, 1000}));
    Pass();
    // The mark must be recognised at the end of a shortened name as well. Otherwise each pass
    // would cut off another character and apply the row again.
    EXPECT_FALSE(RecordWritten());
}

// Checks table rows value by value. Each case places a monster at full HP, feeds the draws that
// the row choice needs and compares all five values at once. An empty draw list stands for a
// species and level with a single row; where a table holds alternatives, one case per side of the
// boundary shows which draw leads to which row.
TEST_F(MonsterPlusMonsters, FixedRowsOfEveryTable) {
    struct Case {
        HackFactory make;
        std::uint16_t species;
        std::uint16_t level;
        std::vector<int> draws;
        // In order: maximum HP, attack, two further values and experience. A case must give all
        // five, including those where the row happens to match the placed monster.
        Row row;
    };
    // The large draws come in pairs that differ by one once multiples of 32768 are taken off:
    // 212991 leaves 16383 and 344064 leaves 16384, 204799 and 335872 leave 8191 and 8192, 207529
    // and 338602 leave 10921 and 10922, 218461 and 349534 leave 21853 and 21854. Each pair
    // therefore stands on both sides of one boundary. VeryHard's species 92 uses 88 to 95, with
    // remainders 0 to 7 by 8: the first three have a row each, the other five share one.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlus>(), 73, 1, {}, {500, 400, 50, 2, 1000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 73, 1, {}, {500, 400, 50, 2, 1000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 73, 2, {}, {700, 700, 70, 4, 5000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 73, 2, {}, {700, 700, 70, 4, 5000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 73, 3, {}, {900, 900, 90, 6, 9000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 73, 3, {}, {900, 900, 90, 6, 9000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 74, 4, {}, {200, 80, 40, 4, 200}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 74, 4, {}, {200, 80, 40, 4, 200}},
        {MakeFactory<VeyraHackMonsterPlus>(), 75, 4, {218461}, {200, 150, 50, 4, 200}},
        {MakeFactory<VeyraHackMonsterPlus>(), 75, 4, {349534}, {200, 150, 50, 2, 200}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 75, 4, {218461}, {200, 150, 50, 4, 200}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 75, 4, {349534}, {200, 150, 50, 2, 200}},
        {MakeFactory<VeyraHackMonsterPlus>(), 77, 4, {}, {45, 10, 13, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 77, 4, {}, {45, 10, 13, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlus>(), 78, 1, {}, {23, 11, 5, 2, 20}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 78, 1, {}, {23, 11, 5, 2, 20}},
        {MakeFactory<VeyraHackMonsterPlus>(), 78, 2, {}, {72, 32, 20, 2, 200}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 78, 2, {}, {72, 32, 20, 2, 200}},
        {MakeFactory<VeyraHackMonsterPlus>(), 78, 3, {}, {100, 65, 30, 2, 2500}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 78, 3, {}, {100, 65, 30, 2, 2500}},
        {MakeFactory<VeyraHackMonsterPlus>(), 80, 3, {212991}, {300, 100, 30, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 80, 3, {344064}, {300, 120, 20, 2, 5000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 80, 3, {212991}, {300, 100, 30, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 80, 3, {344064}, {300, 120, 20, 2, 5000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 81, 3, {212991}, {130, 77, 15, 4, 6800}},
        {MakeFactory<VeyraHackMonsterPlus>(), 81, 3, {344064}, {130, 60, 35, 2, 2150}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 81, 3, {212991}, {130, 77, 15, 4, 6800}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 81, 3, {344064}, {130, 60, 35, 2, 2150}},
        {MakeFactory<VeyraHackMonsterPlus>(), 82, 3, {207529}, {300, 150, 50, 2, 9999}},
        {MakeFactory<VeyraHackMonsterPlus>(), 82, 3, {338602}, {400, 130, 30, 2, 9999}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 82, 3, {207529}, {300, 150, 50, 2, 9999}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 82, 3, {338602}, {400, 130, 30, 2, 9999}},
        {MakeFactory<VeyraHackMonsterPlus>(), 83, 1, {}, {40, 0, 6, 2, 10}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 83, 1, {}, {40, 0, 6, 2, 10}},
        {MakeFactory<VeyraHackMonsterPlus>(), 83, 2, {}, {81, 0, 10, 2, 50}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 83, 2, {}, {81, 0, 10, 2, 50}},
        {MakeFactory<VeyraHackMonsterPlus>(), 83, 3, {}, {99, 0, 12, 3, 100}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 83, 3, {}, {99, 0, 12, 3, 100}},
        {MakeFactory<VeyraHackMonsterPlus>(), 85, 4, {}, {30, 3, 7, 2, 14}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 85, 4, {}, {30, 3, 7, 2, 14}},
        {MakeFactory<VeyraHackMonsterPlus>(), 86, 4, {}, {40, 5, 15, 2, 28}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 86, 4, {}, {40, 5, 15, 2, 28}},
        {MakeFactory<VeyraHackMonsterPlus>(), 88, 3, {212991}, {5, 50, 99, 4, 500}},
        {MakeFactory<VeyraHackMonsterPlus>(), 88, 3, {344064}, {5, 70, 99, 2, 500}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 88, 3, {212991}, {5, 50, 99, 4, 500}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 88, 3, {344064}, {5, 70, 99, 2, 500}},
        {MakeFactory<VeyraHackMonsterPlus>(), 89, 1, {207529}, {10, 50, 99, 4, 5656}},
        {MakeFactory<VeyraHackMonsterPlus>(), 89, 1, {338602}, {10, 50, 99, 2, 5000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 89, 1, {207529}, {10, 50, 99, 4, 5656}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 89, 1, {338602}, {10, 50, 99, 2, 5000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 89, 2, {207529}, {10, 100, 99, 6, 9999}},
        {MakeFactory<VeyraHackMonsterPlus>(), 89, 2, {338602}, {10, 70, 99, 4, 7777}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 89, 2, {207529}, {10, 100, 99, 6, 9999}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 89, 2, {338602}, {10, 70, 99, 4, 7777}},
        {MakeFactory<VeyraHackMonsterPlus>(), 90, 4, {204799}, {200, 20, 10, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 90, 4, {335872}, {150, 40, 15, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 90, 4, {204799}, {200, 20, 10, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 90, 4, {335872}, {150, 40, 15, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 92, 4, {204799}, {1, 70, 0, 8, 7000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 92, 4, {335872}, {200, 70, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 92, 4, {204799}, {1, 70, 0, 8, 7000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 92, 4, {335872}, {200, 70, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 97, 4, {204799}, {5, 20, 99, 6, 350}},
        {MakeFactory<VeyraHackMonsterPlus>(), 97, 4, {335872}, {4, 20, 10, 4, 50}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 97, 4, {204799}, {5, 20, 99, 6, 350}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 97, 4, {335872}, {4, 20, 10, 4, 50}},
        {MakeFactory<VeyraHackMonsterPlus>(), 114, 1, {204799}, {63, 30, 12, 3, 200}},
        {MakeFactory<VeyraHackMonsterPlus>(), 114, 1, {335872}, {63, 30, 18, 2, 95}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 114, 1, {204799}, {63, 30, 12, 3, 200}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 114, 1, {335872}, {63, 30, 18, 2, 95}},
        {MakeFactory<VeyraHackMonsterPlus>(), 114, 2, {204799}, {86, 30, 15, 4, 500}},
        {MakeFactory<VeyraHackMonsterPlus>(), 114, 2, {335872}, {86, 30, 22, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 114, 2, {204799}, {86, 30, 15, 4, 500}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 114, 2, {335872}, {86, 30, 22, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlus>(), 114, 3, {204799}, {200, 55, 20, 5, 6000}},
        {MakeFactory<VeyraHackMonsterPlus>(), 114, 3, {335872}, {200, 55, 26, 2, 3500}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 114, 3, {204799}, {200, 55, 20, 5, 6000}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 114, 3, {335872}, {200, 55, 26, 2, 3500}},
        {MakeFactory<VeyraHackMonsterPlus>(), 116, 4, {}, {3, 30, 99, 4, 777}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 116, 4, {}, {3, 30, 99, 4, 777}},
        {MakeFactory<VeyraHackMonsterPlus>(), 131, 1, {}, {60, 10, 0, 3, 52}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 131, 1, {}, {60, 10, 0, 3, 52}},
        {MakeFactory<VeyraHackMonsterPlus>(), 131, 2, {}, {170, 15, 0, 3, 700}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 131, 2, {}, {170, 15, 0, 3, 700}},
        {MakeFactory<VeyraHackMonsterPlus>(), 131, 3, {}, {200, 20, 0, 3, 2080}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 131, 3, {}, {200, 20, 0, 3, 2080}},
        {MakeFactory<VeyraHackMonsterPlus>(), 132, 1, {}, {60, 10, 0, 3, 52}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 132, 1, {}, {60, 10, 0, 3, 52}},
        {MakeFactory<VeyraHackMonsterPlus>(), 132, 2, {}, {170, 15, 0, 3, 700}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 132, 2, {}, {170, 15, 0, 3, 700}},
        {MakeFactory<VeyraHackMonsterPlus>(), 132, 3, {}, {200, 20, 0, 3, 2080}},
        {MakeFactory<VeyraHackMonsterPlusEasy>(), 132, 3, {}, {200, 20, 0, 3, 2080}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 73, 1, {}, {500, 200, 50, 2, 0}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 73, 2, {}, {700, 300, 70, 2, 0}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 73, 3, {}, {900, 400, 90, 2, 0}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 74, 4, {}, {100, 50, 0, 4, 0}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 75, 4, {}, {150, 150, 0, 2, 0}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 76, 1, {}, {30, 0, 10, 2, 10}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 76, 2, {}, {70, 0, 20, 2, 50}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 76, 3, {}, {130, 0, 30, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 77, 4, {}, {32, 0, 13, 4, 200}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 83, 1, {}, {25, 0, 10, 2, 12}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 83, 2, {}, {60, 0, 17, 2, 78}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 83, 3, {}, {80, 0, 25, 2, 200}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 85, 4, {}, {30, 3, 5, 2, 14}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 86, 4, {}, {50, 5, 11, 2, 28}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 89, 1, {}, {15, 50, 99, 2, 5000}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 89, 2, {}, {15, 70, 99, 4, 7777}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 97, 4, {}, {10, 0, 0, 2, 10}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 102, 1, {}, {60, 0, 22, 2, 30}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 102, 2, {}, {100, 0, 24, 2, 60}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 102, 3, {}, {135, 0, 26, 2, 100}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 102, 4, {}, {145, 0, 31, 2, 200}},
        {MakeFactory<VeyraHackMonsterPlus2>(), 116, 4, {}, {125, 23, 24, 2, 350}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 73, 1, {}, {500, 300, 50, 4, 10000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 73, 2, {}, {700, 500, 70, 6, 30000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 73, 3, {}, {900, 900, 90, 8, 32767}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 74, 4, {}, {100, 100, 40, 6, 200}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 75, 4, {}, {200, 150, 40, 4, 200}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 76, 1, {}, {22, 100, 8, 4, 10}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 76, 2, {}, {50, 200, 15, 4, 50}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 76, 3, {}, {100, 300, 15, 4, 500}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 77, 4, {}, {70, 5, 13, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 80, 3, {212991}, {300, 150, 10, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 80, 3, {344064}, {300, 120, 10, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 81, 3, {212991}, {130, 80, 15, 4, 6800}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 81, 3, {344064}, {200, 60, 15, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 83, 1, {}, {50, 100, 6, 2, 10}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 83, 2, {}, {101, 200, 10, 2, 50}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 83, 3, {}, {129, 300, 8, 3, 100}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 85, 4, {}, {20, 3, 5, 2, 14}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 86, 4, {}, {30, 5, 11, 2, 28}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 89, 1, {212991}, {10, 50, 99, 4, 10000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 89, 1, {344064}, {10, 70, 99, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 89, 2, {204799}, {20, 100, 99, 6, 25000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 89, 2, {335872}, {10, 85, 99, 4, 15000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 92, 4, {212991}, {5, 70, 700, 8, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 92, 4, {344064}, {200, 70, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 97, 4, {204799}, {5, 20, 99, 6, 1000}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 97, 4, {335872}, {4, 20, 10, 4, 300}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 116, 4, {}, {6, 30, 99, 4, 777}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 131, 1, {}, {60, 20, 0, 4, 52}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 131, 2, {}, {200, 30, 0, 6, 700}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 131, 3, {}, {250, 40, 0, 8, 2080}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 132, 1, {}, {60, 20, 0, 2, 52}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 132, 2, {}, {200, 30, 0, 2, 700}},
        {MakeFactory<VeyraHackMonsterPlusHard>(), 132, 3, {}, {250, 40, 0, 2, 2080}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 73, 1, {}, {500, 300, 50, 4, 10922}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 73, 2, {}, {700, 500, 70, 4, 21845}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 73, 3, {}, {900, 900, 90, 4, 32767}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 74, 4, {}, {100, 100, 40, 6, 300}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 75, 4, {}, {200, 150, 40, 4, 1000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 76, 1, {}, {22, 100, 8, 4, 10}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 76, 2, {}, {50, 200, 15, 4, 50}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 76, 3, {}, {100, 300, 15, 4, 500}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 77, 4, {}, {70, 5, 13, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 78, 3, {212991}, {100, 66, 30, 3, 4444}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 78, 3, {344064}, {200, 50, 30, 2, 3500}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 80, 3, {212991}, {300, 150, 10, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 80, 3, {344064}, {300, 120, 10, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 81, 3, {212991}, {130, 80, 15, 4, 6800}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 81, 3, {344064}, {200, 60, 15, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 82, 3, {204799}, {300, 160, 40, 1, 9999}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 82, 3, {335872}, {300, 150, 60, 2, 9999}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 83, 1, {}, {50, 100, 6, 2, 10}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 83, 2, {}, {101, 200, 10, 2, 50}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 83, 3, {}, {129, 300, 8, 3, 100}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 85, 4, {}, {20, 3, 5, 2, 14}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 86, 4, {}, {30, 5, 11, 2, 28}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 89, 1, {212991}, {10, 50, 99, 4, 10000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 89, 1, {344064}, {10, 70, 99, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 89, 2, {204799}, {20, 100, 99, 6, 25000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 89, 2, {335872}, {10, 85, 99, 4, 15000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 92, 4, {212991}, {5, 70, 700, 8, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 92, 4, {344064}, {200, 70, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 97, 4, {204799}, {5, 20, 99, 6, 1000}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 97, 4, {335872}, {4, 20, 10, 4, 300}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 108, 4, {}, {300, 55, 12, 4, 3100}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 110, 1, {}, {62, 33, 10, 3, 80}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 110, 2, {}, {95, 32, 21, 3, 250}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 111, 3, {212991}, {250, 60, 30, 3, 4200}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 111, 3, {344064}, {250, 60, 30, 2, 4200}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 116, 4, {}, {7, 15, 99, 5, 777}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 118, 3, {212991}, {240, 90, 30, 2, 6300}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 118, 3, {344064}, {220, 80, 30, 2, 4500}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 130, 1, {}, {40, 40, 15, 1, 30}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 130, 2, {}, {60, 45, 25, 2, 120}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 130, 3, {}, {150, 77, 32, 2, 2400}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 131, 1, {}, {60, 20, 0, 4, 52}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 131, 2, {}, {200, 30, 0, 6, 700}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 131, 3, {}, {250, 40, 0, 8, 2080}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 132, 1, {}, {60, 20, 0, 2, 52}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 132, 2, {}, {200, 30, 0, 2, 700}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(), 132, 3, {}, {250, 40, 0, 2, 2080}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 73, 1, {}, {500, 300, 50, 4, 10000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 73, 2, {}, {700, 500, 70, 6, 20000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 73, 3, {}, {900, 900, 90, 8, 32767}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 74, 4, {}, {100, 100, 40, 6, 200}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 75, 4, {}, {200, 150, 40, 4, 200}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 77, 4, {}, {70, 5, 13, 2, 300}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 78, 3, {212991}, {400, 65, 25, 2, 4000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 78, 3, {344064}, {300, 65, 30, 2, 4000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 80, 3, {212991}, {300, 150, 10, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 80, 3, {344064}, {300, 120, 10, 2, 7000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 81, 3, {212991}, {130, 80, 15, 4, 6800}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 81, 3, {344064}, {200, 60, 15, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 82, 1, {}, {70, 40, 15, 2, 450}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 82, 2, {}, {120, 60, 20, 2, 1200}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 82, 3, {}, {999, 230, 30, 2, 9999}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 85, 4, {}, {20, 3, 5, 2, 14}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 86, 4, {}, {30, 5, 11, 2, 28}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 87, 2, {212991}, {81, 60, 20, 6, 1401}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 87, 2, {344064}, {121, 30, 11, 4, 1201}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 88, 1, {}, {1, 2, 99, 4, 2}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 88, 2, {}, {2, 3, 99, 2, 4}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 88, 3, {}, {6, 60, 99, 4, 1000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 89, 1, {212991}, {10, 50, 99, 4, 3000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 89, 1, {344064}, {10, 70, 99, 2, 3000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 89, 2, {204799}, {20, 100, 99, 6, 25000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 89, 2, {335872}, {10, 85, 99, 4, 10000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {88}, {500, 100, 0, 4, 9999}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {89}, {250, 200, 0, 2, 9999}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {90}, {5, 70, 700, 8, 9999}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {91}, {200, 77, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {92}, {200, 77, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {93}, {200, 77, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {94}, {200, 77, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 92, 4, {95}, {200, 77, 10, 6, 7000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 97, 4, {204799}, {5, 20, 99, 6, 1000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 97, 4, {335872}, {4, 20, 10, 4, 300}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 101, 4, {204799}, {200, 55, 200, 1, 4444}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 101, 4, {335872}, {200, 55, 40, 2, 2800}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 109, 1, {}, {55, 30, 12, 2, 47}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 109, 2, {}, {108, 35, 5, 2, 155}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 109, 3, {}, {150, 65, 18, 2, 3500}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 113, 3, {204799}, {420, 95, 30, 2, 8800}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 113, 3, {335872}, {230, 85, 30, 2, 5000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 116, 4, {}, {10, 25, 99, 4, 777}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 123, 4, {204799}, {999, 45, 18, 8, 9000}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 123, 4, {335872}, {150, 40, 18, 6, 500}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 131, 1, {}, {60, 30, 0, 4, 52}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 131, 2, {}, {200, 50, 0, 6, 700}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(), 131, 3, {}, {250, 60, 0, 8, 2080}},
    };
    // MonsterPlusEasy repeats every MonsterPlus row with the same numbers, since it differs only
    // in its item rule. A change to one of those rows has to be made in both cases here.
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        // The first draw goes into the trace because two cases can share hack, species and level
        // and differ in nothing but the draw. Cases without draws add nothing, which also keeps
        // the index 0 from being read on an empty vector.
        SCOPED_TRACE(hack.GetHackName() + " species " + std::to_string(c.species) + " level " +
                     std::to_string(c.level) + (c.draws.empty() ? "" : " draw " + std::to_string(c.draws[0])));
        PlaceMonster(c.species, c.level);
        Pass(c.draws);
        EXPECT_EQ(Written(), c.row);
        // Placement at full HP makes the current HP follow the new maximum in both directions.
        // Species 92 of MonsterPlus with draw 204799 drops from 20 to 1, so a rule that only ever
        // raised HP would fail here.
        EXPECT_EQ(Hp(), c.row.maxHp);
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

// Levels past the last key read nothing of the next species' keys.
TEST(MonsterPlusTable, ALevelBeyondTheKeysFallsBackToItsOwnSpeciesOnly) {
    // A small table with two neighbouring species: 90 has a single row for level 4, and 91 has one
    // row that holds for every level. Species 91 comes directly after 90 so that a lookup which
    // steps past the end of 90's keys would land on a row of 91 and return it.
    static constexpr std::array<hacks::MonsterRow, 2> kRows = {
        hacks::Stats(90, 4, {10, 1, 1, 1, 1}),
        hacks::Scale(91, 1),
    };
    // Find returns addresses inside kRows, so the table refers to these rows and does not own
    // copies. The rows must outlive it, and they are static because the address of an ordinary
    // local variable cannot be part of a constexpr object.
    static constexpr hacks::MonsterTable kTable(kRows);
    // Comparing addresses rather than contents proves that this very row was found, not another
    // one with equal values.
    EXPECT_EQ(kTable.Find(90, 4), &kRows[0]);
    for (const std::uint16_t level : {5, 6, 99}) {
        // Level 5 is the first one past the key, 6 the next, and 99 lies far beyond. All of them
        // must give null, which the monster rule treats as a monster to mark but not to
        // strengthen.
        EXPECT_EQ(kTable.Find(90, level), nullptr) << level;
        // The same levels on species 91 must still find its row for every level, so the bound that
        // protects species 90 may not simply reject high levels.
        EXPECT_EQ(kTable.Find(91, level), &kRows[1]) << level;
    }
}

}  // namespace
