#pragma once

// A hack of dungeon type 20 selected as the menu selects it on a floor of a
// block that reaches the deep floors, with helpers for the hero's items:
// floor starts and new turns through the driver, scripted random draws.
//
//   class MyTest : public sim::ErekiHackTest<hacks::VeyraHackErekiCooperation> {};
//   Play(1);
//   Carry(310, 445, 0);
//   StartFloor(2);
//   EXPECT_FALSE(HeroDead());

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

inline constexpr std::uint8_t kErekiDungeonType = 20;

template <typename HackClass>
class ErekiHackTest : public HakujaHackTest<HackClass, kErekiDungeonType> {
protected:
    // An item of the kind carried in inventory row `row`, with its category.
    ItemBuilder Carry(std::uint32_t index, std::uint16_t kind, std::uint32_t row) {
        return Known(index, kind).PlaceState(game::ItemRecord::kPlaceState0).InInventory(row);
    }
    // An item the pass has stamped before, lying on the floor, with its category.
    ItemBuilder Known(std::uint32_t index, std::uint16_t kind) {
        return this->PlaceKnownItem(kind, 0, index).Set(game::ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
    }
    // An Ereki box with a gauge.
    ItemBuilder Box(std::uint32_t index, std::uint16_t kind, std::uint16_t gauge) {
        return Known(index, kind).Set(game::ItemRecord::kGauge, gauge).Set(game::ItemRecord::kGaugeMax, 20);
    }
    // KillHero has marked the hero.
    bool HeroDead() { return this->HeroU16(game::CharaRecord::kDeadMark.Offset()) != 0; }
};

}  // namespace sim
