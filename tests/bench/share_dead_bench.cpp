// ShareDead on a full floor 12 of a type-16 dungeon: 60 monsters of
// families 73-132, 200 items, an empty send pot carried, no death. The whole
// frozen tick (the view, the snapshot and the driver's step) at each new turn
// after the floor start, and within one turn, with its game reads and
// writes; against the class with the base's object hooks and the base hack
// for the rules' own share. The service host is set, never reached.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <ios>
#include <string>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/cooperate/share_dead.h"
#include "settings/ini_file.h"
#include "support/sim_game_builder.h"
#include "support/temp_dir.h"

namespace {

using sim::MarkedFloorRun;
using ShareDead = hacks::VeyraHackShareDead;

constexpr auto kShareDeadBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kShareDeadBenchItems[] = {1, 46, 87, 100, 129, 150, 157, 160, 195, 351, 388, 400, 566};

void LayShareDeadPot(sim::Game& game) {
    game.Item(402).Kind(ShareDead::kSendPotKind).Number(3).Contents({}).InInventory(2);
}

constexpr sim::FullFloor kShareDeadBenchFloor{.type = 16, .floor = 12, .monsterIds = kShareDeadBenchMonsters,
                                              .itemKinds = kShareDeadBenchItems, .wornWeapon = 1, .wornShield = 46,
                                              .layMore = LayShareDeadPot};

// A settings file with a service host and Yes to the question, while it lives.
class ShareDeadSelectable {
public:
    ShareDeadSelectable() {
        settings::IniFile::SetDirectoryForTesting(folder_.Path());
        std::ofstream(folder_.Path() / settings::kSettingsFileName, std::ios::binary)
            << "[VeyraNetwork]\nShareDeadHost=127.0.0.1:9\n";
        hack::TheHackContext().askYesNo = [](const std::string&, const std::string&) { return true; };
    }
    ~ShareDeadSelectable() {
        hack::TheHackContext().askYesNo = nullptr;
        settings::IniFile::SetDirectoryForTesting({});
    }
    ShareDeadSelectable(const ShareDeadSelectable&) = delete;
    ShareDeadSelectable& operator=(const ShareDeadSelectable&) = delete;

private:
    support::TempDir folder_{"veyra_share_dead_bench_"};
};

template <typename Hack, MarkedFloorRun run>
void BM_ShareDeadTicks(benchmark::State& bench) {
    const ShareDeadSelectable selectable;
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShareDeadBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_ShareDeadTicks, ShareDead, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareDeadTicks, sim::WithoutObjectRules<ShareDead>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareDeadTicks, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareDeadTicks, ShareDead, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
