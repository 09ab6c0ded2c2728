// Fudou against the simulated game through the driver and the per-object pass: the monster and trap marks, the
// family counters and names, the floor-start patches and statuses by floor number, and the pop tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/trap_record.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/fudou.h"
#include "state_pop_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
// The on value of the anger, seal, no-fly and pin counters in these tests; a counter that is off
// reads 0.
constexpr std::uint16_t kOn = 0xFFFF;

// Each monster test places a monster, copies its record with ReadRecord, edits the copy with Put,
// PutName and PutMark, then runs a turn and compares all bytes. A stray write to any other field
// therefore fails as surely as a wrong value. The copy has to be taken after placing and before
// the turn, or the hack's own writes would be part of the expectation.
class Fudou : public sim::HakujaHackTest<hacks::VeyraHackFudou> {
protected:
    // The initialiser runs while the fixture is constructed, and gtest constructs a new one for
    // each test, so the hack is selected before any test body starts.
    hacks::VeyraHackFudou& hack = Play(10);

    // The record as the game holds it with the edits, byte for byte.
    template <typename T>
    static void Put(game::ObjRecordBuffer& record, game::ObjField<T> field, T value) {
        game::ObjView(record).Set(field, value);
    }
    // Copies the terminating zero too and leaves the bytes behind it alone. A shorter name such as
    // 黒龍 thus still expects the tail of the old name after its end. The name and its zero must fit
    // the field.
    static void PutName(game::ObjRecordBuffer& record, const std::string& name) {
        std::memcpy(record.data() + CharaRecord::kName.Offset(), name.c_str(), name.size() + 1);
    }
    // The offsets where the game's record differs from `want`.
    std::vector<std::size_t> DifferingFrom(const game::ObjRecordBuffer& want) {
        const game::ObjRecordBuffer held = ReadRecord();
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < held.size(); ++i) {
            // Offsets are collected instead of a plain yes or no so that a failed comparison
            // prints which bytes are wrong.
            if (held[i] != want[i]) offsets.push_back(i);
        }
        return offsets;
    }
    static void PutMark(game::ObjRecordBuffer& record) {
        // Only bit 0x20 is added; the other bits of the byte stay as placed. The cast is needed
        // because the OR yields an int, which would clash with the field's type when T is deduced.
        Put(record, CharaRecord::kMove2, static_cast<std::uint8_t>(record[CharaRecord::kMove2.Offset()] | 0x20));
    }
};

// With neither counter on, one draw picks between them by its low byte; with either on, both stay
// as they are. The no-fly counter is turned on in all five cases.
TEST_F(Fudou, Family111HoldsOneOfAngerAndSealAndNoFly) {
    struct Case {
        std::uint16_t anger, sealed;
        int draw;
        std::uint16_t wantAnger, wantSealed;
    };
    // 0x17F has the low byte 0x7F, that is 127, and picks anger, although the whole number is
    // above 128. 0x80 is exactly 128 and picks the seal. The two pin both the limit and the
    // masking.
    const Case cases[] = {
        {0, 0, 0x17F, kOn, 0},   // below 128 in the low byte
        {0, 0, 0x80, 0, kOn},
        {kOn, 0, 0, kOn, 0},     // one is on already: no draw
        {0, kOn, 0, 0, kOn},
        {kOn, kOn, 0, kOn, kOn},
    };
    // Incremented before use, so the cases run on turns 21 to 25 and each one counts as a new
    // turn.
    std::uint16_t turns = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE("anger " + std::to_string(c.anger) + " sealed " + std::to_string(c.sealed));
        PlaceMonster(111, 2)
            .Set(CharaRecord::kAngerCounter, c.anger)
            .Set(CharaRecord::kSealedCounter, c.sealed);
        game::ObjRecordBuffer want = ReadRecord();
        Put(want, CharaRecord::kAngerCounter, c.wantAnger);
        Put(want, CharaRecord::kSealedCounter, c.wantSealed);
        Put(want, CharaRecord::kNoFlyCounter, kOn);
        PutMark(want);
        // Mirrors the rule under test: a draw is scripted only when neither counter is on,
        // otherwise the script is empty.
        const bool drawn = c.anger != kOn && c.sealed != kOn;
        NewTurn(++turns, drawn ? std::vector<int>{c.draw} : std::vector<int>{});
        EXPECT_EQ(DifferingFrom(want), std::vector<std::size_t>{});
        // A scripted draw that the hack did not take would be left over here.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(Fudou, Family116IsPinnedWhileNotAngry) {
    PlaceMonster(116, 1);
    game::ObjRecordBuffer want = ReadRecord();
    Put(want, CharaRecord::kAngerCounter, kOn);
    // Anger and pin are both expected from the same turn, so the pin follows the anger the monster
    // had before that turn, not the value just written.
    Put(want, CharaRecord::kPinnedCounter, kOn);
    PutMark(want);
    NewTurn(11);
    EXPECT_EQ(DifferingFrom(want), std::vector<std::size_t>{});

    // Anger and the mark are set beforehand, so the only thing left to write would be the pin,
    // which an angry monster must not get.
    PlaceMonster(116, 1).Set(CharaRecord::kAngerCounter, kOn).Set(CharaRecord::kMove2, 0x20);
    NewTurn(12);
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(Mem().Get(Item() + CharaRecord::kPinnedCounter), 0);
}

TEST_F(Fudou, Family119NamesFromCurrentFloor79Once) {
    struct Case {
        std::uint16_t level, floor, number;
        std::uint8_t colour;
        std::string wantName;
        std::uint8_t wantColour;
    };
    // The floor number on the other side of 79: the current floor decides.
    const Case cases[] = {
        {2, 78, 80, 5, "ケルナ", 0},  {2, 79, 77, 5, "シンロン", 0}, {3, 78, 80, 7, "ケルナ", 7},
        {3, 79, 77, 7, "黒龍", 160},  {1, 90, 90, 3, "ケルナ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " floor " + std::to_string(c.floor));
        // StartOn takes the floor number first and the current floor second, the reverse of the
        // struct. Level 2 on current floor 78 with number 80 keeps ケルナ; deciding by the number
        // would have given シンロン.
        StartOn(c.number, c.floor);
        PlaceMonster(119, c.level).Set(CharaRecord::kByte497, c.colour);
        game::ObjRecordBuffer want = ReadRecord();
        // ケルナ is the name the monster was placed with, so for those cases the name bytes are
        // expected unchanged. The colour is still set below: level 1 goes from 3 to 0 with its
        // name kept.
        if (c.wantName != "ケルナ") PutName(want, c.wantName);
        Put(want, CharaRecord::kByte497, c.wantColour);
        PutMark(want);
        NewTurn(11);
        EXPECT_EQ(DifferingFrom(want), std::vector<std::size_t>{});
        NewTurn(12);
        EXPECT_FALSE(RecordWritten()) << "the second turn";
    }
}

TEST_F(Fudou, NoTurnNoChange) {
    PlaceMonster(111, 1);
    // A tick without a new turn: even family 111, which a turn would change, stays untouched.
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    // Family 80 has no counters or name of its own to set, so the mark is the whole difference
    // after a turn.
    PlaceMonster(80, 1);
    game::ObjRecordBuffer want = ReadRecord();
    PutMark(want);
    NewTurn(11);
    EXPECT_EQ(DifferingFrom(want), std::vector<std::size_t>{});
}

// Unlike the monsters, traps are handled on a plain tick, with no new turn needed.
TEST_F(Fudou, TrapsAreMarkedOnce) {
    for (const std::uint8_t state : {0x00, 0x10, 0x08, 0x18, 0x80}) {
        SCOPED_TRACE("state " + std::to_string(state));
        ClearRecord();
        game.Trap(kRecord, 5).At(3, 3).Set(game::TrapRecord::kPlaceState, state);
        DriverTick();
        EXPECT_EQ(Mem().Get(Item() + game::TrapRecord::kPlaceState), state | 0x08);
        bool stateWritten = false;
        // Counts any write whose range covers byte 96, the place state, even one starting earlier:
        // offset 94 with size 4 covers 94 to 97 and so includes it.
        for (const auto& [offset, size] : RecordWrites()) stateWritten |= offset <= 96 && 96 < offset + size;
        // State 0x10 must be written as 0x18, while 0x18 has the bit already and must not be
        // written again.
        EXPECT_EQ(stateWritten, (state & 0x08) == 0);
    }
}

TEST_F(Fudou, FloorStartPatchesAndStatusesByFloorNumber) {
    using Rec = game::MonsterStatusRecord;
    struct Stats {
        int type;
        std::uint16_t maxHp, attack, defence, exp;
    };
    struct Case {
        std::uint16_t number;
        Bytes chr;
        std::vector<Stats> stats;
    };
    const Bytes chrBefore = Data(0x39061, 1);
    const Case cases[] = {
        {78, {20, 30}, {{289, 55, 20, 5, 62}, {290, 80, 35, 10, 120}, {291, 150, 40, 14, 1500}}},
        {79, {30, 50}, {{289, 55, 20, 5, 62}, {290, 150, 40, 14, 1500}, {291, 150, 30, 16, 4000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor number " + std::to_string(c.number));
        // The current floor stays 20 while the number moves from 78 to 79, so the number alone
        // decides here, the opposite of the names of family 119.
        StartOn(c.number, 20);
        EXPECT_EQ(Data(0x39061, 1), chrBefore);
        EXPECT_EQ((Bytes{Data(0x39073, 1)[0], Data(0x3907B, 1)[0]}), c.chr);
        // From 79 on, type 290 takes the values type 291 had at 78 (150, 40, 14, 1500) and 291
        // gets new ones; 289 is the same on both sides.
        for (const Stats& s : c.stats) {
            const game::MonsterStatusBuffer record = InGame(game::Monster(s.type));
            const game::ConstMonsterStatusView view(record);
            EXPECT_EQ(view[Rec::kMaxHp], s.maxHp) << s.type;
            EXPECT_EQ(view[Rec::kAttack], s.attack) << s.type;
            EXPECT_EQ(view[Rec::kDefence], s.defence) << s.type;
            EXPECT_EQ(view[Rec::kExp], s.exp) << s.type;
        }
    }
    EXPECT_EQ(Data(0xA8D9, 5), Bytes(5, 0x06));
    const std::uint32_t sealSite = game::SealQuerySites(74)[0].Value();
    // Only the first byte and the last two are fixed. The two between are compared with the
    // pristine data, so the patch must keep the operand that the site already names.
    EXPECT_EQ(Data(sealSite, 5), (Bytes{0x1F, Pristine(sealSite + 1, 1)[0], Pristine(sealSite + 2, 1)[0], 0, 1}))
        << "seal 74 answers one copy";
    // The routine of type 222 is compared with that of type 200 as the game now holds it, not with
    // a number.
    const game::MonsterStatusBuffer reacting = InGame(game::Monster(222));
    const game::MonsterStatusBuffer source = InGame(game::Monster(200));
    EXPECT_EQ(game::ConstMonsterStatusView(reacting)[Rec::kRoutine4],
              game::ConstMonsterStatusView(source)[Rec::kRoutine4]);
}

TEST_F(Fudou, SectionRowsKeepTheirOtherWords) {
    for (const std::uint8_t type : {15, 18}) {
        SCOPED_TRACE("type " + std::to_string(type));
        SelectIn<hacks::VeyraHackFudou>(sim::DeepDungeonSpec(type), 10);
        std::vector<Words> section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        std::vector<Words> section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        // Two empty lists would compare equal below and prove nothing.
        ASSERT_FALSE(section4.empty());
        ASSERT_FALSE(section3.empty());
        // The expectation is the rows read before the floor start with only the cleared words set
        // to 0, so a change to any other word fails.
        for (Words& row : section4) row[2] = 0;
        // Type 18 keeps its section 3 rows whole; only section 4 changes there.
        if (type != 18) {
            for (Words& row : section3) row[7] = row[8] = 0;
        }
        StartOn(12);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), section4);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection3, 3, 17), section3);
    }
}

// --- Pop tables, as the floor start writes them.

std::vector<sim::MonsterRowSpec> FudouMonsterRows() {
    // The third number is the weight and the last two are family and level: {1, 99, 7, 111, 3}
    // turns up in the expectations as {111, 3} at 7.
    return {{1, 99, 5, 76, 1}, {1, 99, 4, 76, 3}, {1, 99, 7, 111, 3}, {1, 99, 3, 122, 3},
            {1, 99, 2, 119, 3}, {1, 99, 8, 80, 1}};
}

class FudouPop : public sim::StatePopTest<Fudou> {
protected:
    // Selects the hack again in a block of the given type, replacing the selection made by the
    // fixture. Each item list pairs kinds that are to leave with one that stays, such as 69 with 1
    // in list 0, so no list ends up empty.
    void PlayOn(std::uint8_t type) {
        SelectIn<hacks::VeyraHackFudou>(
            sim::RoomyPopBlock::Spec(type, FudouMonsterRows(), {},
                                     {{0, {{9, 1}, {9, 69}}}, {2, {{9, 81}, {9, 105}, {9, 103}, {9, 100}}},
                                      {6, {{9, 176}, {9, 175}}}, {kShopList, {{9, 306}, {9, 57}}}}),
            10);
    }
};

TEST_F(FudouPop, Type15LosesOnlyFamily76) {
    PlayOn(15);
    StartOn(80);
    // Both rows of family 76, with weights 5 and 4, are gone; the others keep their weights.
    EXPECT_EQ(MonstersOn(80),
              (sim::PopWeights{{{111, 3}, 7}, {{122, 3}, 3}, {{119, 3}, 2}, {{80, 1}, 8}}));
}

// Of the block's own rows only family 80 is left on each floor. What joins it depends on the floor
// number, and 82 shows a floor with nothing added.
TEST_F(FudouPop, Type16ReplacesThreeMonsters) {
    PlayOn(16);
    StartOn(57);
    EXPECT_EQ(MonstersOn(57), (sim::PopWeights{{{80, 1}, 8}, {sim::TypeKey(267), 10}}));
    StartOn(18);
    EXPECT_EQ(MonstersOn(18), (sim::PopWeights{{{80, 1}, 8}, {sim::TypeKey(300), 10}}));
    StartOn(80);
    EXPECT_EQ(MonstersOn(80), (sim::PopWeights{{{80, 1}, 8}, {sim::TypeKey(290), 6}, {sim::TypeKey(291), 2}}));
    StartOn(82);
    EXPECT_EQ(MonstersOn(82), (sim::PopWeights{{{80, 1}, 8}}));
}

TEST_F(FudouPop, SixKindsLeaveEveryItemTable) {
    PlayOn(15);
    StartOn(12);
    // An empty list means the kind has no weight left anywhere; a kind that stays keeps its 9 in
    // its own list.
    ExpectItemWeights({{69, {}}, {81, {}}, {105, {}}, {103, {}}, {176, {}}, {306, {}}, {1, {{0, 9}}},
                       {100, {{2, 9}}}, {175, {{6, 9}}}, {57, {{kShopList, 9}}}});
}

}  // namespace
