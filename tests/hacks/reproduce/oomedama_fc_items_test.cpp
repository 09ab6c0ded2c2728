// OomedamaFC's custom items, item rules and floor-start item patches, the hack
// selected as the menu selects it and run through the real driver and
// per-object pass against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/memory/game_memory.h"
#include "game/records/item_tables.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/item_kind.h"
#include "hack/original_item_base.h"
#include "hacks/monster/written_pop_rows.h"
#include "oomedama_fc_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Shared base of the item tests. Items are placed in kRecord and, when a second one is needed, in
// kPot; a tick or new turn lets the hack process them, and the short readers fetch the fields
// afterwards. BlockBytes reads the dungeon block, where the floor start makes its patches.
class OomedamaFCItems : public sim::OomedamaFCTest {
protected:
    static constexpr std::uint32_t kPot = kRecord + 1;

    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // Stores the address of the item's record in the hero's equipment slot. It does not touch the
    // item itself, so tests put the item in the inventory separately.
    void Equip(game::EquipSlot slot, std::uint32_t index) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(slot)],
                  game.Record(index).Value());
    }
    std::uint8_t Flags(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kFlags, index); }
    std::uint16_t Kind(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kKind, index); }
    std::int32_t Number(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kNumber, index); }
};

TEST_F(OomedamaFCItems, InitRegistersTheSevenCustomItemsInOrder) {
    const OomedamaFC& hack = Play();
    std::vector<std::uint16_t> kinds;
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
    // Compares the whole list, so both the order of registration and the absence of further kinds
    // are checked.
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{5, 30, 13, 42, 6, 53, 375}));
}

TEST_F(OomedamaFCItems, RecoveryStaffHoldsOneChargeAndIsIdentified) {
    Play();
    // Three charges are more than the staff may hold: the tick cuts them to 1 and sets the
    // identified flag with the cut.
    PlaceKnownItem(375, 3);
    DriverTick();
    EXPECT_EQ(Number(), 1);
    EXPECT_NE(Flags() & ItemRecord::kFlagIdentified, 0);

    // One charge: left as it is, unidentified.
    PlaceKnownItem(375, 1);
    DriverTick();
    EXPECT_EQ(Number(), 1);
    EXPECT_EQ(Flags() & ItemRecord::kFlagIdentified, 0);
}

TEST_F(OomedamaFCItems, HeroMarkSetOnceUpToFloor20) {
    Play(5);
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    Mem().Set(hero + CharaRecord::kFlagByte102, std::uint8_t{0x01});
    DriverTick();
    // Bit 0x20 is added and the 0x01 set beforehand survives, so the mark is merged into the byte
    // and does not replace it.
    EXPECT_EQ(Mem().Get(hero + CharaRecord::kFlagByte102), 0x21);
    // Set once: the next tick writes nothing there.
    for (const auto& [address, bytes] : DriverTick()) {
        EXPECT_FALSE(address <= (hero + CharaRecord::kFlagByte102.Offset()).Value() &&
                     (hero + CharaRecord::kFlagByte102.Offset()).Value() < address + bytes.size());
    }

    // The first floor past the limit, where the byte must stay as it was set.
    Play(21);
    Mem().Set(hero + CharaRecord::kFlagByte102, std::uint8_t{0x01});
    DriverTick();
    EXPECT_EQ(Mem().Get(hero + CharaRecord::kFlagByte102), 0x01);
}

TEST_F(OomedamaFCItems, NewThrownStacksOfTwoToFifteenQuadrupled) {
    Play();
    struct Case {
        std::uint16_t kind;
        std::int32_t number, wanted;
    };
    // Both ends of the range are included: 2 becomes 8 and 15 becomes 60, while 16 is left alone.
    // Kind 399 falls under a different rule that cuts 5 down to 1.
    const Case cases[] = {{130, 10, 40}, {130, 16, 16}, {129, 2, 8}, {145, 15, 60}, {399, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.number));
        PlaceItem(c.kind, c.number).PlaceState(ItemRecord::kPlaceState16);
        DriverTick();
        EXPECT_EQ(Number(), c.wanted);
    }
}

TEST_F(OomedamaFCItems, WeaponFiveEvolvesWithTwoSeals35WhenNotWorn) {
    Play();
    // A single seal 35 is not enough. The next item has two with a 7 between them, so they need
    // not be adjacent.
    PlaceKnownItem(5, 3).Set(ItemRecord::kSealCapacity, 8).Seals({35});
    NewTurn(11);
    EXPECT_EQ(Kind(), 5);

    PlaceKnownItem(5, 3).Set(ItemRecord::kSealCapacity, 8).Seals({35, 7, 35});
    NewTurn(12);
    EXPECT_EQ(Kind(), 6);
    // Evolving changes more than the kind: the number 3 is reset to 0 and the item becomes
    // identified.
    EXPECT_EQ(Number(), 0);
    EXPECT_NE(Flags() & ItemRecord::kFlagIdentified, 0);

    PlaceKnownItem(5, 3).Set(ItemRecord::kSealCapacity, 8).Seals({35, 35}).InInventory(0);
    // The same two seals, but now in the weapon slot. Two turns pass and both the kind and the
    // number 3 must remain.
    Equip(game::EquipSlot::kWeapon, kRecord);
    NewTurn(13);
    NewTurn(14);
    EXPECT_EQ(Kind(), 5);
    EXPECT_EQ(Number(), 3);
}

TEST_F(OomedamaFCItems, PotContentsTransformByThePotKind) {
    Play();
    struct Case {
        std::uint16_t kind, pot, wanted;
    };
    // Pot 393 turns 132 into 129 and 614 into 177. Pot 390 changes neither 132 nor 129, so the
    // result depends on the pot as well as on the content.
    const Case cases[] = {{132, 393, 129}, {132, 390, 132}, {129, 390, 132}, {614, 393, 177}};
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " in " + std::to_string(c.pot));
        PlaceKnownItem(c.kind, 5).PlaceState(ItemRecord::kPlaceState0);
        // Links the two records: the pot counts one item, and its first content slot holds the
        // address of the item placed just above.
        PlaceKnownItem(c.pot, 3, kPot).Set(ItemRecord::kPotCount, 1).Set(ItemRecord::kPotContents[0], Item().Value());
        NewTurn(turn++);
        EXPECT_EQ(Kind(), c.wanted);
        // The identified flag comes with the transformation; an item that keeps its kind must stay
        // unidentified.
        EXPECT_EQ(Flags() & ItemRecord::kFlagIdentified, c.wanted == c.kind ? 0 : ItemRecord::kFlagIdentified);
    }
}

TEST_F(OomedamaFCItems, PairedEquipmentClearsItsOwnSealOnlyWhenWornTogether) {
    Play();
    PlaceKnownItem(19, 0).InInventory(0);
    PlaceKnownItem(57, 0, kPot).InInventory(1);
    // Only the weapon is worn at first while the shield merely lies in the inventory, so both own
    // seals, 16 and 57, must remain.
    Equip(game::EquipSlot::kWeapon, kRecord);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kOwnSealId), 16);
    EXPECT_EQ(ItemValue(ItemRecord::kOwnSealId, kPot), 57);

    // The weapon is still equipped from before, so this completes the pair and both own seals drop
    // to 0.
    Equip(game::EquipSlot::kShield, kPot);
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kOwnSealId), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kOwnSealId, kPot), 0);
}

TEST_F(OomedamaFCItems, CircuitPricesAndTableValues) {
    Play();
    // Both prices are overwritten whatever they were: buying goes from 5000 to 30000 and selling
    // from 2500 to 250.
    PlaceKnownItem(608).Set(ItemRecord::kBuyPrice, 5000).Set(ItemRecord::kSellPrice, 2500);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 30000u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 250u);

    // 626 keeps the prices of its kind.
    PlaceKnownItem(626).Set(ItemRecord::kBuyPrice, 4321).Set(ItemRecord::kSellPrice, 1234);
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 4321u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 1234u);

    StartFloor(6);
    // Reads the 16-bit value at offset 10 of a kind's row, low byte first. For 30000 (0x7530) the
    // bytes are 0x30 and 0x75, joined as 0x30 | 0x75 << 8.
    const auto value = [&](std::uint16_t kind) {
        const Bytes b = BlockBytes(game::CircuitRows::kStart.Value() +
                                       game::CircuitRows::kRowSize * (kind - game::CircuitRows::kFirstKind) + 10,
                                   2);
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    };
    EXPECT_EQ(value(607), 500);
    EXPECT_EQ(value(608), 30000);
    // The table value equals the buy price given to item 608 above. For 626 the table holds 500
    // although the item keeps its own prices.
    EXPECT_EQ(value(626), 500);
    EXPECT_EQ(value(629), 10);
    EXPECT_EQ(value(630), 1000);
}

TEST_F(OomedamaFCItems, HoiminTextsPricesAndMarks) {
    Play();
    // Sets blessed and cursed together; after the turn cursed must be the only flag left.
    PlaceKnownItem(541).Set(ItemRecord::kBuyPrice, 100).Set(ItemRecord::kFlags,
                                                            std::uint8_t{ItemRecord::kFlagBlessed |
                                                                         ItemRecord::kFlagCursed});
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 0u);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags2) & ItemRecord::kFlags2Marked, ItemRecord::kFlags2Marked);
    EXPECT_EQ(Flags(), ItemRecord::kFlagCursed);
    const std::string name = "ホイミン";
    // Reads one byte more than the name, so the terminating zero has to be written too.
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kOwnNameText.Offset(), name.size() + 1),
              Bytes(name.c_str(), name.c_str() + name.size() + 1));
}

// Its gauge drops to 1 while the hero starves, and at the start of every tenth floor.
TEST_F(OomedamaFCItems, HoiminGaugeByHungerAndTenthFloors) {
    struct Case {
        std::uint16_t floor;
        bool floorStart;
        std::uint16_t fullness, gauge, wanted;
    };
    // A gauge of 3 drops to 1 at fullness 0 or at the start of floor 20, but a gauge of 0 is not
    // raised to 1. On floor 20 without a floor start it stays at 3.
    const Case cases[] = {{5, false, 0, 3, 1},  {5, false, 50, 3, 3},  {5, false, 0, 0, 0},
                          {20, true, 50, 3, 1}, {20, false, 50, 3, 3}, {21, true, 50, 0, 0}};
    Play();
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " " + std::to_string(c.fullness) + " " + std::to_string(c.gauge));
        Mem().Set(hero + CharaRecord::kFullness, c.fullness);
        // Starts the floor by hand with the counter at 0. Cases without this step stay on the
        // current floor, so the fifth case relies on the fourth having entered floor 20.
        if (c.floorStart) {
            Dungeon().Enter(c.floor);
            SetTurns(0);
            Tick();
        }
        // Placed after the floor's own tick, so the gauge checked below is the result of the
        // DriverTick that follows.
        PlaceKnownItem(541).Set(ItemRecord::kGauge, c.gauge);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kGauge), c.wanted);
        // Moves the counter off 0, or the next case would still look like a floor start.
        if (c.floorStart) SetTurns(10);
    }
}

TEST_F(OomedamaFCItems, FloorStartItemBytesByFloorNumber) {
    const Bytes chances{10, 10, 10, 10, 5, 5, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes commands{0x53, 0xC5, 0xE2, 0x54, 0x00, 0x54, 0x00};
    // Addresses for the bytes in commands, matched by position. They are not contiguous, so the
    // check below reads them one at a time.
    const std::uint32_t commandSites[] = {0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9};
    struct Case {
        std::uint16_t floor;
        Bytes script;
    };
    const Case cases[] = {{19, {0x55, 0x56, 0x32}}, {22, {0x41, 0x42, 0x0A}}, {11, {0x41, 0x42, 0x0A}},
                          {47, {0x55, 0x56, 0x32}}, {99, {0x41, 0x42, 0x0A}}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Overwrites the three bytes before each floor. Floors 22 and 11 expect the same values,
        // so without this the second could pass on what the first left behind.
        for (const std::uint32_t offset : {0x882CA, 0x882E0, 0x882E4}) Mem().SetU8(Block() + offset, 0xEE);
        StartFloor(c.floor);
        EXPECT_EQ((Bytes{BlockBytes(0x882CA, 1)[0], BlockBytes(0x882E0, 1)[0], BlockBytes(0x882E4, 1)[0]}),
                  c.script);
        Bytes written;
        for (const std::uint32_t offset : commandSites) written.push_back(BlockBytes(offset, 1)[0]);
        EXPECT_EQ(written, commands);
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        EXPECT_EQ(Mem().Bytes(state + game::DungeonStateRecord::kBlessCurseChances.Offset(), 30), chances);
    }
}

// ---- The CHR module bytes of the floor start.

TEST_F(OomedamaFCItems, FloorStartChrBytesByFloorNumber) {
    const std::string grass = "草";
    const std::string paralysis = "のかなしばり攻撃";
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte1F413, byte4C0A0;
    };
    Play();
    // The two bytes follow separate rules: the one at 0x1F413 changes from 7 to 20 between floors
    // 20 and 21, while the one at 0x4C0A0 is 30 on floors 12 and 72 and 50 on the others listed.
    for (const Case& c : {Case{12, 7, 30}, Case{20, 7, 50}, Case{21, 20, 50}, Case{72, 20, 30}, Case{73, 20, 50}}) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        EXPECT_EQ(BlockBytes(0x43442, 1)[0], 0xC5);
        EXPECT_EQ(BlockBytes(0x43446, 1)[0], 0x1E);
        EXPECT_EQ(BlockBytes(0x1EE5B, 1)[0], 175);
        // Compared without a terminator, unlike the longer text further down, whose closing zero
        // is part of the check.
        EXPECT_EQ(BlockBytes(0x1EF9C, grass.size()), Bytes(grass.begin(), grass.end()));
        EXPECT_EQ(BlockBytes(0x1EFEB, grass.size()), Bytes(grass.begin(), grass.end()));
        EXPECT_EQ(BlockBytes(0x4C8CB, 1)[0], 100);
        EXPECT_EQ(BlockBytes(0x3AB56, paralysis.size() + 1),
                  Bytes(paralysis.c_str(), paralysis.c_str() + paralysis.size() + 1));
        EXPECT_EQ(BlockBytes(0x1F413, 1)[0], c.byte1F413);
        EXPECT_EQ(BlockBytes(0x4C0A0, 1)[0], c.byte4C0A0);
        EXPECT_EQ(BlockBytes(0x3AB95, 1)[0], 155);
        EXPECT_EQ(BlockBytes(0x3AB99, 1)[0], 40);
    }
}

// ---- Starting items.

TEST_F(OomedamaFCItems, StartingItemsIdentifiedWithTheShieldsSeal) {
    OomedamaFC& hack = Play();
    // Gives the inventory room for the starting items; with 0 in this byte Okezu2's AddHaveItem
    // leaves the slot empty.
    Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})), 20);
    int answer = 0;
    Run([&] {
        auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
        itemTemplate.fill(0);
        itemTemplate[0] = game::ObjType::kItem;
        answer = hack.AddHaveItem();
    });
    EXPECT_EQ(answer, 1);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    const std::uint16_t kinds[] = {5, 541, 45};
    for (std::uint32_t entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entry);
        // The inventory holds 4-byte record addresses from offset 192, so the three items sit at
        // 192, 196 and 200.
        const game::GameAddress item{Mem().U32((inventory + 192 + 4 * entry).Value())};
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), kinds[entry]);
        EXPECT_NE(Mem().Get(item + ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), 0);
    }
    // Offset 200 is the third entry, kind 45.
    const game::GameAddress shield{Mem().U32((inventory + 200).Value())};
    EXPECT_EQ(Mem().Get(shield + ItemRecord::kSealCapacity), 5);
    EXPECT_EQ(Mem().Get(shield + ItemRecord::kSealCount), 1);
    // The byte after seal 73 must be 0, in line with the seal count of 1.
    EXPECT_EQ(Mem().Bytes(shield + ItemRecord::kSealIds.Offset(), 2), (Bytes{73, 0}));
}

// ---- Steady ticks.

TEST_F(OomedamaFCItems, ProcessedItemsWriteNothingOnTheSameTurn) {
    Play();
    PlaceKnownItem(608);
    PlaceKnownItem(375, 3, kPot);
    // Handles both items once: the prices of 608 are set and the charges of 375 are cut. The tick
    // after it runs on the same turn and must find nothing left to write.
    NewTurn(11);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    EXPECT_FALSE(RecordWritten(kPot));
}

}  // namespace

namespace {

// The item tables the floor start writes: the block's own lists, then the edits.
constexpr int kOfcListRows = 40;
// The normal shop's list is longer than the others, so it is padded to a row count of its own.
constexpr int kOfcNormalShopRows = 70;
// Kind used to pad the lists. It must differ from the kinds whose weights are checked.
constexpr std::uint16_t kOfcFillerKind = 1000;
// Left out of both the expected maps and the weights read back, so the two sides stay comparable.
constexpr int kOfcPopTypeWithoutList = 13;
constexpr std::size_t kOfcMonsterRows = 250;
constexpr std::size_t kOfcTrapRows = 70;

// Builds a block with tables of known size. One monster row and one trap row cover floors 1 to 99;
// the padding runs from floor 150 to floor 1 and so covers no floor. Each pop type starts with the
// same seven kinds at weight 10.
sim::DungeonBlockSpec OomedamaFCPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 73, 1}};
    spec.monsters.resize(kOfcMonsterRows, {150, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 1}};
    spec.traps.resize(kOfcTrapRows, {150, 1, 1, 1});
    std::map<int, std::vector<sim::PopEntrySpec>> own;
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        own[popType] = {{10, 6}, {10, 13}, {10, 61}, {10, 99}, {10, 157}, {10, 362}, {10, 2}};
    }
    sim::AddPaddedItemLists(spec, own, kOfcListRows, kOfcNormalShopRows, kOfcFillerKind);
    return spec;
}

// Takes the same row counts the block is padded to, so block and reader must change together.
class OomedamaFCItemTables
    : public sim::WrittenPopRows<sim::OomedamaFCTest, kOfcMonsterRows, kOfcTrapRows> {};

TEST_F(OomedamaFCItemTables, FloorStartWritesTheEditedItems) {
    SelectIn<hacks::VeyraHackOomedamaFC>(OomedamaFCPopBlock(), 5);
    StartFloor(6);
    // The codes 102, 103 and 101 expand to the lists of floor, shop and all pop types.
    const std::vector<int> floors = game::ExpandItemPopTypes(102);
    const std::vector<int> shops = game::ExpandItemPopTypes(103);
    const std::vector<int> all = game::ExpandItemPopTypes(101);
    std::map<int, std::uint32_t> weight61, weight4, weight109, weight2;
    for (const int popType : all) {
        if (popType == kOfcPopTypeWithoutList) continue;
        const bool floor = std::ranges::find(floors, popType) != floors.end();
        const bool shop = std::ranges::find(shops, popType) != shops.end();
        // Kind 61 starts at weight 10 in the block: floor tables raise it by 28 to 38, shops by 12
        // to 22, and the remaining pop types keep 10.
        weight61[popType] = floor ? 38 : shop ? 22 : 10;
        // Kinds 4 and 109 are not among the block's seven, so their weights come from rows the
        // hack adds. Kind 2 is in the block and keeps its 10, which shows that unrelated rows are
        // left alone.
        weight4[popType] = 20;
        weight109[popType] = 10;
        weight2[popType] = 10;
    }
    EXPECT_EQ(ItemWeights(61, kOfcPopTypeWithoutList), weight61);
    EXPECT_EQ(ItemWeights(4, kOfcPopTypeWithoutList), weight4);
    EXPECT_EQ(ItemWeights(109, kOfcPopTypeWithoutList), weight109);
    EXPECT_EQ(ItemWeights(2, kOfcPopTypeWithoutList), weight2);
    // Five of the seven kinds in the block. An empty map means that no pop type read back has a
    // row for them.
    for (const std::uint16_t gone : {6, 13, 99, 157, 362}) {
        EXPECT_EQ(ItemWeights(gone, kOfcPopTypeWithoutList), (std::map<int, std::uint32_t>{})) << gone;
    }
}

}  // namespace
