// Identity, custom items and traps, and the floor, hero and technique rules of the Readjustment pair.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/house_pop_support.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/readjustment.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"

namespace hacks {

namespace readjustment_setup {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::uint8_t kHakuja = game::kDungeonHakuja;
constexpr std::uint8_t kUraHakuja = game::kDungeonUraHakuja;
constexpr std::uint8_t kGinneko = game::kDungeonGinneko;
constexpr std::uint8_t kChouhi = game::kDungeonChouhi;

// Reads the snapshot at each call instead of keeping a copy, so callers follow the dungeon the
// snapshot currently describes.
std::uint8_t DungeonType() { return game::TheGameSnapshot().dungeonType; }

// ---- Identity and custom items and traps.

struct ReadjustmentModeRow {
    std::uint8_t dungeonType;
    std::int32_t mode;
};
// The modes do not follow the order of the dungeon types. Two of them steer IsIdentifyMode:
// Ginneko's 2 identifies outright, and Chouhi's 3 identifies once technique 320 is learned.
constexpr ReadjustmentModeRow kReadjustmentModes[] = {{kHakuja, 1}, {kUraHakuja, 0}, {kGinneko, 2}, {kChouhi, 3}};
constexpr std::int32_t kIdentifyingMode = 2;
constexpr std::int32_t kTechniqueIdentifyingMode = 3;
constexpr std::uint16_t kIdentifyingTechnique = 320;

// Binds DamageStaff's two arguments, so that the table below can name this function beside the
// MakeItem ones.
std::unique_ptr<items::OriginalItem> MakeReadjustmentDamageStaff() { return DamageStaff(4076, 25); }
constexpr ItemRegistrationRow kReadjustmentStaffs[] = {
    {MakeItem<items::OriginalItemStaffMemawashi>, 380},
    {MakeItem<items::OriginalItemStaffNedayashi>, 378},
    {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeReadjustmentDamageStaff, 383},
};

constexpr std::uint16_t kSealTrapKind = 10;
constexpr std::uint16_t kSealTrapValue = 5;
constexpr std::uint8_t kSealTrapParameter = 0xFF;
constexpr std::uint16_t kSealTrapChouhiValue = 100;
constexpr std::uint8_t kSealTrapShownAsBearTrap = 7;
constexpr std::uint16_t kFakeStairsKind = 24;

// ---- Floor start.

using TrapValueRow = TrapField10Value;
constexpr TrapValueRow kReadjustmentTrapsHakuja[] = {{32, 100}, {17, 100}};
constexpr TrapValueRow kReadjustmentTrapsGinneko[] = {
    {38, 5},   {35, 5},   {5, 5},    {10, 5},   {33, 5},   {11, 5},   {12, 5},   {13, 5},   {14, 5},
    {15, 5},   {6, 5},    {34, 5},   {16, 5},   {36, 5},   {8, 5},    {7, 10},   {39, 10},  {23, 10},
    {21, 10},  {37, 10},  {4, 10},   {27, 10},  {17, 12},  {18, 12},  {32, 20},  {30, 20},  {31, 20},
    {28, 100}, {19, 100}, {29, 100}, {20, 100}};
constexpr TrapValueRow kReadjustmentTrapsChouhi[] = {{18, 100}, {32, 100}, {17, 100},
                                                     {25, 12},  {26, 15},  {27, 20}};

// Hard's TRAP bytes by floor number: 30, 50 from 34, 100 from 67, 30 from 100.
constexpr std::array<game::DataOffset, 2> kHardTrapByteSites{game::DataOffset{0x8AC3A}, game::DataOffset{0x8E32E}};
// Ranges are tested by floor number with both ends included: floor 66 gives 50, floor 67 gives
// 100, and floor 100 matches neither range and drops to the final 30.
std::uint8_t HardTrapByte() {
    if (hack::IsFloorNumberInRange(34, 66)) return 50;
    if (hack::IsFloorNumberInRange(67, 99)) return 100;
    return 30;
}
// The byte is worked out once before the loop, so both sites hold the same value for the floor.
void WriteHardTrapBytes() {
    const std::uint8_t value = HardTrapByte();
    for (const game::DataOffset site : kHardTrapByteSites) game::WriteGameByteList(game::DataOffsets{site}, {value});
}

constexpr int kReadjustment77DE0Argument = 255;
constexpr int kHard77DE0Argument = 100;
// Both difficulties share the byte list and differ in the one argument, 255 or 100. The list has
// seven offsets and seven bytes, so an offset added or removed needs the same change among the
// bytes.
void WriteReadjustmentItemBytes(int argument77DE0) {
    game::PatchItem77DE0(game::KeepValue, game::KeepValue, argument77DE0);
    game::WriteGameByteList(game::DataOffsets{0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9},
                            {0x53, 0x54, 0x0A, 0xA6, 0x0A, 0x58, 0x00});
}
constexpr std::uint16_t kKeptWeight = game::kKeepRowWord;
// Entry 10 alone carries a weight of its own, 0; the other fourteen hold the keep marker. The
// position in the array is what selects the weight, so an entry cannot be dropped to shorten the
// list.
constexpr std::array<std::uint16_t, 15> kHardChouhiWeights{kKeptWeight, kKeptWeight, kKeptWeight, kKeptWeight,
                                                           kKeptWeight, kKeptWeight, kKeptWeight, kKeptWeight,
                                                           kKeptWeight, kKeptWeight, 0,           kKeptWeight,
                                                           kKeptWeight, kKeptWeight, kKeptWeight};

constexpr std::uint16_t kKeptStateWord = 0xFFFF;
// Words 2 and 3 become 3, and the other six carry the keep marker 0xFFFF.
constexpr std::array<std::uint16_t, 8> kChouhiCountWords{kKeptStateWord, kKeptStateWord, 3, 3,
                                                         kKeptStateWord, kKeptStateWord, kKeptStateWord,
                                                         kKeptStateWord};

constexpr int kFirstHouse = 1;
constexpr int kLastHouse = 8;
constexpr std::array<std::uint16_t, 9> kGinnekoHouseRow{30, 1, 1, 1, 1, 0, 0, 1, 1};
// Takes the place of the 30 in word 0 of kGinnekoHouseRow from floor 51 on; the other eight words
// stay the same at all depths.
constexpr std::uint16_t kGinnekoDeepHouseFirst = 15;

constexpr int kGitanTypes[] = {171, 172, 173};
constexpr hack::SleepWakeRow kReadjustmentSleepRows[] = {
    hack::ByBound(215, 17, {255, 255, 255}, {204, 64, 128}),
    hack::ByBound(216, 76, {0, 0, 0}, {204, 64, 128}),
    hack::ByBound(252, 9, {0, 0, 0}, {204, 128, 128}),
};
// The answer depends on the floor at the time of the call, so a status built from it is right for
// that floor and has to be built again when the floor changes.
hack::SleepBytes SleepBytesOnThisFloor(const hack::SleepWakeRow& row) {
    return hack::IsFloorNumberInRange(row.first, row.last) ? row.inside : row.outside;
}

constexpr int kHardSeqC72D4Low = 250;
constexpr int kHardSeqC72D4High = 350;
constexpr game::HigiFieldValue kHardHigiFields[] = {{296, 4, 5}, {297, 4, 10}, {293, 4, 8}};

constexpr game::DataOffset kHardItemDrawSite{0x7A663};
constexpr std::uint32_t kHardItemDrawCount = 11;
constexpr std::uint8_t kHardItemDrawBase = 10;

// ---- The hero.

constexpr auto kFightCounter = CharaRecord::StatusCounterAt(434);
// Doubles as a test value and a stored value: ObjConvertVeyra replaces it in the fight counter
// with 500, while ApplyHeroCaps writes it into the seal counter.
constexpr std::uint16_t kCounterUnset = 0xFFFF;
constexpr std::uint16_t kFightDefault = 500;
constexpr auto kSealCounter = CharaRecord::StatusCounterAt(400);
constexpr auto kEffectCounter = CharaRecord::StatusCounterAt(402);
constexpr std::uint8_t kEffectCounterWord = 2;
constexpr std::uint16_t kNoEffectWord = 0xFFFF;
constexpr std::uint8_t kFlag101Bit = 0x01;

// Tests the same snapshot flags that ChangeHigi clears, so a technique withdrawn there counts as
// not learned from then on.
bool Learned(std::uint16_t technique) { return game::HasHigiFlag(game::TheGameSnapshot().higiFlags, technique); }

// At floor start, each learned technique empties its effect word.
struct TechniqueWordRow {
    std::uint16_t technique;
    std::uint8_t word;
};
// Each row ties a technique to the index of one work effect word; learning 325, for example,
// empties word 16. The words are independent, so the order of the rows does not matter.
constexpr TechniqueWordRow kChouhiTechniqueWords[] = {{328, 0}, {325, 16}, {326, 18}, {327, 20}};
constexpr std::uint16_t kFlagTechnique = 324;
constexpr std::uint16_t kFullnessTechnique = 317;
constexpr int kFullnessPerMille = 50;

// Chouhi's technique effects, shared by both difficulties. The returned mask tells the caller
// which parts of the hero record were changed. Effect words are set through SetWorkEffectWord and
// not in that record, so emptying them adds nothing to the mask. For another dungeon the result is
// 0 and the hero is untouched.
WriteBackMask ApplyChouhiTechniques(game::ObjView hero) {
    if (DungeonType() != kChouhi) return 0;
    WriteBackMask mask = 0;
    const bool floorStart = hack::IsFloorStart();
    // The bit is tested before it is set, so a hero who already has it causes no write-back. The
    // OR keeps the other seven bits of the byte.
    if (floorStart && Learned(kFlagTechnique) && (hero[CharaRecord::kFlagByte101] & kFlag101Bit) == 0) {
        hero.Set(CharaRecord::kFlagByte101, static_cast<std::uint8_t>(hero[CharaRecord::kFlagByte101] | kFlag101Bit));
        mask |= WriteBack::kCharaBlock;
    }
    // Sits outside the floor-start condition because the fullness change runs over turns; moving
    // it below the early return would limit it to floor starts.
    if (Learned(kFullnessTechnique)) {
        mask |= game::ChangeManpukuOverTurns(hero, game::ManpukuMode::kUnlessHeld, kFullnessPerMille);
    }
    if (!floorStart) return mask;
    for (const TechniqueWordRow& row : kChouhiTechniqueWords) {
        // A word that is already 0xFFFF is skipped, which spares a needless write.
        if (Learned(row.technique) && game::WorkEffectWord(row.word) != kNoEffectWord) {
            game::SetWorkEffectWord(row.word, kNoEffectWord);
        }
    }
    return mask;
}

// Hard's caps.
struct HeroCaps {
    std::uint16_t maxHp;
    int level;
    std::uint32_t experience;
};
// Low caps serve Hakuja and Ura Hakuja, high caps Ginneko and Chouhi, as chosen by kHardLimits.
constexpr HeroCaps kLowCaps{250, 50, 750000};
constexpr HeroCaps kHighCaps{350, 70, 1850000};
constexpr std::uint32_t kGitanCap = 30000;

// Applies the limits one after another to the same record and joins their masks, so one write-back
// by the caller covers all the changes. Maximum HP and level come first, then experience, gitan,
// the seal counter and the effect word.
WriteBackMask ApplyHeroCaps(game::ObjView hero, const HeroCaps& caps) {
    WriteBackMask mask = game::CapHeroMaxHp(hero, caps.maxHp);
    // Stops where a level cannot go down, so a level byte beyond the game's range ends it.
    mask |= game::LevelDownWhileAbove(hero, caps.level);
    // Runs after the level step, so it tests the experience as that step left it. With the low
    // caps, 800000 becomes 750000 and 749999 stays.
    if (hero[CharaRecord::kExperience] >= caps.experience) {
        hero.Set(CharaRecord::kExperience, caps.experience);
        mask |= WriteBack::kCharaBlock;
    }
    mask |= game::CapU32At132(hero, kGitanCap);
    const std::uint16_t seal = hero[kSealCounter];
    // Both 0 and 0xFFFF are left alone; a running value such as 5 is turned into 0xFFFF. Since
    // 0xFFFF is itself excluded, the next call finds nothing to change.
    if (seal != 0 && seal != kCounterUnset) {
        hero.Set(kSealCounter, kCounterUnset);
        mask |= WriteBack::kCharaBlock;
    }
    // Makes effect word 2 follow the hero's effect counter: a nonzero counter gives 0xFFFF, a zero
    // counter gives 0. The current word is read first so that each branch can skip a write that
    // would change nothing.
    const std::uint16_t word = game::WorkEffectWord(kEffectCounterWord);
    if (hero[kEffectCounter] != 0) {
        if (word != kNoEffectWord) game::SetWorkEffectWord(kEffectCounterWord, kNoEffectWord);
    } else if (word != 0) {
        // A word the game holds at 0 already is not written again.
        game::SetWorkEffectWord(kEffectCounterWord, 0);
    }
    return mask;
}

using HardCapFunction = WriteBackMask (*)(game::ObjView);
// Joins a dungeon to its cap function and its time limit. The function is held as a plain pointer,
// which works because CapHeroLow and CapHeroHigh are static members.
struct HardLimitRow {
    std::uint8_t dungeonType;
    HardCapFunction caps;
    // Play time in 1/60 s.
    std::uint32_t playTimeLimit;
};
// At 60 units a second the limits come to 4 hours for Hakuja (864000 / 60 = 14400 s), 5 for Ura
// Hakuja, 7 for Ginneko and 5 for Chouhi.
constexpr HardLimitRow kHardLimits[] = {
    {kHakuja, &VeyraHackReadjustmentHard::CapHeroLow, 864000},
    {kUraHakuja, &VeyraHackReadjustmentHard::CapHeroLow, 1080000},
    {kGinneko, &VeyraHackReadjustmentHard::CapHeroHigh, 1512000},
    {kChouhi, &VeyraHackReadjustmentHard::CapHeroHigh, 1080000},
};

constexpr std::uint16_t kWithdrawnTechniques[] = {263, 300, 301};

// ---- Random kinds.

constexpr std::uint32_t kBookDraw = 100;
// Compared with a draw from 0 to 99, so 1 lets through just the draw 0, one chance in a hundred.
// kUncommonBookOdds works the same way: 10 lets through 0 to 9.
constexpr std::uint32_t kRareBookOdds = 1;
constexpr int kRareBookKind = 301;
constexpr std::uint32_t kUncommonBookOdds = 10;
constexpr std::uint32_t kUraHakujaBookDraw = 7;
constexpr int kUraHakujaBookKind = 328;
constexpr std::array<int, 6> kUncommonBookKinds{296, 281, 325, 326, 300, 263};
constexpr std::array<int, 27> kCommonBookKinds{276, 290, 262, 273, 264, 265, 266, 267, 268, 269, 270, 321, 304, 315,
                                               329, 278, 279, 280, 324, 282, 327, 318, 330, 257, 259, 286, 291};
constexpr std::array<int, 20> kReadjustmentShieldKinds{45, 46, 48, 49, 51, 52, 55, 56, 57, 58,
                                                       59, 61, 64, 65, 66, 67, 68, 69, 71, 75};
constexpr std::array<int, 22> kReadjustmentWeaponKinds{1,  2,  3,  4,  5,  7,  8,  13, 14, 19, 22,
                                                       24, 25, 26, 27, 28, 31, 32, 34, 37, 39, 40};

}  // namespace
}  // namespace readjustment_setup

namespace rs = readjustment_setup;

// ---- VeyraHackReadjustment ----

int VeyraHackReadjustment::Init() {
    RegisterItems(*this, rs::kReadjustmentStaffs);
    return 0;
}

// The base body runs first, so the mode taken from the table is the one that stands afterwards. A
// dungeon without a row keeps whatever mode it had after the base call.
void VeyraHackReadjustment::OnFloorStart() {
    hack::VeyraHackNormalHackBase::OnFloorStart();
    for (const rs::ReadjustmentModeRow& row : rs::kReadjustmentModes) {
        if (row.dungeonType == rs::DungeonType()) dungeonMode = row.mode;
    }
}

void VeyraHackReadjustment::Cds1Trap() {
    switch (rs::DungeonType()) {
    case rs::kHakuja:
    case rs::kUraHakuja: SetTrapsField10(rs::kReadjustmentTrapsHakuja); break;
    case rs::kGinneko: SetTrapsField10(rs::kReadjustmentTrapsGinneko); break;
    case rs::kChouhi: SetTrapsField10(rs::kReadjustmentTrapsChouhi); break;
    default: break;
    }
}

void VeyraHackReadjustment::Cds1Item() { rs::WriteReadjustmentItemBytes(rs::kReadjustment77DE0Argument); }

void VeyraHackReadjustment::Cds1Map() {
    if (rs::DungeonType() == rs::kChouhi) game::WriteDungeonStateWords350(rs::kChouhiCountWords);
}

// Rebuilds the statuses of the gitan monsters and of the monsters with floor-dependent sleep. Each
// status starts from pristine data, not from the cached copy, so repeated calls give the same
// result and do not pile up edits. The store argument affects the gitan monsters alone.
void VeyraHackReadjustment::StoreReadjustedStatuses(GitanStore store) {
    for (const int type : rs::kGitanTypes) {
        const game::Monster key(type);
        // With kKeepCached an entry already in monsterStatus wins, so edits stored there earlier
        // survive. The check comes before the status is built, which also saves that work.
        if (store == GitanStore::kKeepCached && monsterStatus.Statuses().contains(key)) continue;
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        hack::SetWordPair(status, hack::kGitanWords);
        // kReplace puts the entry straight into monsterStatus over what is there; the other way
        // goes through ChangeMonsterStatusAll.
        if (store == GitanStore::kReplace) {
            monsterStatus.Put(key, status);
        } else {
            ChangeMonsterStatusAll(key, status);
        }
    }
    // These rows have no cache check in either mode: their bytes change with the floor, and a kept
    // entry could hold those of an earlier one.
    for (const hack::SleepWakeRow& row : rs::kReadjustmentSleepRows) {
        const game::Monster key(row.type);
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        hack::SetSleepBytes(status, rs::SleepBytesOnThisFloor(row));
        ChangeMonsterStatusAll(key, status);
    }
}

void VeyraHackReadjustment::Cds1MonsterStatus() { StoreReadjustedStatuses(GitanStore::kKeepCached); }

void VeyraHackReadjustment::Cds1House() {
    housePop.WriteHouse(rs::kFirstHouse, rs::kFirstHouse, hack::HouseLastFloor::kDeepRunsToTheEnd);
    housePop.WriteHouse(rs::kLastHouse, rs::kLastHouse, hack::HouseLastFloor::kDeepRunsToTheEnd);
    if (rs::DungeonType() != rs::kGinneko) return;
    // A copy is needed because the table is constant and word 0 may change: 30 up to floor 50, 15
    // from floor 51.
    std::array<std::uint16_t, 9> row = rs::kGinnekoHouseRow;
    if (hack::IsFloorNumberInRange(51, 9999)) row[0] = rs::kGinnekoDeepHouseFirst;
    game::FillSection7Rows(row);
}

// Replaces an unset fight counter with 500. A counter holding another value, 0 included, is left
// as it is, so a running count is not restarted by later calls. Chouhi's technique mask is then
// joined to the result.
VeyraHackReadjustment::Mask VeyraHackReadjustment::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (obj[rs::kFightCounter] == rs::kCounterUnset) {
        obj.Set(rs::kFightCounter, rs::kFightDefault);
        mask |= game::WriteBack::kCharaBlock;
    }
    return mask | rs::ApplyChouhiTechniques(obj);
}

// Clears the withdrawn techniques in the snapshot first and sends the flags to the game once at
// the end, however many were set. The flags are held by reference; with a copy, neither Learned
// nor the final write would see the change.
void VeyraHackReadjustment::ChangeHigi() {
    game::HigiFlags& flags = game::TheGameSnapshot().higiFlags;
    bool changed = false;
    for (const std::uint16_t technique : rs::kWithdrawnTechniques) {
        if (!game::ChangeHigiFlag(flags, technique, game::HigiFlagOp::kTest)) continue;
        game::ChangeHigiFlag(flags, technique, game::HigiFlagOp::kClear);
        changed = true;
    }
    // The game holds the snapshot's bytes already when none was set.
    if (changed) game::WriteHigiFlags();
}

void VeyraHackReadjustment::ChangeShikibetsu() {
    const std::uint8_t type = rs::DungeonType();
    if (type == rs::kGinneko || type == rs::kChouhi) game::IdentifyAllKinds();
}

// Draws in up to three stages, each with a fresh random number. If the rare gate is open, about 1
// book in 100 is kind 301, 9.9 are from the uncommon group and the remaining 89.1 are common. If
// it is closed, a winning rare draw is not lost but goes on to the second stage, giving 10 and 90.
int VeyraHackReadjustment::RandomHigiBookKind(game::ConstObjView item) {
    if (game::GetRandomBelow(rs::kBookDraw) < rs::kRareBookOdds) {
        // Kind 301 needs more than luck: the item must be in place state 80 at floor start, or
        // have a nonzero kind stamp copy.
        const bool placedAtStart =
            item[game::ObjRecord::kPlaceState] == game::ItemRecord::kPlaceState80 && hack::IsFloorStart();
        if (placedAtStart || item[game::ItemRecord::kKindStampCopy] != 0) return rs::kRareBookKind;
    }
    if (game::GetRandomBelow(rs::kBookDraw) < rs::kUncommonBookOdds) {
        // The dungeon is tested first, so the extra draw is made in Ura Hakuja alone. There one
        // uncommon result in seven becomes kind 328, about 1.4 books in 100.
        if (rs::DungeonType() == rs::kUraHakuja && game::GetRandomBelow(rs::kUraHakujaBookDraw) == 0) {
            return rs::kUraHakujaBookKind;
        }
        return game::PickRandomElement(rs::kUncommonBookKinds);
    }
    return game::PickRandomElement(rs::kCommonBookKinds);
}

int VeyraHackReadjustment::RandomShieldKind() { return game::PickRandomElement(rs::kReadjustmentShieldKinds); }

int VeyraHackReadjustment::RandomWeaponKind() { return game::PickRandomElement(rs::kReadjustmentWeaponKinds); }

// Relies on dungeonMode, which OnFloorStart sets. Mode 3 checks the technique on each call, so
// learning 320 takes effect without waiting for a new floor.
bool VeyraHackReadjustment::IsIdentifyMode() const {
    if (dungeonMode == rs::kIdentifyingMode) return true;
    return dungeonMode == rs::kTechniqueIdentifyingMode && rs::Learned(rs::kIdentifyingTechnique);
}

// ---- VeyraHackReadjustmentHard ----

game::WriteBackMask VeyraHackReadjustmentHard::OriginalTrapFuuinbasami_l::ObjConvert(
    std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext, game::GameAddress recordAddress) {
    // In Ginneko this trap changes no record; OnTick leaves its value and texts alone there too.
    if (rs::DungeonType() == rs::kGinneko) return 0;
    return hack::OriginalTrap::ObjConvert(trapKind, record, ext, recordAddress);
}

// Does its work once per turn. Chouhi swaps the value 5 given by Init for 100, and the hero's
// first status counter decides which texts are written: the bear trap's while it is 1 or more,
// this trap's own at 0.
void VeyraHackReadjustmentHard::OriginalTrapFuuinbasami_l::OnTick(std::uint16_t) {
    if (!hack::TurnCounterChanged() || rs::DungeonType() == rs::kGinneko) return;
    if (rs::DungeonType() == rs::kChouhi) trapDataValue = rs::kSealTrapChouhiValue;
    if (game::TheGameSnapshot().hero.statusCounters[0] >= 1) {
        WriteTorabasamiTexts(rs::kSealTrapShownAsBearTrap);
    } else {
        WriteFuuinbasamiTexts();
    }
}

std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackReadjustmentHard::CreateOriginalTrapNiseKaidan() {
    auto stairs = MakeFakeStairs({});
    // Held as a function, so the kind shown is worked out whenever the trap asks for it and is not
    // fixed at creation.
    stairs->displayFunction = [] { return std::uint16_t{FakeStairsShownAsStairs()}; };
    return stairs;
}

// Both traps cover floor 1 to the last floor. The seal trap's fields are filled in before the
// move, because AddOriginalTrap takes ownership and the local pointer is null afterwards.
int VeyraHackReadjustmentHard::Init() {
    auto sealTrap = std::make_unique<OriginalTrapFuuinbasami_l>();
    sealTrap->trapDataValue = rs::kSealTrapValue;
    sealTrap->parameter = rs::kSealTrapParameter;
    AddOriginalTrap(std::move(sealTrap), rs::kSealTrapKind, 1, hack::kToLastFloor);
    AddOriginalTrap(CreateOriginalTrapNiseKaidan(), rs::kFakeStairsKind, 1, hack::kToLastFloor);
    return 0;
}

void VeyraHackReadjustmentHard::Cds1Veyra() {
    switch (rs::DungeonType()) {
    case rs::kHakuja:
    case rs::kUraHakuja: game::PatchGameSeqC72D4(rs::kHardSeqC72D4Low); break;
    case rs::kGinneko:
    case rs::kChouhi: game::PatchGameSeqC72D4(rs::kHardSeqC72D4High); break;
    default: break;
    }
}

void VeyraHackReadjustmentHard::Cds1Higi() {
    for (const game::HigiFieldValue& field : rs::kHardHigiFields) game::SetHigiField(field);
}

void VeyraHackReadjustmentHard::SetTrapsDungeon22() { SetTrapsField10To100(kTrapKindsOfField10); }

// Chouhi takes the shared list of trap kinds here instead of kReadjustmentTrapsChouhi. Ginneko has
// no case, so neither the trap values nor the two Hard bytes are written there.
void VeyraHackReadjustmentHard::Cds1Trap() {
    switch (rs::DungeonType()) {
    case rs::kHakuja:
    case rs::kUraHakuja:
        SetTrapsField10(rs::kReadjustmentTrapsHakuja);
        rs::WriteHardTrapBytes();
        break;
    case rs::kChouhi:
        SetTrapsDungeon22();
        rs::WriteHardTrapBytes();
        break;
    default: break;
    }
}

void VeyraHackReadjustmentHard::Cds1Item() {
    rs::WriteReadjustmentItemBytes(rs::kHard77DE0Argument);
    if (rs::DungeonType() == rs::kChouhi) game::SetSection1WeightRows(rs::kHardChouhiWeights);
}

// Overwrites gitan statuses that are already cached, where the other difficulty keeps them.
void VeyraHackReadjustmentHard::Cds1MonsterStatus() { StoreReadjustedStatuses(GitanStore::kReplace); }

void VeyraHackReadjustmentHard::Cds3Item() {
    // The draw runs from 0 to 10, so the byte lies between 10 and 20, both included.
    const auto value = static_cast<std::uint8_t>(game::GetRandomBelow(rs::kHardItemDrawCount) + rs::kHardItemDrawBase);
    // Staged: a turn that draws the byte the game holds costs no write.
    const game::StagedWrites staged;
    // Has to stay in the scope of the staged object above, or the write would no longer be staged.
    game::WriteGameByteList(game::DataOffsets{rs::kHardItemDrawSite}, {value});
}

// Finds the dungeon's row, applies its caps, then the play time limit, then the Chouhi techniques,
// and returns the joined mask. The first matching row ends the search; a dungeon without one gets
// none of these rules and a mask of 0.
VeyraHackReadjustmentHard::Mask VeyraHackReadjustmentHard::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    for (const rs::HardLimitRow& row : rs::kHardLimits) {
        if (row.dungeonType != rs::DungeonType()) continue;
        Mask mask = row.caps(obj);
        mask |= game::KillHeroAfterPlayTime(row.playTimeLimit, obj);
        return mask | rs::ApplyChouhiTechniques(obj);
    }
    return 0;
}

VeyraHackReadjustmentHard::Mask VeyraHackReadjustmentHard::CapHeroLow(ObjView hero) {
    return rs::ApplyHeroCaps(hero, rs::kLowCaps);
}

VeyraHackReadjustmentHard::Mask VeyraHackReadjustmentHard::CapHeroHigh(ObjView hero) {
    return rs::ApplyHeroCaps(hero, rs::kHighCaps);
}

}  // namespace hacks
