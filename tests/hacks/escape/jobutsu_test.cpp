// Jobutsu against the simulated game through the driver and the per-object pass: the rice-ball, grass and
// blessing rules, the held-item exchange, the floor-start tables and drops, the pop tables and the synthesis
// monsters' two rules.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/monster/written_pop_rows.h"
#include "jobutsu_fixture.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "support/synthesis_monster.h"

namespace {

using game::BlessCurse;
using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
// The grass rules of the floor start go by turn 1; on turn 10 the later rules apply, even to an
// item with the same place state.
constexpr std::uint16_t kFloorTurn = 1;
constexpr std::uint16_t kLaterTurn = 10;

// Whether the pass runs the item through a kind change even when the kind stays.
enum class Rebuilt : std::uint8_t { kWhenKindDiffers, kAlways };

// Builds the wanted record by applying the game's own edits to a copy of the one placed, so a case
// states just kind, state and rebuild, and a byte the pass changes beyond those shows up as a
// difference.
class JobutsuItemTest : public sim::JobutsuTest {
protected:
    // The item's record after the pass: the kind changed, the state set and the stamp written.
    Bytes Expected(const Bytes& before, std::uint16_t kind, std::uint8_t flags,
                   Rebuilt rebuilt = Rebuilt::kWhenKindDiffers) {
        return Edited(before, [&](game::ObjView item) {
            // The kind has to be final before the stamp is written, as the stamp records the kind
            // the item has at that moment.
            if (rebuilt == Rebuilt::kAlways || item[ItemRecord::kKind] != kind) game::ChangeItemKind(item, kind);
            game::SetBlessCurseState(item, static_cast<BlessCurse>(flags));
            game::StampItemKind(item, game::KindStamp::kFirst);
        });
    }
};

// Kind 148 is changed even when its stamp already matches, unlike the grasses, which a matching
// stamp protects. Both runs start cursed, so the new state has to replace a curse: the scripted 0
// gives 0 % 9 = 0, below 2, hence blessed.
TEST_F(JobutsuItemTest, LargeRiceBallBecomesRevivalGrassStampedOrNot) {
    for (const bool stamped : {false, true}) {
        SCOPED_TRACE(stamped ? "stamped" : "new");
        if (stamped) {
            PlaceKnownItem(148).Set(ItemRecord::kFlags, kCursed);
        } else {
            PlaceItem(148, 0, kCursed);
        }
        const Bytes before = RecordBytes();
        // Then a changed grass of later: blessed on a draw below 2 of 9.
        Pass({0});
        // Both maps are taken against the same earlier bytes, so they are equal just when the two
        // records are, and a failure prints the differing offsets instead of the whole record.
        EXPECT_EQ(Changes(before, RecordBytes()), Changes(before, Expected(before, 162, kBlessed)));
    }
}

// On turn 1 with place state 80, the first draw is taken modulo 7: 6 gives scroll 202, plain, with
// no second draw (13 % 7 = 6), and 0 to 5 give grass 162, whose second draw decides the state,
// even for blessed and odd for plain (12 % 7 = 5, then 3: plain). In other places or on later
// turns the kind stays and one draw modulo 9 decides: below 2 blessed, otherwise plain (11 % 9 =
// 2: plain). The state held before has no say in either.
TEST_F(JobutsuItemTest, GrassesAtTheFloorStartAndLater) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint8_t placeState;
        std::uint16_t turns;
        std::uint8_t flags;
        std::vector<int> draws;
        std::uint16_t wantKind;
        std::uint8_t wantFlags;
        Rebuilt rebuilt = Rebuilt::kWhenKindDiffers;
    };
    const std::uint8_t onFloor = ItemRecord::kPlaceState80;
    const std::uint8_t elsewhere = ItemRecord::kPlaceState16;
    const Case cases[] = {
        {"weed, 0 of 7, even: blessed", 178, onFloor, kFloorTurn, kCursed, {0, 0}, 162, kBlessed},
        {"weed, 5 of 7, odd: blessing off", 178, onFloor, kFloorTurn, kBlessed, {5, 1}, 162, kPlain},
        {"grass, 5 of 7, odd: curse off", 162, onFloor, kFloorTurn, kCursed, {12, 3}, 162, kPlain, Rebuilt::kAlways},
        {"grass, even, blessed already", 162, onFloor, kFloorTurn, kBlessed, {1, 2}, 162, kBlessed, Rebuilt::kAlways},
        {"weed, 6 of 7: the scroll", 178, onFloor, kFloorTurn, kBlessed, {6}, 202, kPlain},
        {"grass, 6 of 7: the scroll", 162, onFloor, kFloorTurn, kCursed, {13}, 202, kPlain},
        {"weed elsewhere at the start", 178, elsewhere, kFloorTurn, kPlain, {1}, 178, kBlessed},
        {"weed later, 1 of 9", 178, onFloor, kLaterTurn, kPlain, {1}, 178, kBlessed},
        {"weed later, 2 of 9", 178, onFloor, kLaterTurn, kBlessed, {2}, 178, kPlain},
        {"grass later, 11 of 9", 162, onFloor, kLaterTurn, kCursed, {11}, 162, kPlain},
        {"other kinds stamped alone", 200, onFloor, kFloorTurn, kCursed, {}, 200, kCursed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The driver has seen the floor at that turn.
        ClearRecord();
        NewTurn(c.turns);
        // The item goes in after the turn change, so the pass with the case's draws is the first
        // to meet it, still unstamped.
        PlaceItem(c.kind, 0, c.flags).PlaceState(c.placeState);
        const Bytes before = RecordBytes();
        Pass(c.draws);
        EXPECT_EQ(Changes(before, RecordBytes()),
                  Changes(before, Expected(before, c.wantKind, c.wantFlags, c.rebuilt)));
        // Leftover draws would mean that a rule drew less than it should: two are used when a
        // grass results at the floor start, one for the scroll or for the later rule, none for
        // kind 200.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// Place state 80, turn 1 and draws of 0, 0 are just what would give a blessed 162, so the matching
// stamp is the one thing that keeps these records unwritten.
TEST_F(JobutsuItemTest, StampedGrassesAreLeftAlone) {
    for (const std::uint16_t kind : {162, 178}) {
        PlaceKnownItem(kind).PlaceState(ItemRecord::kPlaceState80);
        SetTurns(kFloorTurn);
        Pass({0, 0});
        EXPECT_FALSE(RecordWritten()) << kind;
    }
}

// --- The held-item exchange.

class JobutsuMonsterTest : public sim::JobutsuTest {
protected:
    // Apart from kRecord, where the monster itself stands, so the two records can be compared
    // separately.
    static constexpr std::uint32_t kHeld = 310;

    // A monster of the family and level holding an item of `kind` at kHeld (none for 0).
    void PlaceHolding(std::uint16_t family, std::uint16_t level, std::uint16_t kind) {
        ClearRecord(kHeld);
        if (kind != 0) {
            // Stamp and copy already match the kind, so the pass has no reason to treat the item
            // as new, and a change to it comes from the exchange. Number 3 and the curse differ
            // from what the exchange gives, which makes it visible.
            game.Item(kHeld).Kind(kind).Number(3).Set(ItemRecord::kFlags, kCursed).Set(ItemRecord::kKindStamp, kind)
                .Set(ItemRecord::kKindStampCopy, kind);
        }
        auto monster = PlaceMonster(family, level);
        if (kind != 0) monster.Holding(std::vector<game::GameAddress>{Item(kHeld)});
    }
    Bytes HeldAs(const Bytes& before, std::uint16_t kind, std::uint8_t flags, std::int32_t number) {
        return Edited(before, [&](game::ObjView item) {
            // A failed assertion leaves just this lambda, not HeldAs, which then still returns the
            // bytes edited so far.
            ASSERT_TRUE(game::ItemData::Plain(kind, flags, number).ApplyTo(item));
            game::StampItemKind(item, game::KindStamp::kFirst);
        });
    }
    // Holds the level at which the held item was last exchanged, 0 before the first exchange.
    // Comparing it with the monster's level is what stops an exchange on each turn.
    std::uint8_t Byte498() { return Mem().U8(Item() + CharaRecord::kTierByte498.Offset()); }
    // Bit 0x01 is set at the turn change even for monsters that get no item, so it can't serve as
    // a sign of an exchange.
    std::uint8_t Byte342() { return Mem().U8(Item() + CharaRecord::kMove1.Offset()); }
};

// The tests place monsters by family and level while the drop table below names them by type, so
// these tie the two together: a changed numbering stops the build instead of testing other
// monsters.
static_assert(game::MonsterIdOfFamilyLevel(89, 2) == 204);
static_assert(game::MonsterIdOfFamilyLevel(121, 1) == 295 && game::MonsterIdOfFamilyLevel(121, 3) == 297);

// Each case takes two turn changes, the first to exchange the item and the second to show that it
// happens once per level. The turn number keeps rising across the cases (11 and 12, 13 and 14, 15
// and 16), so each NewTurn is a real change.
TEST_F(JobutsuMonsterTest, HeldItemIsExchangedOnEachNewLevelAtATurnChange) {
    struct Case {
        std::uint16_t family, level;
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
    };
    const Case cases[] = {{89, 2, 352, kPlain, 10}, {121, 1, 162, kBlessed, 0}, {121, 3, 162, kBlessed, 0}};
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " level " + std::to_string(c.level));
        PlaceHolding(c.family, c.level, 200);
        const Bytes before = RecordBytes(kHeld);
        // No turn change: nothing.
        Pass();
        EXPECT_EQ(RecordBytes(kHeld), before);
        EXPECT_EQ(Byte498(), 0);
        NewTurn(turns++);
        // The custom staff's own texts aside: the plain item, stamped.
        EXPECT_EQ(Mem().U16(Item(kHeld) + ItemRecord::kKind.Offset()), c.kind);
        // Masked to the curse and blessing bits, so other flags on the new item don't matter here.
        EXPECT_EQ(Mem().U8(Item(kHeld) + ItemRecord::kFlags.Offset()) & (kCursed | kBlessed), c.flags);
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(Item(kHeld) + ItemRecord::kNumber.Offset())), c.number);
        EXPECT_EQ(Mem().U16(Item(kHeld) + ItemRecord::kKindStamp.Offset()), c.kind);
        EXPECT_EQ(Byte498(), c.level);
        EXPECT_EQ(Byte342() & 0x01, 0x01);
        // The same level on the next turn: the item stays as it is.
        game.Item(kHeld).Number(5);
        // Number 5 is a value the exchange never gives in these cases (10 or 0), so a second
        // exchange would overwrite it and be noticed.
        const Bytes exchanged = RecordBytes(kHeld);
        NewTurn(turns++);
        EXPECT_EQ(RecordBytes(kHeld), exchanged);
    }
}

// After the first exchange the item is already a blessed 162, so without the 5 a second exchange
// would leave no trace. Level 2 no longer equals the 1 kept in byte 498, so the number must return
// to 0 and the byte move to 2.
TEST_F(JobutsuMonsterTest, ARisenLevelGetsANewItem) {
    PlaceHolding(121, 1, 200);
    NewTurn(11);
    game.Item(kHeld).Number(5);
    const Bytes before = RecordBytes(kHeld);
    Mem().SetU16(Item() + CharaRecord::kLevel.Offset(), 2);
    NewTurn(12);
    EXPECT_EQ(Changes(before, RecordBytes(kHeld)), Changes(before, HeldAs(before, 162, kBlessed, 0)));
    EXPECT_EQ(Byte498(), 2);
}

// The exchange follows the level, not the type: going from level 2 to 3 leaves the type at 204,
// yet the altered staff must come back byte for byte as it was first given.
TEST_F(JobutsuMonsterTest, ARisenType204GetsTheStaffAgain) {
    // Family 89 has no level 3: still type 204 there.
    static_assert(game::MonsterIdOfFamilyLevel(89, 3) == 204);
    PlaceHolding(89, 2, 200);
    NewTurn(11);
    const Bytes exchanged = RecordBytes(kHeld);
    game.Item(kHeld).Number(5).Set(ItemRecord::kFlags, kCursed);
    Mem().SetU16(Item() + CharaRecord::kLevel.Offset(), 3);
    NewTurn(12);
    EXPECT_EQ(RecordBytes(kHeld), exchanged);
    EXPECT_EQ(Byte498(), 3);
}

// Two ways to get nothing: the right type with an empty hand, where no item may be created, and a
// held item on a type outside the rule, such as family 89 at level 1. Byte 498 stays 0 in both.
TEST_F(JobutsuMonsterTest, MonstersHoldingNothingOrOfOtherTypesGetNoItem) {
    struct Case {
        std::uint16_t family, level, kind;
    };
    std::uint16_t turns = 11;
    for (const Case& c : {Case{121, 3, 0}, Case{89, 2, 0}, Case{89, 1, 200}, Case{80, 2, 200}}) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " level " + std::to_string(c.level));
        PlaceHolding(c.family, c.level, c.kind);
        const Bytes held = RecordBytes(kHeld);
        NewTurn(turns++);
        EXPECT_EQ(RecordBytes(kHeld), held);
        EXPECT_EQ(Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset()), c.kind == 0 ? 0u : Item(kHeld).Value());
        EXPECT_EQ(Byte498(), 0);
        EXPECT_EQ(Byte342() & 0x01, 0x01);
    }
}

TEST_F(JobutsuMonsterTest, AHeldAddressOutsideTheObjectTableIsNoItem) {
    PlaceHolding(121, 1, 0);
    // Three bytes into the record at kHeld, an address where no record starts. The rule must
    // neither follow it nor replace it, and must not count the level as done.
    const std::uint32_t stray = Item(kHeld).Value() + 3;
    Mem().SetU32(Item() + CharaRecord::kHeldItems[0].Offset(), stray);
    NewTurn(11);
    EXPECT_EQ(Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset()), stray);
    EXPECT_EQ(Byte498(), 0);
}

// --- The floor start.

class JobutsuFloorTest : public sim::JobutsuTest {};

TEST_F(JobutsuFloorTest, FloorStartTablesDropsAndTheChrByte) {
    constexpr int kItemDataKinds[] = {129, 130, 131, 134, 173, 174, 175};
    auto itemDataAt = [&](int kind, std::uint32_t field) {
        // The table holds one 16-bit offset per kind, counted from that entry's own address rather
        // than from the start of the table, so the entry's address is added back to reach the
        // item's data.
        const game::GameAddress slot =
            Block() + game::ItemDataTable::kStart.Value() + 2u * static_cast<std::uint32_t>(kind);
        return slot + Mem().U16(slot) + field;
    };
    // Known values go in first. Kind 132 lies among the changed kinds but isn't one of them, and
    // the word at 24 shows that the write at 22 doesn't run past its two bytes.
    for (const int kind : {129, 130, 131, 134, 173, 174, 175, 132}) {
        Mem().SetU16(itemDataAt(kind, 22), 0x2222);
        Mem().SetU16(itemDataAt(kind, 24), 0x4321);
    }
    // Selecting Jobutsu leaves this byte as it is; the floor start is what clears it, as checked
    // at the end.
    EXPECT_EQ(Data(0x37090, 1), Bytes{0x1A});
    StartOn(12);

    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        // Words 6 and 9 are the ones left with a weight, the same numbers as the grass and staff
        // lists below.
        EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 0, 100, 0, 0, 10, 0, 0, 0, 0, 0}));
    }
    // The stored total has to follow the rewritten rows: 100 + 10 = 110.
    EXPECT_EQ(Mem().Get(DungeonStateAt(0) + game::DungeonStateRecord::kItemCategoryPopTotal), 110);
    for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}));
    }
    for (const int kind : kItemDataKinds) {
        EXPECT_EQ(Mem().U16(itemDataAt(kind, 22)), 0x0FEE) << kind;
        EXPECT_EQ(Mem().U16(itemDataAt(kind, 24)), 0x4321) << kind;
    }
    EXPECT_EQ(Mem().U16(itemDataAt(132, 22)), 0x2222);

    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    // Rates are bytes, so 255 is the highest. They can differ within a family: 64, 128 and 255 for
    // types 295 to 297, and 0 for type 203 against 255 for 204, though both name item 352.
    const Drop drops[] = {
        {181, 162, 3},   {182, 162, 64},  {183, 162, 3},   {286, 162, 20},  {287, 162, 3},   {288, 162, 3},
        {259, 352, 8},   {260, 352, 8},   {261, 352, 8},   {262, 352, 20},  {263, 352, 20},  {264, 352, 20},
        {295, 162, 64},  {296, 162, 128}, {297, 162, 255}, {203, 352, 0},   {204, 352, 255},
    };
    using Rec = game::MonsterStatusRecord;
    for (const Drop& drop : drops) {
        const game::MonsterStatusBuffer status = sim::StatusRecordInGame(game, game::Monster(drop.type));
        // The item is a 16-bit number with its low byte first: 352 is 0x60 at 48 and 0x01 at 49.
        // The shift binds tighter than the OR, so no brackets are needed.
        EXPECT_EQ(status[48] | status[49] << 8, drop.item) << drop.type;
        EXPECT_EQ(status[Rec::kDropRate.Offset()], drop.rate) << drop.type;
    }
    EXPECT_EQ(Data(0x37090, 1), Bytes{0x00});
}

// --- The pop tables, in a block with room for every row.

using Roomy = sim::RoomyPopBlock;
constexpr int kWeaponList = 0;
constexpr int kShieldList = 1;
constexpr int kBraceletList = 2;
constexpr int kGrassList = 6;
constexpr int kStaffList = 9;
constexpr int kGrassShop = 20;

// Weight first, then kind. The weights within a list differ, so the test can tell a row that kept
// its weight from one that was given a new one.
const std::map<int, std::vector<sim::PopEntrySpec>> kJobutsuOwnItems = {
    {kWeaponList, {{10, 2}}},
    {kShieldList, {{10, 50}}},
    {kBraceletList, {{10, 81}}},
    {kGrassList, {{10, 156}, {7, 178}, {5, 189}}},
    {kStaffList, {{10, 351}, {6, 380}, {4, 386}}},
    {kGrassShop, {{10, 170}, {10, 178}, {3, 190}}},
};

sim::DungeonBlockSpec JobutsuPopBlock() {
    return Roomy::Spec(15, {{1, 99, 8, 80, 1}}, {{1, 99, 5, 30}}, kJobutsuOwnItems);
}

class JobutsuPopTest : public sim::WrittenPopRows<sim::JobutsuTest, Roomy::kMonsterRows, Roomy::kTrapRows> {
protected:
    // Runs after the fixture's constructor has already selected Jobutsu in the usual block, and
    // selects it again in the roomy one.
    void SetUp() override { SelectIn<hacks::VeyraHackJobutsu>(JobutsuPopBlock(), 10); }
};

// Grass rows get fixed weights whatever they had: 156 at 10 and 189 at 5 both become 162 at 9, and
// 178 drops to 1 from 7 and from 10. Staff rows keep theirs, so 351, 380 and 386 add up to 10 + 6
// + 4 = 20 for kind 352. Kinds 190 and 81 stay as they were.
TEST_F(JobutsuPopTest, GrassesAndStaffsRewrittenWeaponsAndShieldsEmptied) {
    using PerList = std::map<int, std::uint32_t>;
    StartOn(12);
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        // 156 and 189 each a row of 162 at 9, the shop's 170 another.
        {162, {{kGrassList, 9 + 9}, {kGrassShop, 9}}},
        {178, {{kGrassList, 1}, {kGrassShop, 1}}},
        {352, {{kStaffList, 10 + 6 + 4}}},
        {190, {{kGrassShop, 3}}},
        {81, {{kBraceletList, 10}}},
        {2, {}},
        {50, {}},
    };
    for (const auto& [kind, weights] : cases) {
        EXPECT_EQ(ItemWeights(kind, Roomy::kPopTypeWithoutList), weights) << "kind " << kind;
    }
    for (const std::uint16_t gone : {156, 170, 189, 351, 380, 386}) {
        EXPECT_EQ(ItemWeights(gone, Roomy::kPopTypeWithoutList), PerList{}) << "kind " << gone;
    }
}

// The bands are 61 to 62, 73 to 75, 82 to 85 and 94 to 99. Type 297 joins with weight 1 beside the
// block's own monster at 8 and doesn't replace it. Going from 62 on to 63 also shows that the row
// is taken out again.
TEST_F(JobutsuPopTest, MonsterType297OnFourBands) {
    const sim::PopWeights own{{{80, 1}, 8}};
    sim::PopWeights with297 = own;
    with297[sim::TypeKey(297)] = 1;
    const std::vector<std::pair<std::uint16_t, sim::PopWeights>> cases = {
        {60, own}, {61, with297}, {62, with297}, {63, own}, {73, with297}, {75, with297}, {76, own},
        {81, own}, {82, with297}, {85, with297}, {93, own}, {94, with297}, {99, with297},
    };
    for (const auto& [floor, want] : cases) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartOn(floor);
        EXPECT_EQ(MonstersOn(floor), want);
    }
}

// --- The synthesis monsters' rules.

class JobutsuSynthesisTest : public sim::SynthesisMonsterTest<sim::JobutsuTest> {
protected:
    // The first item's kind and number after the pass; the second is used up.
    std::pair<std::uint16_t, std::int32_t> Combine(std::uint16_t kind, const std::vector<int>& draws) {
        // Both items are of one kind, as each recipe asks for a pair. The result is written into
        // the first record, so its address stays valid for reading after the pass.
        const std::array<game::GameAddress, 2> items{Put(kFirstItem, kind), Put(kFirstItem + 1, kind)};
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        Pass(draws);
        EXPECT_TRUE(Freed(items[1]));
        return {Mem().U16(items[0] + ItemRecord::kKind.Offset()),
                static_cast<std::int32_t>(Mem().U32(items[0] + ItemRecord::kNumber.Offset()))};
    }
};

// The charges are 3 + draw % 5, from 3 to 7: draws 0, 8 and 14 give 3, 6 and 7. The draw belongs
// to the selection, so the staffs made later all share it.
TEST_F(JobutsuSynthesisTest, TwoWeedsMakeAGrassAndTwoGrassesAStaffWhoseChargesAreDrawnOnce) {
    for (const int draw : {0, 8, 14}) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        const std::int32_t charges = 3 + draw % 5;
        SelectDrawing({draw});
        // Read after SelectDrawing, since the entries belong to the hack that was selected last.
        const game::TokushuGouseiEntries& entries = Hack().TokushuGouseiEntries();
        ASSERT_EQ(entries.size(), 2u);
        for (const game::TokushuGouseiEntry& entry : entries) {
            EXPECT_EQ(entry.flags, game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kAnyOrder);
            EXPECT_EQ(entry.ConditionCount(), 2u);
        }
        EXPECT_EQ(Combine(178, {5}), (std::pair<std::uint16_t, std::int32_t>{162, 0}));
        EXPECT_EQ(Combine(162, {5}), (std::pair<std::uint16_t, std::int32_t>{352, charges}));
        // Other draws in the pass must not matter. Drawn at the synthesis, 5 would give 3 charges
        // and 9 would give 7, so for each selection draw at least one of the two calls would fail.
        EXPECT_EQ(Combine(162, {9, 9}), (std::pair<std::uint16_t, std::int32_t>{352, charges}));
    }
}

// One of each kind meets neither recipe, so both records must survive and the first keep its kind.
// Combine isn't used because it places equal kinds and expects the second to be freed.
TEST_F(JobutsuSynthesisTest, OtherPairsAreNotCombined) {
    const std::array<game::GameAddress, 2> items{Put(kFirstItem, 162), Put(kFirstItem + 1, 178)};
    PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
    Pass();
    EXPECT_FALSE(Freed(items[1]));
    EXPECT_EQ(Mem().U16(items[0] + ItemRecord::kKind.Offset()), 162);
}

}  // namespace
