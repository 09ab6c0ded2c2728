// The GentenKaiki pair's monsters against the simulated game, the class
// selected as the menu selects it and its per-object pass run alone: パ王's
// staff by level, and GentenKaikiHard's statuses, names, levels and colours
// met once by species, level and current floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "genten_kaiki_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint16_t kPaou = 109;
constexpr std::uint16_t kFormerItemKind = 108;

// Max HP, attack, defence, speed, experience, level as the game holds them.
struct Strength {
    std::uint16_t maxHp, attack, defence, speed, exp, level;
    bool operator==(const Strength&) const = default;
    friend void PrintTo(const Strength& s, std::ostream* os) {
        *os << s.maxHp << "/" << s.attack << "/" << s.defence << "/" << s.speed << "/" << s.exp << " level "
            << s.level;
    }
};
// PlaceMonster's values.
Strength Untouched(std::uint16_t level) { return {20, 7, 5, 2, 9, level}; }

// Either class of the pair with the monster at record 300.
template <typename Fixture>
class GentenKaikiMonstersOn : public Fixture {
protected:
    static constexpr std::uint32_t kHeldRecord = 310;

    // The monster holds item record 310 of kind 108, stamped as seen by the
    // pass, so that the item rules leave it alone.
    void GiveItem() {
        this->game.Item(kHeldRecord)
            .Kind(kFormerItemKind)
            .Set(ItemRecord::kKindStamp, kFormerItemKind)
            .Set(ItemRecord::kKindStampCopy, kFormerItemKind);
        this->Mem().Set(this->game.Record(Fixture::kRecord) + CharaRecord::kHeldItems[0],
                        this->game.Record(kHeldRecord).Value());
    }
    // The kind of the current held item as the game holds it; 0 for none.
    std::uint16_t HeldKind() {
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        return held.IsZero() ? 0 : this->Mem().Get(held + ItemRecord::kKind);
    }
    template <typename T>
    T At(game::ObjField<T> field) {
        const game::ObjRecordBuffer record = this->ReadRecord();
        return game::ConstObjView(record)[field];
    }
    std::string Name() {
        const game::ObjRecordBuffer record = this->ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
    Strength StrengthNow() {
        return {At(CharaRecord::kMaxHp),     At(CharaRecord::kStrength),         At(CharaRecord::kDefence),
                At(CharaRecord::kSpeeds[0]), At(CharaRecord::kExperienceGiven), At(CharaRecord::kLevel)};
    }
};

using GentenKaikiMonsters = GentenKaikiMonstersOn<sim::GentenKaikiTest>;
using GentenKaikiHardMonsters = GentenKaikiMonstersOn<sim::GentenKaikiHardTest>;

// ---- GentenKaiki: パ王 changed since it was placed.

TEST_F(GentenKaikiMonsters, AChangedPaouHoldingAnItemGetsTheStaffOfItsLevel) {
    struct Case {
        std::uint16_t species, level;
        bool changed, holds;
        std::uint16_t kind;
    };
    const Case cases[] = {
        {kPaou, 1, true, true, 357},  {kPaou, 2, true, true, 361},
        {kPaou, 3, true, true, 374},  {kPaou, 4, true, true, kFormerItemKind},
        {kPaou, 2, false, true, kFormerItemKind}, {kPaou, 2, true, false, 0},
        {108, 2, true, true, kFormerItemKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "species " << c.species << " level " << c.level << " changed "
                                          << c.changed << " holds " << c.holds);
        Play(20);
        // Placed one level lower: changed since.
        PlaceMonster(c.species, c.level).Set(CharaRecord::kLevelAtCreation, c.changed ? c.level - 1 : c.level);
        if (c.holds) GiveItem();
        Pass();
        EXPECT_EQ(HeldKind(), c.kind);
        EXPECT_EQ(Name(), "ケルナ");
        EXPECT_EQ(StrengthNow(), Untouched(c.level));
    }
}

// The staff goes into the record the monster held, as a new item of its kind.
TEST_F(GentenKaikiMonsters, TheStaffReusesTheHeldRecord) {
    Play(20);
    PlaceMonster(kPaou, 1).Set(CharaRecord::kLevelAtCreation, 2);
    GiveItem();
    Pass();
    EXPECT_EQ(At(CharaRecord::kHeldItems[0]), game.Record(kHeldRecord).Value());
    EXPECT_EQ(Mem().Get(game.Record(kHeldRecord) + ItemRecord::kKind), 357);
    EXPECT_EQ(At(CharaRecord::kHeldItems[1]), 0u);
}

// ---- GentenKaikiHard: the first visit.

// 火炎入道 and キグニ族 take the level, name and colour of their row; level 1
// by the current floor's band, levels 3 and above the level-3 row.
TEST_F(GentenKaikiHardMonsters, FireAndKiguniTakeTheirRowsLevelNameAndColour) {
    struct Case {
        std::uint16_t species, level, floor;
        std::string name;
        std::uint8_t colour;
        Strength strength;
    };
    const Case cases[] = {
        {94, 1, 31, "火炎入道3+", 119, {70, 58, 35, 2, 300, 3}},
        {94, 1, 25, "火炎入道2+", 125, {65, 48, 25, 2, 170, 2}},
        {94, 1, 30, "火炎入道2+", 125, {65, 48, 25, 2, 170, 2}},
        {94, 1, 24, "火炎入道+", 112, {35, 38, 20, 2, 60, 1}},
        {94, 2, 31, "火炎入道2+", 125, {65, 48, 25, 2, 170, 2}},
        {94, 4, 10, "火炎入道3+", 119, {70, 58, 35, 2, 300, 3}},
        {95, 1, 31, "キグニ族3+", 117, {70, 48, 17, 2, 150, 3}},
        {95, 1, 26, "キグニ族2+", 144, {60, 38, 15, 2, 100, 2}},
        {95, 1, 10, "キグニ族+", 112, {40, 28, 8, 2, 45, 1}},
        {95, 5, 10, "キグニ族3+", 117, {70, 48, 17, 2, 150, 3}},
        {94, 0, 31, "ケルナ+", 0, Untouched(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "species " << c.species << " level " << c.level << " floor " << c.floor);
        Play(c.floor);
        PlaceMonster(c.species, c.level);
        Pass();
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(StrengthNow(), c.strength);
    }
}

// Rows by species and level; "-" cells and species without rows are only marked.
TEST_F(GentenKaikiHardMonsters, StatusRowsBySpeciesAndLevel) {
    struct Case {
        std::uint16_t species, level;
        Strength strength;
        std::string name = "ケルナ+";
    };
    const Case cases[] = {
        {73, 3, {900, 400, 90, 8, 0, 3}},
        {87, 2, {50, 238, 32, 4, 1000, 2}},
        {87, 3, Untouched(3)},
        {88, 1, Untouched(1)},
        {88, 2, Untouched(2)},
        {88, 3, {5, 70, 99, 2, 1000, 3}},
        {90, 1, {11, 7, 6, 2, 9, 1}, "妖怪にぎり見習い+"},
        {90, 4, {78, 50, 30, 2, 1600, 4}, "妖怪にぎり元締め+"},
        {90, 5, Untouched(5)},
        {100, 2, {45, 55, 10, 2, 50, 2}},
        {100, 3, {60, 84, 15, 2, 100, 3}, "大将アリ+"},
        {116, 4, {6, 7, 33, 2, 6, 4}},
        {123, 4, {80, 30, 48, 6, 500, 4}},
        {129, 3, {100, 75, 37, 2, 12000, 3}},
        {132, 3, {500, 84, 0, 2, 4160, 3}},
        {60, 1, Untouched(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "species " << c.species << " level " << c.level);
        Play(20);
        PlaceMonster(c.species, c.level);
        Pass();
        EXPECT_EQ(StrengthNow(), c.strength);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kByte497), 0);
    }
}

// Only the status, name, level and colour bytes change in the game, and a
// second pass writes nothing.
TEST_F(GentenKaikiHardMonsters, FirstVisitWritesOnlyWhatChangedOnce) {
    Play(31);
    PlaceMonster(94, 1);
    const game::ObjRecordBuffer before = ReadRecord();
    Pass();
    const game::ObjRecordBuffer after = ReadRecord();
    // Name bytes, level, HP and maximum HP, attack and maximum attack,
    // defence, experience (two bytes), colour; the pass stamps the new level
    // at +496.
    const std::vector<std::size_t> expected = {354, 358, 362, 364, 366, 378, 380, 381, 496, 497};
    const std::size_t nameFrom = CharaRecord::kName.Offset();
    for (std::size_t k = 0; k < before.size(); ++k) {
        const bool listed = std::find(expected.begin(), expected.end(), k) != expected.end();
        if (listed) {
            EXPECT_NE(before[k], after[k]) << "offset " << k;
        } else if (k < nameFrom || k >= nameFrom + CharaRecord::kName.kCount) {
            EXPECT_EQ(before[k], after[k]) << "offset " << k;
        }
    }
    EXPECT_TRUE(Pass().empty());
}

TEST_F(GentenKaikiHardMonsters, AMarkedMonsterIsLeftAlone) {
    Play(31);
    PlaceMonster(94, 1, 20, 20, "ケルナ+");
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(StrengthNow(), Untouched(1));
}

// パ王 of levels 1 to 3 holding an item gets its staff without being changed.
TEST_F(GentenKaikiHardMonsters, PaouGetsTheStaffOfItsLevelUnchanged) {
    struct Case {
        std::uint16_t level;
        bool holds;
        std::uint16_t kind;
        Strength strength;
    };
    const Case cases[] = {
        {1, true, 357, Untouched(1)},
        {2, true, 361, {78, 32, 15, 2, 155, 2}},
        {3, true, 374, {88, 100, 60, 2, 3500, 3}},
        {4, true, kFormerItemKind, Untouched(4)},
        {2, false, 0, {78, 32, 15, 2, 155, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " holds " << c.holds);
        Play(20);
        PlaceMonster(kPaou, c.level);
        if (c.holds) GiveItem();
        Pass();
        EXPECT_EQ(HeldKind(), c.kind);
        EXPECT_EQ(StrengthNow(), c.strength);
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

}  // namespace
