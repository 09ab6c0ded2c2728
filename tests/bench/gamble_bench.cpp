// Gamble on a full floor 77 of a type-16 dungeon: 60 monsters of the floor's
// rare candidates, all undecided and unmarked, 200 items, and two gamble
// pots of ten lying on the floor. Ticks of new turns, each the whole frozen
// tick (the view, the snapshot and the driver's step) with its game reads
// and writes, the monsters, pots and contents laid anew before each; against
// the class without its rare monsters, the class with the base's object hooks
// and the base hack on the same floor for Gamble's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/item/gamble.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using Gamble = hacks::VeyraHackGamble;

constexpr std::uint16_t kGambleBenchFloor = 77;
// The rare candidates of floor 77.
constexpr std::uint32_t kGambleBenchMonsters[] = {180, 183, 204, 213, 215, 216, 239, 259, 261, 274, 325, 328};
constexpr std::uint16_t kGambleBenchItems[] = {2, 3, 29, 46, 66, 81, 129, 146, 157, 191, 220, 351, 390, 566};

// Two pots of kind 403 at records 402 and 403, their ten contents each from 440 on.
constexpr std::uint16_t kGambleBenchPot = 403;
constexpr std::uint32_t kGambleBenchFirstPot = 402;
constexpr std::uint32_t kGambleBenchPots = 2;
constexpr std::uint32_t kGambleBenchFirstContent = 440;
constexpr std::uint32_t kGambleBenchPotSize = 10;
constexpr std::uint16_t kGambleBenchContentKinds[] = {2, 3, 66, 46, 28};

void LayGamblePots(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t p = 0; p < kGambleBenchPots; ++p) {
        const std::uint32_t first = kGambleBenchFirstContent + p * kGambleBenchPotSize;
        for (std::uint32_t k = 0; k < kGambleBenchPotSize; ++k) {
            const std::uint16_t kind = kGambleBenchContentKinds[k % std::size(kGambleBenchContentKinds)];
            game.Item(first + k)
                .Kind(kind)
                .PlaceState(ItemRecord::kPlaceState32)
                .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind))
                .Set(ItemRecord::kKindStamp, kind)
                .Set(ItemRecord::kKindStampCopy, kind);
        }
        const auto at = [&](std::uint32_t k) { return game.Record(first + k); };
        game.Item(kGambleBenchFirstPot + p)
            .Kind(kGambleBenchPot)
            .Number(1)
            .At(static_cast<std::uint8_t>(2 + p), 20)
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kGambleBenchPot))
            .Set(ItemRecord::kKindStamp, kGambleBenchPot)
            .Set(ItemRecord::kKindStampCopy, kGambleBenchPot)
            .Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
}

constexpr sim::FullFloor kGambleBenchFullFloor{.type = 16, .floor = kGambleBenchFloor,
                                               .monsterIds = kGambleBenchMonsters,
                                               .itemKinds = kGambleBenchItems,
                                               .wornWeapon = 3, .wornShield = 46,
                                               .layMore = LayGamblePots};

// The monsters' records and those from the first searched one on (pots,
// contents and the records the held items take), as laid.
struct GambleBenchLaid {
    std::vector<std::uint8_t> monsters;
    std::vector<std::uint8_t> searched;
};
constexpr std::uint32_t kGambleBenchSearchedFrom = game::ObjTable::kFirstSearchedRecord;

GambleBenchLaid SaveGambleBenchRecords(sim::Game& game) {
    return {game.Mem().Bytes(game.Record(sim::FullFloor::kFirstMonster),
                             sim::FullFloor::kMonsterCount * game::ObjLayout::kSize),
            game.Mem().Bytes(game.Record(kGambleBenchSearchedFrom),
                             (game::ObjTable::kRecordCount - kGambleBenchSearchedFrom) * game::ObjLayout::kSize)};
}
void RestoreGambleBenchRecords(sim::Game& game, const GambleBenchLaid& laid) {
    game.Mem().SetBytes(game.Record(sim::FullFloor::kFirstMonster), laid.monsters);
    game.Mem().SetBytes(game.Record(kGambleBenchSearchedFrom), laid.searched);
}

// Gamble with the base's monster hook: the rare monsters' share is the difference.
class GambleWithoutRareMonsters : public Gamble {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
    }
};

template <typename Hack>
void BM_GambleNewTurn(benchmark::State& bench) {
    sim::OnFullFloor(kGambleBenchFullFloor, [&](sim::Game& game) {
        const GambleBenchLaid laid = SaveGambleBenchRecords(game);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::TimeTicks(bench, game, *hack, [&] {
            RestoreGambleBenchRecords(game, laid);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

BENCHMARK_TEMPLATE(BM_GambleNewTurn, Gamble)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GambleNewTurn, GambleWithoutRareMonsters)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GambleNewTurn, sim::WithoutObjectRules<Gamble>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GambleNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
