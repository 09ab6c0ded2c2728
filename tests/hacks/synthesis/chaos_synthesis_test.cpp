// ChaosSynthesis: its rows and entries through the synthesis pot and the
// Perikans, the pot merge, the stronger Perikans and the ability texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "chaos_synthesis_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/tokushu_gousei.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hacks/synthesis/chaos_synthesis.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;
using game::SynthesisArgs;
using game::TokushuGouseiEntry;
using game::TokushuGouseiRow;
using Condition = bool (*)(game::ConstObjView, const SynthesisArgs&);
using Action = void (*)(game::ObjView, const SynthesisArgs&);

class ChaosSynthesis : public sim::ChaosSynthesisTest {
protected:
    // The text at the address up to its NUL.
    std::string TextAt(GameAddress at) {
        // Reads a fixed 64 bytes. A text without a NUL among them comes back cut at 64, so
        // expected texts must be shorter than that.
        const std::vector<std::uint8_t> bytes = Mem().Bytes(at, 64);
        return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
    }
    std::string NameOf(std::uint32_t index) { return TextAt(game.Record(index) + CharaRecord::kName.Offset()); }
    // Gives 0x20 or 0, not 1 or 0, which is why the tests compare with 0x20.
    std::uint16_t Bits450(std::uint32_t index) { return Mem().Get(game.Record(index) + ItemRecord::kFlags2) & 0x20; }
};

// Both ends are included, so Range(157, 182) has 26 kinds. `last` must stay below 65535, where the
// 16-bit counter would wrap and the loop would not end.
std::vector<std::uint16_t> Range(std::uint16_t first, std::uint16_t last) {
    std::vector<std::uint16_t> kinds;
    for (std::uint16_t kind = first; kind <= last; ++kind) kinds.push_back(kind);
    return kinds;
}

// ---- The tables against their transcription.

TEST_F(ChaosSynthesis, RowsInTheirOrder) {
    using RowBytes = std::array<std::uint8_t, sizeof(TokushuGouseiRow)>;
    const game::TokushuGouseiRows& rows = Current().TokushuGouseiRows();
    ASSERT_EQ(rows.size(), 186u);
    struct Telling {
        // Counted from 1, so row 1 is `rows[0]`.
        std::uint32_t number;
        TokushuGouseiRow row;
    };
    // Several samples are neighbours on either side of a change of flags: 22 and 23, 23 and 24, 87
    // and 88, 185 and 186. Together with the total of 186, a row missing or doubled in between
    // shifts a later sample and is noticed.
    const Telling telling[] = {
        {1, {0x2, 158, {39}, {83}, 0}},           {5, {0x3, 172, {40}, {40}, 0}},
        {22, {0x2, 131, {52}, {94}, 0}},          {23, {0x3, 171, {95}, {95}, 0}},
        {24, {0x403, 1, {17}, {17}, 0}},          {30, {0x403, 4, {}, {7}, 0}},
        {59, {0x403, 40, {}, {10}, 0}},           {60, {0x403, 46, {82}, {82}, 0}},
        {66, {0x403, 45, {55}, {}, 0}},           {87, {0x403, 75, {80}, {}, 0}},
        {88, {0x3, 81, {19}, {19}, 0}},           {161, {0x3, 223, {42, 41, 43}, {86, 85, 87}, 0}},
        {185, {0x3, 376, {40, 40, 40}, {40, 40, 40}, 0}}, {186, {0x7, 193, {153}, {153}, 0}},
    };
    for (const Telling& t : telling) {
        // Compared as raw bytes, so the unused seal places of a row must match as well as the
        // filled ones.
        EXPECT_EQ(std::bit_cast<RowBytes>(rows[t.number - 1]), std::bit_cast<RowBytes>(t.row)) << "row " << t.number;
    }
}

TEST_F(ChaosSynthesis, EntriesInTheirOrder) {
    const game::TokushuGouseiEntries& entries = Current().TokushuGouseiEntries();
    // The total adds up from the groups sampled below: 11 single entries, 26 equal grasses (12 to
    // 37), one grass pair, 35 equal scrolls (39 to 73), one scroll pair, and the staff pairs. The
    // first staff takes 24 entries, 75 to 98, one for each other staff; 25 staffs give 25 x 24 =
    // 600, and 74 + 600 = 674.
    ASSERT_EQ(entries.size(), 674u);
    struct Telling {
        std::uint32_t number;
        std::uint32_t flags;
        Condition first;
        std::vector<std::uint16_t> firstArgs;
        Condition second;
        std::vector<std::uint16_t> secondArgs;
        Action action;
        std::vector<std::uint16_t> actionArgs;
    };
    // The kinds a random grass is drawn from: 26 less 162 leaves 25. Entries 12 to 37 still cover
    // all 26, so 162 is left out only as a random result.
    std::vector<std::uint16_t> grasses = Range(157, 182);
    std::erase(grasses, 162);
    std::vector<std::uint16_t> scrolls = Range(191, 225);
    // Five of the 35 kinds are taken out, which leaves 30 to draw from.
    for (const std::uint16_t left : {200, 207, 215, 216, 218}) std::erase(scrolls, left);
    std::vector<std::uint16_t> staffs = Range(352, 373);
    // 374 and 375 are not among the results, although 374 does work as an ingredient in
    // StaffPairsNeedTwoKinds.
    staffs.insert(staffs.end(), {376, 377});
    const Telling telling[] = {
        {1, 0x1003, game::IsWeaponItem, {}, game::ItemKindInList, {93}, game::AddSeals, {48, 48, 48, 48, 48}},
        {4, 0x1003, game::IsShieldItem, {}, game::ItemKindInList, {177}, game::AddSeals, {19, 56, 82, 71}},
        {6, 0x1003, game::IsShieldItem, {}, game::ItemKindInList, {195}, game::AddSeals, {83, 89, 93, 95, 67, 69}},
        {9, 0x1003, game::IsWeaponOrShieldItem, {}, game::ItemKindInList, {377}, game::AddSeals,
         {40, 40, 40, 40, 40, 40}},
        {10, 0x3, game::IsWeaponOrShieldItem, {}, game::ItemKindInList, {215}, game::RemoveRandomSeals, {16}},
        {11, 0x3, game::IsWeaponOrShieldItem, {}, game::ItemKindInList, {397}, game::RemoveRandomSeals, {1}},
        {12, 0x3, game::ItemKindInList, {157}, game::ItemKindInList, {157}, game::SetKindAndValueBlessed, {157}},
        {37, 0x3, game::ItemKindInList, {182}, game::ItemKindInList, {182}, game::SetKindAndValueBlessed, {182}},
        {38, 0x3, game::IsGrassItem, {}, game::IsGrassItem, {}, game::SetRandomKindNormal, grasses},
        {39, 0x3, game::ItemKindInList, {191}, game::ItemKindInList, {191}, game::SetKindAndValueBlessed, {191}},
        {73, 0x3, game::ItemKindInList, {225}, game::ItemKindInList, {225}, game::SetKindAndValueBlessed, {225}},
        {74, 0x3, game::IsScrollItem, {}, game::IsScrollItem, {}, game::SetRandomKindNormal, scrolls},
        {75, 0x3, game::ItemKindInList, {352}, game::ItemKindInList, {353}, game::SetRandomKindNormal, staffs},
        {98, 0x3, game::ItemKindInList, {352}, game::ItemKindInList, {377}, game::SetRandomKindNormal, staffs},
        {99, 0x3, game::ItemKindInList, {353}, game::ItemKindInList, {352}, game::SetRandomKindNormal, staffs},
        {674, 0x3, game::ItemKindInList, {377}, game::ItemKindInList, {376}, game::SetRandomKindNormal, staffs},
    };
    // The wrappers cannot be compared with each other, so the plain function pointer inside is
    // taken out and compared instead. An empty wrapper gives nullptr. The stored callable must be
    // a plain function of exactly this signature: for a lambda, `target` would return null and
    // there would be nothing to dereference.
    const auto target = [](const auto& function) {
        using Pointer = std::remove_cvref_t<decltype(function)>;
        return function ? *function.template target<std::conditional_t<
                              std::is_same_v<Pointer, game::ItemCondition>, Condition, Action>>()
                        : nullptr;
    };
    for (const Telling& t : telling) {
        SCOPED_TRACE(testing::Message() << "entry " << t.number);
        const TokushuGouseiEntry& e = entries[t.number - 1];
        EXPECT_EQ(e.flags, t.flags);
        // Ends the test before `conditions[1]` is read from an entry that has fewer than two.
        ASSERT_EQ(e.ConditionCount(), 2u);
        EXPECT_EQ(target(e.conditions[0].test), t.first);
        EXPECT_EQ(e.conditions[0].args.ToVector(), t.firstArgs);
        EXPECT_EQ(target(e.conditions[1].test), t.second);
        EXPECT_EQ(e.conditions[1].args.ToVector(), t.secondArgs);
        EXPECT_EQ(target(e.action), t.action);
        EXPECT_EQ(e.actionArgs.ToVector(), t.actionArgs);
    }
}

// ---- Entries in the synthesis pot.

// A weapon with room takes the bracelet's five seals as far as its capacity
// goes; a full one matches nothing and the bracelet stays.
TEST_F(ChaosSynthesis, IdentifyBraceletPoursSealsIntoARoomyWeapon) {
    const std::vector<GameAddress> roomy = InPot({kWeapon, 93});
    DriverTick();
    // Of the five 48 seals three find room beside the weapon's own one, which fills it at four;
    // the other two are lost with the bracelet.
    EXPECT_EQ(StateAt(roomy[0]), (sim::SealState{kCapacity, {kOwnSeal, 48, 48, 48}}));
    EXPECT_TRUE(Freed(roomy[1]));
    EXPECT_EQ(PotCount(), 1);

    const std::vector<GameAddress> full = InPot({kWeapon, 93});
    // Has to follow InPot, which puts the items in place anew. These four seals use up the
    // capacity, so the bracelet has nowhere to pour its own.
    SetSeals({kOwnSeal, 8, 9, 10}, kFirstItem);
    DriverTick();
    EXPECT_EQ(StateAt(full[0]), (sim::SealState{kCapacity, {kOwnSeal, 8, 9, 10}}));
    EXPECT_FALSE(Freed(full[1]));
    EXPECT_EQ(PotCount(), 2);
}

TEST_F(ChaosSynthesis, TwoEqualGrassesGiveABlessedOne) {
    const std::vector<GameAddress> items = InPot({157, 157});
    DriverTick();
    // The kind stays the same, since the entry for a pair of 157 sets 157 again and only adds the
    // blessing.
    EXPECT_EQ(KindAt(items[0]), 157);
    EXPECT_EQ(FlagsAt(items[0]) & ItemRecord::kFlagBlessed, ItemRecord::kFlagBlessed);
    EXPECT_TRUE(Freed(items[1]));
}

// The random grass comes from the list without 162: the sixth draw is 163,
// the last of 25 is 182.
TEST_F(ChaosSynthesis, TwoGrassesNeverGiveTheRevivalGrass) {
    const struct {
        int draw;
        std::uint16_t kind;
    } cases[] = {{0, 157}, {5, 163}, {24, 182}, {25, 157}};
    // The draw is an index into the 25 kinds. Index 5 is 163 because the list runs 157 to 161 and
    // then skips 162, and 25 wraps round to index 0, which is 157.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        const std::vector<GameAddress> items = InPot({157, 158});
        DriverTick({c.draw});
        EXPECT_EQ(KindAt(items[0]), c.kind);
        EXPECT_EQ(FlagsAt(items[0]) & ItemRecord::kFlagBlessed, 0);
        EXPECT_TRUE(Freed(items[1]));
    }
}

// The first entry in order wins, whatever window it matches: two 薬草 after
// two grasses take the earlier blessing rule, not the grass pair before them.
TEST_F(ChaosSynthesis, FirstEntryInOrderWins) {
    const std::vector<GameAddress> items = InPot({158, 160, 157, 157});
    // The draw would betray the wrong rule: had the grass pair won, index 3 would have turned the
    // first item into 160 instead of leaving it 158.
    DriverTick({3});
    EXPECT_EQ(KindAt(items[0]), 158);
    EXPECT_EQ(KindAt(items[1]), 160);
    EXPECT_FALSE(Freed(items[1]));
    EXPECT_EQ(FlagsAt(items[2]) & ItemRecord::kFlagBlessed, ItemRecord::kFlagBlessed);
    EXPECT_TRUE(Freed(items[3]));
    // 158 and 160 are still a grass pair after the blessing, yet three items remain: one tick
    // applies one entry and does not go on to the next match.
    EXPECT_EQ(PotCount(), 3);
}

// Equal staffs are no pair; different ones give a random staff.
TEST_F(ChaosSynthesis, StaffPairsNeedTwoKinds) {
    // The table has no staff entry with the same kind on both sides, so the scripted draw changes
    // nothing here.
    const std::vector<GameAddress> equal = InPot({360, 360});
    DriverTick({3});
    EXPECT_EQ(KindAt(equal[0]), 360);
    EXPECT_FALSE(Freed(equal[1]));

    const std::vector<GameAddress> pair = InPot({374, 377});
    // Indices 0 to 21 are the kinds 352 to 373, so index 22 is the first one after the gap, 376.
    DriverTick({22});
    EXPECT_EQ(KindAt(pair[0]), 376);
    EXPECT_TRUE(Freed(pair[1]));
}

// ---- The Perikans' pots.

TEST_F(ChaosSynthesis, HeldPotsOfOneKindMergeSideBySide) {
    struct Case {
        const char* what;
        std::array<std::uint16_t, 3> kinds;
        std::array<std::int32_t, 3> numbers;
        std::int32_t first;
        bool merged;
    };
    // The numbers add up to at most 10: 4 + 5 = 9 is kept, 6 + 7 = 13 is cut to 10. In "a gap" the
    // two pots are of one kind but not next to each other, so the first keeps its 4.
    const Case cases[] = {
        {"4 and 5", {388, 388, 0}, {4, 5, 0}, 9, true},
        {"6 and 7", {388, 388, 0}, {6, 7, 0}, 10, true},
        {"two kinds", {388, 389, 0}, {4, 5, 0}, 4, false},
        {"a gap", {388, 157, 388}, {4, 0, 5}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameAddress> held;
        // A kind of 0 ends the list, so the cases with two items leave the third place unused.
        for (std::size_t i = 0; i < c.kinds.size() && c.kinds[i] != 0; ++i) {
            held.push_back(Put(kFirstItem + static_cast<std::uint32_t>(i), c.kinds[i]));
            Mem().Set(held.back() + ItemRecord::kNumber, c.numbers[i]);
            SetSeals({}, kFirstItem + static_cast<std::uint32_t>(i));
        }
        // The name given here is the mark the pass leaves on a monster it has handled, so no
        // strengthening mixes into the merge.
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(held);
        DriverTick();
        EXPECT_EQ(Mem().Get(held[0] + ItemRecord::kNumber), c.first);
        // In "a gap" `held[1]` is the item of kind 157 between the pots, which must also survive.
        EXPECT_EQ(Freed(held[1]), c.merged);
        // A merged pot has to leave the monster's list as well; a freed record still listed there
        // would be a dangling reference.
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kHeldItems[1]) == 0, c.merged);
    }
}

// ---- Monsters.

// The third and fourth Perikans, by the draws: one in three takes the state
// change at speed 2 (the fourth with endless anger), the others a speed by
// a second draw; the record and its extension as the pass writes them.
TEST_F(ChaosSynthesis, StrongerPerikans) {
    struct Case {
        std::uint16_t level;
        std::vector<int> draws;
        bool withExt;
        game::CharaStatusValues status;
        bool stateChange;
    };
    // A first draw of 0 brings the state change at speed 2; 1 or 2 leads to a second draw for the
    // speed. A second draw of 1 gives speed 4 at both levels, while 0 gives 6 at level 3 and 8 at
    // level 4.
    const Case cases[] = {
        {3, {0}, true, {75, 20, 15, 2, 70}, true},    {3, {0}, false, {75, 20, 15, 2, 70}, true},
        {3, {1, 1}, true, {75, 20, 15, 4, 70}, false}, {3, {2, 0}, true, {75, 20, 15, 6, 70}, false},
        {4, {0}, true, {80, 30, 18, 2, 500}, true},   {4, {0}, false, {80, 30, 18, 2, 500}, true},
        {4, {1, 1}, false, {80, 30, 18, 4, 500}, false}, {4, {2, 0}, true, {80, 30, 18, 8, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " draw " << c.draws[0] << " ext " << c.withExt);
        auto monster = PlaceMonster(kSynthesisMonster, c.level);
        if (c.withExt) monster.WithExtRecord();
        const GameAddress ext = game.ExtRecord(kRecord);
        // A bit set beforehand shows that the pass adds to this byte: with the state change 0x01
        // becomes 0x11, and without it the byte stays 0x01.
        if (c.withExt) Mem().Set(ext + game::ObjExtRecord::kByte0, 0x01);
        // Copied from the placed monster and then edited field by field, so any other byte the
        // pass touches makes the comparison fail.
        game::ObjRecordBuffer expected = ReadRecord();
        const game::ObjView e(expected);
        e.Set(CharaRecord::kMaxHp, c.status.maxHp);
        // Current HP is raised to the new maximum along with it, so the monster does not start out
        // wounded.
        e.Set(CharaRecord::kHp, c.status.maxHp);
        e.Set(CharaRecord::kStrength, c.status.attack);
        e.Set(CharaRecord::kMaxStrength, c.status.attack);
        e.Set(CharaRecord::kDefence, c.status.defence);
        e.Set(CharaRecord::kExperienceGiven, c.status.exp);
        for (std::size_t k = 0; k < 3; ++k) e.Set(CharaRecord::kSpeeds[k], c.status.speed);
        game::SetCharaName(e, "ケルナ+");
        if (c.stateChange) {
            e.Set(ObjRecord::kState, e[ObjRecord::kState] | 0x20);
            e.Set(ObjRecord::kSubState, 9);
            // Sets bit 0x20 and clears 0x04 while the other bits keep their values.
            e.Set(CharaRecord::kFlagByte100, (e[CharaRecord::kFlagByte100] | 0x20) & ~0x04);
            if (c.level == 4) e.Set(CharaRecord::kAngerCounter, 0xFFFF);
        }
        DriverTick(c.draws);
        // Nothing may be left over: one draw is used up for the state change and two otherwise, so
        // an extra or a skipped draw shows here.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), expected);
        if (c.withExt) {
            EXPECT_EQ(Mem().U8(ext), c.stateChange ? 0x11 : 0x01);
        }
    }
}

// Other monsters are only marked, once; a marked Perikan is left alone.
TEST_F(ChaosSynthesis, OtherMonstersOnlyMarked) {
    PlaceMonster(kSynthesisMonster, 2);
    // The draw of 0 would bring the state change at level 3 or 4. At level 2 the maximum HP must
    // still be 20 afterwards, with only the name changed.
    DriverTick({0});
    EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kMaxHp), 20);
    EXPECT_EQ(NameOf(kRecord), "ケルナ+");

    PlaceMonster(kSynthesisMonster, 3, 20, 20, "ケルナ+");
    const game::ObjRecordBuffer before = ReadRecord();
    // Level 3 and a draw of 0 would strengthen an unmarked Perikan; the mark in the name alone
    // prevents it, which keeps the changes from being applied again on every tick.
    DriverTick({0});
    EXPECT_EQ(ReadRecord(), before);
}

// ---- Items on a new turn.

TEST_F(ChaosSynthesis, AbilityTextsOnANewTurn) {
    // The record holds the address of the text, not the text itself, so the address is read first
    // and then followed.
    const auto third = [&](std::uint32_t index) {
        return TextAt(GameAddress(Mem().Get(game.Record(index) + ItemRecord::kThirdTextAddress)));
    };
    PlaceKnownItem(20, 0, 330).Set(ItemRecord::kFlags2, 0x20);
    PlaceKnownItem(61, 0, 331);
    PlaceKnownItem(1, 0, 332);
    PlaceKnownItem(4, 0, 333);
    // The fixture has already run a tick at turn 10, so this one is not a new turn: the flag set
    // on 330 stays and 332 does not get one yet.
    DriverTick();
    EXPECT_EQ(Bits450(330), 0x20);
    EXPECT_EQ(Bits450(332), 0);

    SetTurns(11);
    DriverTick();
    // On turn 11 the flag of 330 is cleared, although it was set by hand, and kind 1 in 332 gains
    // it. Kind 4 in 333 stays without.
    EXPECT_EQ(Bits450(330), 0);
    EXPECT_EQ(third(330), "敵をぶっ叩くと、\n相手を弾き飛ばすことができる。");
    EXPECT_EQ(third(331), "防御力だけでなく　攻撃力も増える。");
    EXPECT_EQ(Bits450(332), 0x20);
    EXPECT_EQ(Bits450(333), 0);
}

// ---- Tables.

// Where the Perikans are not raised, the monster control stays empty (the
// dungeon's own rows stay); on type 16 the dungeon's rows with the Perikans
// at pop number 5 and 10 or more, and the fourth from floor 94 at 20. The
// item tables lose kind 59 and every pot but the synthesis pot.
TEST_F(ChaosSynthesis, PopTables) {
    auto& hack = static_cast<hacks::VeyraHackChaosSynthesis&>(Current());
    EXPECT_TRUE(hack.monsterPop.enabled);
    EXPECT_TRUE(hack.monsterPop.table.empty());

    // The first half ran on the fixture's type 15. Type 16 needs a selection and a floor start of
    // its own, and the hack is fetched again from Current() afterwards.
    SelectIn<hacks::VeyraHackChaosSynthesis>(sim::DeepDungeonSpec(16), 5);
    StartFloor(5);
    const auto& chaos = static_cast<hacks::VeyraHackChaosSynthesis&>(Current());
    const hack::PopTable& monsters = chaos.monsterPop.table;
    // The loop below leaves out the last row, so two rows are the least that give it one to look
    // at.
    ASSERT_GE(monsters.size(), 2u);
    for (std::size_t k = 0; k + 1 < monsters.size(); ++k) {
        if (monsters[k].id != kSynthesisMonster) continue;
        EXPECT_GE(monsters[k].popNumber, monsters[k].level <= 2 ? 5 : 10) << "level " << int{monsters[k].level};
    }
    const auto deep = std::find_if(monsters.begin(), monsters.end(), [](const hack::PopData& row) {
        return row.id == kSynthesisMonster && row.level == 4 && row.firstFloor == 94;
    });
    // Checked before `deep` is dereferenced, as the search may end without a match.
    ASSERT_NE(deep, monsters.end());
    EXPECT_EQ(deep->popNumber, 20);

    // Against the dungeon's own item rows (kinds, as the merge of the write-out
    // joins rows): only the removed kinds are gone.
    hack::ItemPopControl own;
    // Loads the dungeon's own rows for the same type 16, as a basis for comparison that the hack
    // has not changed.
    Run([&] { own.LoadDefault(16); });
    // Kind 59 and the kinds 388 to 401 except 397 count as removed.
    const auto removed = [](std::uint16_t kind) { return kind == 59 || (kind >= 388 && kind <= 401 && kind != 397); };
    for (int type = 0; type < hack::ItemPopControl::kPopTypeCount; ++type) {
        const hack::PopTable* table = chaos.itemPop.GetTable(type);
        const hack::PopTable* ownTable = own.GetTable(type);
        // A pop type that lacks a table on either side has nothing to compare and is passed over.
        if (table == nullptr || ownTable == nullptr) continue;
        // Sets, because joined rows change the number of rows for a kind: only the presence of
        // each kind is compared, not its weight or its place.
        std::set<std::uint16_t> kept;
        for (const hack::PopData& row : *ownTable) {
            if (!removed(row.id)) kept.insert(row.id);
        }
        std::set<std::uint16_t> got;
        for (const hack::PopData& row : *table) got.insert(row.id);
        EXPECT_EQ(got, kept) << "pop type " << type;
    }
}

}  // namespace
