// Onigokko's rules on items, monsters, the dungeon state and the charm, its custom items and starting items,
// through the driver and the per-object pass against the simulated game.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <typeinfo>
#include <vector>

#include "game/patches/chr_switch_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/escape/onigokko_fixture.h"
#include "hacks/monster/inventory_room.h"
#include "items/original_item_grass.h"
#include "items/original_item_omamori.h"
#include "items/original_item_staff.h"
#include "support/custom_item_checks.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

class OnigokkoObjectsTest : public sim::OnigokkoTest {
protected:
    std::uint16_t FloorField() { return Mem().U16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset())); }
    // Lets a test set the stored floor number apart from the floor being played.
    void SetFloorField(std::uint16_t floor) {
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), floor);
    }
    std::uint8_t CharmFlags() { return Mem().U8(game.ObjTable() + 0x401A4); }
};

// --- The floor jump.

TEST_F(OnigokkoObjectsTest, FloorsOneTo49LeadToFloor50) {
    // The floor played, the stored floor number before the tick, and the number expected after it.
    struct Case {
        std::uint16_t current;
        std::uint16_t field;
        std::uint16_t want;
    };
    const Case cases[] = {
        {1, 1, 50}, {49, 49, 50}, {50, 50, 50}, {51, 51, 51}, {1, 2, 2},  // a floor of its own: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.current) + " field " + std::to_string(c.field));
        Play(c.current);
        SetFloorField(c.field);
        DriverTick();
        EXPECT_EQ(FloorField(), c.want);
        // The value alone cannot tell a skipped write from one that stores the same number again,
        // as with floor 50, so the logged writes to the dungeon state record are searched too.
        bool fieldWritten = false;
        for (const auto& [offset, size] : RecordWrites(game::ObjTable::kDungeonStateRecord)) {
            // A write counts when its range covers byte 336, whatever its start: two bytes at 335
            // reach it, two bytes at 334 end just before it.
            fieldWritten |= offset <= 336 && 336 < offset + size;
        }
        EXPECT_EQ(fieldWritten, c.field != c.want);
    }
}

// --- Items.

TEST_F(OnigokkoObjectsTest, NewItemsAreIdentifiedAndNewStaffsHoldTwoCharges) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::int32_t want;
    };
    // The number is set to 2 whether it was lower or higher: 0, 5 and 7 all end as 2. Kinds 350
    // and 387 lie directly beside changed kinds and keep their 3, and 148 keeps its 0, yet all six
    // become identified.
    const Case cases[] = {{351, 5, 2}, {356, 0, 2}, {386, 7, 2}, {350, 3, 3}, {387, 3, 3}, {148, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        PlaceItem(c.kind, c.number);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.want);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    }
    // A staff the pass has stamped keeps its charges and its flags.
    PlaceKnownItem(356, 5);
    // The item counts as known through its kind stamp, so the pass leaves it alone. Without that
    // distinction a used staff would be set back to two charges on every pass.
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    EXPECT_FALSE(RecordWritten());
}

TEST_F(OnigokkoObjectsTest, BlankScrollsKeepSixWrittenKindsAndOthersAreMadeAfresh) {
    // Each kept kind starts from a newly placed record, and no write at all is allowed, not even
    // one that stores equal bytes.
    for (const std::uint16_t kept : {192, 196, 199, 213, 195, 214}) {
        PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, kept);
        Pass();
        EXPECT_FALSE(RecordWritten()) << kept;
        EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), kept);
    }
    PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, 200).Set(ItemRecord::kNumber, 9);
    // The expected record is built from a copy taken before the pass. Changing it to 215, the kind
    // it already has, makes it afresh, which drops both the written kind 200 and the number 9.
    // Comparing whole records afterwards catches a field the pass left behind.
    game::ObjRecordBuffer fresh = ReadRecord();
    Run([&] { game::ChangeItemKind(game::ObjView(fresh), 215); });
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 215);
    EXPECT_NE(ItemValue(ItemRecord::kWrittenKind), 200);
    // The fresh record, stamped by the pass.
    game::ObjView(fresh).Set(ItemRecord::kKindStamp, 215);
    EXPECT_EQ(ReadRecord(), fresh);
    // Made afresh again it is the same: nothing written.
    Pass();
    EXPECT_FALSE(RecordWritten());
    // Nothing written on it: kept as it is, its protection and curse too.
    PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, 0).Set(ItemRecord::kNumber, 9)
        .Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified | ItemRecord::kFlagCorrosionProof |
                                     ItemRecord::kFlagCursed);
    const game::ObjRecordBuffer blank = ReadRecord();
    Pass();
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(ReadRecord(), blank);
}

// --- Monsters.

TEST_F(OnigokkoObjectsTest, MonstersGetFlag20AndAHeldCounterOnEachTurnChangeOnly) {
    // The starting values differ from both results: flag 0x20 is added to 0x05 and gives 0x25 with
    // the old bits kept, and the counter goes from 3 to 0xFFFF.
    PlaceMonster(75, 1).Set(CharaRecord::kFlagByte102, 0x05).Set(CharaRecord::kInvincibleCounter, 3);
    DriverTick();
    EXPECT_EQ(ItemValue(CharaRecord::kFlagByte102), 0x05) << "no turn change";
    EXPECT_EQ(ItemValue(CharaRecord::kInvincibleCounter), 3);
    NewTurn(11);
    EXPECT_EQ(ItemValue(CharaRecord::kFlagByte102), 0x25);
    EXPECT_EQ(ItemValue(CharaRecord::kInvincibleCounter), 0xFFFF);
    NewTurn(12);
    EXPECT_FALSE(RecordWritten()) << "nothing differs";
    // Either alone.
    Mem().Set(Item() + CharaRecord::kInvincibleCounter, 0);
    NewTurn(13);
    EXPECT_EQ(ItemValue(CharaRecord::kInvincibleCounter), 0xFFFF);
    // The flag byte already holds 0x25 from turn 11, so the two counter bytes must be the only
    // write. The two fields are therefore compared and written separately.
    EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{
                                  {CharaRecord::kInvincibleCounter.Offset(), 2}}));
}

// --- The see-through charm.

TEST_F(OnigokkoObjectsTest, CarryingCharm615SetsFlag10AndTheChrBytesEveryTick) {
    const std::vector<std::uint32_t> chrSites{0x2D290, 0x2D2AA, 0x2D2D1};
    // Takes one byte at each of the three sites, to be compared as a group with the same bytes of
    // the pristine data.
    auto chrBytes = [&] {
        Bytes bytes;
        for (const std::uint32_t at : chrSites) bytes.push_back(Data(at, 1)[0]);
        return bytes;
    };
    Bytes pristine;
    for (const std::uint32_t at : chrSites) pristine.push_back(Pristine(at, 1)[0]);

    DriverTick();
    EXPECT_EQ(CharmFlags() & 0x10, 0);
    EXPECT_EQ(chrBytes(), pristine);

    game.Item(400).Kind(615).InInventory(0);
    // Inventory entry 0 receives the address of record 400, which is how the charm comes to be
    // carried.
    sim::SetInventoryEntry(game, 0, game.Record(400).Value());
    DriverTick();
    EXPECT_EQ(CharmFlags() & 0x10, 0x10);
    ExpectWritten([] { game::PatchChr2D290(true); });
    EXPECT_NE(chrBytes(), pristine);
    // A tick with the charm still carried must find the flag and the bytes in place and write
    // nothing.
    DriverTick();
    EXPECT_TRUE(Writes().empty()) << "nothing differs";

    // Only the inventory entry is cleared; the test leaves record 400 as kind 615. The flag and
    // the bytes must still go back, so the entry decides and not the mere presence of the record.
    sim::SetInventoryEntry(game, 0, 0);
    DriverTick();
    EXPECT_EQ(CharmFlags() & 0x10, 0);
    EXPECT_EQ(chrBytes(), pristine);
}

// --- Custom and starting items.

TEST_F(OnigokkoObjectsTest, InitRegistersTheFourteenItemsInOrder) {
    // Each kind number is paired with the type expected to handle it, and the list follows the
    // order of registration.
    sim::ExpectItemRegistrations(Hack(), {
        {186, typeid(items::OriginalItemGrassMetsubushi)},
        {185, typeid(items::OriginalItemGrassKiesari)},
        {385, typeid(items::OriginalItemStaffSuimin)},
        {382, typeid(items::OriginalItemStaffTakatobi)},
        {378, typeid(items::OriginalItemStaffYarisugo)},
        {372, typeid(items::OriginalItemStaffHaritsuke)},
        {383, typeid(items::OriginalItemStaffYarisugo2)},
        {381, typeid(items::OriginalItemStaffTobitsuki)},
        {617, typeid(items::OriginalItemOmamoriYokukiki)},
        {612, typeid(items::OriginalItemOmamoriHaraherazu)},
        {608, typeid(items::OriginalItemOmamoriKabenuke)},
        {621, typeid(items::OriginalItemOmamoriMikiri)},
        {615, typeid(items::OriginalItemOmamoriToushi)},
        {624, typeid(items::OriginalItemOmamoriWanamie)},
    });
}

TEST_F(OnigokkoObjectsTest, StartingStaffsAndPotIdentifiedUpToAFullInventory) {
    struct Case {
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    // The items are added in order until the room runs out. With 18 of 20 places taken the two
    // staffs fit and kind 389 is left out; with 20 taken nothing is added.
    const Case cases[] = {{20, 0, {356, 357, 389}}, {20, 18, {356, 357}}, {20, 20, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        Play(1, 0);
        PrepareInventory(game, [this] { Tick(); }, c.capacity, c.held);
        // The result is 1 in all three cases, even when the inventory was full and no item could
        // be given.
        EXPECT_EQ(RunAddHaveItem(), 1);
        // Reading starts at row c.held, which skips the items placed there beforehand.
        const auto items = sim::InventoryRecordsFrom(game, c.held);
        ASSERT_EQ(items.size(), c.kinds.size());
        // Numbers by position in the list. The staffs keep 3 here, although a new staff of kind
        // 356 is set to 2 by the per-object pass.
        const std::int32_t numbers[] = {3, 3, 0};
        for (std::size_t k = 0; k < items.size(); ++k) {
            const game::ConstObjView item(items[k]);
            EXPECT_EQ(item[ItemRecord::kKind], c.kinds[k]);
            EXPECT_EQ(item[ItemRecord::kNumber], numbers[k]);
            // The whole flags field is compared, so a starting item with any flag besides
            // identified fails.
            EXPECT_EQ(item[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
        }
    }
}

}  // namespace
