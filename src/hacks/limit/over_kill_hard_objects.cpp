/*
 * Rewrites hero, item and monster records while a dungeon runs and hands out the starting items,
 * mostly from constant tables keyed by dungeon type, item kind or monster id. The three convert
 * methods read the shared game snapshot, edit the record view in place and return a mask of what
 * must be written back, 0 meaning nothing. Edits that would pile up, such as added numbers or
 * multiplied experience, sit behind a new-item or unmarked-name check, while others repeat when
 * the turn counter changes. Hero effects that must be undone later keep their state between calls
 * in savedWorkWord and ownsBit1 to ownsBit4.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/dungeon_types.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/limit/limit_check.h"
#include "hacks/limit/over_kill_shared.h"
#include "hacks/limit/over_kill_hard.h"

namespace hacks {

namespace over_kill_hard_object_rows {

using game::CharaRecord;
using game::DungeonSet;
using game::ItemRecord;
using game::WriteBack;

// Play time is counted in 1/60 second units, so the default 20 minutes become 20 * 3600 = 72000.
constexpr std::uint32_t kUnitsPerMinute = 3600;
struct TimeLimitRow {
    std::uint8_t dungeonType;
    std::uint32_t minutes;
};
// By dungeon type; every other type has kOtherTypesMinutes.
constexpr TimeLimitRow kTimeLimits[] = {{15, 19}, {31, 25}};
constexpr std::uint32_t kOtherTypesMinutes = 20;

using over_kill_shared::kGroupA;
constexpr DungeonSet kOwnSpeedTypes{15, 33};
constexpr DungeonSet kWearingRingTypes{16, 20, 23, 28, 30, 33};

// Shared by the hero and the companions, for both current and maximum strength.
constexpr std::uint16_t kStartStrength = 99;
// Start-of-adventure edits apply while totalTurns is 0 or 1; after that strength is left to the
// game.
constexpr std::uint32_t kStartAdventureCounter = 1;
constexpr std::int16_t kHeroSpeed = 4;
// Seal id, unrelated to work-effect word 18 below although the numbers match. The second weapon
// row of kUpgrades grants this seal.
constexpr std::uint8_t kKeepSpeedSeal = 18;
constexpr std::uint8_t kSuppressSeal = 58;
constexpr std::uint8_t kSuppressedWord = 18;
// Serves both as the value written into the suppressed word and as the "nothing saved" marker in
// savedWorkWord. The two uses agree because a word that already holds it is never saved.
constexpr std::uint16_t kSuppressed = 0xFFFF;
using over_kill_shared::kHeroByte102Bit;

// Which equipped seals make an owned hero bit hold.
enum class OwnedBitCondition : std::uint8_t { kShieldPair, kWeaponOrShieldPair, kShieldSeal8, kShieldSeal36 };
// Ties one bit of a hero byte to a seal condition and to the member that remembers who set it.
// Each row needs its own member: a failing condition resets it to 0, so a shared one would lose
// another row's ownership.
struct OwnedBitRow {
    OwnedBitCondition condition;
    game::ObjField<std::uint8_t> byte;
    std::uint8_t bit;
    std::uint32_t VeyraHackOverKillHard::*owned;
};
// Three rows share the byte kMove2 with different bits, so updates must touch only their own bit
// and keep the rest of the byte.
constexpr OwnedBitRow kOwnedBits[] = {
    {OwnedBitCondition::kShieldPair, CharaRecord::kFlagByte101, 0x01, &VeyraHackOverKillHard::ownsBit1},
    {OwnedBitCondition::kWeaponOrShieldPair, CharaRecord::kMove2, 0x01, &VeyraHackOverKillHard::ownsBit2},
    {OwnedBitCondition::kShieldSeal8, CharaRecord::kMove2, 0x40, &VeyraHackOverKillHard::ownsBit3},
    {OwnedBitCondition::kShieldSeal36, CharaRecord::kMove2, 0x08, &VeyraHackOverKillHard::ownsBit4},
};

// Item rules.
constexpr std::uint16_t kNoNumberKinds[] = {30, 38, 51, 60, 74};
// Added to the number of new equipment: A for dungeon types in kGroupA, B for the others.
constexpr std::int32_t kNumberGainA = 1;
constexpr std::int32_t kNumberGainB = 3;
constexpr int kCapacityGain = 5;
constexpr std::uint16_t kTodoShield = 59;  // トドの盾
constexpr std::uint8_t kTodoSeals[] = {19, 92};
constexpr std::uint16_t kSynthesisPot = 397;
constexpr std::uint8_t kBoneType = 20;
constexpr std::uint8_t kWindType = 17;
constexpr std::uint8_t kFestivalType = 31;
constexpr std::uint16_t kWindStone = 567;  // 風魔石
// What a wind stone turns into on floors 1 to 75; any other floor, 0 included, gives
// kWindStoneDeep.
constexpr std::uint16_t kWindStoneShallow = 594;
constexpr std::uint16_t kWindStoneDeep = 178;
constexpr std::uint16_t kWindStoneLastShallowFloor = 75;
constexpr std::uint16_t kFestivalShield = 68;  // おまつりの盾
constexpr std::uint16_t kFestivalStrength = 30;
constexpr std::uint16_t kWrittenScrolls[] = {215, 225};
constexpr std::uint16_t kRebuiltWrittenKind = 205;
constexpr std::uint16_t kPikeShield = 61;  // 矛の盾
constexpr std::uint16_t kBit04Kinds[] = {38, 74};
// A minimum, not a fixed value: higher experience is kept.
constexpr std::uint32_t kErekiExperience = 5000000;

struct BaseStrengthRow {
    std::uint16_t kind;
    std::uint16_t strength;
};
// Kind 28 is also what the first weapon upgrade produces, so an upgraded weapon gets 20000 at a
// later turn change, when its new kind is read.
constexpr BaseStrengthRow kBaseStrengths[] = {{8, 2000}, {9, 4000}, {28, 20000}, {67, 6}};

// {from, to, add1, add2}; froms up to kLastWeaponFrom are weapons' entries.
struct ConversionRow {
    // Id 0 in add1 or add2 means no extra seal.
    std::uint8_t from;
    std::uint8_t to;
    std::uint8_t add1 = 0;
    std::uint8_t add2 = 0;
};
// Splits the table by the value of from: 51 applies to weapons only, 57 to shields only. This is
// why 16 to 57 and 57 to 16 can both be listed without undoing each other on one item.
constexpr std::uint8_t kLastWeaponFrom = 52;
// Rows are tried in order on the same slot, so a row whose result is a later row's from on the
// same side would convert twice in one pass. No present row does. Shield seal 63 yields 8 and 58,
// both of which ObjConvertVeyra looks for on the hero's equipment.
constexpr ConversionRow kConversions[] = {
    {51, 14}, {17, 24}, {32, 2, 3}, {43, 44}, {5, 35}, {6, 35}, {8, 35}, {19, 35}, {23, 35}, {7, 35},
    {16, 57}, {12, 20, 3, 25}, {93, 55}, {59, 71}, {81, 61}, {66, 8}, {57, 16}, {78, 32}, {63, 8, 20, 58},
};
// A shield holding all three trades one of each for a single kTrioReward.
constexpr std::uint8_t kTrioSeals[] = {82, 83, 84};
constexpr std::uint8_t kTrioReward = 20;

enum class Side : std::uint8_t { kWeapon, kShield };
enum class Threshold : std::uint8_t { kFirst, kSecond };
struct ThresholdRow {
    std::int32_t first;
    std::int32_t second;
};
// Item numbers needed for the first and second upgrade in kGroupA dungeon types; kThresholdsB
// serves the other types.
constexpr ThresholdRow kThresholdsA{15, 30};
constexpr ThresholdRow kThresholdsB{20, 40};
constexpr std::uint16_t kNoKindChange = 0;
// An upgrade applies only below capacityBelow and then sets capacity to at least that value, so it
// cannot apply twice unless the capacity drops again. Unused places in seals are 0 and skipped; a
// repeated id is added that many times.
struct UpgradeRow {
    Side side;
    std::uint8_t capacityBelow;
    Threshold threshold;
    std::uint16_t kind;
    std::uint8_t capacity;
    std::array<std::uint8_t, 5> seals;
};
constexpr std::uint16_t kGoldSword = 28;  // 金の剣
// The first row of a side must stay before the second. A shield with capacity 12 and number 40
// outside kGroupA passes the first row (12 < 15, 40 >= 20) and reaches 15, then passes the second
// (15 < 16, 40 >= 40) and reaches 16, all in one call. In the opposite order the capacity of 16
// would shut out the first row.
constexpr UpgradeRow kUpgrades[] = {
    {Side::kWeapon, 15, Threshold::kFirst, kGoldSword, 15, {21, 20, 44, 44, 44}},
    {Side::kWeapon, 16, Threshold::kSecond, kNoKindChange, 16, {18}},
    {Side::kShield, 15, Threshold::kFirst, kNoKindChange, 15, {54, 64, 84, 84, 84}},
    {Side::kShield, 16, Threshold::kSecond, kNoKindChange, 16, {68}},
};

constexpr std::uint16_t kRingWearFloor = 30;
// Lost per step. Turn-change wear works only from 30 upwards, so 32 drops to 27 and then stays
// there.
constexpr std::int32_t kRingWear = 5;

// Monster rules, keyed by monster id.
constexpr std::uint16_t kAnyFloor = 0;
constexpr std::uint16_t kLastPitfallFloor = 90;
constexpr std::uint16_t kPitfall = 594;  // 落し穴
constexpr std::uint16_t kEndless = 0xFFFF;
constexpr std::uint8_t kByte38Value = 2;
constexpr std::uint8_t kPelicanType = 29;
constexpr std::int32_t kExperienceFactor = 5;
// Cap after multiplying by kExperienceFactor: 6553 gives 32765 and fits, 6554 would give 32770 and
// is stored as 32767.
constexpr std::uint16_t kExperienceTop = 32767;
constexpr std::uint16_t kFragileHp = 1;

enum class Pitfall : std::uint8_t { kNone, kShallowDraw, kAlways };
enum class Byte38 : std::uint8_t { kKeep, kAlways, kInPelicanType };
enum class Fragile : std::uint8_t { kNo, kOneHp, kOneHpFiveTimesExperience };
// Monster 0 marks an unused place in a row's looks.
struct LookRow {
    std::uint16_t monster = 0;
    game::CharaChangeMode mode = game::CharaChangeMode::kFull;
};
// Covers the ids firstId to lastId, both included. Defaults mean "leave alone": speed 0, an empty
// name and Byte38::kKeep write nothing. The From fields are the first floor on which their effect
// applies and are compared with floorIndex, not currentFloor.
struct MonsterRow {
    std::uint16_t firstId;
    std::uint16_t lastId;
    Pitfall pitfall = Pitfall::kNone;
    std::uint32_t pitfallOdds = 0;  // read by kShallowDraw rows only
    bool shopMark = false;
    Fragile fragile = Fragile::kNo;
    Byte38 byte38 = Byte38::kKeep;
    std::int16_t speed = 0;
    std::uint16_t speedFrom = kAnyFloor;
    bool endless = false;
    std::uint16_t endlessFrom = kAnyFloor;
    std::string_view name{};
    std::array<LookRow, 3> looks{};
    std::uint16_t looksFrom = kAnyFloor;
};

constexpr MonsterRow Speed(std::uint16_t first, std::uint16_t last, std::int16_t v, std::uint16_t from = kAnyFloor) {
    return {.firstId = first, .lastId = last, .speed = v, .speedFrom = from};
}
constexpr MonsterRow Endless(std::uint16_t first, std::uint16_t last, std::uint16_t from = kAnyFloor) {
    return {.firstId = first, .lastId = last, .endless = true, .endlessFrom = from};
}
constexpr MonsterRow Shadow(std::uint16_t id, std::string_view name, std::int16_t v) {
    return {.firstId = id, .lastId = id, .speed = v, .endless = true, .name = name};
}
constexpr std::uint16_t kDeepFloor = 76;
// Every row containing the id is applied, with no stop at the first match. The ranges do not
// overlap now; if a new row does overlap, its effects stack, and a second experience row would
// multiply by 25.
constexpr MonsterRow kMonsters[] = {
    {.firstId = 166, .lastId = 166, .pitfall = Pitfall::kShallowDraw, .pitfallOdds = 176, .shopMark = true},
    {.firstId = 167, .lastId = 167, .pitfall = Pitfall::kShallowDraw, .pitfallOdds = 144, .shopMark = true},
    {.firstId = 168, .lastId = 168, .pitfall = Pitfall::kShallowDraw, .pitfallOdds = 112},
    {.firstId = 371, .lastId = 371, .pitfall = Pitfall::kAlways, .fragile = Fragile::kOneHp, .byte38 = Byte38::kAlways},
    Speed(171, 171, 4), Speed(172, 172, 6), Speed(173, 173, 8), Speed(204, 204, 8), Speed(212, 213, 8),
    Speed(271, 271, 8), Speed(192, 192, 8, kDeepFloor), Speed(240, 242, 1), Speed(255, 255, 1),
    {.firstId = 229, .lastId = 229, .speed = 1, .endless = true},
    {.firstId = 278, .lastId = 278, .speed = 1, .endless = true},
    Endless(174, 180), Endless(230, 231), Endless(234, 239), Endless(243, 245), Endless(251, 251), Endless(261, 264),
    Endless(279, 282), Endless(286, 288), Endless(291, 291), Endless(295, 297), Endless(305, 307),
    Endless(260, 260, 41), Endless(169, 170, kDeepFloor),
    {.firstId = 217, .lastId = 218, .fragile = Fragile::kOneHpFiveTimesExperience, .endless = true,
     .endlessFrom = kDeepFloor},
    {.firstId = 209, .lastId = 209, .fragile = Fragile::kOneHpFiveTimesExperience, .endless = true, .endlessFrom = 51,
     .looks = {{{190, game::CharaChangeMode::kRoutine476From16}, {190, game::CharaChangeMode::kRoutine466},
                {190, game::CharaChangeMode::kRoutines468To472}}},
     .looksFrom = 87},
    {.firstId = 311, .lastId = 311, .endless = true, .looks = {{{226, game::CharaChangeMode::kLook}}}},
    {.firstId = 246, .lastId = 246, .name = "デビルアンカー+"},
    {.firstId = 247, .lastId = 247, .name = "キラースター+"},
    {.firstId = 248, .lastId = 248, .speed = 8, .speedFrom = kDeepFloor, .name = "リビングハンマー+"},
    {.firstId = 301, .lastId = 303, .byte38 = Byte38::kInPelicanType},
    {.firstId = 304, .lastId = 304, .byte38 = Byte38::kInPelicanType, .speed = 8, .speedFrom = 61, .endless = true,
     .endlessFrom = 61},
    Shadow(317, "影ぼうし+", 4), Shadow(318, "黒ぼうし+", 4), Shadow(319, "闇ぼうし+", 4),
    Shadow(320, "影ぼうし+", 8), Shadow(321, "黒ぼうし+", 8), Shadow(322, "闇ぼうし+", 8),
};
// Must list the same ids as the kMonsters rows with shopMark, since the turn-change step sets the
// bit again from this list and not from the rows.
constexpr std::uint16_t kShopMarkIds[] = {166, 167};
constexpr std::uint16_t kArkDragon = 189;  // アークドラゴン
constexpr std::uint8_t kShopMarkBit = 0x01;
constexpr std::uint8_t kArkDragonBit = 0x04;
constexpr std::uint16_t kFirstCompanion = 5;
constexpr std::uint16_t kLastCompanion = 10;

// Starting items.
constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
// Kind 0 marks an unused place. Number and seal capacity go straight to AddNewItemToInventory.
struct StartItem {
    std::uint16_t kind = 0;
    std::int32_t number = 0;
    std::uint16_t sealCapacity = game::kNoSealCapacity;
};
constexpr StartItem Equip(std::uint16_t kind, std::uint16_t capacity) { return {kind, 0, capacity}; }
constexpr StartItem Staff(std::uint16_t kind) { return {kind, 99}; }
constexpr StartItem kPickaxe = Equip(8, 8);      // つるはし
constexpr StartItem kGoldShield = Equip(67, 7);  // 金の盾
constexpr StartItem kPlating{205};               // メッキの巻物
constexpr StartItem kUprooting{200};             // ねだやしの巻物
// The row for type 31 fills all seven places, so a longer list needs a larger value here.
constexpr std::size_t kMostStartItems = 7;
struct StartItemsRow {
    DungeonSet types;
    std::array<StartItem, kMostStartItems> items;
};
// Each dungeon type appears in at most one row; a type listed twice would receive both sets. Types
// without a row get only kEveryTypeItems.
constexpr StartItemsRow kStartItems[] = {
    {{15, 16, 23, 27, 28, 29, 30, 33}, {kPickaxe, kGoldShield, kPlating}},
    {{20}, {kPickaxe, kGoldShield, kPlating, {397, 10}}},
    {{17}, {kPickaxe, kPlating}},
    {{18}, {kGoldShield, kPlating}},
    {{22}, {kPlating}},
    {{19}, {kUprooting, Staff(358), Staff(357), Staff(368), Staff(353)}},
    {{31}, {kPickaxe, Equip(68, 8), kUprooting, Staff(358), Staff(357), Staff(368), Staff(353)}},
};
constexpr StartItem kEveryTypeItems[] = {{99}, {89}, {106}, {131, 5}};

}  // namespace over_kill_hard_object_rows

namespace {

namespace okho = over_kill_hard_object_rows;

// Sets the bit when clear; true when it changed.
bool OverKillHardSetBit(game::ObjView record, game::ObjField<std::uint8_t> byte, std::uint8_t bit) {
    if ((record[byte] & bit) != 0) return false;
    record.Set(byte, record[byte] | bit);
    return true;
}

// The enumerator's value is the index into equippedItems. The result refers into the snapshot and
// is not a copy.
const game::GameAddress& OverKillHardEquipped(game::EquipSlot slot) {
    return game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)];
}

// The shield pair is looked for on the shield alone, the weapon pair on either item, and the
// single seals through the equipped-shield count.
bool OverKillHardOwnedBitHolds(okho::OwnedBitCondition condition) {
    // HasSealSequence follows only records of the object table; any other
    // address counts as an absent item.
    static const game::SealPattern kShieldPair{{74, 85}, {89}};
    static const game::SealPattern kWeaponPair{{19}, {50, 92}};
    const game::GameAddress weapon = OverKillHardEquipped(game::EquipSlot::kWeapon);
    const game::GameAddress shield = OverKillHardEquipped(game::EquipSlot::kShield);
    switch (condition) {
        case okho::OwnedBitCondition::kShieldPair: return game::HasSealSequence(shield, kShieldPair);
        case okho::OwnedBitCondition::kWeaponOrShieldPair:
            return game::HasSealSequence(weapon, kWeaponPair) || game::HasSealSequence(shield, kWeaponPair);
        case okho::OwnedBitCondition::kShieldSeal8: return game::CountEquippedShieldSeal(8) != 0;
        case okho::OwnedBitCondition::kShieldSeal36: return game::CountEquippedShieldSeal(36) != 0;
    }
    return false;
}

bool OverKillHardPutSeals(game::ObjView item, std::span<const std::uint8_t> seals) {
    bool changed = false;
    for (const std::uint8_t id : seals) {
        // Zero ids are padding in the fixed-size arrays. The |= always evaluates AddSeal, so later
        // seals are still added after one has reported a change.
        if (id != 0) changed |= game::AddSeal(item, id);
    }
    return changed;
}

// Call after the last seal edit: the bits are rebuilt from the slots, so an edit made afterwards
// would leave them out of step.
void OverKillHardFinishSeals(game::ObjView item) {
    game::CompactSeals(item);
    game::RebuildSealBits(item);
}

// The conversion table over the counted slots; seals added on the way are
// visited too, never past the sixteen slots.
bool OverKillHardConvertSeals(game::ObjView item, okho::Side side) {
    bool converted = false;
    const std::span<std::uint8_t, game::kSealSlotCount> slots = item[game::ItemRecord::kSealIds];
    // The count is read again on each pass because AddSeal below may raise it. A weapon's seal 12
    // becomes 20 and adds 3 and 25, and the loop then reaches those two as well.
    for (std::uint8_t slot = 0; slot < game::SealCountOf(item); ++slot) {
        for (const okho::ConversionRow& row : okho::kConversions) {
            const okho::Side rowSide = row.from <= okho::kLastWeaponFrom ? okho::Side::kWeapon : okho::Side::kShield;
            if (rowSide != side || slots[slot] != row.from) continue;
            slots[slot] = row.to;
            if (row.add1 != 0) game::AddSeal(item, row.add1);
            if (row.add2 != 0) game::AddSeal(item, row.add2);
            converted = true;
        }
    }
    return converted;
}

// Returns false without touching the item when its capacity is already high enough or its number
// is below the threshold. Otherwise it changes the kind first, then sets capacity and seals, so
// the kind change cannot overwrite them.
bool OverKillHardUpgrade(game::ObjView item, const okho::UpgradeRow& row, std::int32_t threshold) {
    if (game::GetSealCapacity(item) >= row.capacityBelow || game::GetItemNumber(item) < threshold) return false;
    if (row.kind != okho::kNoKindChange) {
        // The new kind keeps the seals.
        const std::span<std::uint8_t, game::kSealSlotCount> slots = item[game::ItemRecord::kSealIds];
        // slots is a view into the record itself, so the seals need a real copy before the kind
        // changes. The count is saved and put back with them.
        std::array<std::uint8_t, game::kSealSlotCount> seals{};
        std::copy(slots.begin(), slots.end(), seals.begin());
        const std::uint8_t count = game::SealCountOf(item);
        game::ChangeItemKind(item, row.kind);
        std::copy(seals.begin(), seals.end(), slots.begin());
        item.Set(game::ItemRecord::kSealCount, count);
    }
    game::SetSealCapacity(item, row.capacity);
    OverKillHardPutSeals(item, row.seals);
    OverKillHardFinishSeals(item);
    return true;
}

}  // namespace

VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    using game::WriteBack;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    Mask mask = 0;

    // The last matching row wins, and a type without a row keeps the default. Type 15 gets 19 *
    // 3600 = 68400 units.
    std::uint32_t minutes = okho::kOtherTypesMinutes;
    for (const okho::TimeLimitRow& row : okho::kTimeLimits) {
        if (row.dungeonType == snapshot.dungeonType) minutes = row.minutes;
    }
    const LimitRule limit{LimitCounter::kPlayTime, minutes * okho::kUnitsPerMinute, LimitOutcome::kKillHero};
    mask |= ApplyLimit(limit, obj);

    if (snapshot.totalTurns <= okho::kStartAdventureCounter) {
        if (game::RaiseField(obj, CharaRecord::kStrength, okho::kStartStrength)) mask |= WriteBack::kCharaBlock;
        if (game::RaiseField(obj, CharaRecord::kMaxStrength, okho::kStartStrength)) mask |= WriteBack::kCharaBlock;
    }

    // In these types the speed is kept with two bracelets whatever is equipped; elsewhere that
    // takes weapon seal 18.
    if (okho::kOwnSpeedTypes.Has(snapshot.dungeonType)) {
        mask |= SetHeroSpeed(obj, okho::kHeroSpeed, TwoBracelets::kKeepSpeed);
    } else {
        const bool keep = game::CountEquippedWeaponSeal(okho::kKeepSpeedSeal) != 0;
        mask |= SetHeroSpeed(obj, okho::kHeroSpeed, keep ? TwoBracelets::kKeepSpeed : TwoBracelets::kHalveSpeed);
    }

    const std::uint16_t word = game::WorkEffectWord(okho::kSuppressedWord);
    // While the seal is on, a word that is already suppressed is skipped, so repeated calls do not
    // replace the saved value with 0xFFFF. If the word gets a new value meanwhile, that one is
    // saved and suppressed in turn.
    if (game::CountEquippedSealBoth(okho::kSuppressSeal) != 0) {
        if (word != okho::kSuppressed) {
            savedWorkWord = word;
            game::SetWorkEffectWord(okho::kSuppressedWord, okho::kSuppressed);
        }
    } else {
        // A word now at 0 stays 0 instead of getting the old value back. Clearing the saved value
        // afterwards makes the restore happen once. The word is not part of obj, so no mask bit is
        // set.
        if (word != 0 && savedWorkWord != okho::kSuppressed) {
            game::SetWorkEffectWord(okho::kSuppressedWord, static_cast<std::uint16_t>(savedWorkWord));
        }
        savedWorkWord = okho::kSuppressed;
    }

    // Takes ownership only when this loop itself turns the bit on. If the bit was already set when
    // the seals were equipped, owned stays 0 and removing them leaves the bit alone; if the loop
    // set it, removing them clears it.
    for (const okho::OwnedBitRow& row : okho::kOwnedBits) {
        std::uint32_t& owned = this->*row.owned;
        const bool set = (obj[row.byte] & row.bit) != 0;
        if (OverKillHardOwnedBitHolds(row.condition)) {
            if (!set) {
                obj.Set(row.byte, obj[row.byte] | row.bit);
                owned = 1;
                mask |= WriteBack::kCharaBlock;
            }
        } else {
            if (set && owned == 1) {
                obj.Set(row.byte, obj[row.byte] & ~row.bit);
                mask |= WriteBack::kCharaBlock;
            }
            owned = 0;
        }
    }

    if (OverKillHardSetBit(obj, CharaRecord::kFlagByte102, okho::kHeroByte102Bit)) mask |= WriteBack::kCharaBlock;
    return mask;
}

VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint8_t type = snapshot.dungeonType;
    const bool groupA = okho::kGroupA.Has(type);
    // Read once, before any edit. An item whose kind changes below is still treated as its old
    // kind for the rest of this call.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const bool weapon = game::IsWeaponKind(kind);
    const bool equipment = weapon || game::IsShieldKind(kind);
    const okho::Side side = weapon ? okho::Side::kWeapon : okho::Side::kShield;
    bool changed = false;

    // Keeps the additive gains from repeating on every call. The turn-change step further down is
    // separate, and both can run in one call.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (equipment) {
            if (!game::IsListed(okho::kNoNumberKinds, kind)) {
                game::AddItemNumber(obj, groupA ? okho::kNumberGainA : okho::kNumberGainB);
            }
            // Capped at the sixteen slots.
            game::SetSealCapacity(obj, game::GetSealCapacity(obj) + okho::kCapacityGain);
        }
        if (kind == okho::kTodoShield) {
            OverKillHardPutSeals(obj, okho::kTodoSeals);
            OverKillHardFinishSeals(obj);
        }
        if (game::IsRingKind(kind)) ChangeRingDurability(obj, RingRefresh::kForced);
        if (kind == okho::kSynthesisPot) {
            // Type 20 gives 5 or 6. Elsewhere a successful byte draw gives 6 and otherwise the
            // number is 3 to 5.
            if (type == okho::kBoneType) {
                game::SetItemNumber(obj, 5 + static_cast<std::int32_t>(game::GetRandomBelow(2)));
            } else if (game::ByteDrawBelow(32)) {
                game::SetItemNumber(obj, 6);
            } else {
                game::SetItemNumber(obj, 3 + static_cast<std::int32_t>(game::GetRandomBelow(3)));
            }
        }
        if (game::IsToutekiKind(kind) && game::IsItemNumber2To15(obj)) {
            game::SetItemNumber(obj, 2 + static_cast<std::int32_t>(game::GetRandomBelow(3)));
        }
        if (type == okho::kWindType && kind == okho::kWindStone) {
            const bool shallow =
                snapshot.currentFloor >= 1 && snapshot.currentFloor <= okho::kWindStoneLastShallowFloor;
            game::ChangeItemKind(obj, shallow ? okho::kWindStoneShallow : okho::kWindStoneDeep);
        }
        game::SetIdentified(obj);
        changed = true;
    }

    // These edits are repeated at turn changes so that they hold again if the game has altered the
    // fields, for example when equipment becomes cursed. Most of them report whether they changed
    // something, which avoids needless write-backs.
    if (hack::TurnCounterChanged()) {
        if (kind == okho::kFestivalShield && type == okho::kFestivalType) {
            changed |= game::SetItemBaseStrength(obj, okho::kFestivalStrength);
        }
        if (game::IsListed(okho::kWrittenScrolls, kind) &&
            obj[ItemRecord::kWrittenKind] == okho::kRebuiltWrittenKind) {
            game::ChangeItemKind(obj, kind);
            changed = true;
        }
        if (equipment) {
            changed |= game::SetItemMarkBitOf450(obj);
            changed |= game::ClearRecordByteBits(obj, ItemRecord::kFlags, ItemRecord::kFlagCursed);
            if (kind == okho::kPikeShield) changed |= game::ClearItemBit20Of450(obj);
        }
        // A new ring can wear twice in one call, once forced and once here: in a wearing dungeon
        // type 40 goes to 35 and then to 30.
        if (game::IsRingKind(kind)) changed |= ChangeRingDurability(obj, RingRefresh::kFromThirty) != 0;
        for (const okho::BaseStrengthRow& row : okho::kBaseStrengths) {
            if (row.kind == kind) changed |= game::SetItemBaseStrength(obj, row.strength);
        }
        if (game::IsListed(okho::kBit04Kinds, kind)) changed |= game::ClearItemBit04Of450(obj);
    }

    if (equipment) {
        game::SealCounts counts{};
        // Counted before the conversion. The trio test may still use these counts because no
        // conversion row consumes or produces 82, 83 or 84.
        game::CountSealsById(obj, counts);
        const bool converted = OverKillHardConvertSeals(obj, side);
        const bool trio = side == okho::Side::kShield && obj[ItemRecord::kSealIds][0] != 0 &&
                          std::all_of(std::begin(okho::kTrioSeals), std::end(okho::kTrioSeals),
                                      [&counts](std::uint8_t id) { return counts[id] != 0; });
        if (trio) {
            for (const std::uint8_t id : okho::kTrioSeals) game::RemoveSeal(obj, id, 1);
            game::AddSeal(obj, okho::kTrioReward);
        }
        if (trio || converted) {
            OverKillHardFinishSeals(obj);
            game::SetIdentified(obj);
            changed = true;
        }

        const okho::ThresholdRow& thresholds = groupA ? okho::kThresholdsA : okho::kThresholdsB;
        // Runs on every call, not just on new items, so equipment is upgraded as soon as its
        // number reaches the threshold.
        for (const okho::UpgradeRow& row : okho::kUpgrades) {
            if (row.side != side) continue;
            const std::int32_t threshold =
                row.threshold == okho::Threshold::kFirst ? thresholds.first : thresholds.second;
            changed |= OverKillHardUpgrade(obj, row, threshold);
        }
    }

    if (game::IsErekiBoxKind(kind) && obj[ItemRecord::kExperience] < okho::kErekiExperience) {
        obj.Set(ItemRecord::kExperience, okho::kErekiExperience);
        changed = true;
    }
    return changed ? game::WriteBack::kWholeRecord : 0;
}

// The wearing types are tested first, so a type in both sets wears and gets no upkeep. Only there
// does refresh matter: a ring at 12 is left alone with kFromThirty but drops to 7 with kForced.
VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ChangeRingDurability(ObjView item, RingRefresh refresh) {
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    if (okho::kWearingRingTypes.Has(type)) {
        const std::uint16_t durability = item[game::ItemRecord::kDurability];
        if (durability < okho::kRingWearFloor && refresh != RingRefresh::kForced) return 0;
        // Never below 0, as the field's saturating store also ensures.
        const std::int64_t lowered = std::max<std::int64_t>(std::int64_t{durability} - okho::kRingWear, 0);
        item.Set(game::ItemRecord::kDurability, lowered);
        return game::WriteBack::kWholeRecord;
    }
    if (over_kill_shared::kRingUpkeepTypes.Has(type)) {
        return game::RefreshRingDurability(item) ? game::WriteBack::kWholeRecord : 0;
    }
    return 0;
}

VeyraHackOverKillHard::Mask VeyraHackOverKillHard::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    using game::WriteBack;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t generationFloor = snapshot.floorIndex;
    // The species rules run first, so the table rows below override them where both write the same
    // field. The id is then taken from the species and level they leave behind.
    Mask mask = ConvertMonsterBySpecies(obj);
    const std::uint16_t species = obj[game::ObjRecord::kSpecies];
    const auto id = static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(species, obj[CharaRecord::kLevel]));

    // Without this check the experience factor would multiply again on every call and the pitfall
    // draw would be repeated.
    if (game::IsCharaNameUnmarked(obj)) {
        for (const okho::MonsterRow& row : okho::kMonsters) {
            if (id < row.firstId || id > row.lastId) continue;
            const bool empty = game::GetCharaHeldItemAddress(obj).IsZero();
            // The monster must hold nothing, so an item it already carries is never replaced. For
            // kShallowDraw the draw comes before the floor check, so a random value is used up
            // even below floor 90.
            const bool pitfall =
                (row.pitfall == okho::Pitfall::kAlways && empty) ||
                (row.pitfall == okho::Pitfall::kShallowDraw && empty && game::ByteDrawBelow(row.pitfallOdds) &&
                 snapshot.currentFloor >= 1 && snapshot.currentFloor <= okho::kLastPitfallFloor);
            if (pitfall) {
                game::ItemData item{};
                item.kind = okho::kPitfall;
                // Set explicitly because the value-initialised record would otherwise leave this
                // field at its default.
                item.randomId = game::ItemData::kNoRandomId;
                game::SetCharaHeldItem(&item, game::HeldMark::kNone, 0, obj);
            }
            if (row.shopMark) OverKillHardSetBit(obj, CharaRecord::kFlagByte103, okho::kShopMarkBit);
            if (row.fragile != okho::Fragile::kNo) {
                obj.Set(CharaRecord::kHp, okho::kFragileHp);
                obj.Set(CharaRecord::kMaxHp, okho::kFragileHp);
            }
            if (row.fragile == okho::Fragile::kOneHpFiveTimesExperience) {
                const std::int64_t experience =
                    static_cast<std::int64_t>(obj[CharaRecord::kExperienceGiven]) * okho::kExperienceFactor;
                obj.Set(CharaRecord::kExperienceGiven, std::min<std::int64_t>(experience, okho::kExperienceTop));
            }
            if (row.byte38 == okho::Byte38::kAlways ||
                (row.byte38 == okho::Byte38::kInPelicanType && snapshot.dungeonType == okho::kPelicanType)) {
                obj.Set(game::ObjRecord::kSubState, okho::kByte38Value);
            }
            if (row.looksFrom != okho::kAnyFloor || row.looks[0].monster != 0) {
                if (generationFloor >= row.looksFrom) {
                    for (const okho::LookRow& look : row.looks) {
                        // Looks are applied in table order. Speed, anger counter and name are
                        // written after them and so win if a look touches the same fields; hit
                        // points and experience are written before.
                        if (look.monster != 0) game::ApplyMonsterToChara(obj, look.monster, look.mode);
                    }
                }
            }
            if (row.speed != 0 && generationFloor >= row.speedFrom) game::SetCharaSpeed(obj, row.speed);
            if (row.endless && generationFloor >= row.endlessFrom) {
                obj.Set(CharaRecord::kAngerCounter, okho::kEndless);
            }
            if (!row.name.empty()) game::SetCharaName(obj, row.name);
            // Set for any matching row without checking for a real change, which is why the result
            // of OverKillHardSetBit is ignored above.
            mask |= WriteBack::kMainFields;
        }
        mask |= game::AppendCharaNameText(obj, "", true);
    }

    if (hack::TurnCounterChanged()) {
        // Sets the bit again if it was cleared after the monster was first converted. Monster 189
        // uses a different bit of the same byte, so the two marks do not disturb each other.
        if (game::IsListed(okho::kShopMarkIds, id) &&
            OverKillHardSetBit(obj, CharaRecord::kFlagByte103, okho::kShopMarkBit)) {
            mask |= WriteBack::kMainFields;
        }
        if (id == okho::kArkDragon && OverKillHardSetBit(obj, CharaRecord::kFlagByte103, okho::kArkDragonBit)) {
            mask |= WriteBack::kMainFields;
        }
    }

    // Tests the species, not the monster id used by the tables, so companions of any level are
    // covered.
    if (species >= okho::kFirstCompanion && species <= okho::kLastCompanion &&
        snapshot.totalTurns <= okho::kStartAdventureCounter) {
        if (game::RaiseField(obj, CharaRecord::kStrength, okho::kStartStrength)) mask |= WriteBack::kMainFields;
        if (game::RaiseField(obj, CharaRecord::kMaxStrength, okho::kStartStrength)) mask |= WriteBack::kMainFields;
    }
    return mask;
}

int VeyraHackOverKillHard::AddHaveItem() {
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // Skips the empty places that pad the shorter rows.
    const auto add = [](const okho::StartItem& item) {
        if (item.kind == 0) return;
        game::AddNewItemToInventory(item.kind, okho::kIdentified, item.number, item.sealCapacity, {}, 0, 0);
    };
    for (const okho::StartItemsRow& row : okho::kStartItems) {
        if (!row.types.Has(type)) continue;
        for (const okho::StartItem& item : row.items) add(item);
    }
    // Added after the type's own items, so those come first if inventory space matters.
    for (const okho::StartItem& item : okho::kEveryTypeItems) add(item);
    return 1;
}

}  // namespace hacks
