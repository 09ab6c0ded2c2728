/*
 * Checks the merging of items held in a pot or by a monster, driven either by rows, which name one
 * material kind, or by entries, which match neighbouring items with conditions and then run an
 * action or a merge. Tests build item records in simulated game memory, copy the container's
 * record and hand that copy with its address to the call. They then look at the return value, the
 * records in memory and, where order or absence of writes matters, the write log. The log is
 * cleared after the items are built, so that it holds just the writes of the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "item_records_fixture.h"

using namespace game;

namespace {

// The seal tests below accept kinds 1, 43, 44 and 79 as weapon or shield and refuse 0 and 80, so
// 5, 6 and 50 lie inside that range and grass, 160, lies outside it.
constexpr std::uint16_t kSpear = 5;
constexpr std::uint16_t kSword = 6;
constexpr std::uint16_t kShield = 50;
constexpr std::uint16_t kGrass = 160;
constexpr std::uint16_t kPot = ItemKind::kSynthesisPot;

// Low byte first, as the write log holds it: 2 becomes 02 00.
std::vector<std::uint8_t> U16(std::uint16_t v) { return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; }
// Same order for four bytes, so 0x12345678 gives 78 56 34 12. Entries of a pot's list are compared
// in this form because they are item addresses.
std::vector<std::uint8_t> U32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}
// Copies the fixed-size record into a vector, since logged writes differ in length and are
// compared as vectors.
std::vector<std::uint8_t> Bytes(const ObjRecordBuffer& buffer) { return {buffer.begin(), buffer.end()}; }

// Only the weapon seals are filled in, and the case of a shield base relies on that to be refused.
// The material may carry a condition bit beside the kind, such as kMaterialBlessed. A caller that
// passes flags replaces kInPots, so it has to name the container again.
TokushuGouseiRow WeaponRow(std::uint16_t material, std::uint32_t flags = TokushuGouseiRow::kInPots) {
    TokushuGouseiRow row;
    row.flags = flags;
    row.material = material;
    row.weaponSeals = {5, 0, 0};
    return row;
}

class TokushuGouseiTest : public sim::ItemRecordsTest {
protected:
    // The monster test sets this counter to 0 and then expects its second call to be refused, so
    // tests on this fixture start from a nonzero value.
    TokushuGouseiTest() { TheGameSnapshot().floorTurns = 3; }

    // A capacity of 0 makes an item with no free seal slot, which is how the tests get a full
    // base. Reusing an index puts the item in the same record, so a later item takes the place of
    // an earlier one.
    GameAddress Weapon(std::uint32_t index, std::uint16_t kind, std::int32_t number, std::uint16_t capacity) {
        return game.Item(index).Kind(kind).Number(number).Seals({}).Set(ItemRecord::kSealCapacity, capacity).Address();
    }
    // Every pot sits in record 300, so a test that builds a second one overwrites the first and
    // must take a new copy of the record.
    GameAddress Pot(std::initializer_list<GameAddress> contents) {
        return game.Item(300).Kind(kPot).Number(1).Contents(contents).Address();
    }
};

// A pot holding [W, V, grass] with a row for V: W gains seal 5 and V's number;
// V is freed, the pot's count drops and its list is compacted.
TEST_F(TokushuGouseiTest, RowAddsTheMaterialToTheBaseInAPot) {
    // The base is +2 with three free slots and the material +4, so the numbers should add up to 6
    // and seal 5 has a slot to go to.
    const GameAddress w = Weapon(310, kSpear, 2, 3);
    const GameAddress v = Weapon(311, kSword, 4, 0);
    const GameAddress grass = game.Item(312).Kind(kGrass).Address();
    const GameAddress pot = Pot({w, v, grass});
    ObjRecordBuffer potBuffer = Record(pot);
    // The expected records start as copies taken before the call. Comparing whole records then
    // also shows that no byte outside the fields edited below has changed.
    ObjRecordBuffer expectedW = Record(w);
    ObjRecordBuffer expectedV = Record(v);
    {
        const ObjView e(expectedW);
        e[ItemRecord::kSealIds][0] = 5;
        e.Set(ItemRecord::kSealCount, 1);
        e.Set(ObjRecord::kFlags, ItemRecord::kFlagIdentified | ItemRecord::kFlagSealEffects);
        e.Bytes()[98] = 0x80;  // seal 5: bit 7
        e.Set(ItemRecord::kNumber, 6);
        // Both stamps take the base's kind 5, not the material's 6.
        e.Set(ItemRecord::kKindStamp, kSpear);
        e.Set(ItemRecord::kKindStampCopy, kSpear);
        // A freed record is marked by 0xFFFF in its type word; later tests look just at its first
        // byte, 0xFF.
        ObjView(expectedV).Set(ObjRecord::kTypeWord, 0xFFFF);
    }
    // The list has ten entries of four bytes. Once V is gone, the spear and the grass fill the
    // first 8 bytes and the other 32 of the 40 must be zero.
    std::vector<std::uint8_t> compacted = U32(w.Value());
    const std::vector<std::uint8_t> third = U32(grass.Value());
    compacted.insert(compacted.end(), third.begin(), third.end());
    compacted.resize(40, 0);
    game.ClearWriteLog();

    const TokushuGouseiRows rows{WeaponRow(kSword)};
    EXPECT_TRUE(ApplyTokushuGouseiRows(ObjView(potBuffer), pot, rows));
    // The comparison covers order as well as content. The material is freed before the base is
    // stored, then the count goes from 3 to 2, entry 1 at 192 + 4 * 1 = 196 is cleared, and last
    // the whole list is written back closed up.
    EXPECT_EQ(Writes(), (std::vector<Write>{{v.Value(), Bytes(expectedV)},
                                           {w.Value(), Bytes(expectedW)},
                                           {pot.Value() + 470, U16(2)},
                                           {pot.Value() + 196, U32(0)},
                                           {pot.Value() + 192, compacted}}));
    // The caller's copy has to show the new count too, not just game memory.
    EXPECT_EQ(ObjView(potBuffer)[ItemRecord::kPotCount], 2);
}

TEST_F(TokushuGouseiTest, RowsThatDoNotApplyLeaveEverything) {
    // A refused row writes nothing, so items built once can serve all the cases.
    const GameAddress shield = Weapon(310, kShield, 2, 3);
    const GameAddress v = Weapon(311, kSword, 4, 0);
    const GameAddress full = Weapon(312, kSpear, 1, 0);
    const GameAddress grass = game.Item(313).Kind(kGrass).Address();
    struct Case {
        const char* what;
        // Keeping these lists is allowed because brace-initialising the aggregate keeps each
        // backing array alive as long as the cases array itself.
        std::initializer_list<GameAddress> contents;
        TokushuGouseiRow row;
    };
    // In the last case the sword is the base and the spear the material, so a row that asks for
    // kind 6 finds it in the wrong position.
    const Case cases[] = {
        {"shield base without shield seals", {shield, v}, WeaponRow(kSword)},
        {"monster row in a pot", {full, v}, WeaponRow(kSword, TokushuGouseiRow::kInMonsters)},
        {"blessed material wanted", {full, v}, WeaponRow(kSword | TokushuGouseiRow::kMaterialBlessed)},
        // Grass on a full spear: not the same class and no room.
        {"other class, no room", {full, grass}, WeaponRow(kGrass)},
        {"material first", {v, full}, WeaponRow(kSword)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameAddress pot = Pot(c.contents);
        ObjRecordBuffer potBuffer = Record(pot);
        game.ClearWriteLog();
        EXPECT_FALSE(ApplyTokushuGouseiRows(ObjView(potBuffer), pot, TokushuGouseiRows{c.row}));
        EXPECT_TRUE(game.WriteLog().empty());
    }
}

TEST_F(TokushuGouseiTest, GitanBandsAtTheirEdges) {
    const GameAddress w = Weapon(310, kSpear, 0, 3);
    struct Case {
        std::uint32_t band;
        std::int32_t amount;
        bool applies;
    };
    // The bands meet without overlapping: 10000 belongs to the top band and 9999 to the middle
    // one, while 4999 is in the lowest and 5000 no longer is. With no band bit set the amount is
    // not bounded, as 123456 shows.
    const Case cases[] = {
        {TokushuGouseiRow::kGitanFrom10000, 9999, false},  {TokushuGouseiRow::kGitanFrom10000, 10000, true},
        {TokushuGouseiRow::kGitan5000To9999, 9999, true},  {TokushuGouseiRow::kGitan5000To9999, 10000, false},
        {TokushuGouseiRow::kGitanBelow5000, 4999, true},   {TokushuGouseiRow::kGitanBelow5000, 5000, false},
        {0, 123456, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // A pile's amount is stored in the item's number field, which is what the bands are
        // compared with.
        const GameAddress gitan = game.Item(311).Kind(ItemKind::kGitanPile).Number(c.amount).Address();
        const GameAddress pot = Pot({w, gitan});
        ObjRecordBuffer potBuffer = Record(pot);
        const TokushuGouseiRows rows{WeaponRow(ItemKind::kGitanPile, TokushuGouseiRow::kInPots | c.band)};
        EXPECT_EQ(ApplyTokushuGouseiRows(ObjView(potBuffer), pot, rows), c.applies);
        // A row that applied has left seal 5 on the spear, so its seals are emptied before the
        // next case.
        game.Item(310).Kind(kSpear).Seals({});
    }
}

// No merge is set, so a match changes the kept item through the action alone, here by adding seal
// 7. Tests look for that seal to learn whether the entry matched and which item was kept.
TokushuGouseiEntry WeaponThenGrass(std::uint32_t flags) {
    TokushuGouseiEntry entry;
    entry.flags = flags;
    entry.conditions[0].test = IsWeaponItem;
    entry.conditions[1].test = IsGrassItem;
    entry.action = AddSeals;
    entry.actionArgs = {7};
    return entry;
}

// [grass, weapon, grass] with (weapon, grass): in order the window starts at
// 1; in any order at 0, whose first item (the grass) is the one kept.
TEST_F(TokushuGouseiTest, InOrderAndAnyOrderWindows) {
    struct Case {
        std::uint32_t flags;
        std::uint32_t kept;
        std::uint32_t consumed;
        std::uint32_t untouched;
    };
    // Both windows cover two neighbouring items. In order, weapon and grass first fit at index 1,
    // which keeps 311 and consumes 312. In any order, grass and weapon already fit at index 0, so
    // 310 is kept and the weapon 311 is used up.
    const Case cases[] = {{TokushuGouseiEntry::kInPots, 311, 312, 310},
                          {TokushuGouseiEntry::kInPots | TokushuGouseiEntry::kAnyOrder, 310, 311, 312}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const GameAddress first = game.Item(310).Kind(kGrass).Address();
        const GameAddress w = Weapon(311, kSpear, 0, 3);
        const GameAddress last = game.Item(312).Kind(kGrass).Address();
        const GameAddress pot = Pot({first, w, last});
        ObjRecordBuffer potBuffer = Record(pot);
        game.ClearWriteLog();
        EXPECT_TRUE(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, {WeaponThenGrass(c.flags)}));
        // An entry stores the kept item first, unlike a row, where the freed material is written
        // ahead of the base.
        EXPECT_EQ(Writes().front().first, game.Record(c.kept).Value());
        EXPECT_EQ(Record(c.consumed)[0], 0xFF);
        EXPECT_EQ(Record(c.untouched)[0], ObjType::kItem);
        // In the second case the weapon was consumed, so seal 7 must not have been put on it. The
        // temporary from Record lives until the end of the statement, long enough for the view of
        // it.
        EXPECT_EQ(HasSeal(ConstObjView(Record(w)), 7), c.kept == 311);
        EXPECT_EQ(ObjView(potBuffer)[ItemRecord::kPotCount], 2);
    }
}

TEST_F(TokushuGouseiTest, InOrderNeedsAFreeSlotOnTheFirstWhenAsked) {
    // Spear and grass meet both conditions, so it is the capacity of 0 that makes the flagged
    // entry fail.
    const GameAddress w = Weapon(310, kSpear, 0, 0);
    const GameAddress grass = game.Item(311).Kind(kGrass).Address();
    const GameAddress pot = Pot({w, grass});
    ObjRecordBuffer potBuffer = Record(pot);
    game.ClearWriteLog();
    EXPECT_FALSE(ApplyTokushuGouseiEntries(
        ObjView(potBuffer), pot, {WeaponThenGrass(TokushuGouseiEntry::kInPots | TokushuGouseiEntry::kFirstHasFreeSlot)}));
    EXPECT_TRUE(game.WriteLog().empty());
}

// Three consumed items of a pot: each is freed and its entry cleared before
// the one compaction, so no entry is cleared after it moved.
TEST_F(TokushuGouseiTest, MergeOfFourFreesTheThreeItConsumed) {
    // The base has 16 slots, so seal 9 from the second spear finds room when the items are merged.
    const GameAddress a = Weapon(310, kSpear, 1, 16);
    const GameAddress b = game.Item(311).Kind(kSpear).Number(2).Seals({9}).Address();
    const GameAddress c = Weapon(312, kSpear, 3, 0);
    const GameAddress d = Weapon(313, kSpear, 4, 0);
    const GameAddress e = game.Item(314).Kind(kGrass).Address();
    const GameAddress pot = Pot({a, b, c, d, e});
    ObjRecordBuffer potBuffer = Record(pot);
    TokushuGouseiEntry entry;
    entry.flags = TokushuGouseiEntry::kInPots;
    // Four conditions make a window of four, the spears at 0 to 3. The grass at 4 lies outside it
    // and must survive.
    for (std::size_t k = 0; k < 4; ++k) entry.conditions[k].test = IsWeaponItem;
    entry.merge = MergeItemValueAndSeals;
    EXPECT_TRUE(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, {entry}));
    const ObjRecordBuffer base = Record(a);
    // The numbers of all four spears are summed: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(GetItemNumber(ConstObjView(base)), 10);
    EXPECT_TRUE(HasSeal(ConstObjView(base), 9));
    for (const GameAddress consumed : {b, c, d}) EXPECT_EQ(Record(consumed)[0], 0xFF);
    // Entries 1 to 3 were cleared, and the grass moved from index 4 to 1. Had the list been closed
    // up right after b was freed, d would have stood at index 2 and been cleared in place of c.
    EXPECT_EQ(game.Mem().U32(pot + 192), a.Value());
    EXPECT_EQ(game.Mem().U32(pot + 196), e.Value());
    for (std::uint32_t k = 2; k < 10; ++k) EXPECT_EQ(game.Mem().U32(pot + 192 + 4 * k), 0u);
    EXPECT_EQ(game.Mem().U16(pot + 470), 2);
}

TEST_F(TokushuGouseiTest, AMonstersHeldListIsNotCompacted) {
    const GameAddress grass = game.Item(310).Kind(kGrass).Address();
    const GameAddress w = Weapon(311, kSpear, 0, 3);
    const GameAddress last = game.Item(312).Kind(kGrass).Address();
    const GameAddress monster = game.Monster(320, 123).At(4, 5).Address();
    for (std::size_t k = 0; k < 3; ++k) {
        // Held entries are four-byte addresses from offset 224: the first grass at 224, the weapon
        // at 228 and the last grass at 232.
        game.Mem().SetU32(monster + 224 + 4 * k, std::array{grass, w, last}[k].Value());
    }
    // Taken after the three addresses are stored, so that the copy handed to the call lists them.
    ObjRecordBuffer chara = Record(monster);
    game.ClearWriteLog();
    EXPECT_TRUE(ApplyTokushuGouseiEntries(ObjView(chara), monster, {WeaponThenGrass(TokushuGouseiEntry::kInMonsters)}));
    const std::vector<Write> writes = Writes();
    // Three writes leave no room for one that closes up the list or stores a count. This is an
    // ASSERT because the lines below index the vector.
    ASSERT_EQ(writes.size(), 3u);  // the weapon, the freed grass, the slot
    EXPECT_EQ(writes[0].first, w.Value());
    // Freeing the item writes just its two-byte type word here, whereas the row path above stores
    // the whole record.
    EXPECT_EQ(writes[1], (Write{last.Value(), {0xFF, 0xFF}}));
    EXPECT_EQ(writes[2], (Write{monster.Value() + 232, U32(0)}));
    EXPECT_EQ(game.Mem().U32(monster + 224), grass.Value());
    EXPECT_EQ(game.Mem().U32(monster + 228), w.Value());

    // Not while the floor's turn counter is 0, nor off the floor.
    TheGameSnapshot().floorTurns = 0;
    game.ClearWriteLog();
    EXPECT_FALSE(ApplyTokushuGouseiEntries(ObjView(chara), monster, {WeaponThenGrass(TokushuGouseiEntry::kInMonsters)}));
    EXPECT_TRUE(game.WriteLog().empty());
}

// A hostile pot: a count of 300 is read as ten, a list stops at an address
// that is no record, and entries beyond a count of 0 are not listed.
TEST_F(TokushuGouseiTest, HostileListsAreBounded) {
    const GameAddress w = Weapon(310, kSpear, 0, 3);
    const GameAddress grass = game.Item(311).Kind(kGrass).Address();
    // This address stands between the two items. If it were skipped instead of ending the list,
    // weapon and grass would become neighbours and the entry would match.
    const GameAddress outside = game.WorkArea() + 0x800;
    const GameAddress pot = Pot({w, outside, grass});
    // Taken at its word, 300 entries of four bytes would reach from offset 192 to 1392, while the
    // ten a pot has end at 232.
    game.Mem().Set(pot + ItemRecord::kPotCount, 300);
    ObjRecordBuffer potBuffer = Record(pot);
    game.ClearWriteLog();
    EXPECT_FALSE(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, {WeaponThenGrass(TokushuGouseiEntry::kInPots)}));
    EXPECT_TRUE(game.WriteLog().empty());

    const GameAddress zeroCount = Pot({w, grass});
    // Both addresses stay in the list; only the count says that the pot is empty.
    game.Mem().Set(zeroCount + ItemRecord::kPotCount, 0);
    potBuffer = Record(zeroCount);
    game.ClearWriteLog();
    // Calls the merge directly for the first two entries, with no matching ahead of it, so the
    // count has to be respected at this step as well.
    CarryOutTokushuGousei(ObjView(potBuffer), zeroCount, SynthesisList::kPotContents, 0, 2,
                          WeaponThenGrass(TokushuGouseiEntry::kInPots));
    EXPECT_TRUE(game.WriteLog().empty());
}

// A full spear with grass as material: only rows with 0x04 or 0x08 apply.
TEST_F(TokushuGouseiTest, RowFlagsOnAFullBase) {
    struct Case {
        std::uint32_t flags;
        std::uint8_t capacity;
        std::vector<std::uint8_t> seals;
    };
    // The base has one slot, taken by seal 9. An extra slot raises the capacity to 2 and lets the
    // row's seal 5 in, while a row without seals applies with nothing to fit and leaves the
    // capacity at 1.
    const Case cases[] = {
        {TokushuGouseiRow::kExtraSlot, 2, {9, 5}},
        {TokushuGouseiRow::kNoRowSeals, 1, {9}},
        {TokushuGouseiRow::kExtraSlot | TokushuGouseiRow::kTakeMaterialSeals, 2, {9, 5}},  // grass has no seals to give
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const GameAddress w = game.Item(310).Kind(kSpear).Seals({9}).Set(ItemRecord::kSealCapacity, 1).Address();
        // Seal 30 stands in the grass's seal bytes but must not reach the spear, even when the row
        // takes over material seals.
        const GameAddress grass = game.Item(311).Kind(kGrass).Seals({30}).Address();
        const GameAddress pot = Pot({w, grass});
        ObjRecordBuffer potBuffer = Record(pot);
        const TokushuGouseiRows rows{WeaponRow(kGrass, TokushuGouseiRow::kInPots | c.flags)};
        EXPECT_TRUE(ApplyTokushuGouseiRows(ObjView(potBuffer), pot, rows));
        const ObjRecordBuffer base = Record(w);
        EXPECT_EQ(ConstObjView(base)[ItemRecord::kSealCapacity], c.capacity);
        const auto slots = ConstObjView(base)[ItemRecord::kSealIds];
        // Comparing just the expected slots would miss a surplus seal; the count checked next
        // rules that out.
        EXPECT_EQ(std::vector<std::uint8_t>(slots.begin(), slots.begin() + c.seals.size()), c.seals);
        EXPECT_EQ(ConstObjView(base)[ItemRecord::kSealCount], c.seals.size());
    }
    // A sword material's seals are taken over, after the row's.
    const GameAddress w = Weapon(310, kSpear, 0, 16);
    const GameAddress v = game.Item(311).Kind(kSword).Seals({30, 31}).Address();
    const GameAddress pot = Pot({w, v});
    ObjRecordBuffer potBuffer = Record(pot);
    EXPECT_TRUE(ApplyTokushuGouseiRows(ObjView(potBuffer), pot,
                                       TokushuGouseiRows{WeaponRow(kSword, TokushuGouseiRow::kInPots |
                                                                            TokushuGouseiRow::kTakeMaterialSeals)}));
    const ObjRecordBuffer base = Record(w);
    const auto slots = ConstObjView(base)[ItemRecord::kSealIds];
    // One seal from the row and two from the sword make three, so the fourth slot has to stay 0.
    EXPECT_EQ(std::vector<std::uint8_t>(slots.begin(), slots.begin() + 4), (std::vector<std::uint8_t>{5, 30, 31, 0}));
}

// A negative base keeps its sign: -3 and a +4 material of its class give +1.
TEST_F(TokushuGouseiTest, RowBonusOnANegativeBase) {
    const GameAddress w = Weapon(310, kSpear, -3, 3);
    const GameAddress v = Weapon(311, kSword, 4, 0);
    const GameAddress pot = Pot({w, v});
    ObjRecordBuffer potBuffer = Record(pot);
    EXPECT_TRUE(ApplyTokushuGouseiRows(ObjView(potBuffer), pot, TokushuGouseiRows{WeaponRow(kSword)}));
    EXPECT_EQ(GetItemNumberAt(w), 1);
}

TEST_F(TokushuGouseiTest, RemoveRandomSealsStopsWhenNoneAreLeft) {
    ObjRecordBuffer buffer{};
    const ObjView item(buffer);
    item.Set(ObjRecord::kKind, kSpear);
    item.Set(ItemRecord::kSealCapacity, 3);
    AddSeal(item, 4);
    // One seal is present and two removals are asked for, so the second has to stop instead of
    // taking the count below 0.
    RemoveRandomSeals(item, {2});
    EXPECT_EQ(item[ItemRecord::kSealCount], 0);
    EXPECT_FALSE(HasSeal(item, 4));
    RemoveRandomSeals(item, {60000});  // bounded; nothing left to take
    EXPECT_EQ(item[ItemRecord::kSealCount], 0);
}

TEST_F(TokushuGouseiTest, ConditionsAndActionsOnABuffer) {
    ObjRecordBuffer buffer{};
    const ObjView item(buffer);
    item.Set(ObjRecord::kKind, kShield);
    item.Set(ItemRecord::kSealCapacity, 16);
    EXPECT_TRUE(IsWeaponOrShieldItem(item, {}));
    // With an empty list no kind can be found in it, but a demand for no seals at all is met.
    EXPECT_FALSE(ItemKindInList(item, {}));
    EXPECT_TRUE(HasAllSeals(item, {}));
    // The capacity already equals the sixteen seal bytes of a record, so it must not grow to 17.
    AddSealSlot(item, {});
    EXPECT_EQ(item[ItemRecord::kSealCapacity], 16);
    AddToItemValue(item, {1, 3});
    EXPECT_EQ(GetItemNumber(item), 3);
    // The two ids are for different classes, and the shield gets the second one, 20.
    AddSealByClass(item, {10, 20});
    EXPECT_TRUE(HasAllSeals(item, {20}));
    // The first id is the seal to give up and the second the one that takes its place.
    ReplaceSeal(item, {20, 21});
    EXPECT_TRUE(HasSeal(item, 21));
    EXPECT_FALSE(HasSeal(item, 20));

    item.Set(ObjRecord::kKind, ItemKind::kGitanPile);
    item.Set(ItemRecord::kNumber, 700);
    // An amount of 700 misses 900 but meets 700 exactly, so failing the first bound does not
    // refuse it and the bound is inclusive. With 701 alone it is refused.
    EXPECT_TRUE(IsGitanAtLeast(item, {900, 700}));
    EXPECT_FALSE(IsGitanAtLeast(item, {701}));
}

// Every listed id among the sixteen seal bytes (the count aside), and only
// on a weapon or shield.
TEST_F(TokushuGouseiTest, HasAllSealsNeedsEveryIdOnAWeaponOrShield) {
    ObjRecordBuffer buffer{};
    const ObjView item(buffer);
    // The first and the last of the sixteen bytes are used, so a search that stopped early, or
    // trusted the count still at 0, would miss 92.
    item[ItemRecord::kSealIds][0] = 3;
    item[ItemRecord::kSealIds][15] = 92;
    for (const std::uint16_t kind : {std::uint16_t{1}, std::uint16_t{43}, std::uint16_t{44}, std::uint16_t{79}}) {
        item.Set(ObjRecord::kKind, kind);
        EXPECT_TRUE(HasAllSeals(item, {92, 3})) << kind;
        EXPECT_FALSE(HasAllSeals(item, {92, 4})) << kind;
    }
    for (const std::uint16_t kind : {std::uint16_t{0}, std::uint16_t{80}, kGrass}) {
        // Seal 92 is still in the buffer, so the refusal comes from the kind alone.
        item.Set(ObjRecord::kKind, kind);
        EXPECT_FALSE(HasAllSeals(item, {92})) << kind;
    }
}

// Only the leading run of set conditions counts: a gap ends it, and an entry
// with none ends the matching without changing anything.
TEST_F(TokushuGouseiTest, OnlyTheLeadingConditionsCount) {
    const GameAddress w = Weapon(310, kSpear, 0, 3);
    const GameAddress pot = Pot({w});
    ObjRecordBuffer potBuffer = Record(pot);
    TokushuGouseiEntry none;
    none.flags = TokushuGouseiEntry::kInPots;
    game.ClearWriteLog();
    const TokushuGouseiEntries table{none, WeaponThenGrass(TokushuGouseiEntry::kInPots)};
    EXPECT_FALSE(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, table));
    EXPECT_TRUE(game.WriteLog().empty());

    TokushuGouseiEntry gap = WeaponThenGrass(TokushuGouseiEntry::kInPots);
    // The conditions are now weapon, none, grass. The leading run is one long, so the lone spear
    // is a full match: nothing is consumed and the action adds seal 7. Were the third condition
    // counted, a pot with one item could not match.
    gap.conditions[2] = gap.conditions[1];
    gap.conditions[1].test = nullptr;
    EXPECT_TRUE(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, {gap}));
    EXPECT_TRUE(HasSeal(ConstObjView(Record(w)), 7));
}

// Entries a listed kind could meet are tried: a later kind list, a kind
// sharing a quick-test bucket with a listed one, a kind no definition has.
// An entry reset after a kind list and left without conditions still ends
// the table.
TEST_F(TokushuGouseiTest, KindListsPassOverOnlyEntriesNoListedKindMeets) {
    struct Case {
        std::uint16_t second;
        std::uint16_t listed;
        bool applies;
    };
    constexpr std::uint16_t kUndefined = 700;
    // Kinds 224 and 160 differ by 64 and share a bucket, so the quick test cannot tell them apart
    // and the kind list itself has to refuse 160.
    const Case cases[] = {{kGrass, kGrass, true}, {kGrass + 64, kGrass, false}, {kUndefined, kUndefined, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        const GameAddress w = Weapon(310, kSpear, 0, 3);
        const GameAddress other = game.Item(311).Kind(c.listed).Address();
        const GameAddress pot = Pot({w, other});
        ObjRecordBuffer potBuffer = Record(pot);
        TokushuGouseiEntry entry;
        entry.Reset(TokushuGouseiEntry::kInPots);
        entry.AddCondition(IsWeaponItem, {});
        entry.AddCondition(ItemKindInList, {c.second});
        entry.SetAction(AddSeals, {7});
        EXPECT_EQ(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, {entry}), c.applies);
        EXPECT_EQ(HasSeal(ConstObjView(Record(w)), 7), c.applies);
    }

    const GameAddress w = Weapon(310, kSpear, 0, 3);
    const GameAddress grass = game.Item(311).Kind(kGrass).Address();
    const GameAddress pot = Pot({w, grass});
    ObjRecordBuffer potBuffer = Record(pot);
    TokushuGouseiEntry emptied;
    emptied.Reset(TokushuGouseiEntry::kInPots);
    emptied.AddCondition(ItemKindInList, {kSword});
    emptied.Reset(TokushuGouseiEntry::kInPots);
    game.ClearWriteLog();
    // The second entry fits this spear and grass, so a false result shows that the emptied entry
    // ended the table. Were its old sword list still consulted, it would be passed over and the
    // second entry would apply.
    const TokushuGouseiEntries table{emptied, WeaponThenGrass(TokushuGouseiEntry::kInPots)};
    EXPECT_FALSE(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, table));
    EXPECT_TRUE(game.WriteLog().empty());
}

// Collects the arguments of every slot, including those whose function is empty, so that what
// Reset leaves behind can be compared.
std::vector<SynthesisArgs> ConditionArgs(const TokushuGouseiEntry& entry) {
    std::vector<SynthesisArgs> args;
    for (const ItemConditionSlot& slot : entry.conditions) args.push_back(slot.args);
    return args;
}

// A sixth condition is not stored; Reset empties the functions but keeps
// every argument; a copy shares nothing with its source.
TEST(TokushuGouseiEntryBuilder, AddConditionResetAndCopies) {
    TokushuGouseiEntry entry;
    entry.Reset(TokushuGouseiEntry::kInPots);
    // The sixth call differs in both function and argument, so if it replaced the fifth, either
    // check below would show it.
    for (std::uint16_t k = 1; k <= 6; ++k) entry.AddCondition(k < 6 ? IsWeaponItem : IsGrassItem, {k});
    entry.SetAction(AddSeals, {7});
    entry.merge = MergeItemValueAndSeals;
    EXPECT_EQ(entry.ConditionCount(), 5u);
    const std::vector<SynthesisArgs> firstArgs{{1}, {2}, {3}, {4}, {5}};
    EXPECT_EQ(ConditionArgs(entry), firstArgs);
    using ConditionFunction = bool (*)(ConstObjView, const SynthesisArgs&);
    // target gives null unless the stored callable has exactly this function pointer type, hence
    // the ASSERT before it is dereferenced.
    const ConditionFunction* fifth = entry.conditions[4].test.target<ConditionFunction>();
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(*fifth, &IsWeaponItem);

    const TokushuGouseiEntry copy = entry;
    entry.Reset(TokushuGouseiEntry::kInMonsters);
    EXPECT_EQ(entry.flags, TokushuGouseiEntry::kInMonsters);
    EXPECT_EQ(entry.ConditionCount(), 0u);
    EXPECT_FALSE(entry.action);
    EXPECT_FALSE(entry.merge);
    EXPECT_EQ(ConditionArgs(entry), firstArgs);
    EXPECT_EQ(entry.actionArgs, SynthesisArgs{7});

    entry.AddCondition(IsGrassItem, {9});
    // Indexing is possible here just because Reset kept the old arguments; in an empty list there
    // would be no element 0 to write.
    entry.conditions[1].args[0] = 8;
    entry.actionArgs[0] = 6;
    EXPECT_EQ(copy.flags, TokushuGouseiEntry::kInPots);
    EXPECT_EQ(copy.ConditionCount(), 5u);
    EXPECT_EQ(ConditionArgs(copy), firstArgs);
    EXPECT_TRUE(copy.action);
    EXPECT_TRUE(copy.merge);
    EXPECT_EQ(copy.actionArgs, SynthesisArgs{7});
}

// A rule of a hack hands a value from its condition to its action through
// what the two capture: the weapon takes the number of the grass after it.
TEST_F(TokushuGouseiTest, CapturingConditionFeedsTheAction) {
    const GameAddress w = Weapon(310, kSpear, 1, 3);
    const GameAddress grass = game.Item(311).Kind(kGrass).Number(4).Address();
    const GameAddress pot = Pot({w, grass});
    ObjRecordBuffer potBuffer = Record(pot);
    // Captured by reference in both functions, so it has to outlive the entry that holds them.
    std::int32_t scratch = 0;
    TokushuGouseiEntry entry;
    entry.Reset(TokushuGouseiEntry::kInPots);
    entry.AddCondition(IsWeaponItem, {});
    entry.AddCondition(
        [&scratch](ConstObjView item, const SynthesisArgs&) {
            // The number is stored before the kind is tested, so scratch holds that of the last
            // item tried, here the grass with 4.
            scratch = GetItemNumber(item);
            return IsGrassItem(item, {});
        },
        {});
    // Runs on the kept item once both conditions have held, so scratch is already set and the
    // spear goes from 1 to 4.
    entry.SetAction([&scratch](ObjView item, const SynthesisArgs&) { SetItemNumber(item, scratch); }, {});
    EXPECT_TRUE(ApplyTokushuGouseiEntries(ObjView(potBuffer), pot, {entry}));
    EXPECT_EQ(GetItemNumber(ConstObjView(Record(w))), 4);
    EXPECT_EQ(Record(grass)[0], 0xFF);
}

}  // namespace
