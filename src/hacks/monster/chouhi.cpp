// The Chouhi hacks' hero cap, item hooks, custom staffs, and floor-start
// and new-turn hooks.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/data_array.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/seals.h"
#include "game/script/camp_routines.h"
#include "game/script/chr_range_money_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/house_pop_support.h"
#include "hack/item_rules.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace chouhi_hooks {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::MonsterStatusRecord;
using game::WriteBack;

// A cell holding K is a placeholder: ApplyMapRule passes over it when it lays an overlay on a row.
// That keeps 0 free as a real value, which the overlays below do write.
constexpr std::uint16_t K = game::kKeepRowWord;

std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// ---- The hero (ChouhiHard).

constexpr int kHighestKeptLevel = 70;
// The cap itself is allowed: ObjConvertVeyra compares with a strict greater-than, so 1,850,000
// stays and 1,850,001 is cut back to it.
constexpr std::uint32_t kExperienceCap = 1'850'000;

// ---- Items.

constexpr std::uint16_t kOldBook = 296;
constexpr std::uint16_t kNewBook = 319;

// A weapon kind reworked when it first shows up: the kind it is drawn into
// (none: it stays), the seals it gets while they fit (only as `sealedKind`
// when that is set), its number, and whether it loses a blessing or curse.
enum class BlessCurseRule : std::uint8_t { kKeep, kLiftOne };
// The defaults leave a property alone: no drawn kinds keeps the kind, and a sealedKind of 0 puts
// no condition on the seals. The number is optional rather than 0 by default because 0 is a real
// value, set by the row for kind 25.
struct WeaponRework {
    std::uint16_t kind;
    std::span<const std::uint16_t> drawnKinds{};
    std::span<const std::uint8_t> seals{};
    std::uint16_t sealedKind = 0;
    std::optional<std::int32_t> number{};
    BlessCurseRule blessCurse = BlessCurseRule::kKeep;
};
constexpr std::uint8_t kKatanaSeals[] = {2};
// ApplyRework offers the seals in this order, one call each, so the order decides which come first
// when room is short. 39 stands here three times and is offered three times.
constexpr std::uint8_t kAxeSeals[] = {14, 5, 6, 39, 39, 39};
// The index is drawn evenly over nine places, so repeats are weights: 1, 2, 29 and 25 come up 2
// times in 9 each and 11 once in 9. Drawing 25 leaves the kind as it was.
constexpr std::uint16_t kMorningStarDraw[] = {1, 2, 29, 25, 1, 2, 29, 25, 11};
constexpr std::uint8_t kDrawnAxeSeals[] = {8, 7, 19, 23};
// Rows are looked up by the kind the item has on arrival, and the result of a draw is not looked
// up again in the same call. A kind 25 drawn into 11 therefore takes kDrawnAxeSeals, not the seals
// of the row for kind 11.
constexpr WeaponRework kWeaponReworks[] = {
    {.kind = 3, .seals = kKatanaSeals, .number = 10},
    {.kind = 11, .seals = kAxeSeals},
    {.kind = 25,
     .drawnKinds = kMorningStarDraw,
     .seals = kDrawnAxeSeals,
     .sealedKind = 11,
     .number = 0,
     .blessCurse = BlessCurseRule::kLiftOne},
};

// Works in a fixed order: kind, seals, number, blessing or curse. For kind 25, index 8 gives kind
// 11, which matches sealedKind and takes seals 8, 7, 19 and 23; index 0 gives kind 1, which skips
// the seals. Both end with number 0 and the blessing or curse step.
void ApplyRework(game::ObjView item, const WeaponRework& rework) {
    if (!rework.drawnKinds.empty()) {
        const auto index = game::GetRandomBelow(static_cast<std::uint32_t>(rework.drawnKinds.size()));
        game::ChangeItemKind(item, rework.drawnKinds[index]);
    }
    // Tests the kind after the draw, so the draw has to stay above it.
    if (rework.sealedKind == 0 || item[ItemRecord::kKind] == rework.sealedKind) {
        for (const std::uint8_t seal : rework.seals) game::AddSealIfRoom(item, seal);
        game::NormaliseSeals(item);
    }
    // Asks whether a number is present, not whether it is nonzero; otherwise the 0 of the row for
    // kind 25 would not be written.
    if (rework.number) game::SetItemNumber(item, *rework.number);
    if (rework.blessCurse == BlessCurseRule::kLiftOne) game::RemoveBlessingElseCurse(item);
}

// ---- Floor start: techniques.

constexpr int kCampB8DA8First = 32;
constexpr int kCampB8DA8Second = 1;
constexpr std::uint16_t kHigiCostField = game::HigiTable::kField4;
// Each entry is a technique id, the field and its new value, so technique 259 costs 7 and 318
// costs 1.
constexpr game::HigiFieldValue kHigiCosts[] = {
    {259, kHigiCostField, 7}, {273, kHigiCostField, 7}, {322, kHigiCostField, 7},
    {295, kHigiCostField, 9}, {331, kHigiCostField, 9}, {318, kHigiCostField, 1},
};

// ---- Floor start: section-4 rows.

using SectionRow = std::array<std::uint16_t, 17>;

constexpr FloorStep kRoomCounts[] = {{10, 9}, {50, 6}, {80, 4}, {99, 3}, {0xFFFF, 6}};
// ApplyMapRule fills this column from kRoomCounts, so whatever a MapRule's own row holds here is
// replaced. An overlay could still change it, as overlays come later.
constexpr std::size_t kRoomCountColumn = 0;

// Values laid over a class's row on the listed floors (K keeps).
struct FloorOverlay {
    std::span<const std::uint16_t> floors;
    SectionRow values;
};
struct MapRule {
    SectionRow row;
    std::span<const FloorOverlay> overlays;
};
// All 17 cells are spelled out because cells left out of the initialiser would become 0, which is
// a value and not a keep mark.
constexpr SectionRow kAllKept{K, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K};
constexpr std::uint16_t kFloor55[] = {55};
constexpr std::uint16_t kOpenFloors[] = {30, 50, 60, 70, 90, 99};
// No floor is in both lists, so at most one overlay applies. Floor 55 changes only column 7; the
// open floors also change columns 11 and 12.
constexpr FloorOverlay kHard2Overlays[] = {
    {kFloor55, {K, K, K, K, K, K, K, 0, K, K, K, K, K, K, K, K, K}},
    {kOpenFloors, {K, K, K, K, K, K, K, 0, K, K, K, 0, 31, K, K, K, K}},
};
constexpr MapRule kHardMap{kAllKept, {}};
// On an ordinary floor columns 7, 11 and 12 are 1, 16 and 3. On floor 50 the overlay makes them 0,
// 0 and 31, while on floor 55 they are 0, 16 and 3.
constexpr MapRule kHard2Map{{K, K, K, K, K, K, K, 1, K, K, K, 16, 3, K, K, K, K}, kHard2Overlays};

// Builds the row in layers: the class's row, the room count for the floor, then the overlays that
// list the floor. Later layers win, and the finished row is written in one call. It works on a
// copy, so the constant rule stays as it is for the next floor.
void ApplyMapRule(const MapRule& rule) {
    const std::uint16_t floor = FloorNumber();
    SectionRow row = rule.row;
    row[kRoomCountColumn] = ValueOnFloor(kRoomCounts, floor);
    for (const FloorOverlay& overlay : rule.overlays) {
        if (std::ranges::find(overlay.floors, floor) == overlay.floors.end()) continue;
        for (std::size_t k = 0; k < row.size(); ++k) {
            // Without this test the K cells of an overlay would wipe out the values and the room
            // count already in the row.
            if (overlay.values[k] != K) row[k] = overlay.values[k];
        }
    }
    game::FillSection4Rows(row);
}

// ---- Floor start: monster settings.

struct FloorRangeValue {
    // Both ends are inclusive in the test of Cds1MonsterSetting.
    std::uint16_t first, last;
    std::uint16_t value;
};
constexpr FloorRangeValue kFloorByte15AE[] = {{1, 32, 1}, {33, 66, 2}};
constexpr std::uint16_t kFloorByte15AEElsewhere = 3;

// The floors whose GAMESEQ routine starts with a friendly character.
struct FriendFloor {
    std::uint16_t floor;
    std::uint16_t family;
};
// Floors must be unique here, since the lookup stops at the first match. The five families have
// rows of their own in kHard2Table, which give them names and held items.
constexpr FriendFloor kFriendFloors[] = {{40, 149}, {55, 151}, {70, 153}, {80, 147}, {88, 155}};
constexpr std::uint16_t kFriendLevel = 1;
// The draw yields 0 to 6, so with the 12 added a friend floor gets 12 to 18 passes, which fits the
// byte it is cast to.
constexpr std::uint32_t kFriendPassSpread = 7;
constexpr std::uint32_t kFriendFewestPasses = 12;
constexpr std::uint8_t kGameSeqMode = 1;
constexpr std::uint8_t kMain1000EFirst = 40;
constexpr std::uint8_t kMain1000ESecond = 10;

// ---- Floor start: the friendly characters as monsters.

using StatusByte = game::StatusField<std::uint8_t>;
constexpr StatusByte kSleepAndDropBytes[] = {MonsterStatusRecord::kSleep, MonsterStatusRecord::kDropRate,
                                             MonsterStatusRecord::kWake46, MonsterStatusRecord::kWake47};
constexpr StatusByte kDropRateByte[] = {MonsterStatusRecord::kDropRate};
constexpr hack::CopyRoutines kRoutine2[] = {&game::MonsterStatusAll::CopyRoutine2From};
constexpr hack::CopyRoutines kRoutines2To16[] = {
    &game::MonsterStatusAll::CopyRoutines8To12From, &game::MonsterStatusAll::CopyRoutine2From,
    &game::MonsterStatusAll::CopyRoutine14From, &game::MonsterStatusAll::CopyRoutine16From};

// Type 200's pristine status with another look, values, routine words,
// bytes and drop item, stored under the target type.
struct FriendStatusRow {
    // The routineSource counts only when routines are listed; with an empty list it is not used.
    // An absent byte29 leaves the byte of type 200 in place.
    int target;
    int look;
    hack::StatusValues values;
    std::span<const hack::CopyRoutines> routines{};
    int routineSource = 0;
    std::optional<std::uint8_t> byte29{};
    std::span<const StatusByte> bytesTo255{};
    std::uint16_t dropItem = 0;
};
constexpr int kFriendBaseType = 200;
constexpr std::uint8_t kFriendLevelCount = 1;
constexpr std::uint16_t kFriendRoutine18 = 2348;
constexpr std::uint8_t kByteOn = 0xFF;
// Target 348 lists no routines, so apart from routine 18 its routine words stay those of type 200.
// It also raises only the drop rate byte, while the other four raise the sleep and wake bytes as
// well.
constexpr FriendStatusRow kFriendStatusRows[] = {
    {.target = 344, .look = 2, .values = {290, 73, 24, 4, 4000}, .routines = kRoutine2, .routineSource = 2,
     .bytesTo255 = kSleepAndDropBytes, .dropItem = 1},
    {.target = 346, .look = 8, .values = {300, 74, 23, 3, 6000}, .routines = kRoutines2To16, .routineSource = 316,
     .byte29 = 1, .bytesTo255 = kSleepAndDropBytes, .dropItem = 2},
    {.target = 348, .look = 9, .values = {380, 96, 28, 4, 8000}, .byte29 = 69, .bytesTo255 = kDropRateByte,
     .dropItem = 57},
    {.target = 342, .look = 6, .values = {440, 99, 31, 4, 10000}, .routines = kRoutines2To16, .routineSource = 360,
     .byte29 = 64, .bytesTo255 = kSleepAndDropBytes, .dropItem = 51},
    {.target = 350, .look = 4, .values = {785, 99, 33, 6, 15000}, .byte29 = 64, .bytesTo255 = kSleepAndDropBytes,
     .dropItem = 3},
};

// Builds one status from three sources: type 200 as the base, row.look for the appearance and
// row.routineSource for the routine words. The row's single fields are set after these copies, so
// no copy can overwrite them.
void StoreFriendStatus(hack::MonsterStatusControl& store, const FriendStatusRow& row) {
    game::MonsterStatusAll status;
    // Loads the base afresh for each row, so nothing set for one friend carries over to the next.
    status.Load(game::Monster(kFriendBaseType), game::DataSource::kPristine);
    status.CopyLookFrom(game::Monster(row.look));
    const hack::StatusValues& v = row.values;
    status.SetStatus(v.maxHp, v.attack, v.defence, v.speed, v.exp);
    const game::Monster source(row.routineSource);
    // Each list entry is a pointer to a member function, called on this status with the same
    // source monster.
    for (const hack::CopyRoutines copy : row.routines) (status.*copy)(source);
    status.Header().Set(game::MonsterStatusHeader::kLevelCount, kFriendLevelCount);
    const game::MonsterStatusView record = status.Status();
    record.Set(MonsterStatusRecord::kRoutine18, kFriendRoutine18);
    if (row.byte29) record.Set(MonsterStatusRecord::kByte29, *row.byte29);
    for (const StatusByte byte : row.bytesTo255) record.Set(byte, kByteOn);
    record.Set(MonsterStatusRecord::kDropItem, row.dropItem);
    // The level count was written straight into the header above, so the flag is raised by hand
    // before the status is stored.
    status.headerChanged = 1;
    store.Put(game::Monster(row.target), status);
}

// ---- Floor start: CHR values.

constexpr std::uint16_t kRangeRoutine = 2933;
constexpr std::int32_t kRangeValue = 4;
constexpr std::int32_t kRangeLow = 3;
constexpr std::int32_t kRangeHigh = 3;
constexpr int kChr3AB95Value = 70;
constexpr int kChr3AB99Value = 10;

// ---- Houses.

constexpr int kHouseKind = 1;
constexpr int kHouseSupportTable = 1;

// ---- New turns.

constexpr int kGoldenMamul = 204;
constexpr std::uint16_t kGoldenMamulDeepFloor = 94;
constexpr std::uint16_t kGoldenMamulTurns = 800;
constexpr std::uint8_t kAwake = 0xFF;
constexpr std::uint8_t kAsleep = 0;

// The array is built on the first call and shared by later ones. Kinds 378 and 385 are custom
// staffs registered in Init, so a change of their kinds there has to be made here too.
const Data::Array<int>& Level1Staffs() {
    static const Data::Array<int> kinds{357, 378, 385, 374, 371};
    return kinds;
}
const Data::Array<int>& Level2Staffs() {
    static const Data::Array<int> kinds{360, 384, 382, 369};
    return kinds;
}
const Data::Array<int>& RestStaffs() {
    static const Data::Array<int> kinds{373, 370, 356};
    return kinds;
}
// Kind 377 fills three of the four places. 383 is one of the custom staffs registered in Init.
const Data::Array<int>& SecondFamilyLevel3Staffs() {
    static const Data::Array<int> kinds{377, 377, 377, 383};
    return kinds;
}

}  // namespace
}  // namespace chouhi_hooks

// Applies two independent limits, level 70 and the experience cap, and joins their write-back
// masks, so a hero past both has both changes written.
VeyraHackChouhiHard::Mask VeyraHackChouhiHard::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace chouhi_hooks;
    // A level the game holds above 99 cannot go down: the loop stops there.
    Mask mask = game::LevelDownWhileAbove(obj, kHighestKeptLevel);
    if (obj[CharaRecord::kExperience] > kExperienceCap) {
        obj.Set(CharaRecord::kExperience, kExperienceCap);
        mask |= WriteBack::kCharaBlock;
    }
    return mask;
}

// Swaps book 296 for 319. The cheap tests for a new item and for the kind come first, and a mask
// of 0 means nothing changed and nothing needs writing back.
VeyraHackChouhiHard::Mask VeyraHackChouhiHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace chouhi_hooks;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[ItemRecord::kKind] != kOldBook) return 0;
    // A book that either query reports keeps its old kind.
    if (hack::IsState80ItemAtFloorStart(obj) || game::HasKindStampCopy(obj)) return 0;
    game::ChangeItemKind(obj, kNewBook);
    return WriteBack::kWholeRecord;
}

void VeyraHackChouhiHard::Cds1Higi() {
    using namespace chouhi_hooks;
    game::PatchCampB8DA8(kCampB8DA8First, kCampB8DA8Second);
    for (const game::HigiFieldValue& cost : kHigiCosts) game::SetHigiField(cost);
}

void VeyraHackChouhiHard::Cds1Map() { chouhi_hooks::ApplyMapRule(chouhi_hooks::kHardMap); }

// Picks 1 for floors 1 to 32, 2 for 33 to 66 and 3 for any other floor. The bands do not overlap,
// so their order does not matter.
void VeyraHackChouhiHard::Cds1MonsterSetting() {
    using namespace chouhi_hooks;
    const std::uint16_t floor = FloorNumber();
    std::uint16_t value = kFloorByte15AEElsewhere;
    for (const FloorRangeValue& band : kFloorByte15AE) {
        if (floor >= band.first && floor <= band.last) value = band.value;
    }
    game::SetFloorByte15AE(value);
}

// Writes the byte in both directions on every call, so no separate reset is needed. On floor 94 it
// is 0 at turn 799 and 0xFF from turn 800; on floor 93 it stays 0 however long the floor lasts.
void VeyraHackChouhiHard::Cds3MonsterStatus() {
    using namespace chouhi_hooks;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool awake = s.floorIndex >= kGoldenMamulDeepFloor && s.floorTurns >= kGoldenMamulTurns;
    monsterStatus.ChangeSleepWake(kGoldenMamul, awake ? kAwake : kAsleep, kAwake, kAwake);
}

// Ties the five staff classes to their item kinds. The same kinds appear in the staff lists that
// Cds3MonsterAttack hands to the patches.
int VeyraHackChouhiHard2::Init() {
    static constexpr ItemRegistrationRow kStaffs[] = {
        {MakeItem<items::OriginalItemStaffDokusou>, 378}, {MakeItem<items::OriginalItemStaffDragon>, 382},
        {MakeItem<items::OriginalItemStaffMuteki>, 383},  {MakeItem<items::OriginalItemStaffSuimin>, 385},
        {MakeItem<items::OriginalItemStaffFukoutane>, 384},
    };
    RegisterItems(*this, kStaffs);
    return 0;
}

// Does two separate jobs: it reworks new items, then lets the weapon in hand teach its technique.
// It does not call the base class's hook, so the exchange of book 296 does not take place here.
// Teaching changes no field of the item and so adds nothing to the mask.
VeyraHackChouhiHard2::Mask VeyraHackChouhiHard2::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace chouhi_hooks;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // Each new or changed item is written back whole, even when no rework matches it.
        mask = WriteBack::kWholeRecord;
        const std::uint16_t kind = obj[ItemRecord::kKind];
        const auto* rework = std::ranges::find(kWeaponReworks, kind, &WeaponRework::kind);
        if (rework != std::end(kWeaponReworks)) ApplyRework(obj, *rework);
    }
    game::GameSnapshot& s = game::TheGameSnapshot();
    if (!hack::TurnCounterChanged()) return mask;
    // Compares addresses, not kinds, so a second weapon of the same kind in the pack teaches
    // nothing.
    if (objAddress != s.equippedItems[static_cast<std::size_t>(game::EquipSlot::kWeapon)]) return mask;
    // Reads the kind again after a possible rework, so a weapon just drawn from 25 into 29 would
    // teach 328 and not 319.
    const auto technique = weaponTechniques.find(obj[ItemRecord::kKind]);
    if (technique == weaponTechniques.end() || technique->second == 0) return mask;
    const auto id = static_cast<std::uint16_t>(technique->second);
    // Stops for an id without a flag bit and for a technique already known, which spares a write
    // on each later turn.
    if (!game::HigiBitOf(id) || game::ChangeHigiFlag(s.higiFlags, id, game::HigiFlagOp::kTest)) return mask;
    // Sets the flag in the snapshot first; WriteHigiFlags below then carries the flags over to the
    // game.
    game::ChangeHigiFlag(s.higiFlags, id, game::HigiFlagOp::kSet);
    game::WriteHigiFlags();
    return mask;
}

void VeyraHackChouhiHard2::Cds1Map() { chouhi_hooks::ApplyMapRule(chouhi_hooks::kHard2Map); }

void VeyraHackChouhiHard2::Cds1MonsterSetting() {
    using namespace chouhi_hooks;
    // The base hook still has to run, since it writes the floor byte that this class leaves
    // unchanged.
    VeyraHackChouhiHard::Cds1MonsterSetting();
    const std::uint16_t floor = FloorNumber();
    const auto* friendFloor = std::ranges::find(kFriendFloors, floor, &FriendFloor::floor);
    if (friendFloor == std::end(kFriendFloors)) {
        // Floors without a friend get a routine of 0 passes, which replaces one written for an
        // earlier friend floor.
        game::WriteGameSeqRoutine1(0, {}, kGameSeqMode, {});
    } else {
        const auto passes = static_cast<std::uint8_t>(game::GetRandomBelow(kFriendPassSpread) + kFriendFewestPasses);
        game::WriteGameSeqRoutine1(passes, {friendFloor->family, kFriendLevel}, kGameSeqMode, {});
    }
    game::PatchMain1000E(kMain1000EFirst, kMain1000ESecond);
}

// Each row is complete in itself and has its own target, so the order of the rows does not matter.
// The drop and sleep edits go into the same store afterwards.
void VeyraHackChouhiHard2::Cds1MonsterStatus() {
    using namespace chouhi_hooks;
    for (const FriendStatusRow& row : kFriendStatusRows) StoreFriendStatus(monsterStatus, row);
    SetInfernoDropsAndSleep(monsterStatus);
}

void VeyraHackChouhiHard2::Cds1MonsterAttack() {
    using namespace chouhi_hooks;
    // Routine 2933 is also the word kHard2Table gives to family 79 at level 3, so the two numbers
    // belong together.
    game::WriteChrRoutineRange(kRangeRoutine, kRangeValue, kRangeLow, kRangeHigh);
    game::PatchChr3AB95(kChr3AB95Value);
    game::PatchChr3AB99(kChr3AB99Value);
}

void VeyraHackChouhiHard2::Cds1House() {
    using namespace chouhi_hooks;
    housePop.WriteHouse(kHouseKind, kHouseSupportTable, hack::HouseLastFloor::kDeepRunsToTheEnd);
}

void VeyraHackChouhiHard2::Cds3MonsterAttack() {
    using namespace chouhi_hooks;
    // Must stay a named variable: it lives until the closing brace and so spans both patches,
    // whereas an unnamed temporary would end at once.
    const game::StagedWrites staged;
    game::PatchChr27525Random(Level1Staffs(), Level2Staffs(), RestStaffs());
    game::PatchChr27ACALevel3(SecondFamilyLevel3Staffs());
}

}  // namespace hacks
