// KeepItem: the starting pot, the staff-giving routine's staffs, the item
// tables, 転ばぬ先の杖 and the monster families with other routines.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/keep_item.h"

namespace hacks {

namespace keep_item_rows {
namespace {

using game::CharaRecord;

// The item tables below swap kind 388 for 402, but that edit concerns the tables alone, so the
// hero still starts with 388.
constexpr IdentifiedItem kStartingPot[] = {{388, 4}};

// ---- The staff-giving routine: level 1 gives クォーターの杖 alone deep down.
constexpr std::uint16_t kDeepFirstFloor = 86;
// Makes the deep range open-ended in practice: floor 85 still gets the ordinary list, floor 86 and
// those after it the deep one.
constexpr std::uint16_t kDeepLastFloor = 9999;
// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The three getters below work the same way.
const Data::Array<int>& DeepLevel1Staffs() {
    static const Data::Array<int> kinds{374};
    return kinds;
}
// The lists of levels 1 to 3 share 371 and 365 and differ in their first kind. A staff of kind 371
// that later reaches ObjConvertItem as a new item becomes 374 or 377 there.
const Data::Array<int>& Level1Staffs() {
    static const Data::Array<int> kinds{357, 371, 365};
    return kinds;
}
const Data::Array<int>& Level2Staffs() {
    static const Data::Array<int> kinds{355, 371, 365};
    return kinds;
}
const Data::Array<int>& Level3Staffs() {
    static const Data::Array<int> kinds{361, 371, 365};
    return kinds;
}

// ---- Item tables.
using item_pop_rows::ChangeKind;
// Each row names the kind to replace and then its replacement. Several kinds fold into one, for
// example 17 and 32 into 22. No replacement is itself replaced by another row, so the order of the
// rows doesn't matter; keep that in mind when adding one.
constexpr ItemPopRow kItemEdits[] = {
    ChangeKind(kAllItemTables, 17, 22),   ChangeKind(kAllItemTables, 32, 22),   ChangeKind(kAllItemTables, 59, 52),
    ChangeKind(kAllItemTables, 50, 52),   ChangeKind(kAllItemTables, 53, 52),   ChangeKind(kAllItemTables, 54, 52),
    ChangeKind(kAllItemTables, 104, 96),  ChangeKind(kAllItemTables, 99, 96),   ChangeKind(kAllItemTables, 103, 96),
    ChangeKind(kAllItemTables, 105, 96),  ChangeKind(kAllItemTables, 197, 218), ChangeKind(kAllItemTables, 210, 218),
    ChangeKind(kAllItemTables, 211, 218), ChangeKind(kAllItemTables, 388, 402),
};

// ---- 転ばぬ先の杖 becomes one of two staffs with 3 to 7 charges.
constexpr std::uint16_t kReplacedStaff = 371;
constexpr std::uint16_t kStaffIfDrawn = 374;
constexpr std::uint16_t kStaffOtherwise = 377;
// Half of the 256 values a byte can take, which makes the two staffs equally likely.
constexpr std::uint32_t kStaffOdds = 128;
constexpr std::int32_t kChargesLow = 3;
// The number of different results, not the highest one: a draw below 5 gives 0 to 4, and with the
// low end of 3 that makes 3 to 7 charges.
constexpr std::uint32_t kChargesSpread = 5;

// ---- Changed monsters by species and level.
constexpr game::CharaChangeMode kRoutineModes[] = {
    game::CharaChangeMode::kRoutine466,
    game::CharaChangeMode::kRoutines468To472,
    game::CharaChangeMode::kRoutine476From16,
};
// The level is a 16-bit field. kLowByte replaces its lower half and keeps the upper one, kWord
// replaces both, and kKept leaves the field alone.
enum class LevelWrite : std::uint8_t { kKept, kLowByte, kWord };
constexpr std::uint16_t kAnyFloor = 0xFFFF;
// One row holds a condition, made of species, level range and floor, and a set of independent
// changes. Each change has a default that means "leave as is", so a row names just what it needs.
struct MonsterRow {
    std::uint16_t species;
    std::uint16_t levelLo;
    std::uint16_t levelHi;
    // The row applies up to this current floor.
    std::uint16_t floorHi = kAnyFloor;
    // The routines of this monster type (kRoutineModes); 0 for none.
    int routinesOf = 0;
    // Decides whether the level below is used at all; with kKept that number is ignored.
    LevelWrite levelWrite = LevelWrite::kKept;
    std::uint16_t level = 0;
    std::optional<std::uint16_t> routine478{};
    std::optional<game::CharaStatusValues> status{};
};
constexpr std::uint16_t kLastLevel = 0xFFFF;
constexpr MonsterRow RoutinesOf(std::uint16_t species, std::uint16_t lo, std::uint16_t hi, int monsterId) {
    return {.species = species, .levelLo = lo, .levelHi = hi, .routinesOf = monsterId};
}
// Takes the row by value and returns the altered copy, so it can wrap RoutinesOf inside the
// constant table.
constexpr MonsterRow WithLevel(MonsterRow row, LevelWrite write, std::uint16_t level) {
    row.levelWrite = write;
    row.level = level;
    return row;
}

// チンタラ of level 3 on the shallow floors.
constexpr std::uint16_t kWeakSpecies = 103;
constexpr std::uint16_t kWeakLevel = 3;
constexpr std::uint16_t kWeakLastFloor = 20;
// Shared by the table row and the separate check in ObjConvertMonster, so that both ways to a weak
// monster give the same numbers.
constexpr game::CharaStatusValues kWeakStatus{1, 5, 3, 2, 3};

// The first matching row wins and no other is applied. The rows that write a level move the
// monster out of their own range: species 103 goes from 1 or 2 to 3, species 108 from 4 to 1. They
// therefore don't match it again unless its level changes back. The rows for species 89 and 117
// have no such stop.
constexpr MonsterRow kMonsterRows[] = {
    RoutinesOf(89, 1, kLastLevel, 274),
    WithLevel(RoutinesOf(103, 1, 2, 192), LevelWrite::kLowByte, 3),
    {.species = kWeakSpecies, .levelLo = kWeakLevel, .levelHi = kWeakLevel, .floorHi = kWeakLastFloor,
     .status = kWeakStatus},
    {.species = 105, .levelLo = 1, .levelHi = 2, .levelWrite = LevelWrite::kWord, .level = 3, .routine478 = 3210},
    WithLevel(RoutinesOf(108, 4, 4, 259), LevelWrite::kWord, 1),
    RoutinesOf(117, 1, kLastLevel, 249),
};

// Returns a pointer into the constant table, or null when no row fits. Species 103 at level 3
// finds its row on floor 20 and nothing on floor 21.
const MonsterRow* MonsterRowOf(game::ConstObjView monster, std::uint16_t currentFloor) {
    const std::uint16_t species = monster[CharaRecord::kSpecies];
    const std::uint16_t level = monster[CharaRecord::kLevel];
    const auto row = std::ranges::find_if(kMonsterRows, [&](const MonsterRow& r) {
        return r.species == species && r.levelLo <= level && level <= r.levelHi && currentFloor <= r.floorHi;
    });
    return row == std::end(kMonsterRows) ? nullptr : &*row;
}

void ApplyMonsterRow(game::ObjView monster, const MonsterRow& row) {
    if (row.routinesOf != 0) {
        // The three modes are applied one by one, each taking its own group of routine fields from
        // the same monster type.
        for (const game::CharaChangeMode mode : kRoutineModes) game::ApplyMonsterToChara(monster, row.routinesOf, mode);
    }
    switch (row.levelWrite) {
    case LevelWrite::kKept: break;
    case LevelWrite::kLowByte: monster.Set(game::LowByte(CharaRecord::kLevel), row.level); break;
    case LevelWrite::kWord: monster.Set(CharaRecord::kLevel, row.level); break;
    }
    // Written after the routine copies, so a row that had both would end with its own word here.
    if (row.routine478) monster.Set(CharaRecord::kRoutineWord478, *row.routine478);
    if (row.status) game::SetCharaStatusMarked(monster, *row.status);
}

}  // namespace
}  // namespace keep_item_rows

namespace kir = keep_item_rows;

int VeyraHackKeepItem::AddHaveItem() { return AddIdentifiedItems(kir::kStartingPot); }

void VeyraHackKeepItem::Cds3MonsterAttack() {
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    const bool deep = hack::IsFloorNumberInRange(kir::kDeepFirstFloor, kir::kDeepLastFloor);
    // One of the two lists is set on every run, so a floor outside the deep range gets the
    // ordinary staffs back after a deep one. Levels 2 and 3 don't depend on the floor.
    game::PatchChr27525Level1(deep ? kir::DeepLevel1Staffs() : kir::Level1Staffs());
    game::PatchChr27540Level2(kir::Level2Staffs());
    game::PatchChr27551Level3(kir::Level3Staffs());
}

void VeyraHackKeepItem::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kir::kItemEdits); }

VeyraHackKeepItem::Mask VeyraHackKeepItem::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // Items that are neither new nor changed return 0, so nothing is written back for them. This
    // also keeps a staff's charges from being drawn again on later visits.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[game::ItemRecord::kKind] == kir::kReplacedStaff) {
        game::ChangeItemKind(obj, game::ByteDrawBelow(kir::kStaffOdds) ? kir::kStaffIfDrawn : kir::kStaffOtherwise);
        const auto spread = static_cast<std::int32_t>(game::GetRandomBelow(kir::kChargesSpread));
        // Set after the change of kind, so the drawn charges are the last value written for the
        // new staff.
        game::SetItemNumber(obj, kir::kChargesLow + spread);
    }
    // Reached by every item that passed the first test, also when its kind was not 371.
    return game::WriteBack::kWholeRecord;
}

VeyraHackKeepItem::Mask VeyraHackKeepItem::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Read once, so the row search and the check further down judge the same floor.
    const std::uint16_t currentFloor = game::TheGameSnapshot().currentFloor;
    Mask mask = 0;
    if (game::IsCharaChanged(obj)) {
        if (const kir::MonsterRow* row = kir::MonsterRowOf(obj, currentFloor)) {
            kir::ApplyMonsterRow(obj, *row);
            // Set only when a row was found; a changed monster without one adds no write-back.
            mask = game::WriteBack::kMainFields;
        }
    }
    // Also a チンタラ made at level 3.
    if (game::IsCharaNameUnmarked(obj) && obj[game::CharaRecord::kSpecies] == kir::kWeakSpecies &&
        obj[game::CharaRecord::kLevel] == kir::kWeakLevel && currentFloor <= kir::kWeakLastFloor) {
        // The level was read again after the row, so a monster of species 103 just raised from 1
        // or 2 to 3 also gets here on floors up to 20 if its name is still unmarked.
        game::SetCharaStatusMarked(obj, kir::kWeakStatus);
        return game::WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace hacks
