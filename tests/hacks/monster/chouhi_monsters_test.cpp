// ChouhiHard's and ChouhiHard2's monster hooks against the simulated game,
// the class selected as the menu selects it: each class's table by family,
// level, current floor and floor turn with its draws in order, the cloak,
// the late rule's flag, the friendly characters' items and the mark. The
// per-object pass runs alone, so that the driver's other hooks take none of
// the scripted draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chouhi_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjExtRecord;
using game::ObjField;

constexpr auto kAnger = CharaRecord::StatusCounterAt(442);
constexpr auto kWord476 = CharaRecord::kRoutineWords[6];
constexpr auto kWord480 = CharaRecord::kRoutineWords[8];
constexpr auto kWord486 = CharaRecord::kRoutineWords[11];

struct Held {
    std::uint16_t kind = 0;
    std::int32_t number = 0;
    std::uint8_t flags = 0;
    bool operator==(const Held&) const = default;
    friend void PrintTo(const Held& h, std::ostream* os) {
        *os << "kind " << h.kind << " number " << h.number << " flags " << static_cast<int>(h.flags);
    }
};

// HP, max HP, attack, defence, speed, experience as the game holds them.
struct Status {
    std::uint16_t hp, maxHp, attack, defence, speed, exp;
    bool operator==(const Status&) const = default;
    friend void PrintTo(const Status& s, std::ostream* os) {
        *os << s.hp << "/" << s.maxHp << "/" << s.attack << "/" << s.defence << "/" << s.speed << "/" << s.exp;
    }
};

// A word a row writes, and its value.
struct WordIs {
    ObjField<std::uint16_t> field;
    std::uint16_t value;
};

class ChouhiMonsters : public sim::ChouhiTest {
protected:
    static constexpr std::uint32_t kGivenItem = 310;

    // The class on the current floor, the floor turn counter at `turns`; an
    // inventory item is the snapshot's template of new held items.
    void Start(Variant variant, std::uint16_t floor, std::uint16_t turns = 10) {
        Play(variant, floor);
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        SetTurns(turns);
    }
    // An unmarked monster at 20 HP, attack 7, defence 5, speed 2, experience 9.
    sim::CharaBuilder NewMonster(std::uint16_t family, std::uint16_t level) { return PlaceMonster(family, level); }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        game.Item(kGivenItem).Kind(108);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kGivenItem).Value());
    }

    // The monster's field and name as the game holds them.
    template <typename T>
    T At(ObjField<T> field) {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::ConstObjView(record)[field];
    }
    std::string Name() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
    Held HeldItem() {
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber),
                Mem().Get(held + ItemRecord::kFlags)};
    }
    Status StatusNow() {
        return {At(CharaRecord::kHp),      At(CharaRecord::kMaxHp),     At(CharaRecord::kStrength),
                At(CharaRecord::kDefence), At(CharaRecord::kSpeeds[0]), At(CharaRecord::kExperienceGiven)};
    }

    struct Case {
        std::uint16_t family, level, floor, turns;
        std::vector<int> draws;
        Status status;
        std::string name = "ケルナ+";
        Held held{};
        std::uint8_t move1 = 0;
        std::uint8_t move2 = 0;
        std::optional<WordIs> word{};
    };
    void RunCases(Variant variant, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "family " << c.family << " level " << c.level << " floor "
                                              << c.floor << " turn " << c.turns << " draws " << c.draws.size());
            Start(variant, c.floor, c.turns);
            NewMonster(c.family, c.level);
            Pass(c.draws);
            EXPECT_EQ(drawsLeft, 0u);
            EXPECT_EQ(StatusNow(), c.status);
            EXPECT_EQ(Name(), c.name);
            EXPECT_EQ(HeldItem(), c.held);
            EXPECT_EQ(At(CharaRecord::kMove1), c.move1);
            EXPECT_EQ(At(CharaRecord::kMove2), c.move2);
            if (c.word) {
                EXPECT_EQ(At(c.word->field), c.word->value);
            }
        }
    }
};

constexpr Status kUntouched{20, 20, 7, 5, 2, 9};
// Flags of a new held item as the game holds it: identified. A given item's
// flags 0x44 ask the game for a random state: a draw of 100 below 20 and
// one of 256 below 128 bless it, else it stays plain.
constexpr std::uint8_t kPlain = 0x01;
constexpr std::uint8_t kBlessed = kPlain | ItemRecord::kFlagBlessed;
constexpr int kStaysPlain = 99;
// Pakorepu's bit of both movement bytes.
constexpr std::uint8_t kPakorepu = 0x80;

TEST_F(ChouhiMonsters, HardTableByFamilyLevelFloorAndTurn) {
    RunCases(kHard, {
        {73, 1, 5, 10, {}, {500, 500, 200, 50, 2, 3000}},
        {73, 3, 5, 10, {}, {900, 900, 400, 90, 6, 30000}},
        // Every level, level 0 too.
        {74, 0, 5, 10, {}, {100, 100, 50, 40, 4, 0}},
        // Speed 6 only on floors 80 to 93 from turn 800.
        {75, 2, 93, 800, {}, {150, 150, 150, 40, 6, 0}},
        {75, 2, 80, 800, {}, {150, 150, 150, 40, 6, 0}},
        {75, 2, 94, 800, {}, {150, 150, 150, 40, 2, 0}},
        {75, 2, 93, 799, {}, {150, 150, 150, 40, 2, 0}},
        {75, 2, 79, 800, {}, {150, 150, 150, 40, 2, 0}},
        {77, 1, 49, 10, {}, {40, 40, 20, 13, 2, 200}},
        {77, 1, 50, 10, {}, {100, 100, 40, 13, 4, 1000}},
        // Levels past a family's rows, and families without rows: the mark alone.
        {78, 4, 5, 10, {}, kUntouched},
        {78, 0, 5, 10, {}, kUntouched},
        {87, 3, 5, 10, {}, kUntouched},
        {124, 3, 5, 10, {}, kUntouched},
        {133, 1, 5, 10, {}, kUntouched},
        {72, 1, 5, 10, {}, kUntouched},
        // Family 89's late row from floor 94 and turn 800.
        {89, 2, 94, 800, {}, {15, 15, 70, 99, 8, 20000}, "ケルナ+", {}, kPakorepu, kPakorepu},
        {89, 2, 93, 800, {}, {15, 15, 70, 99, 4, 7777}},
        {89, 2, 94, 799, {}, {15, 15, 70, 99, 4, 7777}},
        {94, 1, 5, 10, {}, {20, 20, 10, 5, 2, 9}},
        {114, 3, 79, 10, {}, {200, 200, 64, 20, 2, 3500}},
        {114, 3, 80, 10, {84}, {150, 150, 60, 10, 6, 5000}},
        {114, 3, 80, 10, {85}, {200, 200, 64, 20, 2, 3500}},
        {132, 3, 5, 10, {}, {240, 240, 50, 15, 2, 2080}},
    });
}

TEST_F(ChouhiMonsters, Hard2TableByFamilyLevelFloorTurnAndDraws) {
    RunCases(kHard2, {
        // The shopkeeper's speed and experience by floor; a held item on a chance.
        {73, 1, 24, 10, {63}, {500, 500, 300, 50, 3, 6000}, "ケルナ+", {594, 0, kPlain}},
        {73, 1, 25, 10, {64}, {500, 500, 300, 50, 4, 10000}},
        {73, 2, 5, 10, {5}, {700, 700, 500, 70, 4, 13000}, "ケルナ+", {130, 50, kPlain}},
        {73, 3, 5, 10, {65}, {900, 900, 900, 90, 8, 32767}},
        {75, 1, 93, 800, {}, {200, 200, 150, 40, 6, 200}},
        {75, 1, 94, 800, {}, {200, 200, 150, 40, 4, 200}},
        {77, 1, 5, 10, {}, {250, 250, 100, 20, 8, 32767}, "ケルナ+", {}, 0, 0, WordIs{kAnger, 0xFFFF}},
        // S rows: floors 25 to 50 multiply; the rows that test the band draw nothing there.
        {78, 3, 24, 10, {96}, {600, 600, 72, 25, 2, 2800}},
        {78, 3, 25, 10, {}, {600, 600, 72, 25, 2, 11200}},
        {78, 3, 50, 10, {}, {600, 600, 72, 25, 2, 11200}},
        {78, 3, 51, 10, {95}, {800, 800, 68, 30, 2, 4000}, "ケルナ+", {}, 0, 0x08},
        {82, 3, 24, 10, {}, {999, 999, 270, 30, 2, 9999}},
        {82, 3, 25, 10, {}, {999, 999, 270, 30, 2, 29997}},
        {82, 3, 50, 10, {}, {999, 999, 270, 30, 2, 29997}},
        {82, 3, 51, 10, {}, {999, 999, 270, 30, 2, 9999}},
        {79, 3, 5, 10, {}, {300, 300, 50, 15, 3, 0}, "ケルナ+", {}, 0, 0, WordIs{kWord476, 2933}},
        {89, 1, 25, 10, {95}, {10, 10, 60, 99, 4, 10000}},
        {89, 1, 5, 10, {96}, {10, 10, 70, 99, 2, 2500}},
        // The name row on r < 64, else a second draw.
        {89, 2, 5, 10, {63}, {500, 500, 150, 99, 2, 25000}, "ゴッドマムル+"},
        {89, 2, 5, 10, {64, 128}, {7, 7, 100, 99, 6, 5000}},
        {89, 2, 5, 10, {64, 127}, {10, 10, 100, 99, 4, 5000}},
        // The late row: an item on r < 28, by r28 then r24.
        {89, 2, 94, 800, {27, 3}, {20, 20, 120, 99, 8, 20000}, "ケルナ+", {3, 10, kPlain}, kPakorepu, kPakorepu},
        {89, 2, 94, 800, {27, 4, 8}, {20, 20, 120, 99, 8, 20000}, "ケルナ+", {11, 0, kPlain}, kPakorepu, kPakorepu},
        {89, 2, 94, 800, {27, 4, 7}, {20, 20, 120, 99, 8, 20000}, "ケルナ+", {51, 15, kPlain}, kPakorepu, kPakorepu},
        {89, 2, 94, 800, {28}, {20, 20, 120, 99, 8, 20000}, "ケルナ+", {}, kPakorepu, kPakorepu},
        {90, 2, 5, 10, {}, {20, 20, 15, 12, 2, 25}, "ケルナ+", {}, 0x01},
        {90, 4, 25, 10, {}, {200, 200, 55, 15, 2, 9600}, "ケルナ+", {}, 0x01 | kPakorepu, kPakorepu},
        {92, 3, 5, 10, {96}, {150, 150, 76, 30, 8, 3600}},
        {92, 4, 91, 10, {3}, {250, 250, 96, 10, 9, 7000}},
        // One draw in 65536.
        {97, 1, 5, 10, {8191}, {5, 5, 20, 99, 6, 600}},
        {97, 1, 5, 10, {8192}, {4, 4, 20, 10, 4, 250}},
        {101, 3, 67, 10, {}, {62, 62, 40, 24, 4, 115}},
        {101, 3, 68, 10, {}, {444, 444, 75, 24, 6, 4444}, "さけぶポリゴン+"},
        {104, 3, 5, 10, {2}, {140, 140, 60, 20, 4, 600}},
        {115, 4, 50, 10, {}, {130, 130, 60, 21, 2, 3600}},
        {115, 4, 51, 10, {}, {180, 180, 80, 21, 2, 2600}},
        {116, 1, 90, 10, {}, {7, 7, 25, 99, 4, 777}},
        {116, 1, 91, 10, {}, {999, 999, 77, 99, 1, 7777}},
        {118, 4, 5, 10, {}, kUntouched, "ケルナ+", {}, 0, 0, WordIs{kWord480, 2563}},
        {122, 3, 68, 10, {}, {90, 90, 33, 15, 8, 90}, "ケルナ+", {}, 0, 0, WordIs{kAnger, 0xFFFF}},
        // Family 124 at level 3 alone.
        {124, 1, 5, 10, {}, kUntouched},
        {124, 2, 5, 10, {}, kUntouched},
        {124, 4, 5, 10, {}, kUntouched},
        {124, 3, 5, 10, {9}, {120, 120, 100, 20, 4, 2500}, "ケルナ+", {295, 0, kPlain}},
        {124, 3, 5, 10, {10}, {120, 120, 100, 20, 4, 2500}},
        {126, 1, 5, 10, {9}, {200, 200, 80, 40, 3, 2800}, "ケルナ+", {291, 0, kPlain}, kPakorepu, kPakorepu},
        {129, 2, 5, 10, {}, {60, 60, 33, 15, 6, 120}, "ケルナ+", {}, 0x01},
        {133, 1, 5, 10, {}, kUntouched},
        {156, 1, 5, 10, {}, kUntouched},
        // The friendly characters: a name and an item, each branch drawing the next.
        {147, 1, 5, 10, {12}, kUntouched, "ジンパチ+", {51, 15, kPlain}},
        {147, 1, 5, 10, {13, 160, 26, kStaysPlain}, kUntouched, "ジンパチ+", {328, 0, kPlain}},
        {147, 1, 5, 10, {13, 160, 25, kStaysPlain}, kUntouched, "ジンパチ+", {306, 0, kPlain}},
        {147, 1, 5, 10, {13, 160, 26, 0, 0}, kUntouched, "ジンパチ+", {328, 0, kBlessed}},
        {149, 1, 5, 10, {}, kUntouched, "コッパ+", {1, 0, kPlain}},
        {151, 1, 5, 10, {128}, {20, 20, 7, 5, 3, 9}, "キハチ+", {28, 0, kPlain}},
        {151, 1, 5, 10, {127}, {20, 20, 7, 5, 3, 9}, "キハチ+", {2, 0, kPlain}},
        {153, 1, 5, 10, {12}, kUntouched, "ヘイジ+", {11, 0, kPlain}},
        {153, 1, 5, 10, {13, 44, kStaysPlain}, kUntouched, "ヘイジ+", {322, 0, kPlain}},
        {153, 1, 5, 10, {13, 45, 69, kStaysPlain}, kUntouched, "ヘイジ+", {294, 0, kPlain}},
        {155, 1, 5, 10, {25}, kUntouched, "ミナモ+", {3, 10, kPlain}},
        {155, 1, 5, 10, {26, 44, kStaysPlain}, kUntouched, "ミナモ+", {331, 0, kPlain}},
        {155, 1, 5, 10, {26, 45, 44, kStaysPlain}, kUntouched, "ミナモ+", {313, 0, kPlain}},
        {155, 1, 5, 10, {26, 45, 45, 69, kStaysPlain}, kUntouched, "ミナモ+", {319, 0, kPlain}},
        {155, 1, 5, 10, {26, 45, 45, 70, kStaysPlain}, kUntouched, "ミナモ+", {278, 0, kPlain}},
    });
}

// A marked monster is not touched and draws nothing, friendly characters too.
TEST_F(ChouhiMonsters, MarkedNameIsLeftAlone) {
    for (const Variant variant : kVariants) {
        for (const std::uint16_t family : {73, 84, 89, 91, 147, 155}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(variant) << " family " << family);
            Start(variant, 94, 800);
            PlaceMonster(family, family == 84 ? 3 : 1, 20, 20, "ケルナ+").WithExtRecord();
            const game::ObjRecordBuffer before = ReadRecord();
            Pass({0, 0, 0, 0});
            EXPECT_EQ(drawsLeft, 4u);
            EXPECT_FALSE(RecordWritten());
            EXPECT_EQ(ReadRecord(), before);
        }
    }
}

// Holding an item, the shopkeeper and family 124 draw nothing for one; the
// friendly characters get theirs all the same.
TEST_F(ChouhiMonsters, HeldItemRules) {
    Start(kHard2, 5);
    NewMonster(73, 1);
    GiveItem();
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(HeldItem().kind, 108);

    Start(kHard2, 94, 800);
    NewMonster(89, 2);
    GiveItem();
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(HeldItem().kind, 108);

    Start(kHard2, 5);
    NewMonster(149, 1);
    GiveItem();
    Pass();
    EXPECT_EQ(HeldItem(), (Held{1, 0, kPlain}));
}

// A conversion writes its fields and nothing else, byte for byte: family
// 81 at level 3 of ChouhiHard2 with its second attack, and family 81 of
// ChouhiHard through the driver's whole tick.
TEST_F(ChouhiMonsters, ConversionWritesItsFieldsAlone) {
    struct Case {
        Variant variant;
        std::vector<int> draws;
        Status status;
        std::uint16_t attack2;
    };
    const Case cases[] = {
        {kHard2, {95}, {130, 130, 80, 15, 4, 2150}, 75},
        {kHard2, {96}, {180, 180, 65, 15, 2, 1450}, 65},
        {kHard, {}, {160, 160, 70, 15, 2, 2150}, 0},
    };
    for (const Case& c : cases) {
        Start(c.variant, 5);
        NewMonster(81, 3);
        game::ObjRecordBuffer expected = ReadRecord();
        if (c.draws.empty()) {
            DriverTick();
        } else {
            Pass(c.draws);
        }
        EXPECT_EQ(drawsLeft, 0u);
        game::ObjView view(expected);
        const std::string name = "ケルナ+";
        std::copy(name.begin(), name.end(), view[CharaRecord::kName].begin());
        view.Set(CharaRecord::kHp, c.status.hp);
        view.Set(CharaRecord::kMaxHp, c.status.maxHp);
        view.Set(CharaRecord::kStrength, c.status.attack);
        view.Set(CharaRecord::kMaxStrength, c.status.attack);
        view.Set(CharaRecord::kAttack2, c.attack2);
        view.Set(CharaRecord::kDefence, c.status.defence);
        view.Set(CharaRecord::kExperienceGiven, c.status.exp);
        for (std::size_t k = 0; k < 3; ++k) view.Set(CharaRecord::kSpeeds[k], c.status.speed);
        EXPECT_EQ(ReadRecord(), expected) << static_cast<int>(c.variant);
    }
}

// Family 84 at level 3 of ChouhiHard2: the cloak on the drawn branches,
// through the look of monster 213, state byte, sub-state 9, byte +100 bit
// 0x04 cleared, and the extension byte only with an extension record.
TEST_F(ChouhiMonsters, CloakStep) {
    struct Case {
        std::uint16_t floor;
        int draw;
        bool cloaked;
        Status status;
    };
    const Case cases[] = {
        {91, 96, true, {120, 120, 99, 12, 3, 950}},
        {90, 95, true, {120, 120, 90, 12, 3, 3600}},
        {90, 96, false, {120, 120, 90, 12, 3, 950}},
    };
    const std::uint16_t look213 =
        game::MonsterStatusAll(game::Monster(213), game::DataSource::kPristine).Header()[game::MonsterStatusHeader::kLook];
    for (const Case& c : cases) {
        for (const bool withExt : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " draw " << c.draw << " ext " << withExt);
            Start(kHard2, c.floor);
            sim::CharaBuilder monster = NewMonster(84, 3);
            monster.Set(CharaRecord::kState, 0x41).Set(CharaRecord::kSubState, 3).Set(CharaRecord::kFlagByte100, 0x05);
            if (withExt) monster.WithExtRecord();
            const game::GameAddress ext = game.ExtRecord(kRecord);
            Mem().Set(ext + ObjExtRecord::kByte0, 0x03);
            const game::ObjRecordBuffer before = ReadRecord();
            Pass({c.draw});
            EXPECT_EQ(drawsLeft, 0u);
            EXPECT_EQ(StatusNow(), c.status);
            EXPECT_EQ(At(CharaRecord::kLook), c.cloaked ? look213 : game::ConstObjView(before)[CharaRecord::kLook]);
            EXPECT_EQ(At(CharaRecord::kState), c.cloaked ? 0x61 : 0x41);
            EXPECT_EQ(At(CharaRecord::kSubState), c.cloaked ? 9 : 3);
            EXPECT_EQ(At(CharaRecord::kFlagByte100), c.cloaked ? 0x01 : 0x05);
            EXPECT_EQ(Mem().Get(ext + ObjExtRecord::kByte0), c.cloaked && withExt ? 0x13 : 0x03);
        }
    }
}

// Family 89's late row clears the flag of byte +99 through
// SetCharaFlag99ByType, its extension bytes written by the mask it answers
// (the monster already at the row's speed, which the pass keeps in the
// extension record, so that nothing else writes them).
TEST_F(ChouhiMonsters, LateRowFlag99) {
    constexpr std::uint16_t kLateSpeed = 8;
    Start(kHard2, 94, 800);
    sim::CharaBuilder monster = NewMonster(89, 2).WithExtRecord().Set(CharaRecord::kFlagByte99, 0x03);
    for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], kLateSpeed);
    const game::GameAddress ext = game.ExtRecord(kRecord);
    Mem().Set(ext + ObjExtRecord::kWord28, kLateSpeed * 128);
    Pass({28});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(At(CharaRecord::kFlagByte99), 0x01);
    EXPECT_EQ(Mem().Get(ext + ObjExtRecord::kWord16), 0x0101);
    EXPECT_EQ(Mem().Get(ext + ObjExtRecord::kByte18), 1);
}

// Family 92 at level 4 on floors up to 90 with r4 = 0 becomes a level-3
// monster of its own name, bit 0x80 of +343 cleared.
TEST_F(ChouhiMonsters, Family92MirageEndsAtLevel3) {
    for (const std::uint16_t floor : {5, 90}) {
        Start(kHard2, floor);
        NewMonster(92, 4).Set(CharaRecord::kMove2, 0x81);
        Pass({0});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(StatusNow(), (Status{150, 150, 76, 30, 8, 3600}));
        EXPECT_EQ(Name(), "ミラージュデビル+");
        EXPECT_EQ(At(CharaRecord::kLevel), 3);
        EXPECT_EQ(At(CharaRecord::kMove2), 0x01);
    }
    Start(kHard2, 91);
    NewMonster(92, 4).Set(CharaRecord::kMove2, 0x81);
    Pass({0});
    EXPECT_EQ(StatusNow(), (Status{250, 250, 206, 0, 2, 9999}));
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_EQ(At(CharaRecord::kLevel), 4);
}

// Family 91: nothing but the mark up to floor 4; HP doubled from floor 5
// (a level other than the one at creation); on floor 91 and below in
// ChouhiHard2, faster and back at level 1; ChouhiHard2's chance of routine
// word +486 from floor 5.
TEST_F(ChouhiMonsters, Family91ByFloor) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        std::vector<int> draws;
        Status status;
        std::uint16_t level;
        std::uint16_t word486;
    };
    const Case cases[] = {
        {kHard, 4, {}, {20, 20, 7, 5, 2, 9}, 2, 0},
        {kHard, 5, {}, {40, 40, 7, 5, 2, 9}, 2, 0},
        {kHard, 91, {}, {40, 40, 7, 5, 2, 9}, 2, 0},
        {kHard2, 4, {}, {20, 20, 7, 5, 2, 9}, 2, 0},
        {kHard2, 5, {1}, {40, 40, 7, 5, 2, 9}, 2, 0},
        {kHard2, 90, {0}, {40, 40, 7, 5, 2, 9}, 2, 2362},
        {kHard2, 91, {16}, {20, 20, 7, 5, 4, 9}, 1, 2362},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.variant) << " floor " << c.floor);
        Start(c.variant, c.floor);
        NewMonster(91, 2).Set(CharaRecord::kLevelAtCreation, 1);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.status.speed);
        EXPECT_EQ(At(CharaRecord::kMaxHp), c.status.maxHp);
        EXPECT_EQ(At(CharaRecord::kLevel), c.level);
        EXPECT_EQ(At(kWord486), c.word486);
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

TEST_F(ChouhiMonsters, ScaleOnFloors25To50) {
    struct Case {
        std::uint16_t floor;
        int value, factor, scaled;
    };
    const Case cases[] = {{24, 2800, 4, 2800}, {25, 2800, 4, 11200}, {50, 9999, 3, 29997},
                          {51, 9999, 3, 9999}, {30, 20000, 2, 32767}};
    for (const Case& c : cases) {
        Start(kHard2, c.floor);
        int scaled = 0;
        Run([&] { scaled = hacks::VeyraHackChouhiHard2::ScaleOnFloors25To50(c.value, c.factor); });
        EXPECT_EQ(scaled, c.scaled) << "floor " << c.floor;
    }
}

}  // namespace
