// The Kobamidani pair's monsters on the floor against the simulated game,
// the class selected as the menu selects it and its per-object pass run
// alone: names, colours and strengths met once by family, level and floor,
// the families' rules of every tick, the hero copies, the fall of beaten
// monsters with their Ereki boxes and the paralysis counter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "kobamidani_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjExtRecord;
using game::ObjField;
using Rec = game::MonsterStatusRecord;

constexpr auto kStatus404 = CharaRecord::StatusCounterAt(404);
constexpr auto kStatus432 = CharaRecord::StatusCounterAt(432);
constexpr std::uint16_t kOff = 0xFFFF;

struct Held {
    std::uint16_t kind = 0;
    std::int32_t number = 0;
    std::uint8_t flags = 0;
    bool operator==(const Held&) const = default;
    friend void PrintTo(const Held& h, std::ostream* os) {
        *os << "kind " << h.kind << " number " << h.number << " flags " << static_cast<int>(h.flags);
    }
};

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

class KobamidaniMonsters : public sim::KobamidaniTest {
protected:
    static constexpr std::uint32_t kGivenItem = 310;

    // The class on `floor`, the floor turn counter at `turns`; an inventory
    // item is the snapshot's template of new held items.
    void Start(std::uint16_t floor, std::uint16_t turns = 10, Pair hack = Pair::k100) {
        Play(hack, floor, turns);
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        SetTurns(turns);
    }
    // The per-object pass on the next floor turn.
    std::vector<Write> NewTurnPass(const std::vector<int>& draws = {}) {
        SetTurns(static_cast<std::uint16_t>(game::TheGameSnapshot().floorTurns + 1));
        return Pass(draws);
    }
    // The pass's writes into the monster's record, on the same turn or the next.
    std::vector<std::pair<std::uint32_t, std::size_t>> PassWrites(const std::vector<int>& draws = {}) {
        Pass(draws);
        return RecordWrites();
    }
    std::vector<std::pair<std::uint32_t, std::size_t>> NewTurnWrites() {
        NewTurnPass();
        return RecordWrites();
    }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        game.Item(kGivenItem).Kind(108);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kGivenItem).Value());
    }

    template <typename T>
    T At(ObjField<T> field, std::uint32_t index = kRecord) {
        const game::ObjRecordBuffer record = ReadRecord(index);
        return game::ConstObjView(record)[field];
    }
    std::string Name() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
    std::uint8_t Colour() { return At(CharaRecord::kByte497); }
    Held HeldItem() {
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber),
                Mem().Get(held + ItemRecord::kFlags)};
    }
    Strength StrengthNow() {
        return {At(CharaRecord::kMaxHp),     At(CharaRecord::kStrength),         At(CharaRecord::kDefence),
                At(CharaRecord::kSpeeds[0]), At(CharaRecord::kExperienceGiven), At(CharaRecord::kLevel)};
    }
};

// ---- The first visit.

// Level 70 becomes 87 with its status and name; later ticks keep them, and
// Kobamidani30 does the same.
TEST_F(KobamidaniMonsters, Family91AtLevel70BecomesLevel87Once) {
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        Start(20, 10, hack);
        PlaceMonster(91, 70);
        Pass();
        EXPECT_EQ(Name(), "ンドゥルー+");
        EXPECT_EQ(StrengthNow(), (Strength{50, 59, 20, 2, 250, 87}));
        EXPECT_EQ(At(CharaRecord::kHp), 50);
        EXPECT_EQ(Colour(), 0);
        EXPECT_TRUE(PassWrites().empty());
        EXPECT_TRUE(NewTurnWrites().empty());
        EXPECT_EQ(At(CharaRecord::kLevel), 87);
    }
}

// Only the name, status and level bytes change in the game.
TEST_F(KobamidaniMonsters, FirstVisitWritesOnlyWhatChanged) {
    Start(20);
    PlaceMonster(91, 70);
    const game::ObjRecordBuffer before = ReadRecord();
    Pass();
    const game::ObjRecordBuffer after = ReadRecord();
    std::vector<std::size_t> changed;
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (before[k] != after[k]) changed.push_back(k);
    }
    // Name bytes, level 87, HP and maximum HP 50, attack and maximum attack
    // 59, defence 20, experience 250; the pass stamps the new level at +496.
    for (const std::size_t offset : changed) {
        const bool expected = (offset >= 156 && offset < 186) || offset == 354 || offset == 358 || offset == 362 ||
                              offset == 364 || offset == 366 || offset == 378 || offset == 380 || offset == 496;
        EXPECT_TRUE(expected) << "offset " << offset;
    }
    for (const std::size_t offset : {354u, 358u, 362u, 364u, 366u, 378u, 380u, 496u}) {
        EXPECT_NE(std::find(changed.begin(), changed.end(), offset), changed.end()) << offset;
    }
}

// The name rules by family, level and floor; the strength of the family's
// own rule (none for 104 that looks like 117).
TEST_F(KobamidaniMonsters, NamesAndColoursByFamilyLevelAndFloor) {
    struct Case {
        std::uint16_t family, level, floor;
        std::string name;
        std::uint8_t colour;
        std::uint16_t mimic = 0;
    };
    const Case cases[] = {
        {77, 1, 25, "ケルナ+", 0},
        {77, 1, 26, "なよなよハニー+", 120},
        {77, 3, 26, "なよなよハニー+", 120},
        {77, 2, 51, "くたくたハニー+", 143},
        {77, 3, 76, "しわしわハニー+", 118},
        {104, 1, 20, "ヒーポフ+", 165, 117},
        {104, 1, 16, "小僧天狗+", 0},
        {104, 1, 17, "ケルナ+", 0},
        {117, 3, 65, "カエンポフ+", 165},
        {117, 3, 66, "ゴオオポフ+", 165},
        {102, 3, 20, "ケルナ+", 122},
        {102, 4, 20, "チドロ+", 141},
        {87, 2, 59, "ガンコ戦車+", 124},
        {87, 2, 60, "ケルナ+", 0},
        {129, 1, 20, "影ぼうし+", 0},
        {151, 1, 20, "大物荒らし+", 112},
        {95, 85, 20, "キグニ族3+", 0},
        {60, 1, 20, "ケルナ+", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " level " << c.level << " floor " << c.floor);
        Start(c.floor);
        PlaceMonster(c.family, c.level).Set(CharaRecord::kMimicKind, c.mimic);
        Pass();
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Colour(), c.colour);
        if (c.family != 95) {
            EXPECT_EQ(StrengthNow(), Untouched(c.level));
        }
    }
}

// The strength rules: marked statuses with their levels, speeds, flag and pair bytes.
TEST_F(KobamidaniMonsters, StrengthRulesByFamilyAndLevel) {
    struct Case {
        std::uint16_t family, level;
        Strength strength;
    };
    const Case cases[] = {
        {91, 59, {50, 15, 1, 2, 12, 59}},    {91, 99, {150, 97, 44, 2, 800, 99}},
        {94, 19, {35, 28, 5, 2, 60, 19}},    {94, 20, {65, 38, 15, 2, 170, 29}},
        {94, 90, {90, 108, 45, 2, 950, 99}}, {95, 40, {60, 36, 5, 2, 100, 79}},
        {131, 3, {120, 95, 42, 2, 2000, 3}}, {143, 4, {15, 48, 90, 2, 1750, 4}},
        {143, 5, Untouched(5)},              {86, 1, {20, 7, 5, 3, 9, 1}},
        {87, 1, {20, 7, 5, 1, 9, 1}},        {87, 2, Untouched(2)},
        {108, 1, {20, 7, 5, 3, 9, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " level " << c.level);
        Start(20);
        PlaceMonster(c.family, c.level);
        Pass();
        EXPECT_EQ(StrengthNow(), c.strength);
    }
    for (const auto& [level, bit] : {std::pair<std::uint16_t, std::uint8_t>{1, 0}, {2, 0x04}}) {
        Start(20);
        PlaceMonster(92, level).Set(CharaRecord::kFlagByte103, 0x05);
        Pass();
        EXPECT_EQ(At(CharaRecord::kFlagByte103), 0x01 | bit) << level;
    }
    for (const auto& [family, level, pair] : {std::tuple<std::uint16_t, std::uint16_t, bool>{115, 1, true},
                                             {115, 2, false},
                                             {121, 3, true}}) {
        Start(20);
        PlaceMonster(family, level);
        Pass();
        EXPECT_EQ(At(CharaRecord::kPairByte148), pair ? 1 : 0) << family << " " << level;
        EXPECT_EQ(At(CharaRecord::kPairByte504), pair ? 2 : 0) << family << " " << level;
    }
}

// Family 109 holding an item gets a drawn gift: number 3 + r % 4, then kind by r % 3.
TEST_F(KobamidaniMonsters, Family109HoldingAnItemGetsADrawnGift) {
    Start(20);
    PlaceMonster(109, 1);
    GiveItem();
    // Flags 0x44: the draw of 100 at 99 leaves the gift plain.
    Pass({6, 2, 99});
    EXPECT_EQ(HeldItem(), (Held{385, 5, 0x01}));
    Start(20);
    PlaceMonster(109, 1);
    Pass({6, 2, 99});
    EXPECT_EQ(HeldItem(), Held{});
}

// A marked monster keeps its name, colour and strength whatever the floor.
TEST_F(KobamidaniMonsters, AMarkedMonsterIsMetOnce) {
    Start(90);
    PlaceMonster(76, 3, 20, 20, "ケルナ+");
    EXPECT_TRUE(PassWrites().empty());
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_EQ(Colour(), 0);
}

// ---- Every tick.

// Level 3 from floor 81 while it holds an item, on each new turn: speed 4
// and its flag bits, the extension byte when it has one.
TEST_F(KobamidaniMonsters, Family83HurriesDeepWithAnItem) {
    struct Case {
        std::uint16_t floor;
        bool holds;
        bool ext;
        bool hurries;
    };
    for (const Case c : {Case{80, true, true, false}, Case{81, false, true, false}, Case{81, true, true, true},
                         Case{81, true, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " holds " << c.holds << " ext " << c.ext);
        Start(c.floor);
        sim::CharaBuilder monster = PlaceMonster(83, 3);
        monster.Set(CharaRecord::kFlagByte100, 0x04).Set(CharaRecord::kSubState, 2);
        if (c.ext) monster.WithExtRecord();
        if (c.holds) GiveItem();
        Pass();
        EXPECT_EQ(Name(), c.floor >= 81 ? "ローグトド+" : "ケルナ+");
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 2);
        NewTurnPass();
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.hurries ? 4 : 2);
        EXPECT_EQ(At(CharaRecord::kSpeeds[1]), c.hurries ? 4 : 2);
        EXPECT_EQ(At(CharaRecord::kState) & 0x20, c.hurries ? 0x20 : 0);
        EXPECT_EQ(At(CharaRecord::kSubState), c.hurries ? 9 : 2);
        EXPECT_EQ(At(CharaRecord::kFlagByte100), c.hurries ? 0x20 : 0x04);
        if (c.ext) {
            EXPECT_EQ(Mem().Get(game.ExtRecord(kRecord) + ObjExtRecord::kByte0), c.hurries ? 0x10 : 0);
        }
        // Once hurried, a new turn changes nothing.
        EXPECT_TRUE(NewTurnWrites().empty());
    }
}

// Family 89 holding nothing carries 2000 gitan again, marked or not.
TEST_F(KobamidaniMonsters, Family89CarriesGitan) {
    Start(20);
    PlaceMonster(89, 2);
    Pass();
    EXPECT_EQ(Name(), "ギタンマムル+");
    EXPECT_EQ(HeldItem(), (Held{566, 2000, 0x01}));
    EXPECT_TRUE(PassWrites().empty());
    Start(20);
    PlaceMonster(89, 1, 20, 20, "ケルナ+");
    GiveItem();
    EXPECT_TRUE(PassWrites().empty());
    EXPECT_EQ(HeldItem().kind, 108);
}

// Family 115 at level 2 on a new turn: speed 4 below a quarter of its
// maximum HP, back to 2 from it.
TEST_F(KobamidaniMonsters, Family115SpeedAroundAQuarterOfItsHp) {
    struct Case {
        std::uint16_t level, hp, speed;
        bool newTurn;
        std::uint16_t expected;
    };
    for (const Case c : {Case{2, 9, 2, true, 4}, Case{2, 10, 2, true, 2}, Case{2, 10, 4, true, 2},
                         Case{2, 9, 4, true, 4}, Case{2, 9, 2, false, 2}, Case{2, 10, 4, false, 4},
                         Case{3, 9, 2, true, 2}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " hp " << c.hp << " speed " << c.speed
                                          << " new turn " << c.newTurn);
        Start(20);
        sim::CharaBuilder monster = PlaceMonster(115, c.level, c.hp, 40, "ケルナ+");
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], c.speed);
        if (c.newTurn) {
            NewTurnPass();
        } else {
            Pass();
        }
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.expected);
        EXPECT_EQ(At(CharaRecord::kSpeeds[1]), c.expected);
    }
}

// The thieves with +504 at 2 and an item, on a new turn: the item becomes
// an onigiri and +504 0; 149 and 151 also take the routines of 206 and 268.
TEST_F(KobamidaniMonsters, ThievesLootBecomesAnOnigiri) {
    const game::MonsterStatusAll s206 = sim::PristineStatus(game::Monster(206));
    const game::MonsterStatusAll s268 = sim::PristineStatus(game::Monster(268));
    for (const std::uint16_t family : {139, 149, 151}) {
        SCOPED_TRACE(family);
        Start(20);
        PlaceMonster(family, 1, 20, 20, "ケルナ+").Set(CharaRecord::kPairByte504, 2);
        GiveItem();
        EXPECT_TRUE(PassWrites().empty());
        NewTurnPass();
        EXPECT_EQ(HeldItem(), (Held{178, 0, 0x01}));
        EXPECT_EQ(At(CharaRecord::kPairByte504), 0);
        const bool routines = family != 139;
        const auto word = [&](std::size_t index) { return At(CharaRecord::kRoutineWords[index]); };
        EXPECT_EQ(word(1), routines ? s206.Status()[Rec::kRoutine2] : 0);
        EXPECT_EQ(word(2), routines ? s268.Status()[Rec::kRoutine8] : 0);
        EXPECT_EQ(word(3), routines ? s206.Status()[Rec::kRoutine10] : 0);
        EXPECT_EQ(word(4), routines ? s206.Status()[Rec::kRoutine12] : 0);
        EXPECT_EQ(word(5), routines ? s206.Status()[Rec::kRoutine14] : 0);
        EXPECT_EQ(word(6), routines ? s206.Status()[Rec::kRoutine16] : 0);
        EXPECT_TRUE(NewTurnWrites().empty());
    }
    // Without an item or with +504 not 2: nothing.
    for (const std::uint8_t state : {2, 1}) {
        Start(20);
        PlaceMonster(149, 1, 20, 20, "ケルナ+").Set(CharaRecord::kPairByte504, state);
        if (state != 2) GiveItem();
        EXPECT_TRUE(NewTurnWrites().empty()) << int{state};
    }
}

// ---- The fall of families 76 to 132.

// +432 at 2: HP 0 and the fallen counters; 117 without a box, 118 with the
// box of its family at +498's level, or its own level while +498 is 0.
TEST_F(KobamidaniMonsters, BeatenMonstersFallWithTheirErekiBox) {
    struct Case {
        std::uint16_t family, level;
        std::uint8_t boxLevel;
        std::uint16_t counter;
        bool falls;
        bool box;
    };
    for (const Case c : {Case{117, 1, 0, 2, true, false}, Case{118, 1, 0, 2, true, true},
                         Case{118, 1, 3, 3, true, true}, Case{118, 1, 0, 1, false, false},
                         Case{133, 1, 0, 2, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " +498 " << int{c.boxLevel} << " counter "
                                          << c.counter);
        Start(20);
        PlaceMonster(c.family, c.level, 20, 20, "ケルナ+")
            .Set(kStatus432, c.counter)
            .Set(CharaRecord::kTierByte498, c.boxLevel);
        Pass();
        EXPECT_EQ(At(CharaRecord::kHp), c.falls ? 0 : 20);
        EXPECT_EQ(At(kStatus404), c.falls ? 0x1005 : 0);
        EXPECT_EQ(At(CharaRecord::kMissCounter), c.falls ? kOff : 0);
        const std::uint16_t level = c.boxLevel != 0 ? c.boxLevel : c.level;
        const auto kind = static_cast<std::uint16_t>(game::ErekiBoxKindOfFamilyLevel(game::Monster(c.family, level)));
        if (c.box) {
            ASSERT_NE(kind, 0);
        }
        EXPECT_EQ(HeldItem(), c.box ? (Held{kind, 0, 0x01}) : Held{});
        // Fallen, it stays as it is.
        EXPECT_TRUE(PassWrites().empty());
    }
    EXPECT_NE(game::ErekiBoxKindOfFamilyLevel(game::Monster(118, 1)),
              game::ErekiBoxKindOfFamilyLevel(game::Monster(118, 3)));
}

// +402 in 1..0xFFFE ends; +422 of families 17 to 71 off the copy routine
// ends on a new turn only.
TEST_F(KobamidaniMonsters, CountersEnd) {
    for (const std::uint16_t counter : {0, 1, 0xFFFE, 0xFFFF}) {
        Start(20);
        PlaceMonster(133, 1, 20, 20, "ケルナ+").Set(CharaRecord::kParalysisCounter, counter);
        const bool ends = counter != 0 && counter != kOff;
        EXPECT_EQ(PassWrites().empty(), !ends) << counter;
        EXPECT_EQ(At(CharaRecord::kParalysisCounter), ends ? kOff : counter);
    }
    Start(20);
    PlaceMonster(30, 1, 20, 20, "ケルナ+").Set(CharaRecord::kKiguniCounter, 5);
    EXPECT_TRUE(PassWrites().empty());
    NewTurnPass();
    EXPECT_EQ(At(CharaRecord::kKiguniCounter), kOff);
    EXPECT_TRUE(NewTurnWrites().empty());
}

// ---- The hero copies.

class KobamidaniHeroCopy : public KobamidaniMonsters {
protected:
    struct Hero {
        std::uint8_t level;
        std::uint16_t strength;
    };
    // The hero at 33 of 40 HP; a worn weapon of base w and number m, a
    // shield of base d and number u (raw 16-bit words).
    void Equip(Hero hero, std::uint16_t w, std::uint16_t m, std::uint16_t d, std::uint16_t u) {
        game.Hero().Level(hero.level).Hp(33).Set(CharaRecord::kMaxHp, 40).Set(CharaRecord::kStrength, hero.strength);
        sim::WearKinds(game, {2, 45});
        game.Item(400).Set(ItemRecord::kBaseStrength, w).Set(ItemRecord::kNumber, m);
        game.Item(401).Set(ItemRecord::kBaseStrength, d).Set(ItemRecord::kNumber, u);
    }
    sim::CharaBuilder PlaceCopy(std::uint16_t family = 30) {
        return PlaceMonster(family, 1, 20, 20, "ケルナ+").Set(CharaRecord::kRoutineWord466, 2091);
    }
};

// The attack from level, strength, weapon base + extra s and number e2; the
// defence from shield t and number u, truncated for an odd u. A logarithm of
// 0 or less, or a zero base under a negative number, counts 0; both stay
// within 0..0x7FFF.
TEST_F(KobamidaniHeroCopy, AttackAndDefenceByTheFormula) {
    struct Case {
        Hero hero;
        std::int16_t w, m, d, u;
        std::uint16_t attack, defence;
    };
    const Case cases[] = {
        {{1, 0}, 0, 0, 0, 0, 0, 0},           // strength 0: B = 0
        {{10, 7}, 12, 3, 2, 11, 28, 7},       // strength 7: B = lg(3)^2 x 7/8; E 7.88, u odd
        {{10, 8}, 12, 3, 4, 6, 29, 8},        // strength 8; E 7.66, u even
        {{10, 8}, 12, -4, 6, -2, 25, 4},      // e2 and u negative
        {{25, 20}, 12, -4, 1, 14, 56, 8},     // E 7.98, u even
        {{25, 20}, 0, -3, 0, -1, 52, 0},      // s = 0 with e2 < 0, t = 0 with u < 0
        {{1, 0}, 2, -10, 6, 3, 0, 7},         // attack -2 clamped; E 7.99, u odd
        {{1, 0}, -5, 0, -3, 0, 0, 0},         // s / 5 + 1 and t / 3 + 1 at 0
        {{1, 0}, -5, 2, -3, 2, 0, 1},         // the same with numbers: only 0.5 x u is left
        {{99, 60}, 32767, 32767, 32767, 32767, 0x7FFF, 0x7FFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << int{c.hero.level} << " S " << c.hero.strength << " w " << c.w
                                          << " m " << c.m << " d " << c.d << " u " << c.u);
        Start(20);
        Equip(c.hero, static_cast<std::uint16_t>(c.w), static_cast<std::uint16_t>(c.m),
              static_cast<std::uint16_t>(c.d), static_cast<std::uint16_t>(c.u));
        PlaceCopy();
        Pass();
        EXPECT_EQ(At(CharaRecord::kStrength), c.attack);
        EXPECT_EQ(At(CharaRecord::kAttack2), c.attack);
        EXPECT_EQ(At(CharaRecord::kDefence), c.defence);
        EXPECT_EQ(At(CharaRecord::kHp), 33);
        EXPECT_EQ(At(CharaRecord::kMaxHp), 40);
        // Nothing changes on the same turn.
        EXPECT_TRUE(PassWrites().empty());
    }
}

// Off the copy routine, or outside 17-71, no copy.
TEST_F(KobamidaniHeroCopy, OnlyFamilies17To71OnTheCopyRoutine) {
    for (const auto& [family, routine] : {std::pair<std::uint16_t, std::uint16_t>{16, 2091}, {72, 2091}, {30, 2092}}) {
        Start(20);
        Equip({10, 8}, 12, 3, 4, 6);
        PlaceMonster(family, 1, 20, 20, "ケルナ+").Set(CharaRecord::kRoutineWord466, routine);
        EXPECT_TRUE(PassWrites().empty()) << family << " " << routine;
    }
}

// On the first new turn +498 becomes 1 and the word at the bound address +
// 384 0 in the game, when that address is a record of the table: not inside
// a record, nor in the master data block, nor at 0. Nothing else is written
// there, and only once.
TEST_F(KobamidaniHeroCopy, BoundObjectWrittenOnlyInsideTheTable) {
    constexpr std::uint32_t kBound = 302;
    struct Case {
        std::uint32_t address;
        bool inTable;
    };
    const std::uint32_t record = game.Record(kBound).Value();
    const std::uint32_t block = game.DataBlock().Value() + 0x100;
    for (const Case c : {Case{record, true}, Case{record + 4, false}, Case{block, false}, Case{0, false}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.address);
        const auto word = game::GameAddress{c.address} + CharaRecord::kSpeeds[1];
        const std::uint32_t at = word.address.Value();
        Start(20);
        Equip({10, 8}, 12, 3, 4, 6);
        ClearRecord(kBound);
        if (c.address != 0) Mem().Set(word, 7);
        PlaceCopy().Set(CharaRecord::kBoundObject, c.address);
        Pass();
        EXPECT_EQ(At(CharaRecord::kTierByte498), 0);
        const std::vector<Write> writes = NewTurnPass();
        EXPECT_EQ(At(CharaRecord::kTierByte498), 1);
        if (c.address != 0) {
            EXPECT_EQ(Mem().Get(word), c.inTable ? 0 : 7);
        }
        for (const auto& [address, bytes] : writes) {
            const std::uint32_t end = address + static_cast<std::uint32_t>(bytes.size());
            const bool atWord = end > at && address < at + 2;
            const bool inBound = end > record && address < record + game::ObjLayout::kSize;
            if (atWord || inBound) {
                EXPECT_TRUE(c.inTable && address == at && bytes == (std::vector<std::uint8_t>{0, 0}))
                    << std::hex << address;
            }
        }
        if (c.address == 0) continue;
        Mem().Set(word, 7);
        NewTurnPass();
        EXPECT_EQ(Mem().Get(word), 7);
    }
}

}  // namespace
