/*
 * Checks what a tick copies from the game's memory into the shared GameSnapshot. The tests set
 * values in the simulated game, run Tick and compare the snapshot's fields with memory or with
 * worked results. Besides the plain fields they cover values that depend on an earlier tick, on
 * the dungeon definitions in the data resource, or on the first usable inventory item. The
 * snapshot outlives a tick and is cleared by ResetGameProcessState, so several tests rely on the
 * order of reset, change and tick. Reading must leave the game untouched, which the write log
 * shows.
 */
#include "game/snapshot/snapshot_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/attach/game_process.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/game_data_resource.h"
#include "game/memory/game_memory.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as the simulated game's memory holds numbers, so that a field can be compared
// with raw bytes.
template <typename T>
Bytes Le(T value) {
    Bytes bytes;
    for (std::size_t k = 0; k < sizeof(T); ++k) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    return bytes;
}

// Lets Raw handle arrays of addresses like arrays of numbers.
Bytes Le(GameAddress address) { return Le(address.Value()); }

// Joins the elements in array order, each low byte first, which gives the field's image in game
// memory.
template <typename T, std::size_t N>
Bytes Raw(const std::array<T, N>& values) {
    Bytes bytes;
    for (const T& value : values) {
        const Bytes le = Le(value);
        bytes.insert(bytes.end(), le.begin(), le.end());
    }
    return bytes;
}

// The synthetic resource with the block of a type rebuilt with `count`
// floor records numbered 0 up (no records: no definition).
void SetFloorRecords(std::vector<std::uint8_t>& b, std::uint8_t type, std::uint8_t count) {
    // The type must have an entry in the block table, since the result is dereferenced unchecked.
    const DungeonBlockEntry& entry = *FindDungeonBlockEntry(type);
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(type);
    // Replaces the synthetic floors but keeps the rest of the spec. A count of 31 gives the
    // numbers 0 to 30.
    spec.floors.clear();
    for (std::uint16_t k = 0; k < count; ++k) spec.floors.push_back({.floorNumber = k});
    const std::vector<std::uint8_t> block = sim::BuildDungeonBlock(spec);
    // Writes over the block in place and without a bound check: a rebuilt block longer than its
    // room would run into the data behind it.
    std::copy(block.begin(), block.end(), b.begin() + entry.offset);
}

// Type 2 has 31 floor records numbered 0..30 (last floor 30).
const std::vector<std::uint8_t>& ResourceBytes() {
    // Built on first use and then shared by the tests. Being static, it outlives the resources
    // viewed from it.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b = sim::SyntheticResource();
        SetFloorRecords(b, 2, 31);
        return b;
    }();
    return bytes;
}

// Types 2, 5 and 23 without any floor record.
const std::vector<std::uint8_t>& NoFloorRecordsBytes() {
    // Separate from ResourceBytes, so a test switches to it with UseResource and leaves the common
    // bytes as they are.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b = sim::SyntheticResource();
        for (std::uint8_t type : {2, 5, 23}) SetFloorRecords(b, type, 0);
        return b;
    }();
    return bytes;
}

// Starts each test with the game running and the resource of 31 floors for type 2 in place. A test
// that needs other definitions calls UseResource before its tick.
class SnapshotTest : public sim::AttachedGameTest {
protected:
    SnapshotTest() : AttachedGameTest(sim::Start::kGame) { UseResource(ResourceBytes()); }

    void UseResource(const std::vector<std::uint8_t>& bytes) {
        // The optional keeps the resource at a fixed place inside the fixture, and the pointer set
        // below refers to that place. emplace destroys the former resource, so both steps belong
        // together, with no tick between them.
        resource_.emplace(std::move(*GameDataResource::View(bytes).resource));
        SetGameDataResource(&*resource_);
    }
    GameAddress DungeonState() { return game.Record(10); }

private:
    std::optional<GameDataResource> resource_;
};

// Ties a snapshot field to its place in the game. `value` gives the field as bytes in memory
// order, so one comparison serves numbers, arrays and addresses alike.
struct FieldCase {
    std::string name;
    sim::Address address;
    std::size_t size;
    std::function<Bytes(const GameSnapshot&)> value;
};

// The table mixes fixed addresses with offsets from the object table and its records. The latter
// are known only once the game is set up, so the cases are built inside the test. A new snapshot
// field needs a line here to be covered.
TEST_F(SnapshotTest, EveryFieldComesFromItsGameAddress) {
    const GameAddress t = game.ObjTable();
    const GameAddress hero = game.Record(0);
    const GameAddress ds = DungeonState();
    const std::vector<FieldCase> cases = {
        {"pot identification", 0xCADB20, 25, [](auto& s) { return Raw(s.potIdentification); }},
        {"staff identification", 0xCADB40, 35, [](auto& s) { return Raw(s.staffIdentification); }},
        {"scroll identification", 0xCADB80, 64, [](auto& s) { return Raw(s.scrollIdentification); }},
        {"grass identification", 0xCF27C0, 33, [](auto& s) { return Raw(s.grassIdentification); }},
        {"bracelet identification", 0xD1F940, 47, [](auto& s) { return Raw(s.braceletIdentification); }},
        {"pot name slots", 0xCAD760, 250, [](auto& s) { return Raw(s.potNameSlots); }},
        {"staff name slots", 0xCA4E40, 350, [](auto& s) { return Raw(s.staffNameSlots); }},
        {"scroll name slots", 0xCA4BC0, 640, [](auto& s) { return Raw(s.scrollNameSlots); }},
        {"grass name slots", 0xCF2660, 330, [](auto& s) { return Raw(s.grassNameSlots); }},
        {"bracelet name slots", 0xCAD920, 470, [](auto& s) { return Raw(s.braceletNameSlots); }},
        {"pot named table", 0xCA4B00, 25, [](auto& s) { return Raw(s.potNamedTable); }},
        {"staff named table", 0xCF2DE0, 35, [](auto& s) { return Raw(s.staffNamedTable); }},
        {"scroll named table", 0xCB0020, 64, [](auto& s) { return Raw(s.scrollNamedTable); }},
        {"grass named table", 0xCAD8E0, 33, [](auto& s) { return Raw(s.grassNamedTable); }},
        {"bracelet named table", 0xCAD860, 47, [](auto& s) { return Raw(s.braceletNamedTable); }},
        {"technique flags", 0xB714C0, 12, [](auto& s) { return Raw(s.higiFlags); }},
        {"second flag block", 0xB714CC, 12, [](auto& s) { return Raw(s.secondFlagBlock); }},
        {"third flag block", 0xB714D8, 12, [](auto& s) { return Raw(s.thirdFlagBlock); }},
        {"skill power", t + 0x40268, 2, [](auto& s) { return Le(s.skillPower); }},
        {"skill power byte", t + 0x4060A, 1, [](auto& s) { return Le(s.skillPowerByte); }},
        {"effect words", t + 0x4060E, 24, [](auto& s) { return Raw(s.effectWords); }},
        {"current floor", ds + 340, 2, [](auto& s) { return Le(s.currentFloor); }},
        {"floor index", ds + 336, 2, [](auto& s) { return Le(s.floorIndex); }},
        {"play time", t + 0x42998, 4, [](auto& s) { return Le(s.playTime); }},
        {"total turns", t + 0x4021C, 4, [](auto& s) { return Le(s.totalTurns); }},
        {"turns on this floor", t + 0x40472, 2, [](auto& s) { return Le(s.floorTurns); }},
        {"killed count", t + 0x40606, 2, [](auto& s) { return Le(s.killedCount); }},
        {"dungeon-state word 348", ds + 348, 2, [](auto& s) { return Le(s.dungeonStateWord348); }},
        {"dungeon-state word 502", ds + 502, 2, [](auto& s) { return Le(s.dungeonStateWord502); }},
        {"record 11 word 128", game.Record(11) + 128, 4, [](auto& s) { return Le(s.record11Word128); }},
        {"record 11 word 338", game.Record(11) + 338, 2, [](auto& s) { return Le(s.record11Word338); }},
        {"floor settings", ds + 446, 6, [](auto& s) { return Raw(s.floorSettings); }},
        {"equipped items", game.Record(9) + 272, 24, [](auto& s) { return Raw(s.equippedItems); }},
        {"record 2 word 432", game.Record(2) + 432, 2, [](auto& s) { return Le(s.record2Word432); }},
        {"hero HP", hero + 358, 2, [](auto& s) { return Le(s.hero.hp); }},
        {"hero maximum HP", hero + 362, 2, [](auto& s) { return Le(s.hero.maxHp); }},
        {"hero strength", hero + 364, 2, [](auto& s) { return Le(s.hero.strength); }},
        {"hero maximum strength", hero + 366, 2, [](auto& s) { return Le(s.hero.maxStrength); }},
        {"hero fullness", hero + 368, 2, [](auto& s) { return Le(s.hero.fullness); }},
        {"hero fullness thousandths", hero + 370, 2, [](auto& s) { return Le(s.hero.fullnessThousandths); }},
        {"hero maximum fullness", hero + 372, 2, [](auto& s) { return Le(s.hero.maxFullness); }},
        {"hero level", hero + 354, 1, [](auto& s) { return Le(s.hero.level); }},
        {"hero gitan", hero + 132, 4, [](auto& s) { return Le(s.hero.gitan); }},
        {"hero experience", hero + 128, 4, [](auto& s) { return Le(s.hero.experience); }},
        {"hero word 200", hero + 200, 4, [](auto& s) { return Le(s.hero.word200); }},
        {"hero word 208", hero + 208, 4, [](auto& s) { return Le(s.hero.word208); }},
        {"hero x", hero + 34, 1, [](auto& s) { return Le(s.hero.x); }},
        {"hero y", hero + 35, 1, [](auto& s) { return Le(s.hero.y); }},
        {"hero status counters", hero + 400, 50, [](auto& s) { return Raw(s.hero.statusCounters); }},
        {"hero bytes 96", hero + 96, 8, [](auto& s) { return Raw(s.hero.bytes96); }},
    };
    // Distinct non-zero bytes for every field.
    for (std::size_t c = 0; c < cases.size(); ++c) {
        Bytes bytes(cases[c].size);
        // The pattern shifts by 7 from field to field and by 3 from byte to byte, so a swapped
        // field or a wrong offset shows. The | 1 keeps every byte from being zero, which an unread
        // field would hold. The first field begins 11 15 17 1B.
        for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<std::uint8_t>(0x11 + 7 * c + 3 * k) | 1;
        Mem().SetBytes(cases[c].address, bytes);
    }
    ASSERT_EQ(Tick(), 5);
    for (const FieldCase& c : cases) {
        // The expected bytes are read back from memory, at the same address and size that were
        // filled.
        EXPECT_EQ(c.value(TheGameSnapshot()), Mem().Bytes(c.address, c.size)) << c.name;
    }
    // Taking a snapshot must only read.
    EXPECT_TRUE(game.WriteLog().empty());
}

// Each tick moves the current counters to the previous ones before it reads new values. After a
// reset there is no earlier tick: the previous floor turns are then 0xFFFF, which can't be
// mistaken for a count of 0, while the previous killed count is simply 0.
TEST_F(SnapshotTest, PreviousCountersFollowTheLastSnapshotAnd0xFFFFAfterReset) {
    const GameAddress turns = game.WorkArea() + 0x472;
    const GameAddress killed = game.WorkArea() + 0x606;
    // The reference stays good through resets and a change of process, because the snapshot is one
    // global object whose content changes.
    GameSnapshot& s = TheGameSnapshot();
    ResetGameProcessState();
    Tick();
    EXPECT_EQ(s.previousFloorTurns, 0xFFFF);
    EXPECT_EQ(s.floorTurns, 0);
    EXPECT_EQ(s.previousKilledCount, 0);

    Mem().SetU16(turns, 7);
    Mem().SetU16(killed, 3);
    // This tick only loads 7 and 3 as current values; they become the previous ones on the next
    // tick.
    Tick();
    Mem().SetU16(turns, 8);
    Tick();
    EXPECT_EQ(s.previousFloorTurns, 7);
    EXPECT_EQ(s.floorTurns, 8);
    EXPECT_EQ(s.previousKilledCount, 3);
    EXPECT_EQ(s.killedCount, 3);

    // The game goes away and comes back: the first snapshot sees 0xFFFF again.
    game.Proc().openFails = true;
    Tick();
    host.EndProcess(game.Pid());
    EXPECT_EQ(Tick(), 1);
    // A new process with another id. Its counter is 8, the same as the last value seen in the old
    // one, so only the previous value can show that the history was dropped.
    sim::Game again = sim::GameBuilder().Pid(5000).Build(host);
    again.Mem().SetU16(again.WorkArea() + 0x472, 8);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(s.previousFloorTurns, 0xFFFF);
    EXPECT_EQ(s.floorTurns, 8);
    EXPECT_EQ(s.previousKilledCount, 0);
}

// Types 23 and 5 show the floor index: 50 with index 51 gives 51. Type 2 shows the floor word, so
// 30 with index 29 gives 30, but index 30, equal to its last floor, gives 31. The cases rest on
// the 31 records of ResourceBytes.
TEST_F(SnapshotTest, DisplayedFloor) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t index;
        std::uint16_t displayed;
    };
    const Case cases[] = {
        {23, 9999, 10000, 10000},
        {23, 9999, 9999, 9999},
        {5, 50, 51, 51},
        {5, 50, 50, 50},
        {2, 30, 30, 31},  // the record after the last numbered floor (31 records, last floor 30)
        {2, 12, 12, 12},
        {2, 30, 29, 30},
    };
    for (const Case& c : cases) {
        // All cases run in one attached game, so each relies on the tick to work out the floor
        // again.
        game.EnterDungeon(c.type, c.floor, c.index);
        Tick();
        EXPECT_EQ(TheGameSnapshot().displayedFloor, c.displayed) << int(c.type) << " " << c.index;
        EXPECT_EQ(TheGameSnapshot().dungeonType, c.type);
    }
}

// The section table is taken from the header of the block that the game points to. A type without
// a definition gives dungeonType 0 and leaves the sections of the last known dungeon in place;
// only a reset clears them.
TEST_F(SnapshotTest, DungeonSectionsFromTheCurrentBlockAndKeptForATypeWithoutDefinition) {
    game.PlaceDungeonBlock(2);
    ASSERT_EQ(Tick(), 5);
    const GameSnapshot& s = TheGameSnapshot();
    DungeonSections expected{};
    const Bytes header = Mem().Bytes(sim::kDefaultDungeonBlock, kDungeonHeaderSize);
    // Parses the same header bytes directly, so the snapshot is compared with the table of this
    // very block and base address.
    ReadDungeonSectionTable(expected, header, sim::kDefaultDungeonBlock);
    EXPECT_EQ(s.dungeonSections, expected);
    // Section 1 follows the 7 floor records of type 2.
    EXPECT_EQ(s.dungeonSections[1], sim::kDefaultDungeonBlock + 348);
    // Section 0 is the start of the block itself.
    EXPECT_EQ(s.dungeonSections[0], sim::kDefaultDungeonBlock);
    EXPECT_EQ(s.dungeonType, 2);

    for (std::uint8_t type : {1, 6, 21, 40}) {
        Mem().SetU8(DungeonState() + 346, type);
        // Also moves the block pointer away from the valid block. Were it followed for one of
        // these types, the sections would no longer equal the expected ones.
        Mem().SetU32(DungeonState() + 128, 0x07000000);
        Tick();
        EXPECT_EQ(s.dungeonType, 0) << int(type);
        EXPECT_EQ(s.dungeonSections, expected) << int(type);
    }

    ResetGameProcessState();
    EXPECT_EQ(s.dungeonSections, DungeonSections{});
}

// Types 23 and 5 are accepted even with no floor records, and their block address is taken. Type 2
// needs records: without them it is seen as 0.
TEST_F(SnapshotTest, TheTwoCountedDungeonTypesKeepTheirTypeWithoutFloorRecords) {
    UseResource(NoFloorRecordsBytes());
    const GameAddress other{0x07000000};
    Mem().Map(other, 64);
    struct Case {
        std::uint8_t type;
        std::uint8_t seen;
        GameAddress block;
    };
    // Type 2 without floor records has no definition: its block address is not taken.
    for (const Case& c : {Case{23, 23, sim::kDefaultDungeonBlock}, Case{5, 5, sim::kDefaultDungeonBlock},
                          Case{2, 0, other}}) {
        // The reset has to come before the marker is set, since it clears the sections.
        ResetGameProcessState();
        // A marker that tells the outcomes apart: an accepted type replaces it with the block's
        // address, a rejected one leaves it standing.
        TheGameSnapshot().dungeonSections[0] = other;
        game.EnterDungeon(c.type, 1);
        ASSERT_EQ(Tick(), 5);
        EXPECT_EQ(TheGameSnapshot().dungeonType, c.seen) << int{c.type};
        EXPECT_EQ(TheGameSnapshot().dungeonSections[0], c.block) << int{c.type};
    }
}

// The game runs until its threads are suspended: the snapshot is what it
// holds then, read through the tick's view, which the window pass shares.
TEST_F(SnapshotTest, TakenInTheFrozenTickThroughTheTicksView) {
    game.EnterDungeon(2, 3);
    // Puts records 300 to 303 into inventory rows 0 to 3; the last one is checked in the mirror
    // below.
    for (std::uint32_t row = 0; row < 4; ++row) game.Item(300 + row).Kind(20).InInventory(row);
    const GameAddress floorTurns = game.ObjTable() + GameWorkArea::kFloorTurns.Offset();
    int readsAtFreeze = 0;
    // Runs at the moment the tick suspends the thread. Values changed here can appear in the
    // snapshot only if it was read afterwards, and taking the read count here leaves out the reads
    // made before the freeze.
    host.GetThread(game.ThreadIds()[0]).onSuspended = [&] {
        readsAtFreeze = game.Proc().readCalls;
        game.Hero().Hp(321);
        Mem().SetU16(floorTurns, 9);
        Mem().SetU8(kScrollIdentification.address, 0x33);
    };
    // Starts at -1, which no count can equal, so the test also fails if the tick never runs the
    // callback.
    int snapshotReads = -1;
    int passReads = -1;
    EXPECT_EQ(Tick([&] {
                  // The callback runs after the snapshot was taken but within the same tick, so
                  // the difference is the cost of the snapshot alone.
                  snapshotReads = game.Proc().readCalls - readsAtFreeze;
                  ObjRecordBuffer record;
                  // These reads cover an object record, a work-area word and a fixed table. All
                  // three lie in ranges the snapshot has already fetched, so none may cause
                  // another call into the process.
                  ReadObjRecord(game.Record(303), record);
                  ReadGameValue<std::uint16_t>(floorTurns);
                  std::array<std::uint8_t, 64> scrolls;
                  ReadGameBytes(kScrollIdentification, scrolls);
                  passReads = game.Proc().readCalls - readsAtFreeze - snapshotReads;
              }),
              5);
    const GameSnapshot& s = TheGameSnapshot();
    EXPECT_EQ(s.hero.hp, 321);
    EXPECT_EQ(s.floorTurns, 9);
    EXPECT_EQ(s.scrollIdentification[0], 0x33);
    EXPECT_EQ(s.inventoryMirror[3].item, game.Record(303));
    // One call for the table with its work area and the fixed ranges, one for
    // the fields apart from them, one for the dungeon block's header.
    EXPECT_EQ(snapshotReads, 3);
    EXPECT_EQ(passReads, 0);
}

// A failed read must leave the field as it was instead of clearing it. The first tick is needed to
// learn the table address while the root pointer can still be read.
TEST_F(SnapshotTest, AValueThatCannotBeReadKeepsItsLastContent) {
    ASSERT_EQ(Tick(), 5);
    GameSnapshot& s = TheGameSnapshot();
    // The fill values are put into the snapshot itself, not into the game, so a field that was
    // read again would lose them.
    s.potIdentification.fill(0x5A);
    s.braceletNameSlots.fill(0x5B);
    s.higiFlags.fill(0x5C);
    // The hero's record lies outside the unmapped region. Its new value must arrive, which shows
    // that one failed range doesn't stop the others.
    game.Hero().Hp(77);
    // The fixed tables (and the root pointer: the table address stays known) cannot be read.
    Mem().Unmap(sim::kStaticRegion);
    ASSERT_EQ(Tick(), 5);
    EXPECT_EQ(s.hero.hp, 77);
    for (const std::uint8_t byte : s.potIdentification) EXPECT_EQ(byte, 0x5A);
    for (const std::uint8_t byte : s.braceletNameSlots) EXPECT_EQ(byte, 0x5B);
    for (const std::uint8_t byte : s.higiFlags) EXPECT_EQ(byte, 0x5C);
}

// Sets up inventory items for the tests of itemRecordTemplate, the 512-byte copy of one item
// record. An item counts as clean when none of its text words points into its own record.
class SnapshotTemplateTest : public SnapshotTest {
protected:
    // An item record of kind 20 in object record `index`, listed in inventory entry `row`.
    GameAddress PutItem(std::uint32_t row, std::uint32_t index) {
        // Fills the record with the low byte of its index, so the copy tells which item it came
        // from: byte 2 is 0x31 for record 305. The fill must come first, or it would wipe the
        // fields set below.
        Mem().Fill(game.Record(index), 512, static_cast<std::uint8_t>(index));
        return game.Item(index).Kind(20).Number(7).SubState(8).Contents({}).InInventory(row).Address();
    }
    // One of the item's text words points at its own text room.
    void PointIntoItself(GameAddress item, std::uint32_t word, std::uint32_t room) {
        // Makes the item unfit as a template: a copy would carry a pointer into the record it was
        // taken from.
        Mem().SetU32(item + word, (item + room).Value());
    }
};

TEST_F(SnapshotTemplateTest, FirstCleanItemOfTheFirstTenRowsIsTakenOnce) {
    // Rows 0 to 2 each use a different text word (156, 160, 152), so all three have to be checked.
    // Row 3 stays empty and must be passed over, which makes row 4 the first match; the clean item
    // in row 5 comes too late.
    PointIntoItself(PutItem(0, 300), 156, 236);
    PointIntoItself(PutItem(1, 301), 160, 260);
    PointIntoItself(PutItem(2, 302), 152, 284);
    const GameAddress clean = PutItem(4, 303);
    PutItem(5, 304);

    ASSERT_EQ(Tick(), 5);
    const auto& t = TheGameSnapshot().itemRecordTemplate;
    Bytes expected = Mem().Bytes(clean, 512);
    // The template is not an exact copy. Byte 38 becomes 4, and bytes 96, 97, 140 to 143 and 446
    // are cleared; the rest matches the record.
    expected[38] = 4;
    for (int k = 0; k < 4; ++k) expected[140 + k] = 0;
    expected[96] = expected[97] = 0;
    expected[446] = 0;
    EXPECT_EQ(Bytes(t.begin(), t.end()), expected);
    EXPECT_TRUE(game.WriteLog().empty());

    // Kept while attached; taken again after a reset.
    PutItem(0, 305);
    Tick();
    EXPECT_EQ(Bytes(t.begin(), t.end()), expected);
    ResetGameProcessState();
    Tick();
    // After the reset the search runs again and finds record 305 in row 0.
    EXPECT_EQ(t[2], 305 & 0xFF);
}

// The search ends after rows 0 to 9. The clean item in row 12 isn't considered, and the template
// keeps its zeros.
TEST_F(SnapshotTemplateTest, NoCleanItemInTheFirstTenRowsLeavesItEmpty) {
    for (std::uint32_t row = 0; row < 10; ++row) {
        PointIntoItself(PutItem(row, 300 + row), 156, 236);
    }
    PutItem(12, 320);
    Tick();
    EXPECT_EQ(TheGameSnapshot().itemRecordTemplate, (std::array<std::uint8_t, 512>{}));
}

// An inventory entry may hold an address that is no object record. The mirror reports it as it is,
// but the template search passes over it and takes record 300 from the next row.
TEST_F(SnapshotTemplateTest, AnItemOutsideTheObjectTableIsNotFollowed) {
    const GameAddress stray = game.WorkArea() + 0x1000;
    // Written straight into the first inventory entry, since the item helper can only list real
    // object records.
    Mem().SetU32(game.Record(9) + 192, stray.Value());
    PutItem(1, 300);
    game.ClearWriteLog();
    const int readsBefore = game.Proc().readCalls;
    ASSERT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameSnapshot().inventoryMirror[0].item, stray);
    EXPECT_EQ(TheGameSnapshot().itemRecordTemplate[2], 300 & 0xFF);
    // Makes sure that the tick read the game again, so the results above are its own.
    EXPECT_GT(game.Proc().readCalls, readsBefore);
}

}  // namespace
