// The equipment window's tick against the simulated game: five equipped
// items and the attached Ereki box read, each name looked up in the
// replacement file (six lookups of an unchanged file).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "settings/ini_file.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/item_record.h"
#include "platform/headless/headless_window_system.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"
#include "support/temp_dir.h"
#include "ui/ui_system.h"
#include "ui/veyra_ws_option.h"

namespace {

using game::ItemRecord;

// The name is stored inside the item's own record, at offset 236, and the record's text address is
// pointed at it, so a reader that follows the address finds the name, ended by the zero byte.
game::GameAddress PutItem(sim::Game& game, std::uint32_t index, std::uint16_t kind, const std::string& name) {
    const game::GameAddress item = game.Item(index).Kind(kind).Number(2).Address();
    std::vector<std::uint8_t> bytes(name.begin(), name.end());
    bytes.push_back(0);
    game.Mem().SetBytes(item + 236, bytes);
    game.Mem().Set(item + ItemRecord::kNameTextAddress, item.Value() + 236);
    // Two of five seal places are in use, and the count matches the two ids written below.
    game.Mem().Set(item + ItemRecord::kSealCapacity, 5);
    game.Mem().Set(item + ItemRecord::kSealCount, 2);
    game.Mem().SetBytes(item + ItemRecord::kSealIds.Offset(), std::vector<std::uint8_t>{3, 2});
    return item;
}

void BM_ReadEquipmentWithReplacedNames(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    support::TempDir folder("veyra_ws_bench_");
    settings::IniFile::SetDirectoryForTesting(folder.Path());
    platform::headless::HeadlessWindowSystem system;
    ui::SetUiSystem(system);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the first read. Of the six names laid below, four have an entry here, while 腕輪 and 箱 have
    // none.
    std::ofstream(folder.Path() / ui::kReplaceFileName, std::ios::binary)
        << ";c\r\n[Replace]\r\nこんぼう=棍棒\r\n長巻=ながまき\r\n木の盾=盾\r\nちからの腕輪=力\r\n木の矢=矢\r\n";
    {
        sim::BenchGame fixture;
        sim::Game& game = fixture.Sim();
        game::GameSnapshot& snapshot = game::TheGameSnapshot();
        snapshot.braceletIdentification.fill(0xFF);
        snapshot.equippedItems = {PutItem(game, 300, 1, "こんぼう"), PutItem(game, 301, 44, "木の盾"),
                                  PutItem(game, 302, 96, "ちからの腕輪"), PutItem(game, 303, 97, "腕輪"),
                                  PutItem(game, 304, 130, "木の矢"), game::GameAddress(0)};
        const game::GameAddress box = PutItem(game, 305, 450, "箱");
        // The box is not among the equipped items: it is reached through rootWord0C, whose target
        // holds the box's address at offset 0xF4.
        const game::GameAddress work = game.Root() + 0x90000;
        game::TheGameProcessState().rootWord0C = work;
        game.Mem().SetU32(work.Value() + 0xF4, box.Value());

        ui::VeyraWSOption option;
        option.settings.useReplace = true;
        option.settings.printBlank = true;
        for (auto _ : bench) {
            option.ReadEquipment();
            benchmark::DoNotOptimize(option.weaponText);
        }
        // With position 0, rfind matches only at the start, so the weapon text must begin with 棍棒,
        // the entry for こんぼう. A message box also fails the run. The check stands after the loop
        // and adds nothing to the measured time.
        if (option.weaponText.rfind("棍棒", 0) != 0 || !system.MessageBoxes().empty()) {
            bench.SkipWithError("names were not replaced");
        }
    }
    // Reset while folder is still alive, so the setting does not outlast the directory it names.
    settings::IniFile::SetDirectoryForTesting({});
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ReadEquipmentWithReplacedNames)->Unit(benchmark::kMicrosecond);

}  // namespace
