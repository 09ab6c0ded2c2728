// RandomCircuit: a new Ereki box may get circuits drawn at random, one up
// to as many as it has slots.

#include "hacks/ereki/random_circuit.h"

#include <array>
#include <cstdint>

#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"

namespace hacks {

namespace random_circuit_rows {
namespace {

// A byte draw below this fills the box.
constexpr std::uint32_t kFillOdds = 128;
// Seal 20 is never drawn.
constexpr std::array<std::uint8_t, 22> kCircuitSeals{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                     12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23};
constexpr std::uint32_t kCircuitSealCount = kCircuitSeals.size();

}  // namespace
}  // namespace random_circuit_rows

VeyraHackRandomCircuit::Mask VeyraHackRandomCircuit::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace random_circuit_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (!game::IsErekiBox(obj)) return game::WriteBack::kWholeRecord;
    const std::uint8_t capacity = game::GetSealCapacity(obj);
    if (!game::ByteDrawBelow(kFillOdds) || capacity == 0) return game::WriteBack::kWholeRecord;
    const std::uint32_t puts = game::GetRandomBelow(capacity) + 1;
    for (std::uint32_t n = 0; n < puts; ++n) {
        game::AddSealIfRoom(obj, kCircuitSeals[game::GetRandomBelow(kCircuitSealCount)]);
    }
    game::RebuildSealBitsAndSort(obj);
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
