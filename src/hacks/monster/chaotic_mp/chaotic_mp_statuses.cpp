/*
 * Stores edited monster statuses, drops and sleep rows in one hook and rolls random drops in the
 * other. The first works from fixed tables, the floor number choosing between two sleep tables;
 * the second takes a fresh draw for each row.
 */
#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "hacks/monster/chaotic_mp/chaotic_mp_status_rows.h"

#include <span>

#include "game/memory/patch_writers.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace chaotic_mp {
namespace {

// Odd test: 7 holds, 8 does not. Otherwise the low byte decides: 300 leaves 44 and fails, 400
// leaves 144 and holds.
bool Holds(DrawTest test, int draw) {
    return test == DrawTest::kOdd ? draw % 2 != 0 : draw % 256 >= 128;
}

}  // namespace
}  // namespace chaotic_mp

void VeyraHackChaoticMP::Cds1MonsterStatus() {
    using namespace chaotic_mp;
    hack::StorePristineStatusRows(monsterStatus, kStatusRows);
    game::WriteGameByteList(game::DataOffsets{kBlankedScriptByte}, {0});
    hack::ChangeDropRows(monsterStatus, kDropRows);
    const bool inSleepRows = hack::IsFloorNumberInRange(kSleepRowsFirstFloor, kSleepRowsLastFloor);
    using Rows = std::span<const hack::SleepWakeRow>;
    hack::ChangeSleepWakeRows(monsterStatus, inSleepRows ? Rows(kSleepRows) : Rows(kSleepRowsElsewhere));
}

void VeyraHackChaoticMP::Cds3MonsterStatus() {
    using namespace chaotic_mp;
    for (const DrawnDrop& row : kDrawnDrops) {
        const std::uint16_t item = Holds(row.test, game::GetRandom()) ? row.ifSo : row.ifNot;
        monsterStatus.ChangeDropItem(row.type, item, row.rate);
    }
}

}  // namespace hacks
