/*
 * Writes the family's monster statuses and drops for the current floor into the status store that
 * the caller passes in. Statuses come from three prepared rows followed by a sleep step that
 * depends on the floor. Drops come from a constant table with one row per type, which holds one
 * drop for Easy and one for the other variants. Nothing is kept here between calls, and the drop
 * values are picked for the floor at the time of the call, so a new floor needs a new call.
 */
#include "hacks/monster/shinsou_mpi/smpi_status_rules.h"

#include <optional>

#include "hack/monster_status_rows.h"

namespace hacks::shinsou_mpi {

namespace smpi_statuses {
namespace {

using hack::FixedDrop;
using hack::FloorDrop;

constexpr hack::PristineStatusRow kStatusRows[] = {hack::kGamaraGitanRow, hack::kGamagonGitanRow, hack::kShioiyanRow};

// A type's drop in Normal's list (Normal, Hard, 106F) and in Easy's.
struct DropRow {
    int type;
    FloorDrop normal;
    // Empty means that Easy leaves the type's drop in the store untouched, which is not the same
    // as setting a drop with item 0.
    std::optional<FloorDrop> easy;
};
constexpr DropRow Both(int type, FloorDrop drop) { return {type, drop, drop}; }
constexpr DropRow Split(int type, FloorDrop normal, FloorDrop easy) { return {type, normal, easy}; }
constexpr DropRow NotInEasy(int type, FloorDrop normal) { return {type, normal, std::nullopt}; }

// In the order they are set; types 209 and 217 stand for every level of
// their kinds.
constexpr DropRow kDropRows[] = {
    Both(180, FixedDrop(0, 3).Between(94, 9999, 595, 255)),
    Both(181, FixedDrop(11, 3)),
    Both(183, FixedDrop(43, 3)),
    Both(217, FixedDrop(155, 31)),
    Both(261, FixedDrop(375, 8)),
    Both(264, FixedDrop(377, 20)),
    Split(281, FixedDrop(18, 1), FixedDrop(15, 3)),
    Both(287, FixedDrop(23, 3)),
    Split(288, FixedDrop(38, 1), FixedDrop(38, 3)),
    Both(296, FixedDrop(180, 16)),
    Split(297, FixedDrop(162, 1), FixedDrop(162, 3)),
    Both(348, FixedDrop(5, 31)),
    Split(174, FixedDrop(0, 255).From(53, 0, 3), FixedDrop(0, 255).From(53, 0, 25)),
    NotInEasy(188, FixedDrop(0, 102).From(53, 0, 3)),
    NotInEasy(189, FixedDrop(0, 3)),
    Both(196, FixedDrop(0, 2)),
    Both(197, FixedDrop(0, 2)),
    Both(252, FixedDrop(0, 3)),
    Both(253, FixedDrop(0, 3)),
    Both(254, FixedDrop(0, 3)),
    NotInEasy(274, FixedDrop(0, 3)),
    NotInEasy(282, FixedDrop(0, 20).From(47, 0, 3)),
    Both(305, FixedDrop(0, 3)),
    Both(306, FixedDrop(0, 3)),
    Both(307, FixedDrop(0, 3)),
    Both(311, FixedDrop(0, 3)),
    Split(236, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(237, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(238, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(239, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(209, FixedDrop(0, 255).From(9, 0, 1), FixedDrop(0, 255).From(9, 0, 3)),
    Split(222, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(232, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(233, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(234, FixedDrop(0, 1), FixedDrop(0, 3)),
    Split(235, FixedDrop(0, 1), FixedDrop(0, 3)),
};

}  // namespace
}  // namespace smpi_statuses

void ChangeShinsouMPIStatuses(hack::MonsterStatusControl& store) {
    // The rows go first: each is built from a pristine status, so storing one after the sleep step
    // could undo that step's bytes for its type.
    hack::StorePristineStatusRows(store, smpi_statuses::kStatusRows);
    hack::ChangeSleepWakeByFloorOfShinsouMPI(store);
}

void ChangeShinsouMPIDrops(hack::MonsterStatusControl& store, SmpiVariant variant) {
    const bool easy = variant == SmpiVariant::kEasy;
    for (const smpi_statuses::DropRow& row : smpi_statuses::kDropRows) {
        // The normal drop is present in every row, so only Easy can end up with an empty value
        // here. Type 281 gets item 18 at rate 1 from the normal column and item 15 at rate 3 from
        // Easy's.
        const std::optional<smpi_statuses::FloorDrop> drop = easy ? row.easy : row.normal;
        if (!drop) continue;
        // The floor band is resolved here, not in the table: type 282 has rate 20 up to floor 46
        // and rate 3 from floor 47.
        const hack::StatusDrop value = drop->OnThisFloor();
        store.ChangeDropItem(row.type, value.item, value.rate);
    }
}

}  // namespace hacks::shinsou_mpi
