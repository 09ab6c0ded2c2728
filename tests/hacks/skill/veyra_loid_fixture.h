#pragma once

// VeyraLoid selected as the menu selects it on a deep block of type 16, with
// its box, the hero's level and the technique bits at hand.
//
//   PlaceBox({19, 15});
//   hacks::VeyraHackVeyraLoid& hack = Play(5);
//   NewTurn(11);
//   EXPECT_TRUE(HasTechnique(294));

#include <cstdint>
#include <vector>

#include "game/data/higi.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/skill/veyra_loid.h"
#include "support/game_higi.h"

namespace sim {

class VeyraLoidTest : public UraHakujaHackTest<hacks::VeyraHackVeyraLoid> {
protected:
    using VeyraLoid = hacks::VeyraHackVeyraLoid;
    static constexpr std::uint16_t kBoxKind = 445;
    static constexpr std::uint32_t kBoxRecord = 300;
    static constexpr std::uint16_t kLevelsPerSlot = 10;

    // An identified box of abilities in inventory row `row` (place state 0),
    // stamped as the pass leaves it, with `capacity` slots (1-10) and the
    // hero at the lowest level of that capacity.
    ItemBuilder PlaceBox(const std::vector<std::uint8_t>& abilities, std::uint16_t capacity = 10,
                         std::uint32_t index = kBoxRecord, std::uint32_t row = 0) {
        using game::ItemRecord;
        ItemBuilder box = PlaceKnownItem(kBoxKind, 0, index);
        box.InInventory(row).PlaceState(ItemRecord::kPlaceState0).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
        box.Set(ItemRecord::kSealCapacity, capacity);
        SetSeals(abilities, index);
        SetHeroLevel(static_cast<std::uint16_t>((capacity - 1) * kLevelsPerSlot));
        return box;
    }
    void SetHeroLevel(std::uint16_t level) { game.Hero().Level(level); }

    game::HigiFlags GameHigi() { return GameHigiFlags(Mem()); }
    void SetGameHigi(const game::HigiFlags& flags) { SetGameHigiFlags(Mem(), flags); }
    bool HasTechnique(std::uint16_t id) {
        game::HigiFlags flags = GameHigi();
        return game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kTest);
    }
    // Technique ids 256-333 whose bit the game holds.
    std::vector<std::uint16_t> Techniques() {
        std::vector<std::uint16_t> ids;
        for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
            if (HasTechnique(id)) ids.push_back(id);
        }
        return ids;
    }
};

}  // namespace sim
