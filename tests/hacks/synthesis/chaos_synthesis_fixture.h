#pragma once

// ChaosSynthesis selected as the menu selects it on floor 5 of dungeon type
// 15 (the simulated game holds no block of type 1, where the pass skips the
// floor), its floor started by the driver, with a synthesis pot on the floor or a Perikan holding
// items, run through the driver with scripted draws:
//
//   const std::vector<game::GameAddress> items = InPot({157, 157});
//   DriverTick();
//   EXPECT_TRUE(Freed(items[1]));
//
// Headers only: the executables that use it link the hack layer.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/item_record.h"
#include "hacks/synthesis/chaos_synthesis.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/synthesis_monster.h"

namespace sim {

class ChaosSynthesisGame : public HakujaHackTest<hacks::VeyraHackChaosSynthesis, 15> {
protected:
    // Selected, then the floor's start through the driver and a tick at turn 10.
    ChaosSynthesisGame() {
        Play();
        StartFloor(5);
        SetTurns(10);
        DriverTick();
    }
};

class ChaosSynthesisTest : public SynthesisMonsterTest<ChaosSynthesisGame> {
protected:
    static constexpr std::uint32_t kPotRecord = 320;
    static constexpr std::uint16_t kSynthesisPot = game::ItemKind::kSynthesisPot;

    // Items of the kinds (records kFirstItem on, seen by the item rules, one
    // seal of capacity kCapacity) in a synthesis pot lying on the floor.
    std::vector<game::GameAddress> InPot(std::initializer_list<std::uint16_t> kinds) {
        std::vector<game::GameAddress> items;
        std::uint32_t index = kFirstItem;
        for (const std::uint16_t kind : kinds) items.push_back(Put(index++, kind));
        ClearRecord(kPotRecord);
        auto pot = game.Item(kPotRecord).Kind(kSynthesisPot).At(4, 4).PlaceState(game::ItemRecord::kPlaceState16);
        pot.Set(game::ItemRecord::kKindStamp, kSynthesisPot).Set(game::ItemRecord::kKindStampCopy, kSynthesisPot);
        SetContents(items);
        return items;
    }
    std::uint16_t PotCount() { return Mem().Get(game.Record(kPotRecord) + game::ItemRecord::kPotCount); }
    std::uint16_t KindAt(game::GameAddress at) { return Mem().Get(at + game::ItemRecord::kKind); }
    std::uint8_t FlagsAt(game::GameAddress at) { return Mem().Get(at + game::ItemRecord::kFlags); }

private:
    void SetContents(const std::vector<game::GameAddress>& items) {
        const game::GameAddress pot = game.Record(kPotRecord);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Mem().Set(pot + game::ItemRecord::kPotContents[i], items[i].Value());
        }
        Mem().Set(pot + game::ItemRecord::kPotCount, static_cast<std::int64_t>(items.size()));
    }
};

}  // namespace sim
