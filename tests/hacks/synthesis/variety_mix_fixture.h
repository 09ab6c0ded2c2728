#pragma once

// VarietyMix selected as the menu selects it in dungeon type 15, its floor
// started by the driver; a synthesis monster's held items and a synthesis
// pot's contents at hand for the synthesis rows.
//
//   class VarietyMixRows : public VarietyMixTest {};
//   Play();
//   const auto items = Hold(kShield, 95);      // a Perikan holds both
//   DriverTick();
//   EXPECT_EQ(StateAt(items[0]), (SealState{kCapacity, {kOwnSeal, 92}}));

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/synthesis/variety_mix.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/synthesis_monster.h"

namespace sim {

// Dungeon type 15: the simulated game holds no floors of type 1, where the
// pass would leave every record alone.
class VarietyMixGameTest : public HakujaHackTest<hacks::VeyraHackVarietyMix> {};

class VarietyMixTest : public SynthesisMonsterTest<VarietyMixGameTest> {
protected:
    using Hack = hacks::VeyraHackVarietyMix;
    using ItemRecord = game::ItemRecord;
    // The pot's record, apart from the items the fixture puts.
    static constexpr std::uint32_t kPotRecord = 305;

    // Selected, then the floor's start through the driver.
    Hack& Play() {
        Hack& hack = HakujaHackTest::Play(4);
        StartFloor(5);
        SetTurns(10);
        DriverTick();
        return hack;
    }
    // The offsets at which the record as the game holds it differs from `expected`, with both bytes.
    std::vector<std::array<int, 3>> DiffersFrom(const game::ObjRecordBuffer& expected, std::uint32_t index = kRecord) {
        const game::ObjRecordBuffer held = ReadRecord(index);
        std::vector<std::array<int, 3>> differences;
        for (std::size_t k = 0; k < held.size(); ++k) {
            if (held[k] != expected[k]) differences.push_back({static_cast<int>(k), held[k], expected[k]});
        }
        return differences;
    }
    // A synthesis pot the pass has seen, lying on the floor, holding the base
    // and then the material.
    std::array<game::GameAddress, 2> InPot(std::uint16_t base, std::uint16_t material) {
        return SynthesisMonsterTest::InPot(base, material, kPotRecord);
    }
};

}  // namespace sim
