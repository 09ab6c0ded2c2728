// Tetsugoku's tick that chooses the quest monster of quest floor 50 of a
// type-16 dungeon: a monster of type 254 met unmarked, boosted from its
// pristine status, given a held item and announced, through the driver and
// the pass on the same turn. Against the same tick with that monster marked
// already, for the choice's own share. Each run the monster is laid again
// (untimed), keeping the record of its held item.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "hacks/reproduce/tetsugoku.h"
#include "tick_timing.h"

namespace {

using game::CharaRecord;

constexpr std::uint16_t kQuestFloor = 50;
constexpr int kQuestType = 254;  // たまらんガッパ
constexpr std::uint32_t kQuestRecord = 300;

enum class QuestMonster : std::uint8_t { kChosen, kMarkedAlready };

// The monster as the game makes it, its name marked or not.
std::vector<std::uint8_t> LayTetsugokuCandidate(sim::Game& game, QuestMonster quest) {
    const game::Monster monster(kQuestType);
    const game::GameAddress record = game.Record(kQuestRecord);
    game.Mem().SetBytes(record, std::vector<std::uint8_t>(game::ObjLayout::kSize, 0));
    const std::string name = quest == QuestMonster::kChosen ? "ケルナ" : "ケルナ+";
    std::vector<std::uint8_t> field(CharaRecord::kName.kCount, 0);
    std::copy(name.begin(), name.end(), field.begin());
    game.Mem().SetBytes(record + CharaRecord::kName.Offset(), field);
    game.Monster(kQuestRecord, monster.kind)
        .Level(monster.level)
        .Hp(20)
        .At(5, 6)
        .Set(CharaRecord::kMaxHp, 20)
        .Set(CharaRecord::kStrength, 7)
        .Set(CharaRecord::kSpeciesAtCreation, monster.kind)
        .Set(CharaRecord::kLevelAtCreation, monster.level);
    return game.Mem().Bytes(record, game::ObjLayout::kSize);
}

template <QuestMonster quest>
void BM_TetsugokuQuestChoiceTick(benchmark::State& bench) {
    sim::OnDeepFloor(16, kQuestFloor, 5, [&](sim::Game& game) {
        const std::vector<std::uint8_t> laid = LayTetsugokuCandidate(game, quest);
        std::optional<hacks::VeyraHackTetsugoku> hack;
        sim::SelectAsMenu(hack);
        const game::GameAddress record = game.Record(kQuestRecord);
        const game::GameAddress held = record + CharaRecord::kHeldItems.Offset();
        sim::TimeTicks(bench, game, *hack, [&] {
            const std::uint32_t heldItem = game.Mem().U32(held);
            game.Mem().SetBytes(record, laid);
            game.Mem().SetU32(held, heldItem);
            hack->questAssigned = 0;
        });
    });
}

BENCHMARK_TEMPLATE(BM_TetsugokuQuestChoiceTick, QuestMonster::kChosen)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TetsugokuQuestChoiceTick, QuestMonster::kMarkedAlready)->Unit(benchmark::kMicrosecond);

}  // namespace
