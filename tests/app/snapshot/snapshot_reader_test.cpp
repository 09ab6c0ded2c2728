/*
 * Runs ticks against a simulated game and compares the global snapshot with bytes planted in the
 * game's memory. The tests set memory first, call Tick(), then read TheGameSnapshot(); a tick
 * result of 5 means the game is attached. The snapshot outlives a single tick, so several tests
 * check what is carried over, what is kept and what ResetGameProcessState() clears. Dungeon data
 * comes from a synthetic resource that the fixture installs before each test.
 */
#include "app/snapshot/snapshot_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/attach/attach_fixture.h"
#include "game/data/dungeon_block_table.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the bytes of an integer lowest first, as the game memory holds them: a 16-bit 0x1234
// becomes 34 12. The length follows the type, so a snapshot field of the wrong width fails the
// comparison too.
template <typename T>
Bytes Le(T value) {
    Bytes bytes;
    for (std::size_t k = 0; k < sizeof(T); ++k) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    return bytes;
}

// Joins the elements in array order, each lowest byte first, so that arrays of bytes and of wider
// words can be compared with one block of game memory.
template <typename T, std::size_t N>
Bytes Raw(const std::array<T, N>& values) {
    Bytes bytes;
    for (const T& value : values) {
        const Bytes le = Le(value);
        bytes.insert(bytes.end(), le.begin(), le.end());
    }
    return bytes;
}

// Type 2 has 31 floor records numbered 0..30 (last floor 30).
const std::vector<std::uint8_t>& ResourceBytes() {
    // Built on the first call and kept until the program ends, because the resource made from it
    // is a view of these bytes.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b = sim::SyntheticResource();
        const DungeonBlockEntry& two = *FindDungeonBlockEntry(2);
        b[two.offset + kDungeonFloorCountOffset] = 31;
        for (std::uint32_t k = 0; k < 31; ++k) {
            const std::size_t at = two.offset + kDungeonFloorTableOffset + kDungeonFloorRecordSize * k + kFloorRecordFloorNumberOffset;
            b[at] = static_cast<std::uint8_t>(k);
            // The floor number takes two bytes, lowest first; no number here exceeds 30, so the
            // high byte is 0.
            b[at + 1] = 0;
        }
        return b;
    }();
    return bytes;
}

class SnapshotTest : public AttachFixture {
protected:
    void SetUp() override {
        AttachFixture::SetUp();
        // Static because only its address is handed over and later tests use the same object; the
        // initializer runs once, while the pointer is set again before each test.
        static const GameDataResource resource = std::move(*GameDataResource::View(ResourceBytes()).resource);
        SetGameDataResource(&resource);
    }

    sim::Memory& Mem() { return sim.Mem(); }
    std::uint32_t DungeonState() { return sim.Record(10); }
    // Writes the three inputs of the floor display straight into the dungeon-state record; they
    // show in the snapshot only after the next Tick().
    void SetDungeon(std::uint8_t type, std::uint16_t floor, std::uint16_t index) {
        Mem().SetU8(DungeonState() + 346, type);
        Mem().SetU16(DungeonState() + 340, floor);
        Mem().SetU16(DungeonState() + 336, index);
    }

    sim::Game sim = sim::GameBuilder().Build(host);
};

// Ties a snapshot field to its place in game memory. The value function turns the field back into
// raw bytes, so fields of different types go through one comparison.
struct FieldCase {
    std::string name;
    std::uint32_t address;
    std::size_t size;
    std::function<Bytes(const GameSnapshot&)> value;
};

// Plants a pattern at each address, takes one snapshot and compares every field with the memory it
// should come from. A new snapshot field needs a row here with its address and its size in bytes.
TEST_F(SnapshotTest, EveryFieldComesFromItsGameAddress) {
    const std::uint32_t t = sim.ObjTable();
    const std::uint32_t hero = sim.Record(0);
    const std::uint32_t ds = DungeonState();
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
        {"record 11 word 128", sim.Record(11) + 128, 4, [](auto& s) { return Le(s.record11Word128); }},
        {"record 11 word 338", sim.Record(11) + 338, 2, [](auto& s) { return Le(s.record11Word338); }},
        {"floor settings", ds + 446, 6, [](auto& s) { return Raw(s.floorSettings); }},
        {"equipped items", sim.Record(9) + 272, 24, [](auto& s) { return Raw(s.equippedItems); }},
        {"record 2 word 432", sim.Record(2) + 432, 2, [](auto& s) { return Le(s.record2Word432); }},
        {"hero HP", hero + 358, 2, [](auto& s) { return Le(s.heroHp); }},
        {"hero maximum HP", hero + 362, 2, [](auto& s) { return Le(s.heroMaxHp); }},
        {"hero strength", hero + 364, 2, [](auto& s) { return Le(s.heroStrength); }},
        {"hero maximum strength", hero + 366, 2, [](auto& s) { return Le(s.heroMaxStrength); }},
        {"hero fullness", hero + 368, 2, [](auto& s) { return Le(s.heroFullness); }},
        {"hero fullness thousandths", hero + 370, 2, [](auto& s) { return Le(s.heroFullnessThousandths); }},
        {"hero maximum fullness", hero + 372, 2, [](auto& s) { return Le(s.heroMaxFullness); }},
        {"hero level", hero + 354, 1, [](auto& s) { return Le(s.heroLevel); }},
        {"hero gitan", hero + 132, 4, [](auto& s) { return Le(s.heroGitan); }},
        {"hero experience", hero + 128, 4, [](auto& s) { return Le(s.heroExperience); }},
        {"hero word 200", hero + 200, 4, [](auto& s) { return Le(s.heroWord200); }},
        {"hero word 208", hero + 208, 4, [](auto& s) { return Le(s.heroWord208); }},
        {"hero x", hero + 34, 1, [](auto& s) { return Le(s.heroX); }},
        {"hero y", hero + 35, 1, [](auto& s) { return Le(s.heroY); }},
        {"hero status counters", hero + 400, 50, [](auto& s) { return Raw(s.heroStatusCounters); }},
        {"hero bytes 96", hero + 96, 8, [](auto& s) { return Raw(s.heroBytes96); }},
    };
    // Distinct non-zero bytes for every field.
    for (std::size_t c = 0; c < cases.size(); ++c) {
        Bytes bytes(cases[c].size);
        // The start moves by 7 per case and by 3 per byte, so a field read from a neighbour's
        // address or shifted by some bytes shows up. Setting the lowest bit keeps each byte from
        // being 0: case 0 begins 17, 21, 23 and case 1 begins 25.
        for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<std::uint8_t>(0x11 + 7 * c + 3 * k) | 1;
        Mem().SetBytes(cases[c].address, bytes);
    }
    ASSERT_EQ(Tick(), 5);
    for (const FieldCase& c : cases) {
        EXPECT_EQ(c.value(TheGameSnapshot()), Mem().Bytes(c.address, c.size)) << c.name;
    }
    // Taking a snapshot must leave the game's memory unwritten.
    EXPECT_TRUE(sim.WriteLog().empty());
}

// Follows the two previous counters through a first snapshot, two ordinary ones and a change of
// game process. With no earlier snapshot, the floor turns start from 0xFFFF and the killed count
// from 0.
TEST_F(SnapshotTest, PreviousCountersFollowTheLastSnapshotAnd0xFFFFAfterReset) {
    const std::uint32_t turns = sim.WorkArea() + 0x472;
    const std::uint32_t killed = sim.WorkArea() + 0x606;
    GameSnapshot& s = TheGameSnapshot();
    ResetGameProcessState();
    Tick();
    EXPECT_EQ(s.previousFloorTurns, 0xFFFF);
    EXPECT_EQ(s.floorTurns, 0);
    EXPECT_EQ(s.previousKilledCount, 0);

    Mem().SetU16(turns, 7);
    Mem().SetU16(killed, 3);
    Tick();
    // Only the turns change before this tick, so it moves 7 to the previous value and reads 8,
    // while the killed count is 3 both before and after.
    Mem().SetU16(turns, 8);
    Tick();
    EXPECT_EQ(s.previousFloorTurns, 7);
    EXPECT_EQ(s.floorTurns, 8);
    EXPECT_EQ(s.previousKilledCount, 3);
    EXPECT_EQ(s.killedCount, 3);

    // The game goes away and comes back: the first snapshot sees 0xFFFF again.
    sim.Proc().openFails = true;
    Tick();
    host.EndProcess(sim.Pid());
    EXPECT_EQ(Tick(), 1);
    sim::Game again = sim::GameBuilder().Pid(5000).Build(host);
    // Uses the same 8 as the last snapshot of the old game, so a value wrongly carried over would
    // give 8 instead of 0xFFFF.
    again.Mem().SetU16(again.WorkArea() + 0x472, 8);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(s.previousFloorTurns, 0xFFFF);
    EXPECT_EQ(s.floorTurns, 8);
    EXPECT_EQ(s.previousKilledCount, 0);
}

TEST_F(SnapshotTest, DisplayedFloor) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t index;
        std::uint16_t displayed;
    };
    // Each expected value is the stored floor or one more. The stored floor stays at the last one
    // while the index tells the extra floor apart: type 2 with floor 30 shows 30 at index 29 but
    // 31 at index 30, since its records count from 0.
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
        SetDungeon(c.type, c.floor, c.index);
        Tick();
        // The type is converted to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(TheGameSnapshot().displayedFloor, c.displayed) << int(c.type) << " " << c.index;
        EXPECT_EQ(TheGameSnapshot().dungeonType, c.type);
    }
}

// Reads the section table of a type 2 block, then switches to types without a definition: the type
// becomes 0, but the sections last read must stay until a reset.
TEST_F(SnapshotTest, DungeonSectionsFromTheCurrentBlockAndKeptForATypeWithoutDefinition) {
    sim.PlaceDungeonBlock(2);
    ASSERT_EQ(Tick(), 5);
    const GameSnapshot& s = TheGameSnapshot();
    DungeonSections expected{};
    const Bytes header = Mem().Bytes(sim::kDefaultDungeonBlock, kDungeonHeaderSize);
    ReadDungeonSectionTable(expected, header, sim::kDefaultDungeonBlock);
    EXPECT_EQ(s.dungeonSections, expected);
    // Checks one entry without the shared table function: its offset counts from the entry's own
    // position, so a stored 0x40 would mean block + 2 + 0x40.
    EXPECT_EQ(s.dungeonSections[1], sim::kDefaultDungeonBlock + 2 + Mem().U16(sim::kDefaultDungeonBlock + 2));
    EXPECT_EQ(s.dungeonType, 2);

    for (std::uint8_t type : {1, 6, 21, 40}) {
        Mem().SetU8(DungeonState() + 346, type);
        // Changed together with the type, so the kept sections cannot come from an unchanged
        // dungeon state.
        Mem().SetU32(DungeonState() + 128, 0x07000000);
        Tick();
        EXPECT_EQ(s.dungeonType, 0) << int(type);
        EXPECT_EQ(s.dungeonSections, expected) << int(type);
    }

    // The reference s still names the global snapshot, so it shows the cleared sections without
    // another tick.
    ResetGameProcessState();
    EXPECT_EQ(s.dungeonSections, DungeonSections{});
}

class SnapshotTemplateTest : public SnapshotTest {
protected:
    // An item record of kind 20 in object record `index`, listed in inventory entry `row`.
    std::uint32_t PutItem(std::uint32_t row, std::uint32_t index) {
        const std::uint32_t item = sim.Record(index);
        // Fills the whole record with the low byte of its index, which tells later which item was
        // copied: 303 gives 47 and 305 gives 49. This must come before the single fields below, or
        // it would overwrite them.
        Mem().Fill(item, 512, static_cast<std::uint8_t>(index));
        Mem().SetU8(item, 6);
        Mem().SetU16(item + 336, 20);
        // This value and the one at offset 38 differ from what the template must hold there, 0 and
        // 4, so the test can see them replaced.
        Mem().SetU32(item + 140, 7);
        Mem().SetU8(item + 38, 8);
        Mem().SetU8(item + 470, 0);
        // Inventory entries are 4-byte addresses, so row 4 lies at offset 192 + 16 = 208 of record
        // 9.
        Mem().SetU32(sim.Record(9) + 192 + 4 * row, item);
        return item;
    }
};

// Rows 0 to 2 each hold an item with an address into its own record, at offset 156, 160 or 152,
// and must be passed over. Row 4 is the first without one and wins over row 5, which would qualify
// as well.
TEST_F(SnapshotTemplateTest, FirstCleanItemOfTheFirstTenRowsIsTakenOnce) {
    const std::uint32_t own156 = PutItem(0, 300);
    Mem().SetU32(own156 + 156, own156 + 236);
    const std::uint32_t own160 = PutItem(1, 301);
    Mem().SetU32(own160 + 160, own160 + 260);
    const std::uint32_t own152 = PutItem(2, 302);
    Mem().SetU32(own152 + 152, own152 + 284);
    const std::uint32_t clean = PutItem(4, 303);
    PutItem(5, 304);

    ASSERT_EQ(Tick(), 5);
    const auto& t = TheGameSnapshot().itemRecordTemplate;
    // The template is the record of row 4 with a few fields replaced; all its other bytes must
    // match the game's copy.
    Bytes expected = Mem().Bytes(clean, 512);
    expected[38] = 4;
    for (int k = 0; k < 4; ++k) expected[140 + k] = 0;
    expected[96] = expected[97] = 0;
    expected[446] = 0;
    EXPECT_EQ(Bytes(t.begin(), t.end()), expected);
    EXPECT_TRUE(sim.WriteLog().empty());

    // Kept while attached; taken again after a reset.
    PutItem(0, 305);
    Tick();
    EXPECT_EQ(Bytes(t.begin(), t.end()), expected);
    ResetGameProcessState();
    Tick();
    // Byte 1 still has the fill value, unlike byte 0, which PutItem sets to 6 for every item.
    EXPECT_EQ(t[1], 305 & 0xFF);
}

TEST_F(SnapshotTemplateTest, NoCleanItemInTheFirstTenRowsLeavesItEmpty) {
    for (std::uint32_t row = 0; row < 10; ++row) {
        const std::uint32_t item = PutItem(row, 300 + row);
        // Gives all ten rows an address into their own record, so none of them qualifies.
        Mem().SetU32(item + 156, item + 236);
    }
    // A suitable item beyond the tenth row, which the search must not reach; the template stays
    // all zero.
    PutItem(12, 320);
    Tick();
    EXPECT_EQ(TheGameSnapshot().itemRecordTemplate, (std::array<std::uint8_t, 512>{}));
}

}  // namespace
