/*
 * Turns floor tables, random draws and the worn equipment into writes over the game's data, code
 * and scripts. Each hook at the end of the file forwards to one function in the anonymous
 * namespace, which reads the floor number from the tick's snapshot or asks which items are
 * equipped, picks a row and hands its values to the patch helpers. The floor start functions write
 * directly, while those for ticks and turns open a StagedWrites first and keep it to their end.
 * None of them stores state of its own, so each call works its values out afresh.
 */
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/item_fields.h"
#include "game/records/monster_index_table.h"
#include "game/records/seals.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_object_call_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/house_pop_support.h"
#include "hacks/common/object_hooks.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

// MonsterPlusAllstar's monster settings and attacks at the floor start, its
// staffs, cheers and sleep attack every tick, and its hero and equipment
// patches every new turn. Values by floor number are bands tested in order;
// a floor no band holds takes the table's last word.

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace allstar_turn_patches {
namespace {

// The highest uint16_t. A row from 0 to this value holds for every floor number, so BandOf cannot
// return null on a table that ends with one.
constexpr std::uint16_t kAnyFloor = 0xFFFF;

// Returns the first row that holds the floor, both ends included, or null. Because the first match
// wins, a catch-all row has to stand last or it would hide the rows behind it. The pointer leads
// into `rows`, so the table must outlive its use; the tables here are namespace constants.
template <typename Row>
const Row* BandOf(std::span<const Row> rows, std::uint16_t floor) {
    for (const Row& row : rows) {
        if (row.firstFloor <= floor && floor <= row.lastFloor) return &row;
    }
    return nullptr;
}

std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }
// Both ends count: for (1, 80) floors 1 and 80 are inside, 0 and 81 are not.
bool IsOnFloors(std::uint16_t first, std::uint16_t last) {
    const std::uint16_t floor = FloorNumber();
    return first <= floor && floor <= last;
}

// --- Floor start ------------------------------------------------------------

struct FloorByteBand {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint16_t value;
};
// Other floors: not written.
constexpr FloorByteBand kFloorByte15C2[] = {
    {1, 30, 1},   {31, 50, 20}, {51, 58, 30}, {59, 60, 40}, {61, 63, 50},
    {64, 70, 60}, {71, 77, 70}, {78, 87, 80}, {88, 99, 99},
};
constexpr game::DataOffset kMonsterSettingByte{0xC9A2A};
constexpr std::uint8_t kMonsterSettingByteValue = 255;

constexpr std::uint16_t kSealAttackRoutine = 2631;
constexpr std::uint16_t kChanceRoutine3474 = 3474;
// Given to both routine 2631 and routine 3474, so a change here moves the two together.
constexpr std::uint32_t kAttackChance = 25;
// Two monster ids whose families go to the attack bytes below.
constexpr std::uint32_t kFirstFamilyMonster = 205;
constexpr std::uint32_t kSecondFamilyMonster = 311;

// Keeps the low byte of the family, since the target is a single byte: a family of 0x0123 would
// give 0x23. A monster id without an index entry gives 0.
std::uint8_t FamilyByteOf(std::uint32_t monsterId) {
    const auto entry = game::MonsterIndexEntryOf(monsterId);
    return entry ? static_cast<std::uint8_t>(entry->family & 0xFF) : 0;
}

constexpr std::uint16_t kSection7RowWidth = 16;
constexpr std::uint16_t kDeepHouseFirstFloor = 81;
constexpr std::uint16_t kDeepHouseLastFloor = 99;
// Both rows start with 55; the deep one, for floors 81 to 99, has zeros in all the words behind
// it.
constexpr std::array<std::uint16_t, 9> kDeepSection7Row{55, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint16_t, 9> kSection7Row{55, 1, 1, 1, 1, 0, 1, 1, 2};

// The hack's house table written over a game house kind on the floors of the
// band, by odd or even floor number.
struct HouseWrite {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint8_t houseKind;
    // The two tables differ only for house kind 8, which takes 16 on odd floors and 12 on even
    // ones; the other rows hold the same number twice.
    std::uint8_t oddFloorTable;
    std::uint8_t evenFloorTable;
};
constexpr HouseWrite EveryFloor(std::uint8_t houseKind, std::uint8_t odd, std::uint8_t even) {
    return {0, kAnyFloor, houseKind, odd, even};
}
constexpr HouseWrite OnFloors(std::uint16_t first, std::uint16_t last, std::uint8_t houseKind, std::uint8_t table) {
    return {first, last, houseKind, table, table};
}
// Rows are not exclusive: each one that holds the floor is written. Floor 25 gets 13, 14, 15 and
// 16 for kinds 2, 4, 7 and 8, then 17, 18 and 19 for kinds 1, 3 and 6. Above floor 80 only the
// first four rows apply.
constexpr HouseWrite kHouseWrites[] = {
    EveryFloor(2, 13, 13),    EveryFloor(4, 14, 14),    EveryFloor(7, 15, 15),    EveryFloor(8, 16, 12),
    OnFloors(1, 20, 1, 9),    OnFloors(1, 20, 3, 10),   OnFloors(1, 20, 6, 11),   OnFloors(21, 30, 1, 17),
    OnFloors(21, 30, 3, 18),  OnFloors(21, 30, 6, 19),  OnFloors(31, 40, 1, 20),  OnFloors(31, 40, 3, 21),
    OnFloors(31, 40, 6, 19),  OnFloors(41, 60, 1, 22),  OnFloors(41, 60, 3, 23),  OnFloors(41, 60, 6, 19),
    OnFloors(61, 80, 1, 24),  OnFloors(61, 80, 3, 25),  OnFloors(61, 80, 6, 26),
};

// --- Every tick ---------------------------------------------------------------

constexpr std::uint16_t kStaffFloorsLast = 80;
constexpr std::uint16_t kStaffRoutine = 2639;
// Lower than kStaffFloorsLast, so floors 61 to 80 combine the shallow level 3 list with the deep
// choice for routine 2639.
constexpr std::uint16_t kStaffRoutineShallowLast = 60;

// Each effect row of a cheer gets its value four times.
struct CheerEffect {
    std::uint16_t id;
    std::uint16_t value;
};
struct CheerRows {
    std::array<CheerEffect, 2> effects;
    // How many of `effects` are in use. A set with one effect leaves the second element zero, and
    // the count keeps that element from being written.
    std::uint32_t count;
};
// Routine 3475 on a band: the value routine with a value drawn by weight, or
// the cheer with one set of rows drawn uniformly (no draw for a single one).
struct CheerBand {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    // A band fills either `values` or `rowChoices`. WriteCheer looks at `values` first, so a band
    // with both would never use its rows.
    std::span<const game::WeightedValue> values;
    std::span<const CheerRows> rowChoices;
};
constexpr std::uint16_t kCheerRoutine = 3475;
constexpr char kCheerName[] = "応援!!";
constexpr game::WeightedValue kCheerShallowValue[] = {{1, 407}};
// Weights 15 and 1: 407 comes up in 15 of 16 draws on average, 378 in one.
constexpr game::WeightedValue kCheerDeepValues[] = {{15, 407}, {1, 378}};
constexpr CheerRows kCheerMiddleRows[] = {{{{{1990, 5}, {1989, 5}}}, 2}};
constexpr CheerRows kCheerDeepestRows[] = {{{{{1872, 500}}}, 1}, {{{{1858, 50}}}, 1}};
// The last row is the catch-all that WriteStaffsAndCheer relies on when it dereferences BandOf's
// result without a test. It serves floor 81 and above, and floor 0.
constexpr CheerBand kCheerBands[] = {
    {1, 20, kCheerShallowValue, {}},
    {21, 60, {}, kCheerMiddleRows},
    {61, 80, kCheerDeepValues, {}},
    {0, kAnyFloor, {}, kCheerDeepestRows},
};

// Needs a band with at least one value or one set of rows, because with both empty the index below
// would have no element to reach.
void WriteCheer(const CheerBand& band) {
    if (!band.values.empty()) {
        const std::int32_t value = band.values.size() == 1 ? band.values[0].value : game::ChooseWeightedValue(band.values);
        game::WriteChrRoutineWithValueB(kCheerRoutine, static_cast<std::uint32_t>(value));
        return;
    }
    // On the deepest band this draws 0 or 1, giving effect 1872 with 500 or effect 1858 with 50.
    // The band for floors 21 to 60 has one set, so the index is 0 without a draw.
    const std::size_t choice =
        band.rowChoices.size() == 1 ? 0 : game::GetRandomBelow(static_cast<std::uint32_t>(band.rowChoices.size()));
    const CheerRows& rows = band.rowChoices[choice];
    Data::Array<game::ChainedValueRow> effects(rows.count);
    for (std::uint32_t i = 0; i < rows.count; ++i) {
        const CheerEffect& e = rows.effects[i];
        // For floors 21 to 60 this builds (1990, 5, 5, 5, 5) and then (1989, 5, 5, 5, 5).
        effects[i] = game::ChainedValueRow(e.id, e.value, e.value, e.value, e.value);
    }
    game::WriteChrMessageEffectRoutine(kCheerRoutine, kCheerName, effects, {}, game::ChrRedirect::kNone,
                                       game::ChrAttackTarget::kSearch);
}

// The sleep attack: with the shield's sleep seals (SwitchSleepBraceletBySeals)
// one token of the attack changes.
constexpr std::uint16_t kSleepAttackRoutine = 2628;
constexpr char kSleepAttackName[] = "睡眠攻撃!!";
constexpr std::uint32_t kSleepTokenWithSeals = 0xF0000101;
constexpr std::uint32_t kSleepTokenWithoutSeals = 0xF0000102;

// --- Every new turn ------------------------------------------------------------

constexpr int kNotWritten = -1;

struct RestoreRun {
    std::uint32_t offset;
    std::uint32_t count;
};
// The hero's patches of a band: restores first, then the two switches.
struct HeroTurnBand {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::span<const RestoreRun> restores;
    // Handed to PatchMain14183 as a signed byte, so a value has to fit -128 to 127, and -1 is
    // taken as the marker for no write.
    int main14183;  // kNotWritten: left alone
    int chr2D290;   // 0 off, 1 on, kNotWritten: left alone
};
constexpr RestoreRun kShallowRestores[] = {{0x2D290, 1}, {0x2D2AA, 1}, {0x2D2D1, 1}};
// The 0x14183 group is restored here and the band leaves main14183 unwritten, so the restored
// bytes stand. 0x2D290 is restored too, but the band then switches it on.
constexpr RestoreRun kTrackingRestores[] = {{0x14183, 2}, {0x14188, 2}, {0x141A3, 2}, {0x141A8, 2}, {0x2D290, 1}};
// Floors 31 to 40 have no row of their own and fall through to the last one, as do the floors from
// 46 up. That row also guarantees WriteHeroTurn a result.
constexpr HeroTurnBand kHeroTurnBands[] = {
    {1, 30, kShallowRestores, 3, kNotWritten},
    {41, 45, kTrackingRestores, kNotWritten, 1},
    {0, kAnyFloor, {}, 1, 0},
};

// One equipment rule: when an item of one of the kinds is equipped (and,
// with `weaponSealAbsent`, the weapon carries no such seal) the patch gets
// `on`, else `off`.
enum class EquipPatch : std::uint8_t { kBracelet, kSeal, kScript6020, kScript5B23, kScript75CE, kScript613A };
// An `on` value: the count of the target bracelet kind worn, plus one.
constexpr int kWornCountPlusOne = -2;
// Passed on unchanged as the mode of a bracelet or seal patch, unlike kWornCountPlusOne, which is
// replaced by a number before the call.
constexpr int kRestore = -1;
constexpr int kKeep = game::KeepValue;
struct EquipRule {
    std::array<std::uint16_t, 4> kinds;
    // Only this many of `kinds` are compared; the rest are zero filler and must not reach the
    // equipment test.
    std::uint32_t kindCount;
    // 0 means no seal condition, so seal id 0 cannot be asked for here.
    std::uint8_t weaponSealAbsent;
    EquipPatch patch;
    int target;  // the bracelet kind or seal id
    // Bracelet, seal and 5B23 patches read only the first element; the other three script patches
    // take all four as operands.
    std::array<int, 4> on;
    std::array<int, 4> off;
};
// Each pair of patch and target occurs in one row only. Two rows sharing a pair would overwrite
// each other, the later one's `off` undoing the earlier one's `on`; that is why bracelet 83 lists
// its four kinds in a single row. One kind may serve several rows: 42 switches seal 89, script
// 75CE and script 613A.
constexpr EquipRule kEquipRules[] = {
    {{84}, 1, 3, EquipPatch::kScript6020, 0, {2, 1, 4, 1}, {2, 1, 5, 1}},
    {{3, 48, 6, 50}, 4, 0, EquipPatch::kBracelet, 96, {kWornCountPlusOne}, {kRestore}},
    {{19, 57, 41, 74}, 4, 0, EquipPatch::kBracelet, 83, {1}, {kRestore}},
    {{19, 57}, 2, 0, EquipPatch::kSeal, 55, {1}, {kRestore}},
    {{41, 74}, 2, 0, EquipPatch::kBracelet, 86, {1}, {kRestore}},
    {{10, 104}, 2, 0, EquipPatch::kBracelet, 95, {1}, {kRestore}},
    {{38, 78}, 2, 0, EquipPatch::kBracelet, 81, {1}, {kRestore}},
    {{34, 73}, 2, 0, EquipPatch::kScript5B23, 0, {1}, {4}},
    {{42, 76}, 2, 0, EquipPatch::kSeal, 89, {1}, {kRestore}},
    {{42, 76}, 2, 0, EquipPatch::kScript75CE, 0, {kKeep, kKeep, 1, 1}, {kKeep, kKeep, 8, 1}},
    {{42, 101}, 2, 0, EquipPatch::kScript613A, 0, {kKeep, kKeep, kKeep, 2}, {kKeep, kKeep, kKeep, 1}},
};

// The first rule holds with kind 84 equipped and no seal 3 on the weapon. With that seal present
// it fails, and the third operand becomes 5 instead of 4.
bool HoldsFor(const EquipRule& rule) {
    if (!game::IsAnyKindEquipped(std::span<const std::uint16_t>(rule.kinds.data(), rule.kindCount))) return false;
    return rule.weaponSealAbsent == 0 || game::CountEquippedWeaponSeal(rule.weaponSealAbsent) == 0;
}

// Writes in both cases, so that taking an item off brings in the `off` values at the next new turn
// instead of leaving the `on` values behind.
void ApplyEquipRule(const EquipRule& rule) {
    const std::array<int, 4>& v = HoldsFor(rule) ? rule.on : rule.off;
    switch (rule.patch) {
        case EquipPatch::kBracelet: {
            // Only this case understands kWornCountPlusOne; in a row for another patch the -2
            // would be passed on as it is. For bracelet 96, none worn gives mode 1 and two worn
            // give mode 3.
            const int mode =
                v[0] == kWornCountPlusOne
                    ? game::CountEquippedKind(static_cast<std::uint16_t>(rule.target), game::EquipSlots::kAll) + 1
                    : v[0];
            game::PatchBraceletSites(rule.target, mode);
            break;
        }
        case EquipPatch::kSeal: game::ApplySealPatches(static_cast<std::uint8_t>(rule.target), v[0]); break;
        case EquipPatch::kScript6020: game::PatchScript6020(v[0], v[1], v[2], v[3]); break;
        case EquipPatch::kScript5B23: game::PatchScript5B23(v[0]); break;
        case EquipPatch::kScript75CE: game::PatchScript75CE(v[0], v[1], v[2], v[3]); break;
        case EquipPatch::kScript613A: game::PatchScript613A(v[0], v[1], v[2], v[3]); break;
    }
}

constexpr std::uint16_t kDeepMainFirstFloor = 81;
constexpr std::uint16_t kDeepMainLastFloor = 99;

void WriteMonsterSetting() {
    const std::uint16_t floor = FloorNumber();
    game::SetFloorByte15BC(0);
    game::WriteGameBytes(game::DataOffsets{kMonsterSettingByte}, {kMonsterSettingByteValue});
    game::SetFloorByte15C0(floor);
    // Floor 45 lies in 31 to 50 and writes 20. Floor 100 finds no band, and the null result skips
    // the write.
    if (const FloorByteBand* band = BandOf<FloorByteBand>(kFloorByte15C2, floor)) game::SetFloorByte15C2(band->value);
}

// Sets the two chance routines, then the attack bytes. The family bytes are looked up on each
// call, so they follow the monster index as it stands at that floor start.
void WriteMonsterAttack() {
    game::WriteChrRoutineWithValueC(kSealAttackRoutine, kAttackChance);
    game::WriteChrRoutine3474(kChanceRoutine3474, kAttackChance);
    // Offsets and bytes are matched by position, so both lists must keep the same length and
    // order.
    game::WriteGameByteList(game::DataOffsets{0x2E206, 0x2E207, 0x2E208, 0x2E209}, {0x70, 0x02, 0x00, 0x69});
    game::WriteGameByteList(game::DataOffsets{0x34BFF, 0x34C04},
                            {FamilyByteOf(kFirstFamilyMonster), FamilyByteOf(kSecondFamilyMonster)});
}

void WriteHouses(hack::HousePopSupport& housePop) {
    const std::uint16_t floor = FloorNumber();
    const bool deep = IsOnFloors(kDeepHouseFirstFloor, kDeepHouseLastFloor);
    game::FillSectionRows(game::kSection7, game::RowCountIndex::kSection7, kSection7RowWidth,
                          deep ? kDeepSection7Row : kSection7Row);
    // Runs through the whole table without stopping at the first match, unlike BandOf, because
    // several house kinds are written on one floor.
    for (const HouseWrite& write : kHouseWrites) {
        if (floor < write.firstFloor || write.lastFloor < floor) continue;
        const int table = floor % 2 == 1 ? write.oddFloorTable : write.evenFloorTable;
        housePop.WriteHouse(write.houseKind, table, hack::HouseLastFloor::kExact);
    }
}

// The staff choice is drawn anew on each call, and so is the cheer on bands with more than one
// candidate; the three level lists depend on fixed values and the floor alone.
void WriteStaffsAndCheer() {
    const game::StagedWrites staged;
    game::PatchChr27525Level1({360, 357, 378});
    game::PatchChr27540Level2({361, 357, 409});
    if (IsOnFloors(1, kStaffFloorsLast)) {
        game::PatchChr27551Level3({361, 357, 379, 354});
    } else {
        game::PatchChr27551Level3({360, 357, 374, 381});
    }
    const int staff = IsOnFloors(1, kStaffRoutineShallowLast) ? game::PickRandomElement(Data::Array<int>{379, 356, 409})
                                                              : game::PickRandomElement(Data::Array<int>{361, 369, 378});
    game::WriteChrRoutineWithValueB(kStaffRoutine, static_cast<std::uint32_t>(staff));
    WriteCheer(*BandOf<CheerBand>(kCheerBands, FloorNumber()));
}

void WriteSleepAttack() {
    const game::StagedWrites staged;
    // Called once, inside the staged scope: it switches the bracelet as well as reporting the
    // seals, and its result picks the third of the five tokens below.
    const bool sealed = SwitchSleepBraceletBySeals();
    game::WriteChrMessageEffectRoutine(
        kSleepAttackRoutine, kSleepAttackName, {game::ChainedValueRow(1951, 5, 5, 5, 5)},
        {0x10000065, 0xF0000002, sealed ? kSleepTokenWithSeals : kSleepTokenWithoutSeals, 0x4000071E, 0xF0000001},
        game::ChrRedirect::kRedirect, game::ChrAttackTarget::kSearch);
}

void WriteHeroTurn() {
    const game::StagedWrites staged;
    const HeroTurnBand& band = *BandOf<HeroTurnBand>(kHeroTurnBands, FloorNumber());
    // Restores come before the switches because a restore run afterwards could put back bytes that
    // a switch had just written, as at 0x2D290 on floors 41 to 45.
    for (const RestoreRun& run : band.restores) game::RestoreDataBytes(game::DataOffset{run.offset}, run.count);
    if (band.main14183 != kNotWritten) game::PatchMain14183(static_cast<std::int8_t>(band.main14183));
    // Only 1 switches it on. The 0 of the last band is a real write that switches it off, not the
    // same as leaving it alone.
    if (band.chr2D290 != kNotWritten) game::PatchChr2D290(band.chr2D290 == 1);
}

void WriteEquipRules() {
    const game::StagedWrites staged;
    for (const EquipRule& rule : kEquipRules) ApplyEquipRule(rule);
}

void WriteMain1000(bool lastTreasureFloor) {
    const game::StagedWrites staged;
    // Tested before the deep floors because the two overlap: floor 90 ends the last golden room
    // and also lies in 81 to 99. With the room found it takes this branch, without it the call
    // with 10 and 1. Floor 50 gets 40 and 10.
    if (lastTreasureFloor) {
        game::PatchMain10009(true);
    } else if (IsOnFloors(kDeepMainFirstFloor, kDeepMainLastFloor)) {
        game::PatchMain1000E(10, 1);
    } else {
        game::PatchMain1000E(40, 10);
    }
}

}  // namespace
}  // namespace allstar_turn_patches

void VeyraHackMonsterPlusAllstar::Cds1MonsterSetting() { allstar_turn_patches::WriteMonsterSetting(); }
void VeyraHackMonsterPlusAllstar::Cds1MonsterAttack() { allstar_turn_patches::WriteMonsterAttack(); }
void VeyraHackMonsterPlusAllstar::Cds1House() { allstar_turn_patches::WriteHouses(housePop); }
void VeyraHackMonsterPlusAllstar::Cds2MonsterAttack() { allstar_turn_patches::WriteStaffsAndCheer(); }
void VeyraHackMonsterPlusAllstar::Cds2Text() { allstar_turn_patches::WriteSleepAttack(); }
void VeyraHackMonsterPlusAllstar::Cds3Veyra() { allstar_turn_patches::WriteHeroTurn(); }
void VeyraHackMonsterPlusAllstar::Cds3Item() { allstar_turn_patches::WriteEquipRules(); }
// The pop tables first (the driver writes them after the new turn's hooks).
void VeyraHackMonsterPlusAllstar::Cds3MonsterSetting() {
    SetMonsterPopControlData();
    // The flag depends on the golden room having been found as well as on the floor, and is false
    // while no golden room control exists.
    allstar_turn_patches::WriteMain1000(IsLastTreasureFloor());
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
