#pragma once

// ChangeLoop or BunretsuNoTsubo+ selected as the menu selects it on a deep
// block of the given dungeon type, its floor start run by the driver at
// turn 1, so that the items a test places meet the item hook on the next
// driver tick.
//
//   class ChangeLoopItems : public ItemDisguiseTest<hacks::VeyraHackChangeLoop> {};
//   PlayIn(17, 30);
//   PlaceItem(2).PlaceState(80);
//   DriverTick({0});

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/synthetic_resource.h"

namespace sim {

template <typename Hack>
class ItemDisguiseTest : public HakujaHackTest<Hack> {
protected:
    using ItemRecord = game::ItemRecord;
    static constexpr std::uint32_t kShopkeeperRecord = 50;
    static constexpr std::uint16_t kShopkeeperSpecies = 73;

    // Selected on `floor` of type `type` (a block of 100 floors past floor
    // 99); the floor's start ticked at turn 1 (with a shopkeeper on the floor
    // when asked), then the counter at `turns`.
    enum class Shopkeeper { kAbsent, kPresent };
    Hack& PlayIn(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10,
                 Shopkeeper shopkeeper = Shopkeeper::kAbsent) {
        constexpr std::uint16_t kDeepestFloor = 99;
        constexpr std::uint8_t kHundredFloorsType = 5;
        DungeonBlockSpec spec = DeepDungeonSpec(type);
        if (floor > kDeepestFloor) spec.floors = SyntheticDungeonSpec(kHundredFloorsType).floors;
        Hack& hack = this->template SelectIn<Hack>(spec, floor, 0);
        this->ClearRecord(kShopkeeperRecord);
        if (shopkeeper == Shopkeeper::kPresent) this->game.Monster(kShopkeeperRecord, kShopkeeperSpecies).At(9, 9);
        // The shopkeeper is looked for when the counter moves on the first turns.
        this->SetTurns(1);
        this->DriverTick();
        this->SetTurns(turns);
        return hack;
    }
    // Record 11's word that, with a shopkeeper, makes the shop condition.
    void SetShopWord(std::uint16_t word) {
        this->Mem().SetU16(this->game.Record(11) + std::uint32_t{kShopWordOffset}, word);
    }
    // A new item of its kind's category at the record the placing helpers
    // fill, in place `place`.
    ItemBuilder NewItem(std::uint16_t kind, std::uint8_t place) {
        return this->PlaceItem(kind).PlaceState(place).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
    }
    // An item the game changed from an ンドゥバ into `kind`.
    ItemBuilder FormerNdoba(std::uint16_t kind, std::uint8_t place = ItemRecord::kPlaceState0) {
        return NewItem(kind, place).Set(ItemRecord::kKindStampCopy, kNdoba);
    }
    static constexpr std::uint16_t kNdoba = 569;

private:
    static constexpr std::uint16_t kShopWordOffset = 338;
};

}  // namespace sim
