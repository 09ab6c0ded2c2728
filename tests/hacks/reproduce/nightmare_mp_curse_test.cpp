// NightmareMP's curse and bells through the real driver and per-object pass:
// the bells by total turns and the hold of the last one, the draw of a curse
// and the count it leaves, the hero taking it on the next tick (warded off
// by bracelets, seals and bits with an even chance), the equipped weapon and
// shield and the monsters on the tick of the draw.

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
#include "hack/hack_context.h"
#include "hacks/reproduce/nightmare_mp.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjTable;
using Lines = std::vector<std::string>;

constexpr const char* kCurseBellTexts[] = {
    "遠くで不気味な鐘の音が鳴った。",
    "遠くで鐘が二回鳴った。",
    "遠くで鐘が三回鳴った。",
    "遠くで鐘が四回鳴った。",
    "遠くで鐘が何回も鳴り、死んだような静けさの中へ消えていった。",
};
constexpr const char* kCurseTexts[] = {
    "ケルナが爆発した。",
    "50のダメージを受けた。",
    "からぶり状態(100T)になった。",
    "鈍足状態(100T)になった。",
    "封印状態(100T)になった。",
    "レベルが下がった。",
    "睡眠状態(10T)になった。",
    "ちからが3下がった。",
    "満腹度が100下がった。",
    "装備品の修正値が1下がった。",
    "レベル、ちから、装備品の修正値が1下がった。",
    "モンスターがイカリ状態になった。",
};
const std::string kLevelKept = " → しかし、レベルは下がらなかった！";
const std::string kSleepKept = " → しかし、眠らなかった！";
const std::string kStrengthKept = " → しかし、ちからは下がらなかった！";
const std::string kFullnessKept = " → しかし、満腹度は下がらなかった！";
const std::string kWeaponKept = " → しかし、武器の修正値は下がらなかった！";
const std::string kShieldKept = " → しかし、盾の修正値は下がらなかった！";

// The draw that picks curse 1-12 by its weights 3, 3, 2, 3, 2, 3, 3, 3, 3,
// 3, 2, 4 (sum 34).
int CurseDraw(int effect) {
    static constexpr int kFirstDraw[] = {0, 3, 6, 8, 11, 13, 16, 19, 22, 25, 28, 30};
    return kFirstDraw[effect - 1];
}
// The draws after a curse: the count left at 1000, or starting over.
constexpr int kCurseAgain = 84;
constexpr int kCurseStartOver = 85;
// A ward draw that wards off, and one that does not.
constexpr int kWardOff = 127;
constexpr int kNoWardOff = 128;

constexpr std::uint16_t kCurseWeapon = 2;
constexpr std::uint16_t kCurseShield = 46;
constexpr std::uint16_t kDrainBracelet = 107;
constexpr std::uint16_t kSleepBracelet = 101;
constexpr std::uint16_t kRustBracelet = 83;
constexpr std::uint32_t kWornWeapon = 400;
constexpr std::uint32_t kWornShield = 401;

class NightmareCurse : public sim::MonsterHackTest {
protected:
    // The hack selected on `floor` of a deep type-16 dungeon, the hero's
    // housekeeping bits as the hack keeps them.
    hacks::VeyraHackNightmareMP& Play(std::uint16_t floor = 5) {
        auto& hack = SelectIn<hacks::VeyraHackNightmareMP>(sim::NightmareMPTablesUndrawnBlock(), floor);
        game.Hero()
            .Set(CharaRecord::kFlagByte102, 0x20)
            .Set(CharaRecord::kFightCounter, 0)
            .Level(10)
            .Hp(120)
            .Set(CharaRecord::kMaxHp, 200);
        return hack;
    }
    hacks::NightmareCurse& Curse() { return static_cast<hacks::VeyraHackNightmareMP&>(Current()).curse; }
    Lines LinesNow() { return {Curse().lines.lines.begin(), Curse().lines.lines.end()}; }
    Lines LastLines(std::size_t n) {
        const Lines lines = LinesNow();
        return {lines.end() - static_cast<std::ptrdiff_t>(n), lines.end()};
    }
    std::string InfoText() { return sim::InfoWindowText(); }
    std::uint32_t TotalTurns() { return Mem().Get(game.ObjTable() + game::GameWorkArea::kTotalTurns); }
    std::uint32_t TakeHold() { return hack::TheHackContext().tick.TakeFrozenHold(); }

    // The curse drawn on this tick at 1000 total turns, the count starting
    // over, `draws` answered after those two.
    void DrawCurse(int effect, std::vector<int> draws = {}) {
        SetTotalTurns(1000);
        Curse().lastTurnCount = 1000;
        draws.insert(draws.begin(), {CurseDraw(effect), kCurseStartOver});
        DriverTick(draws);
        ASSERT_EQ(Curse().effect, effect);
    }
    // The tick after: the hero takes it, and the curse is over.
    void Take(const std::vector<int>& draws = {}, std::size_t left = 0) {
        ASSERT_EQ(TotalTurns(), 1u);
        DriverTick(draws);
        EXPECT_EQ(Curse().effect, 0);
        EXPECT_EQ(drawsLeft, left);
    }
    game::ObjRecordBuffer Hero() { return ReadRecord(ObjTable::kHeroRecord); }
    template <typename T>
    T HeroAt(game::ObjField<T> field) {
        return Mem().Get(game.Record(ObjTable::kHeroRecord) + field);
    }
    // The hero wears the weapon and shield (base strength 3), each with its
    // seal (0: none), and the bracelet (0: none).
    void Wear(std::uint16_t bracelet, std::uint8_t weaponSeal = 0, std::uint8_t shieldSeal = 0) {
        sim::WearKinds(game, bracelet == 0 ? std::vector<std::uint16_t>{kCurseWeapon, kCurseShield}
                                           : std::vector<std::uint16_t>{kCurseWeapon, kCurseShield, bracelet});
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

// From 899 to 999 at once the four bells ring in turn, line 1 kept; 1000
// rings the last, holds the game once and draws a curse in the same call.
TEST_F(NightmareCurse, BellsRingOnEachCrossingAndTheLastHolds) {
    Play();
    SetTotalTurns(899);
    DriverTick();
    Curse().lines.lines[0] = "first";
    Curse().lines.lines[5] = "old";
    SetTotalTurns(999);
    DriverTick();
    EXPECT_EQ(LinesNow(), (Lines{"first", "", "", "", "", "", "", "", "", kCurseBellTexts[3]}));
    EXPECT_EQ(InfoText(), std::string("first\n") + kCurseBellTexts[3] + "\n");
    EXPECT_EQ(TakeHold(), 0u);
    EXPECT_EQ(Curse().effect, 0);
    DriverTick();
    EXPECT_EQ(LastLines(1), Lines{kCurseBellTexts[3]});

    SetTotalTurns(1000);
    DriverTick({CurseDraw(3), kCurseAgain});
    EXPECT_EQ(TakeHold(), 2000u);
    EXPECT_EQ(LinesNow(), (Lines{"", "", "", "", "", "", "", "", kCurseBellTexts[4], kCurseTexts[2]}));
    EXPECT_EQ(Curse().effect, 3);
    EXPECT_EQ(TotalTurns(), 1000u);

    // Left at 1000: another curse at once, without a bell or a hold.
    DriverTick({CurseDraw(1), kCurseStartOver});
    EXPECT_EQ(TakeHold(), 0u);
    EXPECT_EQ(LastLines(3), (Lines{kCurseBellTexts[4], kCurseTexts[2], kCurseTexts[0]}));
    EXPECT_EQ(TotalTurns(), 1u);
    EXPECT_EQ(drawsLeft, 0u);

    // A jump over every bell holds once.
    Play();
    SetTotalTurns(899);
    DriverTick();
    SetTotalTurns(1000);
    DriverTick({CurseDraw(3), kCurseStartOver});
    EXPECT_EQ(TakeHold(), 2000u);
    EXPECT_EQ(LastLines(2), (Lines{kCurseBellTexts[4], kCurseTexts[2]}));
}

// On current floor 1 at its first turn, or on arriving there, the state and
// the lines start over and the window shows the hack's name.
TEST_F(NightmareCurse, AnAdventureOnFloor1StartsOver) {
    struct Case {
        std::uint16_t from, floor, turns;
        bool startsOver;
    };
    const Case cases[] = {{1, 1, 1, true}, {1, 1, 0, true}, {2, 1, 10, true}, {1, 1, 11, false}, {3, 2, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.from << " to " << c.floor << " turn " << c.turns);
        SetTotalTurns(0);
        Play(c.from);
        DriverTick();
        Curse().lines.Push("x");
        Curse().lastTurnCount = 910;
        SetTotalTurns(920);
        Dungeon().Enter(c.floor);
        SetTurns(c.turns);
        DriverTick();
        EXPECT_EQ(Curse().lastTurnCount, 920);
        if (c.startsOver) {
            // The first bell rings again from 0.
            EXPECT_EQ(LinesNow(), (Lines{"", "", "", "", "", "", "", "", "", kCurseBellTexts[0]}));
        } else {
            EXPECT_EQ(LastLines(1), Lines{"x"});
            EXPECT_EQ(InfoText(), "x\n");
        }
    }
    SetTotalTurns(0);
    Play(2);
    DriverTick();
    Dungeon().Enter(1);
    SetTurns(1);
    DriverTick();
    EXPECT_EQ(InfoText(), "NightmareMP");
}

// ---- The hero's housekeeping, every tick.

// The fight counter is held at 0xFFFF once it runs; bit 0x20 of +102 is set
// on floors up to 30; a steady tick writes nothing.
TEST_F(NightmareCurse, TheHerosCountersAreKeptEveryTick) {
    struct Case {
        std::uint16_t floor, fight;
        std::uint8_t byte102;
        std::uint16_t fightAfter;
        std::uint8_t byte102After;
    };
    const Case cases[] = {
        {30, 5, 0x01, 0xFFFF, 0x21}, {31, 5, 0x01, 0xFFFF, 0x01}, {30, 0, 0x20, 0, 0x20},
        {31, 0xFFFF, 0x00, 0xFFFF, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " fight " << c.fight);
        Play(c.floor);
        game.Hero().Set(CharaRecord::kFightCounter, c.fight).Set(CharaRecord::kFlagByte102, c.byte102);
        game::ObjRecordBuffer expected = Hero();
        const game::ObjView view(expected);
        view.Set(CharaRecord::kFightCounter, c.fightAfter);
        view.Set(CharaRecord::kFlagByte102, c.byte102After);
        DriverTick();
        EXPECT_EQ(Hero(), expected);
        EXPECT_TRUE(DriverTick().empty());
    }
}

// ---- The draw.

// By weight over 34: the first and last draw of each curse, its message
// pushed; 84 of 256 leaves the count at 1000, 85 sets it to 1. Below 1000
// nothing is drawn.
TEST_F(NightmareCurse, CursesAreDrawnByWeightWithTheirMessages) {
    const int lastDraws[] = {2, 5, 7, 10, 12, 15, 18, 21, 24, 27, 29, 33};
    Play();
    for (int effect = 1; effect <= 12; ++effect) {
        for (const int draw : {CurseDraw(effect), lastDraws[effect - 1], lastDraws[effect - 1] + 34}) {
            SCOPED_TRACE(::testing::Message() << "draw " << draw);
            SetTotalTurns(effect % 2 == 0 ? 1000 : 70000);
            Curse().effect = 0;
            DriverTick({draw, effect % 2 == 0 ? kCurseAgain : kCurseStartOver});
            EXPECT_EQ(Curse().effect, effect);
            EXPECT_EQ(LastLines(1), Lines{kCurseTexts[effect - 1]});
            EXPECT_EQ(Mem().Get(game.ObjTable() + game::GameWorkArea::kTotalTurnsLow), effect % 2 == 0 ? 1000 : 1);
        }
    }
    SetTotalTurns(999);
    Curse().lastTurnCount = 998;
    DriverTick({0});
    EXPECT_EQ(Curse().effect, 0);
    EXPECT_EQ(drawsLeft, 1u);
}

// ---- On the hero, the tick after the draw.

// Each change on the hero, byte for byte: every other byte stays.
TEST_F(NightmareCurse, ChangesOnTheHeroAlone) {
    struct Field {
        game::ObjField<std::uint16_t> field;
        std::uint16_t before, after;
    };
    struct Case {
        int effect;
        std::uint16_t floor;
        std::vector<Field> fields;
        std::uint8_t byte102After;
        std::size_t messages;
    };
    const Case cases[] = {
        {1, 5, {{CharaRecord::StatusCounterAt(404), 0, 0x0201}}, 0x29, 1},
        {2, 39, {{CharaRecord::kHp, 120, 70}}, 0x01, 1},
        {2, 40, {{CharaRecord::kHp, 120, 20}}, 0x01, 2},
        {2, 70, {{CharaRecord::kHp, 120, 1}}, 0x01, 3},
        {2, 5, {{CharaRecord::kHp, 30, 1}}, 0x21, 1},
        {3, 5, {{CharaRecord::kMissCounter, 0, 100}}, 0x21, 1},
        {4, 5, {{CharaRecord::StatusCounterAt(418), 0, 100}, {CharaRecord::kSpeeds[1], 2, 1}}, 0x21, 1},
        {5, 5, {{CharaRecord::kSealedCounter, 0, 100}}, 0x21, 1},
        {7, 5, {{CharaRecord::kSleepCounter, 0, 10}}, 0x21, 1},
        {8, 5, {{CharaRecord::kStrength, 2, 0}}, 0x21, 1},
        {9, 5, {{CharaRecord::kFullness, 60, 0}}, 0x21, 1},
        {11, 5, {{CharaRecord::kMaxStrength, 0, 0}, {CharaRecord::kLevel, 1, 1}}, 0x21, 1},
        {6, 5, {{CharaRecord::kLevel, 1, 1}}, 0x21, 1},
        {10, 5, {}, 0x21, 1},
        {12, 5, {}, 0x21, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " floor " << c.floor);
        Play(c.floor);
        game.Hero().Set(CharaRecord::kFlagByte102, 0x21);
        if (c.floor > 30) game.Hero().Set(CharaRecord::kFlagByte102, 0x01);
        for (const Field& f : c.fields) game.Hero().Set(f.field, f.before);
        const std::vector<int> draws = c.effect == 6 ? std::vector<int>{9} : std::vector<int>{};
        DrawCurse(c.effect);
        game::ObjRecordBuffer expected = Hero();
        const game::ObjView view(expected);
        for (const Field& f : c.fields) view.Set(f.field, f.after);
        view.Set(CharaRecord::kFlagByte102, c.byte102After);
        Take(draws);
        EXPECT_EQ(Hero(), expected);
        const Lines last = LastLines(c.messages + 1);
        EXPECT_NE(last[0], kCurseTexts[c.effect - 1]);
        for (std::size_t k = 1; k <= c.messages; ++k) EXPECT_EQ(last[k], kCurseTexts[c.effect - 1]);
        // Over: the next tick changes nothing.
        EXPECT_TRUE(DriverTick().empty());
    }
}

// Curse 6 takes one, two or three levels by the weights 7, 2, 1 of a draw
// over 10, never below level 1.
TEST_F(NightmareCurse, LevelLossTakesOneToThreeLevelsByWeight) {
    struct Case {
        std::uint16_t level;
        int draw;
        std::uint16_t levelAfter;
    };
    const Case cases[] = {{10, 0, 9}, {10, 6, 9}, {10, 7, 8}, {10, 8, 8}, {10, 9, 7}, {2, 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " draw " << c.draw);
        Play();
        game.Hero().Level(c.level);
        DrawCurse(6);
        Take({c.draw});
        EXPECT_EQ(HeroAt(CharaRecord::kLevel), c.levelAfter);
    }
}

// Levels, sleep, strength and fullness: each protection holds with an even
// chance, and only while the protection is there is a draw made.
TEST_F(NightmareCurse, ProtectionsHoldWithAnEvenChance) {
    struct Case {
        int effect;
        std::uint16_t bracelet;
        std::uint8_t weaponSeal, shieldSeal, bits101;
        std::vector<int> draws;
        bool warded;
    };
    const Case cases[] = {
        {6, 0, 0, 0, 0x07, {0}, false},
        {6, kDrainBracelet, 0, 0, 0, {kWardOff}, true},
        {6, kDrainBracelet, 0, 0, 0, {kNoWardOff, 0}, false},
        {7, 0, 0, 0, 0x06, {}, false},
        {7, kSleepBracelet, 0, 0, 0, {kWardOff}, true},
        {7, 0, 0, 0, 0x01, {kWardOff}, true},
        {7, 0, 0, 0, 0x01, {kNoWardOff}, false},
        {8, 0, 0, 0, 0x03, {}, false},
        {8, kDrainBracelet, 0, 0, 0, {kWardOff}, true},
        {8, kDrainBracelet, 0, 0, 0, {kNoWardOff}, false},
        {8, 0, 95, 0, 0, {kWardOff}, true},
        {8, 0, 0, 66, 0, {kWardOff}, true},
        {8, 0, 0, 0, 0x04, {kWardOff}, true},
        {9, 0, 0, 0, 0x05, {}, false},
        {9, kDrainBracelet, 0, 0, 0, {kWardOff}, true},
        {9, 0, 0, 0, 0x02, {kWardOff}, true},
        {9, 0, 0, 0, 0x02, {kNoWardOff}, false},
    };
    const std::string kept[] = {kLevelKept, kSleepKept, kStrengthKept, kFullnessKept};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " bracelet " << c.bracelet << " seals "
                                          << int{c.weaponSeal} << "/" << int{c.shieldSeal} << " bits "
                                          << int{c.bits101});
        Play();
        Wear(c.bracelet, c.weaponSeal, c.shieldSeal);
        game.Hero()
            .Set(CharaRecord::kSleepCounter, 0)
            .Set(CharaRecord::kStrength, 6)
            .Set(CharaRecord::kFullness, 150)
            .Set(CharaRecord::kFlagByte101, c.bits101);
        DrawCurse(c.effect);
        // A draw left over: a roll without a protection would take it (the
        // levels lost draw their HP losses after it).
        std::vector<int> draws = c.draws;
        const std::size_t left = c.effect == 6 ? 0 : 1;
        if (left != 0) draws.push_back(kWardOff);
        Take(draws, left);
        EXPECT_EQ(LastLines(1)[0] == kept[c.effect - 6], c.warded) << LastLines(1)[0];
        switch (c.effect) {
        case 6: EXPECT_EQ(HeroAt(CharaRecord::kLevel), c.warded ? 10 : 9); break;
        case 7: EXPECT_EQ(HeroAt(CharaRecord::kSleepCounter), c.warded ? 0 : 10); break;
        case 8: EXPECT_EQ(HeroAt(CharaRecord::kStrength), c.warded ? 6 : 3); break;
        default: EXPECT_EQ(HeroAt(CharaRecord::kFullness), c.warded ? 150 : 50); break;
        }
    }
}

// Curse 11: the maximum strength first (bracelet 107 or seal 95), then one
// level (bracelet 107 alone), each by its own draw.
TEST_F(NightmareCurse, EverythingLossWardsEachPartByItsOwnDraw) {
    struct Case {
        std::uint16_t bracelet;
        std::uint8_t weaponSeal;
        std::vector<int> draws;
        std::uint16_t maxStrength, level;
        Lines lines;
    };
    const Case cases[] = {
        {0, 0, {}, 7, 9, {kCurseTexts[10]}},
        {0, 95, {kWardOff}, 8, 9, {kCurseTexts[10], kStrengthKept}},
        {0, 95, {kNoWardOff}, 7, 9, {kCurseTexts[10]}},
        {kDrainBracelet, 0, {kWardOff, kWardOff}, 8, 10, {kStrengthKept, kLevelKept}},
        {kDrainBracelet, 0, {kNoWardOff, kWardOff}, 7, 10, {kCurseTexts[10], kLevelKept}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bracelet " << c.bracelet << " seal " << int{c.weaponSeal});
        Play();
        Wear(c.bracelet, c.weaponSeal);
        game.Hero().Set(CharaRecord::kMaxStrength, 8);
        DrawCurse(11);
        Take(c.draws);
        EXPECT_EQ(HeroAt(CharaRecord::kMaxStrength), c.maxStrength);
        EXPECT_EQ(HeroAt(CharaRecord::kLevel), c.level);
        EXPECT_EQ(LastLines(c.lines.size()), c.lines);
    }
}

// ---- On the equipped weapon and shield, the tick of the draw.

// One lower while above minus the base strength, compared signed; bracelet
// 83 and the seals 11 and 12 ward the weapon, 83, 62 and 63 the shield; an
// unequipped item of the same kind keeps its number.
TEST_F(NightmareCurse, EquipmentLosesOneUnlessWarded) {
    struct Case {
        int effect;
        std::uint16_t bracelet;
        std::uint8_t weaponSeal, shieldSeal;
        std::int32_t weapon, shield;
        std::vector<int> draws;
        std::int32_t weaponAfter, shieldAfter;
        Lines lines;
    };
    const Case cases[] = {
        {10, 0, 0, 0, -2, 0, {}, -3, -1, {kCurseTexts[9]}},
        {10, 0, 0, 0, -3, 5, {}, -3, 4, {kCurseTexts[9]}},
        {11, 0, 0, 0, 1, -3, {}, 0, -3, {kCurseTexts[10]}},
        {10, kRustBracelet, 0, 0, 1, 1, {kWardOff, kNoWardOff}, 1, 0, {kCurseTexts[9], kWeaponKept}},
        {10, kRustBracelet, 0, 0, 1, 1, {kNoWardOff, kWardOff}, 0, 1, {kCurseTexts[9], kShieldKept}},
        {10, 0, 12, 0, 1, 1, {kWardOff}, 1, 0, {kCurseTexts[9], kWeaponKept}},
        {10, 0, 0, 63, 1, 1, {kWardOff}, 0, 1, {kCurseTexts[9], kShieldKept}},
        {10, 0, 62, 11, 1, 1, {kWardOff, kWardOff}, 1, 1, {kWeaponKept, kShieldKept}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " bracelet " << c.bracelet << " numbers "
                                          << c.weapon << "/" << c.shield);
        Play();
        Wear(c.bracelet, c.weaponSeal, c.shieldSeal);
        game.Item(kWornWeapon).Number(c.weapon);
        game.Item(kWornShield).Number(c.shield);
        PlaceItem(kCurseWeapon, 1);
        std::vector<int> draws = c.draws;
        // Curse 11 takes a level of the hero on the next tick, not here.
        DrawCurse(c.effect, draws);
        EXPECT_EQ(Number(kWornWeapon), c.weaponAfter);
        EXPECT_EQ(Number(kWornShield), c.shieldAfter);
        EXPECT_EQ(Number(kRecord), 1);
        EXPECT_EQ(LastLines(c.lines.size()), c.lines);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// A base strength above 99 still bounds the number from below: the
// comparison is signed, so a weapon at -5 with base strength 348 goes on
// falling.
TEST_F(NightmareCurse, ABigBaseStrengthStillLetsTheNumberFall) {
    Play();
    Wear(0);
    game.Item(kWornWeapon).Number(-5).Set(ItemRecord::kBaseStrength, 348);
    DrawCurse(10);
    EXPECT_EQ(Number(kWornWeapon), -6);
}

// ---- On the monsters, the tick of the draw.

// Curse 12 sets the anger counter of every monster on the map, not of one
// at position 0 nor while the floor turn counter is 0.
TEST_F(NightmareCurse, MonstersOnTheMapTurnAngry) {
    struct Case {
        std::uint8_t x;
        std::uint16_t floorTurns;
        std::uint16_t angerAfter;
    };
    const Case cases[] = {{5, 10, 50}, {0, 10, 3}, {5, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << int{c.x} << " turns " << c.floorTurns);
        Play();
        // Marked, so that the monster hook's own rules leave it.
        PlaceMonster(100, 5, 20, 20, "ケルナ+").At(c.x, 6).Set(CharaRecord::kAngerCounter, 3);
        SetTurns(c.floorTurns);
        Tick();
        game::ObjRecordBuffer expected = ReadRecord();
        game::ObjView(expected).Set(CharaRecord::kAngerCounter, c.angerAfter);
        DrawCurse(12);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

}  // namespace
