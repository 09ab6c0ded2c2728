// SelectingBracelets' per-object rules on a full floor 20 of a type-16
// dungeon (60 monsters, 200 new items of the kinds its rules touch): the
// steady tick and the turn-change tick, the whole frozen tick with its game
// reads and writes, for the hooks alone over the base hack, and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/veyra_hack.h"
#include "hacks/escape/selecting_bracelets.h"

namespace {

// The hack's object hooks over the base hack.
class SbObjectHooksOnly : public hack::VeyraHack {
public:
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return rules_.ObjConvertVeyra(obj, ext, objAddress);
    }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return rules_.ObjConvertItem(obj, ext, objAddress);
    }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return rules_.ObjConvertTrap(obj, ext, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return rules_.ObjConvertMonster(obj, ext, objAddress);
    }
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override {
        return rules_.ObjConvertHaveItem(obj, objAddress);
    }

private:
    hacks::VeyraHackSelectingBracelets rules_;
};

constexpr auto kSbObjectsMonsters = sim::MonsterIdsOfFamilies(1, 132);
constexpr std::uint16_t kSbObjectsItems[] = {8,   40,  81,  91,  85,  109, 123, 82,  352, 385,
                                             388, 399, 405, 215, 225, 201, 3,   122, 148, 164};

constexpr sim::FullFloor kSbObjectsFloor{.type = 16, .floor = 20, .monsterIds = kSbObjectsMonsters,
                                         .itemKinds = kSbObjectsItems, .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_SelectingBraceletsObjectsSteady(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSbObjectsFloor, sim::MarkedFloorRun::kSameTurn);
}
template <typename Hack>
void BM_SelectingBraceletsObjectsNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSbObjectsFloor, sim::MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SelectingBraceletsObjectsSteady, SbObjectHooksOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsObjectsSteady, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsObjectsNewTurn, SbObjectHooksOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsObjectsNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
