#pragma once

// SpeedAndLimit selected as the menu selects it on a floor of a deep block of
// dungeon type 16, 27 or 28, run through the driver; the hero's fullness,
// strength and gitan, the worn equipment and the carried items and pots at
// hand. Carried items are records from kFirstCarried on, pot contents from
// kFirstContent on; every item gets its kind's category.
//
//   class MySpeedTest : public sim::SpeedAndLimitTest {};
//   PlaySpeed(16, 25);
//   SetFullness(100);
//   Carry(0, 451, kGrass);                               // row 0, kind 451's category given
//   CarryPot(1, {{156, kGrass}, {157, kGrass}});
//   Wear(game::EquipSlot::kWeapon, Carry(2, 1, kWeapon).Number(-3).Set(ItemRecord::kBaseStrength, 3));
//   NewTurn(12);
//   EXPECT_TRUE(HeroDead());

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/limit/speed_and_limit.h"
#include "limit_fixture.h"

namespace sim {

class SpeedAndLimitTest : public LimitHackTest {
public:
    // Item categories (+338) of the rules.
    static constexpr std::uint16_t kWeapon = 0;
    static constexpr std::uint16_t kShield = 1;
    static constexpr std::uint16_t kBracelet = 2;
    static constexpr std::uint16_t kArrow = 3;
    static constexpr std::uint16_t kStone = 4;
    static constexpr std::uint16_t kGrass = 6;
    static constexpr std::uint16_t kScroll = 7;
    static constexpr std::uint16_t kStaff = 9;
    static constexpr std::uint16_t kPot = 10;

    static constexpr std::uint16_t kPotKind = 387;
    static constexpr std::uint32_t kFirstCarried = 400;
    static constexpr std::uint32_t kFirstContent = 420;

    // A pot content: kind and category.
    struct Content {
        std::uint16_t kind;
        std::uint16_t category;
    };

protected:
    // SpeedAndLimit on `floor` of `type`, the floor turn counter at `turns`,
    // the inventory empty, nothing worn, the hero alive and fed 50 of 100,
    // play time and total turns 0.
    hacks::VeyraHackSpeedAndLimit& PlaySpeed(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        EmptyInventory();
        Mem().Set(Inventory() + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
        for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kEquipment.kCount; ++slot) {
            Mem().Set(Inventory() + game::HeroInventoryRecord::kEquipment[slot], std::uint32_t{0});
        }
        SetHero(game::CharaRecord::kFullness, 50);
        SetHero(game::CharaRecord::kMaxFullness, 100);
        auto& hack = PlayIn<hacks::VeyraHackSpeedAndLimit>(type, floor, turns);
        // The hack a test selected before may have ended the run on the way.
        SetPlayTime(0);
        SetTotalTurns(0);
        SetHero(game::CharaRecord::kDeadMark, 0);
        SetHero(game::CharaRecord::kDeathTable, 0);
        return hack;
    }

    void SetFullness(std::uint16_t fullness) { SetHero(game::CharaRecord::kFullness, fullness); }

    // An item of the kind and category in inventory row `row` (record kFirstCarried + row).
    ItemBuilder Carry(std::uint32_t row, std::uint16_t kind, std::uint16_t category) {
        return NewItem(kFirstCarried + row, kind, category).InInventory(row);
    }
    // A pot in row `row` holding the contents (records kFirstContent + 10 x row on).
    ItemBuilder CarryPot(std::uint32_t row, std::initializer_list<Content> contents) {
        std::vector<GameAddress> addresses;
        std::uint32_t record = kFirstContent + 10 * row;
        for (const Content& content : contents) {
            addresses.push_back(NewItem(record++, content.kind, content.category).Address());
        }
        ItemBuilder pot = Carry(row, kPotKind, kPot);
        std::size_t k = 0;
        for (const GameAddress address : addresses) pot.Set(game::ItemRecord::kPotContents[k++], address.Value());
        return pot.Set(game::ItemRecord::kPotCount, static_cast<std::int64_t>(addresses.size()));
    }
    // The item is worn in the slot (any address, for stray ones too).
    void WearAddress(game::EquipSlot slot, std::uint32_t address) {
        Mem().Set(Inventory() + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(slot)], address);
    }
    void Wear(game::EquipSlot slot, const ItemBuilder& item) { WearAddress(slot, item.Address().Value()); }
    void TakeOff(game::EquipSlot slot) { WearAddress(slot, 0); }

private:
    ItemBuilder NewItem(std::uint32_t record, std::uint16_t kind, std::uint16_t category) {
        ClearRecord(record);
        return game.Item(record).Kind(kind).Set(game::ItemRecord::kCategory, category).PlaceState(0);
    }
};

}  // namespace sim
