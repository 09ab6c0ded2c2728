// NikuNoKabe: the custom arms, the starting techniques, the floor-start
// patches and statuses, the fire-pair patch, the hero, item and companion
// hooks and the item tables.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/data/higi.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/rmap_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/niku_no_kabe.h"
#include "items/original_item.h"
#include "items/original_item_shield.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace niku_rows {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- Custom arms, all floors.
constexpr std::uint16_t kChainWeapon = 38;
constexpr std::uint16_t kFireWeapon = 15;
constexpr std::uint16_t kMiyaburiWeapon = 16;
constexpr std::uint16_t kChainShield = 77;
constexpr std::uint16_t kFireShield = 76;
constexpr std::uint16_t kMiyaburiShield = 60;
constexpr std::uint16_t kWallWalkBracelet = 103;
constexpr std::uint16_t kArmsSealCapacity = 3;

// The init of five of the arms: three seal slots and no base strength.
void NikuSealCapacity3(items::OriginalItem& item) {
    // The capacity goes both into the item object and into its record fields, from one constant so
    // that the two cannot drift apart.
    item.sealCapacity = kArmsSealCapacity;
    item.recordFields[items::RecordKey(ItemRecord::kBaseStrength)] = 0;
    item.recordFields[items::RecordKey(ItemRecord::kSealCapacity)] = kArmsSealCapacity;
}

// Arms whose +348 is theirs to keep.
constexpr std::uint16_t kOwnStrengthKinds[] = {kFireWeapon, kChainWeapon, kFireShield, kChainShield};

// ---- Techniques held at the start of an adventure.
constexpr std::uint16_t kStartingHigi[] = {275, 292};

// ---- Byte patches at data-block offsets: one run per row.
struct NikuBytes {
    std::uint32_t offset;
    // A view that owns nothing: the bytes it points to must live until WriteNikuBytes has
    // returned.
    std::span<const std::uint8_t> bytes;
};
void WriteNikuBytes(std::span<const NikuBytes> rows) {
    for (const NikuBytes& row : rows) {
        // The span is copied into a vector to build the array argument, and the vector outlives
        // the write call below. Each row is written as one run at its single offset.
        const std::vector<std::uint8_t> bytes(row.bytes.begin(), row.bytes.end());
        game::WriteGameByteList(game::DataOffsets{game::DataOffset{row.offset}}, Data::Array<std::uint8_t>(bytes));
    }
}

constexpr std::uint8_t kHigiByte[] = {3};
constexpr std::uint8_t kHigiScript[] = {0x9F, 0x07, 0x01, 0x00, 0x01, 0x06};
// The six script bytes end at 0xB7FF2, before the single byte at 0xB7FFD, so the two runs do not
// overlap and their order does not matter.
constexpr NikuBytes kHigiBytes[] = {{0xB7FFD, kHigiByte}, {0xB7FED, kHigiScript}};
// The same six ids are put into the shield table by kShieldRows, and 275 and 292 are also held
// from the start. A technique added in one place probably needs a look at the others.
constexpr game::HigiFieldValue kHigiFields[] = {{274, game::HigiTable::kField4, 2}, {275, game::HigiTable::kField4, 1},
                                                {292, game::HigiTable::kField4, 2}, {293, game::HigiTable::kField4, 3},
                                                {302, game::HigiTable::kField4, 3}, {303, game::HigiTable::kField4, 4}};

// A weight belongs to its position. The size is fixed at 15, so a list with an entry too few would
// still compile, with a 0 filled in at the end.
constexpr std::array<std::uint16_t, 15> kCategoryWeights{10, 10, 5, 5, 6, 20, 50, 60, 0, 30, 20, 0, 20, 0, 0};
constexpr std::uint8_t kItemByte6854[] = {0x14};
constexpr std::uint8_t kItemByte684F[] = {0x08};
constexpr NikuBytes kItemBytes[] = {{0x6854, kItemByte6854}, {0x684F, kItemByte684F}};

// ---- Monster setting.
constexpr std::uint8_t kRmapMode = 4;
constexpr std::uint8_t kSettingValues[] = {1, 2, 4, 6};
constexpr std::uint32_t kSettingValueAt = 0xBFF81;
constexpr std::uint32_t kTypeAndSettingValueAt = 0xFD5D;
// The sites lie 21 bytes apart, the same as kNoppedBytes, so together they cover one unbroken
// stretch of 63 bytes from 0xFD7E to 0xFDBC.
constexpr std::uint32_t kNoppedSites[] = {0xFD7E, 0xFD93, 0xFDA8};
constexpr std::uint32_t kNoppedBytes = 21;

// ---- Monster statuses.
constexpr RatedDrop kHeadDrops[] = {{286, 23, 63}, {287, 23, 15}, {288, 23, 15}};

// The walls' routines come from アイアントド.
constexpr int kWallModel = 38;
// Pointers to copy methods paired with the monster type to copy from; both take type 38 as the
// model.
constexpr hack::Borrow kWallRoutines[] = {{&game::MonsterStatusAll::CopyRoutine2From, kWallModel},
                                          {&game::MonsterStatusAll::CopyRoutines8To12From, kWallModel}};
// Sets the values alone; borrows and routine stay at their defaults, so these types keep their own
// routines.
constexpr hack::PristineStatusRow Keeper(int type, hack::StatusValues values) {
    return {.type = type, .values = values};
}
// Gives the wall types one shared set of values, both borrowed routine groups and one routine
// word. The borrows are listed by index, so a further entry in kWallRoutines has no effect until
// it is added here.
constexpr hack::PristineStatusRow Wall(int type) {
    return {.type = type,
            .borrows = {kWallRoutines[0], kWallRoutines[1]},
            .values = hack::StatusValues{100, 0, 10, 2, 50},
            .routine = hack::RoutineWord{game::MonsterStatusRecord::kRoutine18, 2348}};
}
constexpr hack::PristineStatusRow kStatusRows[] = {
    Keeper(166, {500, 200, 50, 2, 5000}), Keeper(167, {700, 300, 70, 4, 7000}),
    Keeper(168, {900, 400, 90, 6, 10000}),
    Wall(4), Wall(6), Wall(8), Wall(9),
};
constexpr std::uint8_t kStatusByte[] = {16};
constexpr NikuBytes kStatusBytes[] = {{0x2030C, kStatusByte}};

// ---- The fire pair's patch.
constexpr std::uint32_t kFirePairAt = 0x34C3A;
// The length of this array is also the number of bytes Cds2Veyra restores, so patch and
// restoration cover the same range.
constexpr std::uint8_t kFirePairByte[] = {1};

// ---- The hero's flags while the chain pair (or the bracelet) is worn.
constexpr std::uint8_t kWallWalkBit = 0x80;
// The same bit, 0x80, is kept in both bytes.
constexpr game::ObjField<std::uint8_t> kWallWalkFlags[] = {CharaRecord::kMove1, CharaRecord::kMove2};

// ---- New thrown items of 2 to 15 get a number of base + 0..5.
struct ThrownNumber {
    std::uint16_t kind;
    std::int32_t base;
};
// With the spread of 0 to 5, kind 129 gets 20 to 25, kind 130 gets 15 to 20 and kind 133 gets 5 to
// 10.
constexpr ThrownNumber kThrownNumbers[] = {{129, 20}, {142, 20}, {130, 15}, {131, 10},
                                           {132, 10}, {145, 10}, {133, 5}};
constexpr std::uint32_t kThrownSpread = 6;

// Seal 37 may be held twice; later copies of any other seal are removed.
constexpr std::uint8_t kRepeatableSeal = 37;
// Answers true for a seal whose later copies are to go; ObjConvertItem passes it to
// RemoveLaterSealCopies.
constexpr bool IsSingleSeal(std::uint8_t id) { return id != kRepeatableSeal; }

// ---- Companions: families 5 to 10 not of byte +61 = 1.
constexpr std::uint16_t kFirstCompanionSpecies = 5;
constexpr std::uint16_t kLastCompanionSpecies = 10;
constexpr std::uint8_t kNotCompanionByte61 = 1;
// The largest 16-bit value. ObjConvertMonster also reads it back as the mark of a counter it set
// itself.
constexpr std::uint16_t kPinned = 0xFFFF;
constexpr int kCompanionsToPin = 2;

// ---- Item tables: weapons in table 0, shields and books in table 1.
using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kShieldFloorTable;
using item_pop_rows::AddOnAllFloors;
using item_pop_rows::Remove;
// Kinds 8, 12, 22, 25 and 26 are removed before they are added again, so their default entries do
// not remain beside the new ones. Keep the removals ahead of those additions. Kind 17 is removed
// and not put back.
constexpr ItemPopRow kWeaponRows[] = {
    AddOnAllFloors(kWeaponFloorTable, kChainWeapon, 60), AddOnAllFloors(kWeaponFloorTable, kFireWeapon, 60),
    AddOnAllFloors(kWeaponFloorTable, kMiyaburiWeapon, 60),
    Remove(kWeaponFloorTable, 17), Remove(kWeaponFloorTable, 8), Remove(kWeaponFloorTable, 12),
    Remove(kWeaponFloorTable, 22), Remove(kWeaponFloorTable, 25), Remove(kWeaponFloorTable, 26),
    AddOnAllFloors(kWeaponFloorTable, 8, 60), AddOnAllFloors(kWeaponFloorTable, 12, 7),
    AddOnAllFloors(kWeaponFloorTable, 22, 90),
    AddOnAllFloors(kWeaponFloorTable, 25, 60), AddOnAllFloors(kWeaponFloorTable, 26, 60),
};
constexpr ItemPopRow kShieldRows[] = {
    AddOnAllFloors(kShieldFloorTable, kChainShield, 60), AddOnAllFloors(kShieldFloorTable, kFireShield, 60),
    AddOnAllFloors(kShieldFloorTable, kMiyaburiShield, 60),
    AddOnAllFloors(kShieldFloorTable, 274, 20), AddOnAllFloors(kShieldFloorTable, 275, 20),
    AddOnAllFloors(kShieldFloorTable, 292, 20),
    AddOnAllFloors(kShieldFloorTable, 293, 20), AddOnAllFloors(kShieldFloorTable, 302, 20),
    AddOnAllFloors(kShieldFloorTable, 303, 20),
};

}  // namespace
}  // namespace niku_rows

namespace nkr = niku_rows;

int VeyraHackNikuNoKabe::Init() {
    constexpr std::int32_t kFirst = 1;
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponGin2>(), nkr::kChainWeapon, kFirst, hack::kToLastFloor,
                    nkr::NikuSealCapacity3);
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponFire>(), nkr::kFireWeapon, kFirst, hack::kToLastFloor,
                    nkr::NikuSealCapacity3);
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponMiyaburi>(), nkr::kMiyaburiWeapon, kFirst,
                    hack::kToLastFloor, nkr::NikuSealCapacity3);
    AddOriginalItem(std::make_unique<items::OriginalItemShieldGin2>(), nkr::kChainShield, kFirst, hack::kToLastFloor,
                    nkr::NikuSealCapacity3);
    // The one arm registered without NikuSealCapacity3, so neither its seal capacity nor its base
    // strength is set here.
    AddOriginalItem(std::make_unique<items::OriginalItemShieldFire>(), nkr::kFireShield, kFirst, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemShieldMiyaburi>(), nkr::kMiyaburiShield, kFirst,
                    hack::kToLastFloor, nkr::NikuSealCapacity3);
    return 0;
}

// Clears first, so the adventure starts with just the two techniques of kStartingHigi.
void VeyraHackNikuNoKabe::ChangeHigi() { ClearAllHigiAtStartThenSet(nkr::kStartingHigi); }

void VeyraHackNikuNoKabe::Cds1Higi() {
    game::PatchCampB8DA8(1, 0);
    nkr::WriteNikuBytes(nkr::kHigiBytes);
    for (const game::HigiFieldValue& field : nkr::kHigiFields) game::SetHigiField(field);
}

void VeyraHackNikuNoKabe::Cds1Item() {
    game::SetSection1WeightRows(nkr::kCategoryWeights);
    nkr::WriteNikuBytes(nkr::kItemBytes);
}

void VeyraHackNikuNoKabe::Cds1MonsterSetting() {
    game::PatchRmapBFF3E(nkr::kRmapMode, true);
    // Made unsigned before the remainder is taken, so a negative random number cannot give a
    // negative index. A draw of 7 gives 7 % 4 = 3 and so the value 6.
    const auto draw = static_cast<std::uint32_t>(game::GetRandom());
    const std::uint8_t value = nkr::kSettingValues[draw % std::size(nkr::kSettingValues)];
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    const std::uint8_t setting[] = {value};
    // The dungeon type goes first and the setting value second, as two neighbouring bytes. The
    // value is the one also written at kSettingValueAt: it is drawn once so that both places
    // agree.
    const std::uint8_t typeAndSetting[] = {type, value};
    // The rows point into the local arrays above, which is fine because the write is finished
    // before the method returns.
    const nkr::NikuBytes rows[] = {{nkr::kSettingValueAt, setting}, {nkr::kTypeAndSettingValueAt, typeAndSetting}};
    nkr::WriteNikuBytes(rows);
    for (const std::uint32_t site : nkr::kNoppedSites) {
        game::NopDataBytes(game::DataOffset{site}, nkr::kNoppedBytes, true);
    }
}

void VeyraHackNikuNoKabe::Cds1MonsterStatus() {
    ChangeDrops(monsterStatus, nkr::kHeadDrops);
    hack::StorePristineStatusRows(monsterStatus, nkr::kStatusRows);
    nkr::WriteNikuBytes(nkr::kStatusBytes);
}

void VeyraHackNikuNoKabe::Cds2Veyra() {
    const game::DataOffset at{nkr::kFirePairAt};
    // Both pieces must be worn; the weapon or the shield alone takes the other branch.
    if (game::EquippedWeaponKind() == nkr::kFireWeapon && game::EquippedShieldKind() == nkr::kFireShield) {
        const nkr::NikuBytes rows[] = {{nkr::kFirePairAt, nkr::kFirePairByte}};
        nkr::WriteNikuBytes(rows);
    } else {
        // Puts the original byte back when the pair is not complete. Without this the patch would
        // stay in force after one of the two was taken off.
        game::RestoreDataBytes(at, std::size(nkr::kFirePairByte));
    }
}

VeyraHackNikuNoKabe::Mask VeyraHackNikuNoKabe::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const auto worn = [](std::uint16_t kind) { return game::CountEquippedKind(kind, game::EquipSlots::kAll) > 0; };
    // Either the weapon and shield of the chain pair together or the bracelet by itself is enough;
    // one chain piece is not.
    const bool walls = (worn(nkr::kChainWeapon) && worn(nkr::kChainShield)) || worn(nkr::kWallWalkBracelet);
    Mask mask = 0;
    for (const auto flags : nkr::kWallWalkFlags) {
        const std::uint8_t before = obj[flags];
        // Sets or clears the one bit and leaves the other seven: 0x13 becomes 0x93 with the walls
        // flag and goes back to 0x13 without it. Clearing matters as much as setting, or the
        // effect would outlast the equipment. The cast is there because the operators widen to
        // int.
        const auto after = static_cast<std::uint8_t>(walls ? before | nkr::kWallWalkBit : before & ~nkr::kWallWalkBit);
        // A byte for which Set reports no change adds nothing to the mask, so a hero already in
        // the right state is not written back.
        if (obj.Set(flags, after)) mask |= game::WriteBack::kCharaBlock;
    }
    return mask;
}

VeyraHackNikuNoKabe::Mask VeyraHackNikuNoKabe::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    Mask mask = 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // A new or changed item answers the whole record even if none of the steps below alters
        // it.
        mask = game::WriteBack::kWholeRecord;
        const auto row = std::ranges::find(nkr::kThrownNumbers, kind, &nkr::ThrownNumber::kind);
        // The range test alone could not stop a second draw: kinds with base 5 or 10 end between 5
        // and 15, still inside 2 to 15. The outer test for a new or changed item is therefore
        // needed as well.
        if (row != std::end(nkr::kThrownNumbers) && game::IsItemNumber2To15(obj)) {
            game::SetItemNumber(obj, row->base + static_cast<std::int32_t>(game::GetRandomBelow(nkr::kThrownSpread)));
        }
    }
    // What follows applies to weapons and shields on every call, new or not, so seals or strength
    // gained later are put right too.
    if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return mask;
    if (game::RemoveLaterSealCopies(obj, nkr::IsSingleSeal)) mask = game::WriteBack::kWholeRecord;
    const bool ownStrength = std::ranges::find(nkr::kOwnStrengthKinds, kind) != std::end(nkr::kOwnStrengthKinds);
    // The kind is checked first, so Set is not even called for the four arms of kOwnStrengthKinds.
    // The miyaburi pair is not among them and is held at 0 like ordinary arms.
    if (!ownStrength && obj.Set(ItemRecord::kBaseStrength, 0)) mask = game::WriteBack::kWholeRecord;
    return mask;
}

VeyraHackNikuNoKabe::Mask VeyraHackNikuNoKabe::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    // Limits the work to calls where the turn counter has moved, so the companions on the floor
    // are not counted again in between.
    if (!hack::TurnCounterChanged()) return 0;
    const std::uint16_t species = obj[game::ObjRecord::kSpecies];
    if (species < nkr::kFirstCompanionSpecies || species > nkr::kLastCompanionSpecies) return 0;
    if (obj[CharaRecord::kByte61] == nkr::kNotCompanionByte61) return 0;
    Mask mask = 0;
    if (obj.Set(CharaRecord::kLetPassCounter, nkr::kPinned)) mask = game::WriteBack::kMainFields;
    const std::uint16_t pinned = obj[CharaRecord::kPinnedCounter];
    // A value other than 0 and 0xFFFF was not set by this method, so it is left alone. The mask of
    // the let-pass counter is still answered.
    if (pinned != 0 && pinned != nkr::kPinned) return mask;
    // With two companions on the floor a counter at 0 becomes 0xFFFF. When the count falls to 1,
    // the branch further down sets it back to 0.
    const bool crowded = game::CountCompanionsOnFloor(game::CompanionCount::kByte61Not1) >= nkr::kCompanionsToPin;
    if (pinned == 0 && crowded) {
        obj.Set(CharaRecord::kPinnedCounter, nkr::kPinned);
        // The same mask as for the let-pass counter above, so returning it directly loses nothing.
        return game::WriteBack::kMainFields;
    }
    // Undoes the pin once there are too few companions; without this it would stay after the
    // others had gone.
    if (pinned == nkr::kPinned && !crowded) {
        obj.Set(CharaRecord::kPinnedCounter, 0);
        return game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackNikuNoKabe::SetItemPopControlData() {
    // The order matters: the data is reset, then a table is loaded with its defaults, and then its
    // rows are applied. Loading after the edits would put the defaults over them.
    ResetItemPopData(itemPop);
    itemPop.LoadDefaultTable(game::kDungeonUraHakuja, nkr::kWeaponFloorTable, nkr::kWeaponFloorTable);
    ApplyItemPopEdits(itemPop, nkr::kWeaponRows);
    // The second table is loaded and edited by itself, because the rows of kShieldRows name this
    // table and expect its defaults to be in place.
    itemPop.LoadDefaultTable(game::kDungeonUraHakuja, nkr::kShieldFloorTable, nkr::kShieldFloorTable);
    ApplyItemPopEdits(itemPop, nkr::kShieldRows);
}

}  // namespace hacks
