#pragma once

// Jobutsu selected as the menu selects it on a floor of a deep block of dungeon type 15, run through the driver
// and the per-object pass with scripted draws. Hack() is the selected one.
//
//   class MyTest : public sim::JobutsuTest {};
//   PlaceItem(148);
//   Pass({0});

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "game/records/record_field.h"
#include "game/util/random.h"
#include "hacks/escape/jobutsu.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class JobutsuTest : public HakujaHackTest<hacks::VeyraHackJobutsu> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    JobutsuTest() { Play(10); }

    // Selected again with `draws` answered first by the selection's own draws.
    hacks::VeyraHackJobutsu& SelectDrawing(const std::vector<int>& draws) {
        game::SeedRandom(1);
        game::ScriptRandom(draws);
        return Select<hacks::VeyraHackJobutsu>();
    }
    // The record as the game holds it, and the same after `edit` of a copy.
    Bytes RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    Bytes Edited(const Bytes& before, const std::function<void(game::ObjView)>& edit) {
        game::ObjRecordBuffer buffer{};
        std::copy(before.begin(), before.end(), buffer.begin());
        Run([&] { edit(game::ObjView(buffer)); });
        return Bytes(buffer.begin(), buffer.end());
    }
    // The bytes of `after` that differ from `before`, by offset.
    static std::map<std::size_t, int> Changes(const Bytes& before, const Bytes& after) {
        std::map<std::size_t, int> changes;
        for (std::size_t k = 0; k < after.size(); ++k) {
            if (k >= before.size() || before[k] != after[k]) changes[k] = after[k];
        }
        return changes;
    }
};

}  // namespace sim
