// PerikanFree: the floor-start routine by floor band, the Perikan tengu's
// statuses, the tengu's and ninjas' trap items, the Perikans' strength deep
// down, the staffs' extra charges and the monster table.

#include "hacks/synthesis/perikan_free.h"

#include <array>
#include <cstdint>
#include <optional>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/script/camp_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/kind_rows.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace perikan_free_rows {

using game::FloorRange;

// ---- The floor-start routine.
// A monster key of the routine: a type's family and level, or a family at a
// drawn level (lowest + r(spread)); type 0 and family 0 is no key.
struct RoutineKey {
    std::uint16_t type = 0;
    std::uint16_t family = 0;
    std::uint16_t lowestLevel = 0;
    std::uint32_t levelSpread = 0;
};
constexpr RoutineKey OfType(std::uint16_t type) { return {.type = type}; }
constexpr RoutineKey OfFamilyAtDrawnLevel(std::uint16_t family, std::uint16_t lowest, std::uint32_t spread) {
    return {.family = family, .lowestLevel = lowest, .levelSpread = spread};
}
struct RoutineBand {
    FloorRange floors;
    RoutineKey first;
    RoutineKey second;
};
constexpr RoutineBand kRoutineBands[] = {
    {{7, 9}, OfType(301), {}},
    {{12, 19}, OfType(302), {}},
    {{20, 46}, OfType(302), OfType(303)},
    {{47, 99}, OfFamilyAtDrawnLevel(123, 2, 2), OfType(304)},
};
// The mode is 1 + r(3).
constexpr std::uint32_t kModeDraws = 3;
constexpr std::uint8_t kLowestMode = 1;
// The mode of the restored routine.
constexpr std::uint8_t kRestoredMode = 1;

const RoutineBand* RoutineBandOf(std::uint16_t floor) {
    for (const RoutineBand& band : kRoutineBands) {
        if (band.floors.Holds(floor)) return &band;
    }
    return nullptr;
}

game::GameSeqPair DrawKey(const RoutineKey& key) {
    if (key.type != 0) {
        const game::Monster monster(int{key.type});
        return {monster.kind, monster.level};
    }
    if (key.family == 0) return {};
    return {key.family, static_cast<std::uint16_t>(key.lowestLevel + game::GetRandomBelow(key.levelSpread))};
}

// ---- The Perikan tengu: three statuses built on type 200's.
namespace mse = monster_status_edits;
constexpr mse::Edit kTenguEntries[] = {
    mse::Built(305, 200), mse::Look(301, 1), mse::Name("ペリカン天狗２世", 0),
    mse::Built(306, 200), mse::Name("ペリカン天狗３世", 0),
    mse::Built(307, 200), mse::Name("ペリカン天狗４世", 0),
};
constexpr mse::Edit kTenguBody[] = {
    mse::In(1, 24), mse::S(25, 19, 6, 2, 15),
    mse::In(25, 46), mse::S(38, 26, 8, 4, 35),
    mse::In(47, 99), mse::S(40, 40, 9, 4, 250),
    mse::Always(), mse::B(mse::Rec::kByte29, 6), mse::Bytes(mse::Rec::kSleep, {0xFF, 0x00, 0xFF, 0xFF}),
    mse::W(mse::Rec::kDropItem, 0),
};
static_assert(mse::IsWellFormed(kTenguEntries));

// ---- Monsters: a status by family, level and current floor.
enum class SpeedSource : std::uint8_t { kGiven, kDrawn };
struct StrengthRow {
    std::uint16_t family;
    std::uint16_t level;
    FloorRange floors;
    game::CharaStatusValues values;
    SpeedSource speed = SpeedSource::kGiven;
};
constexpr FloorRange kEveryFloor{0, 0xFFFF};
// The tengu's speed is 2 on a byte draw below 128, else 4.
constexpr StrengthRow Tengu(std::uint16_t level, std::uint16_t maxHp, std::uint16_t attack, std::uint16_t defence,
                            std::uint16_t exp) {
    return {104, level, kEveryFloor, {maxHp, attack, defence, 0, exp}, SpeedSource::kDrawn};
}
constexpr StrengthRow Perikan(std::uint16_t level, FloorRange floors, game::CharaStatusValues values) {
    return {123, level, floors, values};
}
constexpr StrengthRow kStrengths[] = {
    Tengu(1, 16, 6, 5, 12),
    Tengu(2, 50, 10, 10, 60),
    Tengu(3, 100, 27, 15, 300),
    Perikan(2, {20, 46}, {75, 20, 15, 4, 70}),
    Perikan(2, {47, 99}, {80, 30, 18, 4, 500}),
    Perikan(3, {47, 99}, {80, 30, 18, 4, 500}),
};
constexpr std::uint32_t kTenguFastOdds = 128;
constexpr std::uint16_t kTenguFastSpeed = 2;
constexpr std::uint16_t kTenguSlowSpeed = 4;

// Held-item slots first to last each get a trap item, and bits of byte +343
// are set, for a family at levels lowest to highest.
struct TrapCarrierRow {
    std::uint16_t family;
    std::uint16_t lowestLevel, highestLevel;
    int firstSlot, lastSlot;
    std::uint8_t move2Bits = 0;
};
constexpr TrapCarrierRow kTrapCarriers[] = {
    {104, 0, 0xFFFF, 0, 0, 0x06},
    {124, 1, 1, 1, 3},
    {124, 2, 2, 1, 4},
    {124, 3, 3, 1, 5},
};

// ---- Staffs: r(draws) more charges when new or changed.
struct StaffChargeRow {
    std::array<std::uint16_t, 3> kinds;
    std::uint32_t draws;
};
constexpr StaffChargeRow kStaffCharges[] = {
    {{359, 364, 367}, 3},
    {{363, 372}, 4},
};

// ---- The monster table.
constexpr game::Monster kRemovedMonsters[] = {{91, 0}, {123, 0}, {104, 3}};
constexpr std::uint8_t kTengu245Weight = 10;
constexpr std::uint8_t kPerikanTenguWeight = 5;
constexpr MonsterPopRow kAddedMonsters[] = {
    {245, 53, 55, kTengu245Weight}, {245, 61, 62, kTengu245Weight}, {245, 66, 67, kTengu245Weight},
    {245, 71, 72, kTengu245Weight}, {245, 87, 90, kTengu245Weight},
    {305, 12, 13, kPerikanTenguWeight}, {305, 17, 19, kPerikanTenguWeight}, {305, 25, 46, kPerikanTenguWeight},
    {305, 50, 93, kPerikanTenguWeight},
    {306, 25, 46, kPerikanTenguWeight}, {306, 50, 93, kPerikanTenguWeight},
    {307, 50, 93, kPerikanTenguWeight},
};

}  // namespace perikan_free_rows

void VeyraHackPerikanFree::Cds1MonsterSetting() {
    namespace rows = perikan_free_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    const rows::RoutineBand* band = rows::RoutineBandOf(floor);
    // Without a band, or without a pristine floor record to count from (dungeon
    // type 1 has no block; a floor may lie past its records), the game's own
    // routine comes back.
    const std::optional<std::uint8_t> passes =
        band == nullptr ? std::nullopt : DrawGameSeqPassesOfFloorRecord(floor);
    if (!passes) {
        game::WriteGameSeqRoutine1(0, {}, rows::kRestoredMode, {});
        return;
    }
    const auto mode = static_cast<std::uint8_t>(rows::kLowestMode + game::GetRandomBelow(rows::kModeDraws));
    const game::GameSeqPair first = rows::DrawKey(band->first);
    game::WriteGameSeqRoutine1(*passes, first, mode, rows::DrawKey(band->second));
}

void VeyraHackPerikanFree::Cds1MonsterStatus() {
    namespace rows = perikan_free_rows;
    monster_status_edits::RunStatusEdits(*this, rows::kTenguEntries, rows::kTenguBody);
}

VeyraHackPerikanFree::Mask VeyraHackPerikanFree::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = perikan_free_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (const rows::StaffChargeRow* row = RowListingKind(rows::kStaffCharges, obj[game::ItemRecord::kKind])) {
        game::AddItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(row->draws)));
    }
    return game::WriteBack::kWholeRecord;
}

VeyraHackPerikanFree::Mask VeyraHackPerikanFree::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    namespace rows = perikan_free_rows;
    using game::CharaRecord;
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    const std::uint16_t level = obj[CharaRecord::kLevel];
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    for (const rows::StrengthRow& row : rows::kStrengths) {
        if (row.family != family || row.level != level || !row.floors.Holds(floor)) continue;
        game::CharaStatusValues values = row.values;
        if (row.speed == rows::SpeedSource::kDrawn) {
            values.speed = game::ByteDrawBelow(rows::kTenguFastOdds) ? rows::kTenguFastSpeed : rows::kTenguSlowSpeed;
        }
        game::SetCharaStatusMarked(obj, values);
        break;
    }
    for (const rows::TrapCarrierRow& row : rows::kTrapCarriers) {
        if (row.family != family || level < row.lowestLevel || level > row.highestLevel) continue;
        obj.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(obj[CharaRecord::kMove2] | row.move2Bits));
        for (int slot = row.firstSlot; slot <= row.lastSlot; ++slot) {
            game::SetCharaHeldItemKind(hack::PickRandomTrapItemKind(), 0, 0, slot, obj);
        }
    }
    const Mask mask = monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext);
    return mask | game::AppendCharaNameText(obj, "", true);
}

void VeyraHackPerikanFree::SetMonsterPopControlData() {
    namespace rows = perikan_free_rows;
    SetMonsterPopDataDefault(monsterPop);
    for (const game::Monster& monster : rows::kRemovedMonsters) monsterPop.Remove(monster);
    AppendMonsterRows(monsterPop, rows::kAddedMonsters);
}

}  // namespace hacks
