/*
 * Checks the floor record on its own: Scan sorts the objects of the game's table into lists, Init
 * fills the record from the snapshot, and the map of floors keeps one record for each displayed
 * floor. Scan remembers what it has listed by writing the kind into the object's own record in
 * game memory, so the tests check both the lists and the log of writes. Whether something counts
 * as initial or as appeared depends on the record's seen flag and on the floor turn in the global
 * snapshot. With a hack active, an object also has to carry the hack's mark before it is taken.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <optional>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/floor/floor_map.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "support/attached_game.h"
#include "ui/history/history_records.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjRecord;
using ui::HistoryFloorRecord;
using ui::HistoryHackActive;
using ui::HistoryItem;

constexpr std::uint32_t kFirst = 300;

// Low byte first, as the game's memory holds it: 390 is 0x0186 and becomes 0x86, 0x01.
std::vector<std::uint8_t> U16(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

class HistoryScan : public sim::AttachedGameTest {
protected:
    // A scan of the record at the floor turn; the write log holds its writes only.
    void Scan(std::uint16_t floorTurns, HistoryHackActive hackActive = HistoryHackActive::kNo) {
        game::TheGameSnapshot().floorTurns = floorTurns;
        game.ClearWriteLog();
        record.Scan(hackActive);
    }
    // The history stamp writes of an item listed (or stamped) as `kind`.
    std::vector<Write> ItemStampWrites(std::uint32_t index, std::uint16_t kind) {
        // The list is compared as a whole, so the order counts as well: first the stamp at +150,
        // then its copy at +494.
        const game::GameAddress item = game.Record(index);
        return {{(item + ItemRecord::kKindStamp2.Offset()).Value(), U16(kind)},
                {(item + ItemRecord::kKindStamp2Copy.Offset()).Value(), U16(kind)}};
    }
    // Traps and monsters get a single write, to the field at +494 that holds the copy of an item's
    // stamp.
    std::vector<Write> MarkWrite(std::uint32_t index, std::uint16_t value) {
        return {{(game.Record(index) + ItemRecord::kKindStamp2Copy.Offset()).Value(), U16(value)}};
    }
    // Unmaps records of the table (in ascending order), so that reading them fails.
    void BreakRecords(std::initializer_list<std::uint32_t> indexes) {
        const game::GameAddress root = game.Root();
        // The bytes have to be saved before the unmapping; the parts that stay readable are mapped
        // again from this copy.
        const std::vector<std::uint8_t> bytes = Mem().Bytes(root, sim::kRootRegionSize);
        Mem().Unmap(root);
        std::uint32_t start = 0;
        for (std::uint32_t index : indexes) {
            // Maps the stretch from the last gap up to this record, then skips the record's 512
            // bytes. With the indexes out of order, end - start would wrap around to a huge size,
            // which is why they must ascend.
            const std::uint32_t end = game.Record(index) - root;
            Mem().Map(root + start, std::span(bytes).subspan(start, end - start));
            start = end + 512;
        }
        Mem().Map(root + start, std::span(bytes).subspan(start));
    }

    HistoryFloorRecord record;
};

// Which list of the record an item went to.
enum class ItemList { kNone, kInitial, kAppeared, kChanged, kShop };

ItemList ListOf(const HistoryFloorRecord& record) {
    const std::size_t listed = record.initialItems.size() + record.appearedItems.size() +
                               record.changedItems.size() + record.shopItems.size();
    if (listed == 0) return ItemList::kNone;
    // An item found in two lists, or twice in one, fails here. It has to be EXPECT, since a fatal
    // assertion cannot be used in a function that returns a value.
    EXPECT_EQ(listed, 1u);
    if (!record.initialItems.empty()) return ItemList::kInitial;
    if (!record.appearedItems.empty()) return ItemList::kAppeared;
    if (!record.changedItems.empty()) return ItemList::kChanged;
    return ItemList::kShop;
}

// One object as it lies in the game, the state of the scan, and the outcome. The list and the
// stamp are separate results because an item can be stamped without being listed. subState comes
// last with a default, so that only the row that needs it names it.
struct ItemCase {
    const char* what;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t place;
    std::uint16_t stamp;      // +150
    std::uint16_t stampCopy;  // +494
    std::uint16_t hackStamp;  // +148
    bool seen;
    std::uint16_t floorTurns;
    HistoryHackActive hackActive;
    ItemList list;
    bool stamped;
    std::uint8_t subState = 0;
};

TEST_F(HistoryScan, ItemsGoToTheirListAndAreStampedOnce) {
    using enum ItemList;
    constexpr auto kNoHack = HistoryHackActive::kNo;
    constexpr auto kHack = HistoryHackActive::kYes;
    // The first scan of a record puts new and changed items into the initial list, whatever the
    // turn. A later scan does so on turn 1 only; from turn 2 a new item has appeared, one with
    // another kind in its stamp has changed, and one at place 80 goes to the shop list. Single
    // pieces of 130 and 145 are stamped but not listed, while a single 146 is listed, so the rule
    // ends at 145.
    const ItemCase cases[] = {
        {"new item, first scan on turn 5", 390, 2, 16, 0, 0, 0, false, 5, kNoHack, kInitial, true},
        {"new item, later scan on turn 1", 390, 2, 16, 0, 0, 0, true, 1, kNoHack, kInitial, true},
        {"new item, later scan on turn 2", 390, 2, 16, 0, 0, 0, true, 2, kNoHack, kAppeared, true},
        {"kind changed, later scan", 390, 2, 16, 391, 391, 0, true, 3, kNoHack, kChanged, true},
        {"kind changed, first scan", 390, 2, 16, 391, 391, 0, false, 3, kNoHack, kInitial, true},
        {"shop goods, later scan", 390, 2, 80, 0, 0, 0, true, 3, kNoHack, kShop, true},
        {"in the inventory", 20, 0, 0, 0, 0, 0, false, 1, kNoHack, kInitial, true},
        {"stamp equals its kind", 390, 2, 16, 390, 390, 0, true, 3, kNoHack, kNone, false},
        {"scroll whose copy is its kind", 200, 1, 16, 0, 200, 0, true, 3, kNoHack, kNone, true},
        {"single arrow", 130, 1, 16, 0, 0, 0, false, 1, kNoHack, kNone, true},
        {"single piece of 145", 145, 1, 16, 0, 0, 0, false, 1, kNoHack, kNone, true},
        {"two arrows", 130, 2, 16, 0, 0, 0, false, 1, kNoHack, kInitial, true},
        {"single rice ball", 146, 1, 16, 0, 0, 0, false, 1, kNoHack, kInitial, true},
        {"hack has not stamped it", 390, 2, 16, 0, 0, 0, false, 1, kHack, kNone, false},
        {"hack has stamped it", 390, 2, 16, 0, 0, 390, false, 1, kHack, kInitial, true},
        {"place state 48", 390, 2, 48, 0, 0, 0, false, 1, kNoHack, kNone, false},
        {"special place", 390, 2, 0, 0, 0, 0, false, 1, kNoHack, kNone, false, ObjRecord::kSubStateTagged},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each row, while the item keeps its index. Every row writes both
        // history stamps and the hack's stamp, so those left by the row before do not matter.
        record = HistoryFloorRecord{};
        record.seen = c.seen;
        game.Item(kFirst)
            .Kind(c.kind)
            .Number(c.number)
            .PlaceState(c.place)
            .SubState(c.subState)
            .Set(ItemRecord::kKindStamp2, c.stamp)
            .Set(ItemRecord::kKindStamp2Copy, c.stampCopy)
            .Set(ItemRecord::kKindStamp, c.hackStamp);
        Scan(c.floorTurns, c.hackActive);
        EXPECT_EQ(ListOf(record), c.list);
        EXPECT_EQ(Writes(), c.stamped ? ItemStampWrites(kFirst, c.kind) : std::vector<Write>{});
        // Once stamped, a second scan lists nothing and writes nothing.
        if (c.stamped) {
            // The record is emptied as well, so only the stamps in the game can keep the item from
            // being listed again.
            record = HistoryFloorRecord{};
            Scan(c.floorTurns, c.hackActive);
            EXPECT_EQ(ListOf(record), kNone);
            EXPECT_TRUE(Writes().empty());
        }
    }
}

TEST_F(HistoryScan, TrapsAreListedOncePerKind) {
    struct TrapCase {
        const char* what;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint8_t x;
        std::uint16_t mark;      // +494
        std::uint16_t hackMark;  // +492
        HistoryHackActive hackActive;
        bool listed;
    };
    constexpr auto kNoHack = HistoryHackActive::kNo;
    // The mark holds the kind last listed, so a trap marked 5 is skipped as kind 5 but one marked
    // 6 is listed again. An x of 0 means not placed, and bit 0x01 of the place state inactive. Bit
    // 0x10 does not keep a trap out.
    const TrapCase cases[] = {
        {"placed trap", 5, 0, 3, 0, 0, kNoHack, true},
        {"floor state", 1, 0, 3, 0, 0, kNoHack, false},
        {"kind 2 with bit 0x10", 2, 0x10, 3, 0, 0, kNoHack, true},
        {"not placed", 5, 0, 0, 0, 0, kNoHack, false},
        {"inactive", 5, 0x01, 3, 0, 0, kNoHack, false},
        {"already listed", 5, 0, 3, 5, 0, kNoHack, false},
        {"listed as another kind", 5, 0, 3, 6, 0, kNoHack, true},
        {"hack has not marked it", 5, 0, 3, 0, 0, HistoryHackActive::kYes, false},
        {"hack has marked it", 5, 0, 3, 0, 5, HistoryHackActive::kYes, true},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.what);
        record = HistoryFloorRecord{};
        game.Trap(kFirst, c.kind)
            .PlaceState(c.place)
            .At(c.x, 4)
            .Set(ItemRecord::kKindStamp2Copy, c.mark)
            .Set(ItemRecord::kKindStampCopy, c.hackMark);
        Scan(1, c.hackActive);
        // The record is not yet seen, so a trap that passes goes to the initial list.
        EXPECT_EQ(record.initialTraps, c.listed ? std::vector<std::uint16_t>{c.kind} : std::vector<std::uint16_t>{});
        EXPECT_EQ(Writes(), c.listed ? MarkWrite(kFirst, c.kind) : std::vector<Write>{});
    }
}

TEST_F(HistoryScan, MonstersOfListedSpeciesAreListedOnceAndPairsCountAsOne) {
    struct MonsterCase {
        std::uint16_t species;
        std::uint16_t mark;  // +494
        bool listed;
    };
    // The first rows test the edges of the accepted species: 73 and 133, 137 and 171, and 176
    // standing alone between 175 and 177. In the last rows a mark counts for both halves of a
    // pair: 129 with 130, and 131 with 132. 80 and 81 are no pair, nor are 129 and 131.
    const MonsterCase cases[] = {
        {73, 0, true},    {133, 0, true},   {137, 0, true},  {171, 0, true},   {176, 0, true},
        {72, 0, false},   {134, 0, false},  {135, 0, false}, {136, 0, false},  {172, 0, false},
        {175, 0, false},  {177, 0, false},  {80, 80, false}, {80, 81, true},   {130, 129, false},
        {129, 130, false}, {132, 131, false}, {129, 131, true},
    };
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << " marked " << c.mark);
        record = HistoryFloorRecord{};
        game.Monster(kFirst, c.species).Level(2).At(3, 4).Set(CharaRecord::kSavedSpecies, c.mark);
        Scan(1);
        if (c.listed) {
            ASSERT_EQ(record.initialMonsters.size(), 1u);
            // The list holds the monster id made from species and level, but the mark written to
            // the game is the plain species.
            EXPECT_EQ(record.initialMonsters[0].monsterId, game::MonsterIdOfFamilyLevel(c.species, 2));
            EXPECT_EQ(Writes(), MarkWrite(kFirst, c.species));
        } else {
            EXPECT_TRUE(record.initialMonsters.empty());
            EXPECT_TRUE(Writes().empty());
        }
    }
}

TEST_F(HistoryScan, MonstersWaitForTheFloorsTurnsThePlaceAndTheHacksMark) {
    // A y of 0 means that this monster has no place, so it stays out of the lists in all three
    // scans.
    game.Monster(kFirst, 80).Level(1).At(3, 0);
    game.Monster(kFirst + 1, 81).Level(1).At(3, 4).Set(CharaRecord::kFlagByte99, 0x02);
    // On floor turn 0 the monster with a valid place is not taken either.
    Scan(0);
    EXPECT_TRUE(record.initialMonsters.empty());
    Scan(1, HistoryHackActive::kYes);
    EXPECT_TRUE(record.initialMonsters.empty());
    EXPECT_TRUE(Writes().empty());

    // This adds the hack's mark only; the place and the flag byte set above still hold, and the
    // state 0x02 is expected below.
    game.Monster(kFirst + 1, 81).Set(CharaRecord::kSpeciesAtCreation, 81);
    // A seen record on turn 2 sends the monster to the appeared list instead of the initial one.
    record.seen = true;
    Scan(2, HistoryHackActive::kYes);
    ASSERT_EQ(record.appearedMonsters.size(), 1u);
    EXPECT_EQ(record.appearedMonsters[0].state, 0x02);
    EXPECT_TRUE(record.initialMonsters.empty());
}

TEST_F(HistoryScan, TheHeroIsNeverListed) {
    // The hero has a valid place and the turn is 1, so neither of these is what keeps him out.
    game.Hero().At(3, 4);
    Scan(1);
    EXPECT_TRUE(record.initialMonsters.empty());
    EXPECT_TRUE(Writes().empty());
}

TEST_F(HistoryScan, ARecordThatCannotBeReadIsNeitherListedNorStamped) {
    game.Item(kFirst).Kind(390).Number(2).PlaceState(16);
    game.Item(kFirst + 1).Kind(391).Number(2).PlaceState(16);
    // Comes after both items are set up, because their records must still be mapped while they are
    // written.
    BreakRecords({kFirst + 1});
    Scan(1);
    ASSERT_EQ(record.initialItems.size(), 1u);
    EXPECT_EQ(record.initialItems[0].kind, 390);
    // The only writes are those of the first item, so the scan made no attempt to stamp the
    // unreadable one.
    EXPECT_EQ(Writes(), ItemStampWrites(kFirst, 390));
}

TEST_F(HistoryScan, ItemsTakeTheirValuesFromTheRecord) {
    game.Item(kFirst).Kind(5).Number(3).Seals({7, 9}).Set(ObjRecord::kFlags, 0x45);
    game.Item(kFirst + 1).Kind(390).Number(2).Contents({game.Record(kFirst + 2)});
    // The content of the pot is an object of its own in the table, so the scan lists it as well.
    // That makes five entries and puts the box at position 3.
    game.Item(kFirst + 2).Kind(160).PlaceState(32);
    game.Item(kFirst + 3).Kind(413).Set(ItemRecord::kExperience, 1234).Seals({3});
    // This kind has a seal in memory, but the record must not take it over: the check below
    // expects 0, while the weapon and kind 413 keep theirs.
    game.Item(kFirst + 4).Kind(200).Number(1).Seals({3});
    Scan(1);
    ASSERT_EQ(record.initialItems.size(), 5u);
    const HistoryItem& weapon = record.initialItems[0];
    EXPECT_EQ(weapon.value, 3u);
    EXPECT_EQ(weapon.flags, 0x45);
    EXPECT_EQ(weapon.seals[0], 7);
    EXPECT_EQ(weapon.seals[1], 9);
    EXPECT_EQ(weapon.extra, 0u);
    EXPECT_FALSE(weapon.inPot);
    EXPECT_EQ(record.initialItems[1].extra, 3u);  // free capacity 2 plus one content
    // For kind 413 the extra is the experience; for a pot it is the capacity, and for the weapon
    // it stays 0.
    EXPECT_EQ(record.initialItems[3].extra, 1234u);
    EXPECT_EQ(record.initialItems[3].seals[0], 3);
    EXPECT_EQ(record.initialItems[4].seals[0], 0);
}

class HistoryRecordInit : public HistoryScan {};

TEST_F(HistoryRecordInit, CopiesTheSnapshotTheEquipmentAndTheInventory) {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    snapshot.totalTurns = 1234;
    snapshot.playTime = 5678;
    snapshot.killedCount = 9;
    snapshot.randomNumber = 4321;
    snapshot.hero.hp = 15;
    snapshot.hero.maxHp = 20;
    snapshot.hero.gitan = 777;
    snapshot.hero.statusCounters[3] = 2;
    // The technique flags do not come from the snapshot; Init reads these 12 bytes from the game's
    // memory.
    Mem().SetBytes(game::kHigiFlags.address, std::vector<std::uint8_t>(12, 0x5A));

    game.Item(kFirst).Kind(5).Number(1);
    game.Item(kFirst + 1).Kind(390).Number(3).Contents({game.Record(kFirst + 2), game.Record(kFirst + 3)});
    game.Item(kFirst + 2).Kind(160);
    game.Item(kFirst + 3).Kind(161);
    game.Item(kFirst + 4).Kind(162);
    // Slot 1 has no address and slot 2 points 4 bytes into a record. Both must end up empty
    // without stopping the slot after them.
    snapshot.equippedItems = {game.Record(kFirst), game::GameAddress(), game.Record(kFirst) + 4,
                              game.Record(kFirst + 4)};
    snapshot.inventoryMirror[0].item = game.Record(kFirst + 1);
    // The empty address in the middle is skipped and does not end the list: the third content is
    // still expected.
    snapshot.inventoryMirror[0].contents = {game.Record(kFirst + 2), game::GameAddress(), game.Record(kFirst + 3)};
    // A row without its item adds nothing, its contents neither.
    snapshot.inventoryMirror[1].contents = {game.Record(kFirst + 4)};
    // An address that is no record of the table is not followed.
    snapshot.inventoryMirror[2].item = game::GameAddress(0x01000000);
    snapshot.inventoryMirror[3].item = game.Record(kFirst + 4);

    // Leftovers of an earlier use. Init has to reset the flag, the lists and the map, not just
    // overwrite what the snapshot supplies.
    record.seen = true;
    record.initialTraps = {5};
    record.floorMap[1][2] = 3;
    record.Init();

    EXPECT_FALSE(record.seen);
    EXPECT_EQ(record.totalTurns, 1234u);
    EXPECT_EQ(record.playTime, 5678u);
    EXPECT_EQ(record.killCount, 9);
    EXPECT_EQ(record.runRandom, 4321);
    EXPECT_EQ(record.hero.hp, 15);
    EXPECT_EQ(record.hero.maxHp, 20);
    EXPECT_EQ(record.hero.gitan, 777u);
    EXPECT_EQ(record.hero.statusCounters[3], 2);
    EXPECT_EQ(record.higiFlags, (std::array<std::uint8_t, 12>{0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A,
                                                                0x5A, 0x5A, 0x5A}));
    EXPECT_EQ(record.equipment[0].kind, 5);
    EXPECT_EQ(record.equipment[1].kind, 0);
    EXPECT_EQ(record.equipment[2].kind, 0);  // not the start of a record
    EXPECT_EQ(record.equipment[3].kind, 162);

    std::vector<std::pair<std::uint16_t, bool>> inventory;
    for (const HistoryItem& item : record.inventory) inventory.emplace_back(item.kind, item.inPot);
    // The rows keep their order, and the contents come right behind their pot with inPot set. Of
    // rows 1 to 3 only the last one adds an item.
    EXPECT_EQ(inventory, (std::vector<std::pair<std::uint16_t, bool>>{{390, false}, {160, true}, {161, true}, {162, false}}));
    EXPECT_TRUE(record.initialTraps.empty());
    EXPECT_EQ(record.floorMap[1][2], 0);
    // Init only reads from the game; stamping is left to Scan.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(HistoryRecordInit, AnInventoryItemThatCannotBeReadIsLeftOut) {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    game.Item(kFirst).Kind(390).Number(3).Contents({game.Record(kFirst + 1)});
    game.Item(kFirst + 1).Kind(160);
    game.Item(kFirst + 2).Kind(5);
    snapshot.inventoryMirror[0].item = game.Record(kFirst);
    snapshot.inventoryMirror[0].contents = {game.Record(kFirst + 1)};
    snapshot.equippedItems[0] = game.Record(kFirst + 2);
    // The pot and the weapon become unreadable, but the content between them does not. A row whose
    // pot has an address but cannot be read still adds its contents, unlike a row that names no
    // item at all.
    BreakRecords({kFirst, kFirst + 2});
    record.Init();
    ASSERT_EQ(record.inventory.size(), 1u);
    EXPECT_EQ(record.inventory[0].kind, 160);
    EXPECT_TRUE(record.inventory[0].inPot);
    // An equipped item that cannot be read leaves its slot as if nothing were worn.
    EXPECT_EQ(record.equipment[0].kind, 0);
}

class HistoryRecordMap : public HistoryScan {};

TEST_F(HistoryRecordMap, RecordsByDisplayedFloorReplacedOnReentryAndTheTerrainCopiedIntoTheCurrentOne) {
    ui::HistoryFloorMap floors;
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    Mem().SetU16(game::FloorMap::Cell(5, 7).address, 0x1234);
    floors.CaptureFloorMap();  // no record yet: nothing
    EXPECT_TRUE(floors.empty());

    snapshot.displayedFloor = 3;
    snapshot.totalTurns = 10;
    // The new record goes under the snapshot's displayed floor and is filled from the snapshot.
    // seen is set by hand so that the replacement further down can be told apart.
    floors.AddFloorRecord().seen = true;
    floors.CaptureFloorMap();
    snapshot.displayedFloor = 1;
    floors.AddFloorRecord();
    ASSERT_NE(floors.Find(3), nullptr);
    EXPECT_EQ(floors.Find(3)->floorMap[7][5], 0x1234);
    EXPECT_EQ(floors.Find(3)->totalTurns, 10u);
    // No capture followed the second record, and the earlier one went only into the floor
    // displayed at that time.
    EXPECT_EQ(floors.Find(1)->floorMap[7][5], 0);

    snapshot.displayedFloor = 3;
    snapshot.totalTurns = 20;
    // Adding a floor that is already there replaces its record: the seen flag, the turns and the
    // copied terrain of the first visit are all gone.
    floors.AddFloorRecord();
    EXPECT_FALSE(floors.Find(3)->seen);
    EXPECT_EQ(floors.Find(3)->totalTurns, 20u);
    EXPECT_EQ(floors.Find(3)->floorMap[7][5], 0);

    std::vector<int> order;
    for (const auto& [floor, entry] : floors) order.push_back(floor);
    // Iteration goes by floor number, not by the order of adding, since floor 3 came first.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    floors.Clear();
    EXPECT_TRUE(floors.empty());
}

}  // namespace
