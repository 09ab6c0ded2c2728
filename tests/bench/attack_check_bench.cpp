// AttackItem's new-turn tick in the driver, as the menu selects it, on
// floor 30 of dungeon type 15 with a level-20 hero: one received attack
// checked and applied (a rice ball from a level-1 hero on floor 3, which
// strikes three times: the costliest path of the check), and the same tick
// without an attack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/battle/attack_item.h"
#include "tick_timing.h"

namespace {

constexpr std::uint8_t kHakuja = 15;
constexpr std::uint16_t kFloor = 30;
constexpr std::uint16_t kFullness = 100;

enum class Received : std::uint8_t { kAttack, kNothing };

void TimeAttackItemTicks(benchmark::State& bench, Received received) {
    sim::OnDeepFloor(kHakuja, kFloor, 0, [&](sim::Game& game) {
        hack::HackContext& context = hack::TheHackContext();
        context.askYesNo = [](const std::string&, const std::string&) { return true; };
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, 100);
        game.Hero().Level(20).Set(game::CharaRecord::kFullness, kFullness);
        std::optional<hacks::VeyraHackAttackItem> hack;
        sim::SelectAsMenu(hack);
        hack->NetworkInit();
        sim::RunTick(*hack);

        game::AttackItemData attack;
        attack.item.kind = 148;
        attack.senderLevel = 1;
        attack.senderFloor = 3;
        std::uint16_t turns = 1;
        sim::TimeTicks(bench, game, *hack, [&] {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
            game.Hero().Set(game::CharaRecord::kFullness, kFullness);
            if (received == Received::kAttack) hack->networkData.attackData.received.push_back(attack);
        });
        // 70 after an attack that struck three times.
        const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
        bench.counters["fullness"] = game.Mem().Get(hero + game::CharaRecord::kFullness);
        context.askYesNo = {};
    });
}

void BM_AttackItemTickWithReceivedAttack(benchmark::State& bench) { TimeAttackItemTicks(bench, Received::kAttack); }
BENCHMARK(BM_AttackItemTickWithReceivedAttack)->Unit(benchmark::kMicrosecond);

void BM_AttackItemTickWithoutAttack(benchmark::State& bench) { TimeAttackItemTicks(bench, Received::kNothing); }
BENCHMARK(BM_AttackItemTickWithoutAttack)->Unit(benchmark::kMicrosecond);

}  // namespace
