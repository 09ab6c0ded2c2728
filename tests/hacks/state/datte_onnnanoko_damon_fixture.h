#pragma once

// DatteOnnnanokoDamon selected as the menu selects it on a floor of a deep type-16 block, run through the driver
// and the per-object pass with scripted draws; the hero, items and monsters at hand, and the game's bytes.
//
//   class MyTest : public sim::DatteOnnnanokoDamonTest {};
//   PlaceKnownItem(131, 5);
//   NewTurn(11);
//   EXPECT_EQ(ItemValue(game::ItemRecord::kNumber), 1);

#include <vector>

#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/datte_onnnanoko_damon.h"

namespace sim {

class DatteOnnnanokoDamonTest : public UraHakujaHackTest<hacks::VeyraHackDatteOnnnanokoDamon> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    hacks::VeyraHackDatteOnnnanokoDamon& hack = Play(10);
};

}  // namespace sim
