// MoneyNoTora's frogs on a full floor 85 of a type-16 dungeon: 60 monsters
// of the frog, gold-frog and shopkeeper types and 200 items; a tick at each
// new turn after the floor start (the drops and staffs drawn, the gitan
// rules run), the whole frozen tick with its game reads and writes; against
// the class without its monster hook and the base hack on the same floor for
// the frogs' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/shop/money_no_tora.h"

namespace {

using sim::MarkedFloorRun;
using Money = hacks::VeyraHackMoneyNoTora;

constexpr std::uint32_t kFrogBenchMonsters[] = {166, 167, 168, 171, 172, 173, 259, 260,
                                                261, 334, 338, 342, 350, 200, 203, 204};
constexpr std::uint16_t kFrogBenchItems[] = {3, 29, 50, 129, 146, 191, 351, 390, 566};

constexpr sim::FullFloor kFrogBenchFullFloor{.type = 16, .floor = 85,
                                             .monsterIds = kFrogBenchMonsters, .itemKinds = kFrogBenchItems,
                                             .wornWeapon = 37, .wornShield = 49};

// The class with the base's monster hook.
class MoneyWithoutFrogHook : public Money {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

template <typename Hack>
void BM_MoneyNoToraFrogsNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFrogBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_MoneyNoToraFrogsNewTurn, Money)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MoneyNoToraFrogsNewTurn, MoneyWithoutFrogHook)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MoneyNoToraFrogsNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
