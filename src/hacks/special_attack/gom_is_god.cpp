// The GomIsGod hack: the rubber shields and their chain by seals, and the
// rubber monsters' statuses, anger and staffs.

#include "hacks/special_attack/gom_is_god.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/monster_index_table.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/special_attack/gom_is_god_rows.h"

namespace hacks {

namespace gom_is_god_rows {
namespace {

// Whatever the monster holds becomes the staff in some draws.
void SwapHeldItemForStaff(game::ObjView monster) {
    // A monster that holds nothing leaves before ChanceHits is asked, so it never gains a staff;
    // only an item already held can be replaced.
    if (game::GetCharaHeldItemAddress(monster).IsZero() || !ChanceHits(kStaffChance)) return;
    // The spread is a count, not a top value: the most charges possible are kFewestCharges +
    // kChargeSpread - 1.
    const auto charges = kFewestCharges + static_cast<std::int32_t>(game::GetRandomBelow(kChargeSpread));
    game::SetCharaHeldItemKind(kRubberStaff, 0, charges, 0, monster);
}

}  // namespace
}  // namespace gom_is_god_rows

int VeyraHackGomIsGod::Init() {
    RegisterItems(*this, gom_is_god_rows::kRubberShields);
    return 0;
}

VeyraHackGomIsGod::Mask VeyraHackGomIsGod::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    const bool changed = synthesis_recipes::ApplyRecipes(obj, objAddress, gom_is_god_rows::kShieldChainTable);
    return changed ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackGomIsGod::Mask VeyraHackGomIsGod::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = gom_is_god_rows;
    using game::CharaRecord;
    // A monster already marked is left before any change. Without this test the staff draw would
    // be repeated on each call, and sooner or later nearly every held item would be a staff.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    if (rows::IsRubberMonster(type)) {
        // The floor limits the anger only; the staff swap below is tried for rubber monsters on
        // every floor.
        if (hack::IsFloorInRange(rows::kFirstAngryFloor, hack::kToLastFloor)) {
            obj.Set(CharaRecord::kAngerCounter, rows::kAngerForGood);
        }
        rows::SwapHeldItemForStaff(obj);
    }
    // Reached by every unmarked monster, rubber or not, and its result is the method's answer.
    return game::AppendCharaNameText(obj, "", game::kRestoreDefaultStatus);
}

void VeyraHackGomIsGod::Cds1MonsterStatus() {
    namespace rows = gom_is_god_rows;
    // The speed is chosen once and shared by all the rubber monsters: normal from floor 1 up to
    // and including kLastNormalSpeedFloor, double on any other.
    const bool normal = hack::IsFloorNumberInRange(1, rows::kLastNormalSpeedFloor);
    const std::uint16_t speed = normal ? rows::kNormalSpeed : rows::kDoubleSpeed;
    // Sized from the table itself, so the transform fills it exactly and a monster added there
    // needs no change here.
    std::array<hack::PristineStatusRow, std::size(rows::kRubberMonsters)> statuses{};
    std::ranges::transform(rows::kRubberMonsters, statuses.begin(), [speed](const rows::RubberMonsterRow& row) {
        return hack::PristineStatusRow{
            .type = row.type, .values = hack::StatusValues{row.maxHp, row.attack, row.defence, speed, row.exp}};
    });
    hack::StorePristineStatusRows(monsterStatus, statuses);
}

}  // namespace hacks
