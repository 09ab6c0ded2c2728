// OoikariNightmareMPX's bells and misfortunes through the real driver and
// per-object pass: the bells by total turns, the draw of a misfortune and
// the count it leaves, the hero feeling it on the next tick (warded off by
// bracelets, seals and flag bits with an even chance), the equipped weapon
// and shield on the tick of the draw.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "ooikari_nightmare_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjTable;
using Lines = std::vector<std::string>;

constexpr const char* kBells[] = {
    "遠くで不気味な鐘の音が鳴った。",
    "遠くで鐘が二回鳴った。",
    "遠くで鐘が三回鳴った。",
    "遠くで鐘が四回鳴った。",
    "遠くで鐘が何回も鳴り、死んだような静けさの中へ消えていった。",
};
constexpr const char* kMessages[] = {
    "ケルナが爆発した。",
    "50のダメージを受けた。",
    "からぶり状態(100T)になった。",
    "鈍足状態(100T)になった。",
    "封印状態(100T)になった。",
    "レベルが下がった。",
    "睡眠状態(10T)になった。",
    "ちからが10下がった。",
    "満腹度が200下がった。",
    "装備品の修正値が1下がった。",
    "レベル、ちから、装備品の修正値が1下がった。",
};
const std::string kLevelKept = " → しかし、レベルは下がらなかった！";
const std::string kSleepKept = " → しかし、眠らなかった！";
const std::string kStrengthKept = " → しかし、ちからは下がらなかった！";
const std::string kFullnessKept = " → しかし、満腹度は下がらなかった！";
const std::string kWeaponKept = " → しかし、武器の修正値は下がらなかった！";
const std::string kShieldKept = " → しかし、盾の修正値は下がらなかった！";

// A ward draw that wards off, and one that does not.
constexpr int kWard = 127;
constexpr int kNoWard = 128;

constexpr std::uint16_t kWeapon = 2;
constexpr std::uint16_t kShield = 46;
constexpr std::uint16_t kDrainBracelet = 107;
constexpr std::uint16_t kSleeplessBracelet = 101;
constexpr std::uint16_t kRustBracelet = 83;
constexpr std::uint32_t kWornWeapon = 400;
constexpr std::uint32_t kWornShield = 401;

class NightmareEvents : public sim::NightmareTest {
protected:
    hacks::VeyraHackOoikariNightmareMPX::EventState& State() {
        return static_cast<hacks::VeyraHackOoikariNightmareMPX&>(Current()).eventState;
    }
    Lines LinesNow() {
        const auto& lines = State().lines.lines;
        return {lines.begin(), lines.end()};
    }
    // The last `n` lines.
    Lines LastLines(std::size_t n) {
        const Lines lines = LinesNow();
        return {lines.end() - static_cast<std::ptrdiff_t>(n), lines.end()};
    }
    static std::string Shown(const Lines& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
    std::uint32_t TotalTurns() { return Mem().Get(game.ObjTable() + game::GameWorkArea::kTotalTurns); }

    // The misfortune drawn on this tick at 500 total turns, the count
    // starting over, `draws` answered after those two.
    void DrawEvent(int event, std::vector<int> draws = {}) {
        SetTotalTurns(500);
        draws.insert(draws.begin(), {Draw(event), kStartOver});
        DriverTick(draws);
        ASSERT_EQ(State().event, event);
    }
    // The tick after: the hero feels it, no misfortune is drawn.
    void Feel(const std::vector<int>& draws = {}) {
        ASSERT_EQ(TotalTurns(), 1u);
        DriverTick(draws);
        EXPECT_EQ(State().event, 0);
    }
    game::ObjRecordBuffer Hero() { return ReadRecord(ObjTable::kHeroRecord); }
    // The hero wears the weapon and shield (base strength 3), each with its
    // seal (0: none), and the bracelet (0: none).
    void Wear(std::uint16_t bracelet, std::uint8_t weaponSeal = 0, std::uint8_t shieldSeal = 0) {
        sim::WearKinds(game, bracelet == 0 ? std::vector<std::uint16_t>{kWeapon, kShield}
                                           : std::vector<std::uint16_t>{kWeapon, kShield, bracelet});
        const std::pair<std::uint32_t, std::uint8_t> worn[] = {{kWornWeapon, weaponSeal}, {kWornShield, shieldSeal}};
        for (const auto& [record, seal] : worn) {
            sim::ItemBuilder item = game.Item(record);
            item.Set(ItemRecord::kBaseStrength, 3);
            if (seal == 0) {
                item.Seals({});
            } else {
                item.Seals({seal});
            }
        }
    }
    std::int32_t Number(std::uint32_t record) { return Mem().Get(game.Record(record) + ItemRecord::kNumber); }
};

// ---- Bells.

TEST_F(NightmareEvents, BellsRingOncePerThresholdAndTheLastPauses) {
    Play(kNightmare);
    SetTotalTurns(399);
    DriverTick();
    SetTotalTurns(400);
    DriverTick();
    EXPECT_EQ(InfoText(), Shown({kBells[0]}));
    EXPECT_EQ(LastLines(1), Lines{kBells[0]});
    SetTotalTurns(424);
    DriverTick();
    EXPECT_EQ(InfoText(), Shown({kBells[0]}));
    EXPECT_TRUE(pauses.empty());

    // From 0 to 600 at once: every bell in turn, one pause on the last, which
    // stays above the misfortune drawn on the same tick.
    Play(kNightmare);
    SetTotalTurns(600);
    DriverTick({Draw(1), kAgain});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].ms, 2000u);
    EXPECT_EQ(pauses[0].text, Shown({kBells[4]}));
    Lines expected(10);
    expected[8] = kBells[4];
    expected[9] = kMessages[0];
    EXPECT_EQ(LinesNow(), expected);
    EXPECT_EQ(InfoText(), Shown({kBells[4], kMessages[0]}));
    EXPECT_EQ(TotalTurns(), 500u);

    // Set back to 500: no bell, a new misfortune; set back to 1: the bells
    // ring again from 400.
    DriverTick({Draw(3), kStartOver});
    EXPECT_EQ(pauses.size(), 1u);
    EXPECT_EQ(LastLines(3), (Lines{kBells[4], kMessages[0], kMessages[2]}));
    EXPECT_EQ(TotalTurns(), 1u);
    DriverTick();
    SetTotalTurns(400);
    DriverTick();
    EXPECT_EQ(LinesNow(), (Lines{"", "", "", "", "", "", "", "", "", kBells[0]}));
    EXPECT_EQ(drawsLeft, 0u);
}

// On current floor 1 at its first turn, or on arriving there, the state and
// the lines start over and the window shows the hack's name.
TEST_F(NightmareEvents, AnAdventureOnFloor1StartsOver) {
    struct Case {
        std::uint16_t from, floor, turns;
        bool startsOver;
    };
    const Case cases[] = {{1, 1, 1, true}, {1, 1, 0, true}, {2, 1, 10, true}, {1, 1, 11, false}, {3, 2, 1, false}};
    for (const Variant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "floor " << c.from << " to " << c.floor << " turn " << c.turns);
            Play(variant, c.from);
            DriverTick();
            State().lines.Push("x");
            State().lastTotalTurns = 350;
            SetTotalTurns(360);
            Dungeon().Enter(c.floor);
            SetTurns(c.turns);
            DriverTick();
            EXPECT_EQ(State().lastTotalTurns, 360);
            if (c.startsOver) {
                EXPECT_EQ(LinesNow(), Lines(10));
                EXPECT_EQ(InfoText(), "OoikariNightmareMPX");
            } else {
                EXPECT_EQ(LastLines(1), Lines{"x"});
            }
        }
    }
}

// ---- The draw.

// By weight over 34: the first and last draw of each misfortune, its
// message pushed; an even chance sets the count to 500, else to 1.
TEST_F(NightmareEvents, MisfortunesAreDrawnByWeightWithTheirMessages) {
    const int lastDraws[] = {2, 5, 7, 10, 12, 15, 18, 21, 24, 27, 33};
    Play(kNightmare);
    for (int event = 1; event <= 11; ++event) {
        for (const int draw : {Draw(event), lastDraws[event - 1], lastDraws[event - 1] + 34}) {
            SCOPED_TRACE(::testing::Message() << "draw " << draw);
            SetTotalTurns(event % 2 == 0 ? 500 : 70000);
            // The hero feels no misfortune of the tick before.
            State().event = 0;
            DriverTick({draw, event % 2 == 0 ? kAgain : kStartOver});
            EXPECT_EQ(State().event, event);
            EXPECT_EQ(LastLines(1), Lines{kMessages[event - 1]});
            EXPECT_EQ(Mem().Get(game.ObjTable() + game::GameWorkArea::kTotalTurnsLow), event % 2 == 0 ? 500 : 1);
        }
    }
    // Below 500 nothing is drawn.
    SetTotalTurns(499);
    DriverTick({0});
    EXPECT_EQ(State().event, 0);
    EXPECT_EQ(drawsLeft, 1u);
}

// ---- On the hero, the tick after the draw.

// Damage 50, 100 from current floor 40 and 150 from 70, its message shown
// once more for each step; at least 1 HP is left.
TEST_F(NightmareEvents, DamageGrowsWithTheFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t hpAfter;
        std::size_t lines;
    };
    const Case cases[] = {{39, 70, 1}, {40, 20, 2}, {70, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor);
        Play(kNightmare, c.floor);
        game.Hero().Hp(120).Set(CharaRecord::kMaxHp, 200);
        DrawEvent(2);
        EXPECT_EQ(HeroAt(CharaRecord::kHp), 120);
        Feel();
        EXPECT_EQ(HeroAt(CharaRecord::kHp), c.hpAfter);
        const Lines last = LastLines(c.lines + 1);
        EXPECT_NE(last[0], kMessages[1]);
        for (std::size_t k = 1; k <= c.lines; ++k) EXPECT_EQ(last[k], kMessages[1]);
    }
}

// The states set on the hero: every other byte of the record is left as it was.
TEST_F(NightmareEvents, StatesSetOnTheHeroAlone) {
    struct Field {
        game::ObjField<std::uint16_t> field;
        std::uint16_t value;
    };
    struct Case {
        int event;
        std::vector<Field> fields;
        std::uint8_t byte102;
    };
    const Case cases[] = {
        {1, {{CharaRecord::StatusCounterAt(404), 513}}, 0x09},
        {3, {{CharaRecord::kMissCounter, 100}}, 0x01},
        {4, {{CharaRecord::StatusCounterAt(418), 100}, {CharaRecord::kSpeeds[1], 1}}, 0x01},
        {5, {{CharaRecord::kSealedCounter, 100}}, 0x01},
        {7, {{CharaRecord::kSleepCounter, 10}}, 0x01},
    };
    for (const Variant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "event " << c.event);
            Play(variant);
            game.Hero().Set(CharaRecord::kFlagByte102, 0x01).Set(CharaRecord::kSpeeds[1], 2);
            DrawEvent(c.event);
            game::ObjRecordBuffer expected = Hero();
            const game::ObjView view(expected);
            for (const Field& f : c.fields) view.Set(f.field, f.value);
            view.Set(CharaRecord::kFlagByte102, c.byte102);
            Feel();
            EXPECT_EQ(Hero(), expected);
        }
    }
}

// Levels, sleep, strength and fullness: each ward holds with an even
// chance; strength 6 falls to 0, fullness 150 to 0.
TEST_F(NightmareEvents, WardsHoldWithAnEvenChance) {
    struct Case {
        int event;
        std::uint16_t bracelet;
        std::uint8_t weaponSeal, shieldSeal, flags101;
        std::vector<int> draws;
        bool warded;
    };
    const Case cases[] = {
        {6, 0, 0, 0, 0x07, {}, false},
        {6, kDrainBracelet, 0, 0, 0, {kWard}, true},
        {6, kDrainBracelet, 0, 0, 0, {kNoWard}, false},
        {7, 0, 0, 0, 0x06, {}, false},
        {7, kSleeplessBracelet, 0, 0, 0, {kWard}, true},
        {7, 0, 0, 0, 0x01, {kWard}, true},
        {7, 0, 0, 0, 0x01, {kNoWard}, false},
        {8, 0, 0, 0, 0x03, {}, false},
        {8, kDrainBracelet, 0, 0, 0, {kWard}, true},
        {8, kDrainBracelet, 0, 0, 0, {kNoWard}, false},
        {8, 0, 95, 0, 0, {kWard}, true},
        {8, 0, 0, 66, 0, {kWard}, true},
        {8, 0, 0, 0, 0x04, {kWard}, true},
        {9, 0, 0, 0, 0x05, {}, false},
        {9, kDrainBracelet, 0, 0, 0, {kWard}, true},
        {9, 0, 0, 0, 0x02, {kWard}, true},
        {9, 0, 0, 0, 0x02, {kNoWard}, false},
    };
    const std::string kept[] = {kLevelKept, kSleepKept, kStrengthKept, kFullnessKept};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << c.event << " bracelet " << c.bracelet << " seals "
                                          << int{c.weaponSeal} << "/" << int{c.shieldSeal} << " flags "
                                          << int{c.flags101});
        Play(kNightmare);
        Wear(c.bracelet, c.weaponSeal, c.shieldSeal);
        game.Hero()
            .Level(10)
            .Set(CharaRecord::kSleepCounter, 0)
            .Set(CharaRecord::kStrength, 6)
            .Set(CharaRecord::kFullness, 150)
            .Set(CharaRecord::kFlagByte101, c.flags101);
        DrawEvent(c.event);
        Feel(c.draws);
        const std::string line = LastLines(1)[0];
        const bool keptLine = line == kept[c.event - 6];
        EXPECT_EQ(keptLine, c.warded) << line;
        switch (c.event) {
        case 6: EXPECT_EQ(HeroAt(CharaRecord::kLevel) < 10, !c.warded); break;
        case 7: EXPECT_EQ(HeroAt(CharaRecord::kSleepCounter), c.warded ? 0 : 10); break;
        case 8: EXPECT_EQ(HeroAt(CharaRecord::kStrength), c.warded ? 6 : 0); break;
        default: EXPECT_EQ(HeroAt(CharaRecord::kFullness), c.warded ? 150 : 0); break;
        }
    }
}

// Misfortune 6 takes one, two or three levels by the weights 7, 2, 1 of a
// draw over 10, never below level 1.
TEST_F(NightmareEvents, LevelLossTakesOneToThreeLevelsByWeight) {
    struct Case {
        std::uint16_t level;
        int draw;
        std::uint16_t levelAfter;
    };
    const Case cases[] = {{10, 0, 9}, {10, 6, 9}, {10, 7, 8}, {10, 8, 8}, {10, 9, 7}, {10, 19, 7}, {2, 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " draw " << c.draw);
        Play(kNightmare);
        game.Hero().Level(c.level).Set(CharaRecord::kMaxHp, 200);
        DrawEvent(6);
        Feel({c.draw});
        EXPECT_EQ(HeroAt(CharaRecord::kLevel), c.levelAfter);
        EXPECT_EQ(LastLines(1), Lines{kMessages[5]});
    }
}

// Misfortune 11 with seal 95 on the weapon and no bracelet: the maximum
// strength may be kept, the level part is never warded off.
TEST_F(NightmareEvents, EverythingLossWardsOnlyTheStrengthBySeal95) {
    for (const int draw : {kWard, kNoWard}) {
        SCOPED_TRACE(::testing::Message() << "draw " << draw);
        Play(kNightmare);
        Wear(0, 95);
        game.Hero().Level(10).Set(CharaRecord::kMaxStrength, 8);
        DrawEvent(11);
        Feel({draw});
        EXPECT_EQ(HeroAt(CharaRecord::kMaxStrength), draw == kWard ? 8 : 7);
        EXPECT_EQ(HeroAt(CharaRecord::kLevel), 9);
        EXPECT_EQ(LastLines(1)[0] == kStrengthKept, draw == kWard);
    }
    // Bracelet 107 wards both parts, each by its own draw.
    Play(kNightmare);
    Wear(kDrainBracelet);
    game.Hero().Level(10).Set(CharaRecord::kMaxStrength, 8);
    DrawEvent(11);
    Feel({kWard, kWard});
    EXPECT_EQ(HeroAt(CharaRecord::kMaxStrength), 8);
    EXPECT_EQ(HeroAt(CharaRecord::kLevel), 10);
    EXPECT_EQ(LastLines(2), (Lines{kStrengthKept, kLevelKept}));
}

// ---- On the equipped weapon and shield, the tick of the draw.

// One lower while above minus the base strength (3); bracelet 83 and the
// seals 11 and 12 ward the weapon, 83, 62 and 63 the shield.
TEST_F(NightmareEvents, EquipmentLosesOneUnlessWarded) {
    struct Case {
        int event;
        std::uint16_t bracelet;
        std::uint8_t weaponSeal, shieldSeal;
        std::int32_t weapon, shield;
        std::vector<int> draws;
        std::int32_t weaponAfter, shieldAfter;
        Lines lines;
    };
    const Case cases[] = {
        {10, 0, 0, 0, -2, 0, {}, -3, -1, {kMessages[9]}},
        {10, 0, 0, 0, -3, 5, {}, -3, 4, {kMessages[9]}},
        {11, 0, 0, 0, 1, -3, {}, 0, -3, {kMessages[10]}},
        {10, kRustBracelet, 0, 0, 1, 1, {kWard, kNoWard}, 1, 0, {kMessages[9], kWeaponKept}},
        {10, kRustBracelet, 0, 0, 1, 1, {kNoWard, kWard}, 0, 1, {kMessages[9], kShieldKept}},
        {10, 0, 12, 0, 1, 1, {kWard}, 1, 0, {kMessages[9], kWeaponKept}},
        {10, 0, 0, 63, 1, 1, {kWard}, 0, 1, {kMessages[9], kShieldKept}},
        {10, 0, 62, 11, 1, 1, {kWard, kWard}, 1, 1, {kWeaponKept, kShieldKept}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << c.event << " bracelet " << c.bracelet << " numbers "
                                          << c.weapon << "/" << c.shield);
        Play(kNightmare);
        Wear(c.bracelet, c.weaponSeal, c.shieldSeal);
        game.Item(kWornWeapon).Number(c.weapon);
        game.Item(kWornShield).Number(c.shield);
        // An item lying on the floor keeps its number.
        PlaceItem(kWeapon, 1);
        DrawEvent(c.event, c.draws);
        EXPECT_EQ(Number(kWornWeapon), c.weaponAfter);
        EXPECT_EQ(Number(kWornShield), c.shieldAfter);
        EXPECT_EQ(Number(kRecord), 1);
        EXPECT_EQ(LastLines(c.lines.size()), c.lines);
        EXPECT_EQ(drawsLeft, 0u);
        // The tick after, nothing more.
        Feel();
        EXPECT_EQ(Number(kWornWeapon), c.weaponAfter);
    }
}

}  // namespace
