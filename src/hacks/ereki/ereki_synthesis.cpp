// ErekiSynthesis: more 怪盗ペリカン, and two equal boxes that one holds side
// by side merged into one.

#include "hacks/ereki/ereki_synthesis.h"

#include <algorithm>
#include <cstdint>

#include "game/records/ereki_box.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/util/random.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/ereki/ereki_held_items.h"

namespace hacks {
namespace ereki_synthesis_rows {

constexpr std::uint16_t kFirstMergedBox = 414;
constexpr std::uint16_t kLastMergedBox = 561;
// The evolution chance is the levels' sum in percent.
constexpr std::uint32_t kEvolutionDraw = 100;

bool IsMergedBox(std::uint16_t kind) { return kind >= kFirstMergedBox && kind <= kLastMergedBox; }

int LevelOf(game::ConstObjView box) { return game::ErekiLevelOfExperience(box[game::ItemRecord::kExperience]); }

}  // namespace ereki_synthesis_rows

void VeyraHackErekiSynthesis::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const int id : ErekiDropRulesOf(Variant()).fixedPopIds) {
        monsterPop.ChangePopNum(game::Monster(id), PopNumFixed<6>);
    }
}

void VeyraHackErekiSynthesis::MergeHeldBoxes_(ErekiHeldItems& held) {
    namespace rows = ereki_synthesis_rows;
    for (int i = 0; i + 1 < ErekiHeldItems::kSlots; ++i) {
        const std::uint16_t kind = held.Kind(i);
        if (kind != held.Kind(i + 1) || !rows::IsMergedBox(kind) || !held.Holds(i) || !held.Holds(i + 1)) continue;
        game::ObjRecordBuffer merged;
        std::ranges::copy(held.Record(i).data(), held.Record(i).data() + merged.size(), merged.begin());
        game::ObjView box(merged);
        const int sum = rows::LevelOf(box) + rows::LevelOf(held.Record(i + 1));
        // A box at the top of its line takes the sum of the levels instead.
        if (game::GetRandomBelow(rows::kEvolutionDraw) >= static_cast<std::uint32_t>(sum) || !EvolveErekiBox(box)) {
            game::SetErekiBoxLevel(box, static_cast<std::uint16_t>(sum));
        }
        game::StampItemKind(box, game::KindStamp::kFirst);
        held.Write(i, box);
        held.SetKind(i, box[game::ItemRecord::kKind]);
        held.Release(i + 1, held.Record(i + 1));
    }
}

}  // namespace hacks
