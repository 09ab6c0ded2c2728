// MonsterOneKind's monster rows: one entry of the dungeon's table drawn for
// each floor.

#include "hacks/monster/monster_one_kind.h"

#include <cstdint>

#include "game/records/monster.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace one_kind {
namespace {

// Every level of the mimicking family 104.
constexpr std::uint16_t kLeftOutFamily = 104;
constexpr std::uint16_t kEveryLevel = 0;

}  // namespace
}  // namespace one_kind

void VeyraHackMonsterOneKind::SetMonsterPopControlData() {
    using namespace one_kind;
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.mode = hack::kMonsterPopOneKind;
    monsterPop.Remove(game::Monster(kLeftOutFamily, kEveryLevel));
}

}  // namespace hacks
