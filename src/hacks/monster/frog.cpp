// Frog's hero and monster hooks and its item tables.

#include "hacks/monster/frog.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace frog {
namespace {

using game::CharaChangeMode;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

constexpr std::uint16_t kNedayashiFirstFloor = 94;

constexpr std::uint16_t kFirstFamily = 76;
constexpr std::uint16_t kLastFamily = 132;
// A re-roll on a turn: a draw of 256 below the chance.
constexpr std::uint32_t kDrawOf = 256;
constexpr std::uint32_t kRerollChance = 52;
constexpr std::uint32_t kNoChance = 0;
// Then a second draw of 256 from this on takes the frog's routines.
constexpr std::uint32_t kFrogFrom = 128;
constexpr int kFrogType = 314;
// The ghost type that a held-back state keeps from re-rolling.
constexpr int kGhostType = 222;
constexpr CharaChangeMode kRerolledRoutines[] = {
    CharaChangeMode::kRoutine466,
    CharaChangeMode::kRoutines468To472,
    CharaChangeMode::kRoutine474From14,
    CharaChangeMode::kRoutine476From16,
};

// A shield sold only; then the staffs' fixed pop numbers, on the floors and
// in the shops.
constexpr std::uint16_t kSoldShield = 69;
constexpr ItemPopRow kItemEdits[] = {
    Remove(kFloorItemTables, kSoldShield),
    PopNumber<1>(kShopItemTables, kSoldShield),
    PopNumber<7>(kFloorItemTables, 369),
    PopNumber<3>(kFloorItemTables, 362),
    PopNumber<5>(kFloorItemTables, 376),
    PopNumber<37>(kFloorItemTables, 352),
    PopNumber<13>(kFloorItemTables, 364),
    PopNumber<15>(kShopItemTables, 369),
    PopNumber<5>(kShopItemTables, 362),
    PopNumber<3>(kShopItemTables, 376),
    PopNumber<3>(kShopItemTables, 377),
    PopNumber<61>(kShopItemTables, 352),
    PopNumber<21>(kShopItemTables, 364),
};

}  // namespace
}  // namespace frog

VeyraHackFrog::Mask VeyraHackFrog::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) {
    if (game::TheGameSnapshot().currentFloor >= frog::kNedayashiFirstFloor) ResetNedayashi();
    return 0;
}

VeyraHackFrog::Mask VeyraHackFrog::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace frog;
    if (!hack::TurnCounterChanged()) return 0;
    const std::uint16_t family = obj[game::CharaRecord::kSpecies];
    if (family < kFirstFamily || family > kLastFamily) return 0;
    const int ownType = static_cast<int>(game::MonsterIdOfFamilyLevel(family, obj[game::CharaRecord::kLevel]));
    const std::uint32_t chance = ownType == kGhostType && GhostHeldBack(obj, ext) ? kNoChance : kRerollChance;
    if (game::GetRandomBelow(kDrawOf) >= chance) return 0;
    const int type = game::GetRandomBelow(kDrawOf) >= kFrogFrom ? kFrogType : ownType;
    for (const CharaChangeMode mode : kRerolledRoutines) game::ApplyMonsterToChara(obj, type, mode);
    return game::WriteBack::kMainFields;
}

void VeyraHackFrog::SetItemPopControlData() { SetItemPopDataEdited(itemPop, frog::kItemEdits); }

}  // namespace hacks
