// The Ittidannketu hacks' monster statuses as the game's status table and
// level rows hold them after a floor start through the driver: the table
// rows by floor, family 108's second attack, the shopkeepers, families 91,
// 94 and 95, the per-type rules and the guests, the cap, and floor starts
// that never compound.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/game_data_resource.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "ittidannketu_fixture.h"

namespace {

using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;
using Row = game::MonsterLevelRow;

struct Values {
    std::uint16_t maxHp, attack, defence, speed, exp;
};
// The factors of a floor number: max HP, attack and defence.
struct Factors {
    double maxHp;
    int attack, defence;
};
Factors FactorsOn(std::uint16_t floor) {
    if (floor >= 21 && floor <= 46) return {1.3, 5, 0};
    if (floor >= 47 && floor <= 99) return {1.5, 5, 5};
    return {1.0, 0, 0};
}

// A value as the statuses hold it: truncated, at most 0x7FFF.
std::uint16_t Capped(double value) { return static_cast<std::uint16_t>(std::min(value, 32767.0)); }

MonsterStatusAll PristineStatus(const Monster& key) { return MonsterStatusAll(key, DataSource::kPristine); }
std::uint16_t PristineWord(int type, game::StatusWord word) { return PristineStatus(Monster(type)).Status()[word]; }

// The pristine status with the values as SetStatus stores them.
game::MonsterStatusBuffer WithValues(int type, const Values& v) {
    MonsterStatusAll status = PristineStatus(Monster(type));
    const game::MonsterStatusView record = status.Status();
    record.Set(Rec::kMaxHp, v.maxHp);
    record.Set(Rec::kAttack, v.attack);
    record.Set(Rec::kDefence, v.defence);
    record.Set(Rec::kExp, v.exp);
    record.Set(Rec::kSpeedClass, std::max(1, v.speed / 2));
    return status.statusRecord;
}
Values Scaled(const Values& v, std::uint16_t floor) {
    const Factors f = FactorsOn(floor);
    return {static_cast<std::uint16_t>(v.maxHp * f.maxHp), static_cast<std::uint16_t>(v.attack + f.attack),
            static_cast<std::uint16_t>(v.defence + f.defence), v.speed, v.exp};
}

class IttidannketuStatus : public sim::IttidannketuTest {
protected:
    // The status record of the key as the game holds it.
    game::MonsterStatusBuffer InGame(const Monster& key) {
        const std::uint32_t at =
            game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(PristineStatus(key).levelRecordOffset);
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Block() + at, game::MonsterStatusLayout::kSize);
        game::MonsterStatusBuffer record{};
        std::copy(bytes.begin(), bytes.end(), record.begin());
        return record;
    }
    game::MonsterStatusBuffer InGame(int type) { return InGame(Monster(type)); }
    std::uint16_t WordInGame(int type, game::StatusWord word) {
        const game::MonsterStatusBuffer record = InGame(type);
        return game::ConstMonsterStatusView(record)[word];
    }
    // A level row (experience, max HP, attack, second attack, defence) as
    // the game holds it.
    std::array<std::uint16_t, 5> LevelRowInGame(game::DataOffset rows, std::uint16_t level) {
        std::array<std::uint16_t, 5> row{};
        for (std::uint32_t v = 0; v < row.size(); ++v) {
            row[v] = Mem().U16(Block() + rows.Value() + game::MonsterLevelRowLayout::kSize * level + 2 * v);
        }
        return row;
    }
    static std::array<std::uint16_t, 5> PristineLevelRow(std::uint16_t family, std::uint16_t level) {
        const MonsterStatusAll status = PristineStatus(Monster(family, level));
        const game::ConstMonsterStatusView v = status.Status();
        return {v[Rec::kExp], v[Rec::kMaxHp], v[Rec::kAttack], v[Rec::kAttack2], v[Rec::kDefence]};
    }

    // The status table and the level rows behind it.
    static constexpr std::uint32_t kRegionStart = game::kMonsterStatusTable.Value();
    static constexpr std::uint32_t kRegionEnd = game::kKiguniLevelRows.Value() + 10 * 100;
    std::vector<std::uint8_t> RegionInGame() { return Mem().Bytes(Block() + kRegionStart, kRegionEnd - kRegionStart); }

    // The class on its floor start on `floor`.
    hack::VeyraHack& Started(Variant variant, std::uint16_t floor) {
        hack::VeyraHack& hack = Play(variant, floor);
        StartFloor(floor);
        return hack;
    }
};

// Rows of both tables on the floors around the bands: Hard as written on
// every floor, VeryHard with the floor's factors.
TEST_F(IttidannketuStatus, TableRowsFollowTheFloorInVeryHardOnly) {
    struct Case {
        Variant variant;
        int type;
        Values values;
    };
    const Case cases[] = {
        {kHard, 166, {500, 200, 50, 2, 0}},  {kHard, 204, {15, 70, 99, 4, 7777}},
        {kHard, 212, {150, 60, 20, 6, 1000}}, {kHard, 300, {80, 25, 15, 2, 90}},
        {kHard, 328, {240, 50, 15, 2, 2080}}, {kVeryHard, 169, {100, 50, 40, 4, 0}},
        {kVeryHard, 189, {400, 130, 30, 2, 9999}}, {kVeryHard, 239, {145, 0, 25, 2, 1600}},
        {kVeryHard, 291, {170, 50, 14, 6, 1500}}, {kVeryHard, 328, {240, 50, 15, 2, 2080}},
    };
    for (const std::uint16_t floor : {20, 21, 46, 47, 99, 100}) {
        for (const Variant variant : kVariants) {
            Started(variant, floor);
            for (const Case& c : cases) {
                if (c.variant != variant) continue;
                SCOPED_TRACE(testing::Message() << "floor " << floor << " type " << c.type);
                const Values expected = variant == kVeryHard ? Scaled(c.values, floor) : c.values;
                EXPECT_EQ(InGame(c.type), WithValues(c.type, expected));
            }
        }
    }
}

// Hard: 151 rows and 95 + 99 + 99 levels; VeryHard: 110 rows, 7 more, 95
// + 99 + 99 levels and 40 types of rules. Types 305 to 313 and family 91's
// levels 1 to 4 (type 209) stay as the game has them.
TEST_F(IttidannketuStatus, EachClassStoresItsStatusesAndLeavesTheOthers) {
    for (const auto& [variant, count] : {std::pair{kHard, 444u}, std::pair{kVeryHard, 450u}}) {
        const hack::VeyraHack& hack = Started(variant, 47);
        EXPECT_EQ(hack.monsterStatus.Statuses().size(), count);
        for (const int type : {165, 305, 311, 313}) {
            SCOPED_TRACE(testing::Message() << "type " << type);
            EXPECT_FALSE(hack.monsterStatus.Statuses().contains(Monster(type)));
            EXPECT_EQ(InGame(type), PristineStatus(Monster(type)).statusRecord);
        }
        EXPECT_FALSE(hack.monsterStatus.Statuses().contains(Monster(209)));
        for (const std::uint16_t level : {1, 4}) {
            EXPECT_EQ(LevelRowInGame(game::kNdobaLevelRows, level), PristineLevelRow(91, level));
        }
    }
}

TEST_F(IttidannketuStatus, FamilyOneHundredEightHasASecondAttackInVeryHard) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        int type;
        Values values;
        std::optional<std::uint16_t> attack2;  // none: pristine
    };
    const Case cases[] = {
        {kVeryHard, 20, 255, {40, 18, 12, 4, 42}, 14},
        {kVeryHard, 47, 258, {300, 75, 17, 4, 3100}, 55},
        {kVeryHard, 21, 257, {88, 40, 15, 4, 165}, 35},
        {kHard, 47, 258, {200, 60, 12, 4, 3100}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " type " << c.type);
        Started(c.variant, c.floor);
        game::MonsterStatusBuffer expected = WithValues(c.type, c.values);
        if (c.attack2) game::MonsterStatusView(expected).Set(Rec::kAttack2, *c.attack2);
        EXPECT_EQ(InGame(c.type), expected);
    }
}

// The shopkeepers ignore the floor; 168's experience is 32767 in VeryHard
// and 0 in Hard.
TEST_F(IttidannketuStatus, ShopkeepersKeepTheirValuesOnEveryFloor) {
    for (const std::uint16_t floor : {20, 99}) {
        for (const Variant variant : kVariants) {
            SCOPED_TRACE(testing::Message() << "floor " << floor);
            Started(variant, floor);
            const std::uint16_t exp166 = variant == kVeryHard ? 5000 : 0;
            const std::uint16_t exp168 = variant == kVeryHard ? 32767 : 0;
            EXPECT_EQ(InGame(166), WithValues(166, {500, 200, 50, 2, exp166}));
            EXPECT_EQ(InGame(168), WithValues(168, {900, 400, 90, 2, exp168}));
        }
    }
}

// Family 91 from level 5: max HP doubled (and scaled), the attack plus 5 up
// to floor 46 and 5 + F deeper, where the routines of 268 and 311 come in;
// byte +28 0x42 in VeryHard only.
TEST_F(IttidannketuStatus, FamilyNinetyOneByFloor) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        bool deep;
    };
    for (const Case& c : {Case{kVeryHard, 46, false}, Case{kVeryHard, 47, true}, Case{kVeryHard, 50, true},
                          Case{kVeryHard, 100, true}, Case{kHard, 50, false}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << (c.variant == kHard ? " Hard" : " VeryHard"));
        Started(c.variant, c.floor);
        const Factors f = c.variant == kVeryHard ? FactorsOn(c.floor) : Factors{1.0, 0, 0};
        for (const std::uint16_t level : {5, 50, 99}) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            std::array<std::uint16_t, 5> expected = PristineLevelRow(91, level);
            expected[1] = Capped(expected[1] * f.maxHp * 2.0);
            expected[2] = Capped(c.deep ? f.attack + c.floor : expected[2] + f.attack);
            expected[4] = Capped(expected[4] + f.defence);
            EXPECT_EQ(LevelRowInGame(game::kNdobaLevelRows, level), expected);
        }
        // The record all levels share holds the last level's status.
        MonsterStatusAll last = PristineStatus(Monster(91, 99));
        const game::MonsterStatusView want = last.Status();
        const std::array<std::uint16_t, 5> row = LevelRowInGame(game::kNdobaLevelRows, 99);
        want.Set(Rec::kExp, row[0]);
        want.Set(Rec::kMaxHp, row[1]);
        want.Set(Rec::kAttack, row[2]);
        want.Set(Rec::kDefence, row[4]);
        if (c.variant == kVeryHard) want.Set(Rec::kByte28, 0x42);
        if (c.deep) {
            for (const game::StatusWord word : {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}) {
                want.Set(word, PristineWord(268, word));
            }
            want.Set(Rec::kRoutine16, PristineWord(311, Rec::kRoutine16));
        }
        EXPECT_EQ(InGame(Monster(91, 99)), last.statusRecord);
    }
}

// VeryHard: family 91's two speed operands become 2; Hard leaves them.
TEST_F(IttidannketuStatus, FamilyNinetyOnesSpeedOperandsInVeryHard) {
    for (const Variant variant : kVariants) {
        Started(variant, 30);
        const std::uint8_t fast = variant == kVeryHard ? 2 : 4;
        const std::uint8_t slow = variant == kVeryHard ? 2 : 1;
        EXPECT_EQ(Mem().U8(Block() + game::kNdobaFastSpeed.Value()), fast);
        EXPECT_EQ(Mem().U8(Block() + game::kNdobaSlowSpeed.Value()), slow);
    }
}

// Families 94 and 95: the attack times 1.5 in both classes; VeryHard adds
// the floor's factors.
TEST_F(IttidannketuStatus, FireFamiliesAttackHalfAgainStronger) {
    struct Family {
        std::uint16_t family;
        game::DataOffset rows;
    };
    for (const Variant variant : kVariants) {
        Started(variant, 47);
        const Factors f = variant == kVeryHard ? FactorsOn(47) : Factors{1.0, 0, 0};
        for (const Family& family : {Family{94, game::kKaenLevelRows}, Family{95, game::kKiguniLevelRows}}) {
            for (const std::uint16_t level : {1, 60, 99}) {
                SCOPED_TRACE(testing::Message() << "family " << family.family << " level " << level);
                std::array<std::uint16_t, 5> expected = PristineLevelRow(family.family, level);
                expected[1] = Capped(expected[1] * f.maxHp);
                expected[2] = Capped(static_cast<int>(expected[2] * 1.5) + f.attack);
                expected[4] = Capped(expected[4] + f.defence);
                EXPECT_EQ(LevelRowInGame(family.rows, level), expected);
            }
        }
    }
}

// VeryHard's rules by type on the floors where they turn.
TEST_F(IttidannketuStatus, VeryHardTypeRulesByFloor) {
    struct Copy {
        game::StatusWord word;
        int from;
    };
    struct Case {
        std::uint16_t floor;
        int type;
        Values values;
        std::vector<Copy> copies;
        std::optional<std::uint16_t> word6, word28;
        std::optional<std::array<std::uint16_t, 2>> drop;  // item, rate
    };
    const std::vector<Copy> pakorepu = {{Rec::kRoutine2, 193}, {Rec::kRoutine10, 193}, {Rec::kRoutine14, 193}};
    const Case cases[] = {
        {85, 304, {120, 30, 18, 6, 500}, {}, {}, {}, {}},
        {86, 304, {999, 30, 18, 6, 500}, {{Rec::kRoutine8, 223}, {Rec::kRoutine2, 234}}, {}, {}, {}},
        {46, 300, {104, 30, 15, 2, 90}, {}, {}, {}, {}},
        {47, 300, {120, 30, 20, 6, 90}, {{Rec::kRoutine8, 223}}, {}, {}, {}},
        {94, 300,
         {120, 30, 20, 6, 90},
         {{Rec::kRoutine2, 189}, {Rec::kRoutine12, 189}, {Rec::kRoutine8, 291}},
         {},
         {},
         {}},
        {100, 300,
         {80, 25, 15, 6, 90},
         {{Rec::kRoutine2, 189}, {Rec::kRoutine12, 189}, {Rec::kRoutine8, 291}},
         {},
         {},
         {}},
        {20, 319, {130, 42, 18, 2, 2400}, {}, {}, {}, {}},
        {21, 319, {169, 47, 18, 4, 2400}, {}, {}, {}, {}},
        {94, 319, {195, 75, 23, 6, 2400}, {{Rec::kRoutine2, 200}}, {}, {}, {}},
        {94, 322, {195, 75, 23, 6, 2400}, {}, {}, {}, {}},
        {86, 282, {3, 23, 99, 2, 350}, {{Rec::kRoutine4, 217}}, 0x0A05, {}, {{365, 7}}},
        {87, 282, {150, 55, 99, 2, 350}, {{Rec::kRoutine4, 217}}, 0x0A05, {}, {{365, 7}}},
        {47, 206, {36, 5, 15, 2, 25}, pakorepu, {}, 0x80C1, {}},
        {93, 267, {240, 69, 20, 2, 4200}, {}, {}, {}, {}},
        {94, 267, {240, 69, 20, 4, 4200}, pakorepu, {}, {}, {}},
        {21, 190, {39, 5, 6, 2, 12}, {{Rec::kRoutine4, 200}}, {}, {}, {}},
        {21, 268,
         {20, 11, 5, 2, 8},
         {{Rec::kRoutine2, 200}, {Rec::kRoutine8, 200}, {Rec::kRoutine10, 200}, {Rec::kRoutine12, 200}},
         {},
         {},
         {}},
        {47, 235, {300, 45, 25, 2, 2800}, {}, {}, {}, {{374, 15}}},
        {47, 204, {10, 100, 99, 2, 7777}, {}, {}, {}, {}},
        {47, 290, {150, 40, 15, 6, 120}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " type " << c.type);
        Started(kVeryHard, c.floor);
        game::MonsterStatusBuffer expected = WithValues(c.type, c.values);
        const game::MonsterStatusView want(expected);
        for (const Copy& copy : c.copies) want.Set(copy.word, PristineWord(copy.from, copy.word));
        if (c.type == 268) want.Set(Rec::kRoutine16, PristineWord(200, Rec::kRoutine14));
        if (c.word6) want.Set(Rec::kRoutine6, *c.word6);
        if (c.word28) want.Set(Rec::kWord28, *c.word28);
        if (c.drop) {
            want.Set(Rec::kDropItem, (*c.drop)[0]);
            want.Set(Rec::kDropRate, (*c.drop)[1]);
        }
        EXPECT_EQ(InGame(c.type), expected);
    }
}

// The guests: word +28 0x40, type 200's reaction to damage, never asleep,
// no drop item at rate 4, the gitan words; 334 unscaled, the others by floor.
TEST_F(IttidannketuStatus, GuestChanges) {
    struct Case {
        std::uint16_t floor;
        int type;
        Values values;
    };
    const Case cases[] = {
        {47, 334, {100, 100, 5, 2, 3000}}, {20, 338, {150, 80, 12, 2, 3000}}, {21, 338, {195, 85, 12, 2, 3000}},
        {47, 338, {225, 85, 17, 2, 3000}}, {47, 336, {300, 90, 20, 2, 3000}}, {47, 342, {300, 55, 15, 2, 3000}},
        {47, 350, {120, 35, 20, 2, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " type " << c.type);
        Started(kVeryHard, c.floor);
        game::MonsterStatusBuffer expected = WithValues(c.type, c.values);
        const game::MonsterStatusView want(expected);
        want.Set(Rec::kWord28, 0x40);
        want.Set(Rec::kRoutine4, PristineWord(200, Rec::kRoutine4));
        want.Set(Rec::kSleep, 0xFF);
        want.Set(Rec::kDropRate, 4);
        want.Set(Rec::kWake46, 0xFF);
        want.Set(Rec::kWake47, 0xFF);
        want.Set(Rec::kDropItem, 0);
        want.Set(Rec::kRoutines[10], 0x0936);
        want.Set(Rec::kRoutines[11], 0x0938);
        EXPECT_EQ(InGame(c.type), expected);
    }
}

// A pristine max HP that the doubling takes past 0x7FFF stops there, also
// where the product passes 0xFFFF.
TEST_F(IttidannketuStatus, DoubledMaxHpStopsAtTheCap) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        std::uint16_t pristineMaxHp;
    };
    constexpr std::uint16_t kLevel = 50;
    for (const Case& c : {Case{kHard, 20, 16384}, Case{kVeryHard, 20, 16384}, Case{kVeryHard, 47, 0x6000}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " max HP " << c.pristineMaxHp);
        Play(c.variant, c.floor);
        // The program's resource with that level row's max HP.
        const game::GameDataResource* before = game::TheGameDataResource();
        std::vector<std::uint8_t> bytes(before->Bytes().begin(), before->Bytes().end());
        const std::uint32_t at = game::kNdobaLevelRows.Value() + 10u * kLevel + 2u;
        bytes[at] = static_cast<std::uint8_t>(c.pristineMaxHp & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>(c.pristineMaxHp >> 8);
        game::GameDataResource::LoadResult resource = game::GameDataResource::View(bytes);
        ASSERT_TRUE(resource.Ok());
        game::SetGameDataResource(&*resource.resource);
        StartFloor(c.floor);
        const std::uint16_t maxHp = LevelRowInGame(game::kNdobaLevelRows, kLevel)[1];
        game::SetGameDataResource(before);
        EXPECT_EQ(maxHp, 0x7FFF);
    }
}

// Loads start from the pristine data: a second floor start writes nothing
// into the status table, and a floor left and entered again holds its bytes.
TEST_F(IttidannketuStatus, FloorStartsNeverCompound) {
    const auto regionWrites = [&] {
        std::size_t count = 0;
        for (const auto& [offset, bytes] : BlockWrites()) {
            if (offset >= kRegionStart && offset < kRegionEnd) ++count;
        }
        return count;
    };
    for (const Variant variant : kVariants) {
        Started(variant, 50);
        EXPECT_GT(regionWrites(), 0u);
        const std::vector<std::uint8_t> first = RegionInGame();
        StartFloor(50);
        EXPECT_EQ(regionWrites(), 0u);
        EXPECT_EQ(RegionInGame(), first);
        StartFloor(51);
        StartFloor(50);
        EXPECT_EQ(RegionInGame(), first);
    }
}

}  // namespace
