// OverKill's object hooks, custom items, synthesis rows and starting items:
// the play-time limit and the fast hero, new equipment strengthened, bad
// seals replaced on unworn equipment, strong equipment upgraded, fragile and
// fast monsters, shopkeepers with pitfalls.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster_index_table.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/limit/limit_check.h"
#include "hacks/limit/over_kill_ring.h"
#include "hacks/limit/over_kill_shared.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"

namespace hacks {

namespace over_kill_rows {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// Play time is counted in units of which 3600 make a minute: 20 minutes are 72000.
constexpr std::uint32_t Minutes(std::uint32_t minutes) { return minutes * 3600; }
constexpr LimitRule PlayTimeRule(std::uint32_t minutes) {
    return {LimitCounter::kPlayTime, Minutes(minutes), LimitOutcome::kKillHero};
}

// How bracelets are kept up on a changed turn.
enum class BraceletUpkeep : std::uint8_t {
    kRefreshDurability,  // RefreshRingDurability in the listed types
    kMarkAndMend,        // marked, uncursed; a low durability mended in the listed types
};

// The values in which OverKill and OverKillEasy differ.
struct VariantValues {
    // Holds unless the dungeon type equals limitType1 or limitType2.
    LimitRule limit;
    std::uint8_t limitType1;
    LimitRule limit1;
    std::uint8_t limitType2;
    LimitRule limit2;
    // Dungeon types in which the hero keeps his speed with two bracelets.
    std::span<const std::uint8_t> keepSpeedTypes;
    // When true, keepSpeedTypes has no effect and may be empty, as in the second variant.
    bool keepSpeedEverywhere;
    std::span<const std::uint8_t> startGitanTypes;
    // New weapons and shields: number, and again in type 17; seal capacity.
    std::int32_t newNumber;
    // Taken instead of newNumber, not on top of it: the first variant adds 3 in type 17 and 1
    // elsewhere.
    std::int32_t newNumberType17;
    std::uint16_t newCapacity;
    // New 祝福の壺 capacity, 0 for none.
    std::int32_t blessPotCapacity;
    // New thrown items of count 2-15: base + GetRandom() % draw.
    std::int32_t thrownBase;
    // Must not be 0, being the bound of the draw. Base 2 with draw 3 gives 2 to 4, base 3 with
    // draw 4 gives 3 to 6.
    std::uint32_t thrownDraw;
    // The upgrades' number and added seals.
    std::int32_t upgradeNumber;
    // The spans only point at the constant arrays below, so an array used here must live as long
    // as the program.
    std::span<const std::uint8_t> weaponUpgradeSeals;
    std::span<const std::uint8_t> shieldUpgradeSeals;
    BraceletUpkeep braceletUpkeep;
    // 72 gets its description on a changed turn.
    bool counterShieldText;
};

constexpr std::uint8_t kKeepSpeedTypesOverKill[] = {15};
constexpr std::uint8_t kGitanTypesOverKill[] = {15, 20};
constexpr std::uint8_t kGitanTypesEasy[] = {20};
// None of the upgrade seals is a source in kSealSwaps or listed in kRemovedSeals. One that was
// would be swapped or removed by CleanSeals on a later pass over the unworn item.
constexpr std::uint8_t kWeaponSealsOverKill[] = {21, 20, 44, 44, 44};
constexpr std::uint8_t kShieldSealsOverKill[] = {54, 64, 84, 84, 84};
constexpr std::uint8_t kUpgradeSealsEasy[] = {44, 44, 44};

// The position is the value of OverKillVariant, and the pairs in kStartEquipment and
// kEveryTypeItems are indexed the same way. A new variant needs an entry at the same position in
// all three.
constexpr std::array<VariantValues, 2> kVariants{{
    {PlayTimeRule(20), 15, PlayTimeRule(21), 31, PlayTimeRule(25), kKeepSpeedTypesOverKill, false,
     kGitanTypesOverKill, 1, 3, 3, 0, 2, 3, 15, kWeaponSealsOverKill, kShieldSealsOverKill,
     BraceletUpkeep::kRefreshDurability, false},
    {PlayTimeRule(25), 15, PlayTimeRule(25), 31, PlayTimeRule(30), {}, true, kGitanTypesEasy, 3, 3, 5, 2, 3, 4, 20,
     kUpgradeSealsEasy, kUpgradeSealsEasy, BraceletUpkeep::kMarkAndMend, true},
}};

const VariantValues& ValuesOf(OverKillVariant variant) { return kVariants[static_cast<std::size_t>(variant)]; }

// The two special types are compared first and the general limit is the fallback: in the first
// variant type 15 gets 21 minutes, type 31 gets 25 and the others 20.
const LimitRule& LimitOf(const VariantValues& v, std::uint8_t type) {
    if (type == v.limitType1) return v.limit1;
    if (type == v.limitType2) return v.limit2;
    return v.limit;
}

// --- The hero.
constexpr std::uint16_t kRing4baisoku = 119;
constexpr std::int16_t kHeroBaseSpeed = 4;
constexpr std::uint32_t kStartGitan = 50000;
constexpr std::uint16_t kStartFloor = 1;
using over_kill_shared::kHeroByte102Bit;
constexpr game::ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];      // +384
constexpr game::ObjField<std::uint16_t> kBaseSpeedWord = CharaRecord::kSpeeds[0];  // +382
constexpr game::ObjField<std::uint16_t> kSpeedCounter = CharaRecord::StatusCounterAt(418);

// Reports whether the bit was newly set, so that callers ask for a write-back only when the record
// changed. While the bit stays set, later ticks get false.
bool SetFlag102Bit20(game::ObjView chara) {
    const std::uint8_t flags = chara[CharaRecord::kFlagByte102];
    if ((flags & kHeroByte102Bit) != 0) return false;
    chara.Set(CharaRecord::kFlagByte102, static_cast<std::uint8_t>(flags | kHeroByte102Bit));
    return true;
}

// --- Items.
constexpr std::uint16_t kSynthesisPot = 397;
constexpr std::uint16_t kBlessPot = 401;
constexpr std::int32_t kWidePotCapacity = 6;
// Of the 256 values of a byte 32 are below this, one in eight.
constexpr std::uint32_t kWidePotChance = 32;
constexpr std::int32_t kPotCapacityBase = 3;
constexpr std::uint32_t kPotCapacityDraw = 3;
constexpr std::uint8_t kWindStoneType = 17;
// Equal to kWindStoneType but a separate rule: this one picks the number added to new equipment,
// the other replaces an item.
constexpr std::uint8_t kMoreNumberType = 17;
constexpr std::uint16_t kWindStone = 567;
constexpr std::uint16_t kPitfallItem = 594;
constexpr std::uint16_t kCounterShield = 72;
constexpr std::string_view kCounterShieldText = "敵から受けたダメージを相手にはね返す。";
constexpr std::uint16_t kHokoShield = 61;
constexpr std::uint16_t kGoldShield = 67;
constexpr std::uint16_t kGoldShieldStrength = 6;
constexpr std::uint16_t kLowDurability = 10;
constexpr std::uint16_t kMendedDurability = 30;
// The game has sixteen seal slots: capacities never go past them.
constexpr std::uint16_t kFullCapacity = game::kSealSlotCount;
constexpr std::uint16_t kGoldSword = 28;
constexpr std::uint32_t kBoxExperience = 5000000;

struct SealSwap {
    std::uint8_t from;
    std::uint8_t to;
};
// No target is also a source, so a second pass over a cleaned item swaps nothing. Keep it so when
// adding a pair, or an item could change again from tick to tick.
constexpr SealSwap kSealSwaps[] = {
    {0x33, 0x0E}, {0x20, 0x19}, {0x30, 0x34}, {0x2E, 0x2C}, {0x03, 0x04}, {0x02, 0x1B}, {0x2B, 0x2C}, {0x05, 0x23},
    {0x06, 0x23}, {0x08, 0x23}, {0x13, 0x23}, {0x17, 0x23}, {0x07, 0x23}, {0x5D, 0x37}, {0x3B, 0x47}, {0x58, 0x38},
    {0x5F, 0x35}, {0x5E, 0x40}, {0x56, 0x36}, {0x55, 0x4A}, {0x57, 0x3A}, {0x46, 0x3A},
};
constexpr std::uint8_t kRemovedSeals[] = {16, 57, 78};

std::uint8_t SwappedSeal(std::uint8_t id) {
    for (const SealSwap& swap : kSealSwaps) {
        // The search goes on with the new id after a hit, so a later pair whose source is an
        // earlier pair's target would chain. With the present pairs at most one swap happens: 0x33
        // becomes 0x0E, which matches nothing further.
        if (swap.from == id) id = swap.to;
    }
    return id;
}

// The capacity byte; the store caps it at the sixteen slots.
void AddCapped(game::ObjView item, std::uint16_t added) {
    game::SetSealCapacity(item, game::GetSealCapacity(item) + added);
}

// Takes one branch by kind, then identifies the item whichever branch ran. Additions to number and
// capacity would pile up if repeated, so the caller must pass an item only when it is new or
// changed.
void ChangeNewItem(game::ObjView item, const VariantValues& v) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    if (game::IsWeaponOrShieldKind(kind)) {
        // Adds to the number the item already has, unlike the pot branches, which replace it.
        game::AddItemNumber(item, type == kMoreNumberType ? v.newNumberType17 : v.newNumber);
        AddCapped(item, v.newCapacity);
    } else if (kind == kSynthesisPot) {
        // A successful byte draw gives capacity 6. Otherwise 3 plus a draw of 0 to 2 gives 3, 4 or
        // 5, so 6 comes only from the first path.
        game::SetItemNumber(item, game::ByteDrawBelow(kWidePotChance)
                                          ? kWidePotCapacity
                                          : kPotCapacityBase + static_cast<std::int32_t>(
                                                                   game::GetRandomBelow(kPotCapacityDraw)));
    } else if (kind == kBlessPot && v.blessPotCapacity != 0) {
        // A value of 0 in the variant skips this branch, and the pot keeps the capacity it has.
        game::SetItemNumber(item, v.blessPotCapacity);
    } else if (game::IsToutekiKind(kind)) {
        // Counts outside 2 to 15 stay as they are, so a single thrown item is not multiplied.
        if (game::IsItemNumber2To15(item)) {
            game::SetItemNumber(item, v.thrownBase + static_cast<std::int32_t>(game::GetRandomBelow(v.thrownDraw)));
        }
    } else if (kind == kWindStone && type == kWindStoneType) {
        game::ChangeItemKind(item, kPitfallItem);
    }
    game::SetIdentified(item);
}

void KeepUpOnTurn(game::ObjView item, game::GameAddress address, const VariantValues& v) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    if (v.counterShieldText && kind == kCounterShield) {
        game::SetItemTexts(item, address, {.name = {}, .second = {}, .third = kCounterShieldText});
        game::ClearItemBit20Of450(item);
    }
    const bool equipment = game::IsWeaponOrShieldKind(kind);
    // Bracelets are marked and freed of curses only under kMarkAndMend, weapons and shields under
    // both ways of upkeep.
    const bool markedRing = game::IsRingKind(kind) && v.braceletUpkeep == BraceletUpkeep::kMarkAndMend;
    if (equipment || markedRing) {
        game::SetItemMarkBitOf450(item);
        game::ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagCursed);
    }
    if (kind == kHokoShield) game::ClearItemBit20Of450(item);
    if (game::IsRingKind(kind) && over_kill_shared::kRingUpkeepTypes.Has(type)) {
        if (v.braceletUpkeep == BraceletUpkeep::kRefreshDurability) {
            game::RefreshRingDurability(item);
        } else if (item[ItemRecord::kDurability] <= kLowDurability) {
            // Durability 10 goes to 30 while 11 is left alone, so 30 is a refill and not a level
            // that is held.
            item.Set(ItemRecord::kDurability, kMendedDurability);
        }
    }
}

// Swaps and removals on the first count slots, at most sixteen whatever the
// count byte says.
void CleanSeals(game::ObjView item) {
    bool changed = false;
    // This is a view into the record, not a copy: assigning to a slot below changes the item
    // itself.
    const auto seals = item[ItemRecord::kSealIds];
    const std::size_t count = std::min<std::size_t>(item[ItemRecord::kSealCount], seals.size());
    for (std::size_t slot = 0; slot < count; ++slot) {
        const std::uint8_t swapped = SwappedSeal(seals[slot]);
        if (swapped == seals[slot]) continue;
        seals[slot] = swapped;
        changed = true;
    }
    // The compound assignment evaluates its right side even when changed is already true, so
    // removal is tried for all three ids. Writing changed || RemoveSeal(...) would stop calling it
    // after the first success.
    for (const std::uint8_t id : kRemovedSeals) changed |= game::RemoveSeal(item, id, game::kSealSlotCount);
    // Leaving here spares an item with nothing to clean from being rewritten, so this step alone
    // causes no write-back in ObjConvertItem.
    if (!changed) return;
    // Gaps are closed before the bits are rebuilt, so that the bits match the final list.
    game::CompactSeals(item);
    game::RebuildSealBits(item);
    game::SetIdentified(item);
}

// Gives an item full capacity and the variant's seals. A newKind of 0 keeps the kind, which is how
// shields are handled; weapons become kind 28.
void Upgrade(game::ObjView item, std::span<const std::uint8_t> seals, std::uint16_t newKind) {
    if (newKind != 0) {
        // The slots and the count are put aside before the change of kind and written back after
        // it, so the weapon's own seals stay whatever ChangeItemKind does to them.
        std::array<std::uint8_t, game::kSealSlotCount> kept{};
        const auto slots = item[ItemRecord::kSealIds];
        std::copy(slots.begin(), slots.end(), kept.begin());
        const std::uint8_t count = game::SealCountOf(item);
        game::ChangeItemKind(item, newKind);
        std::copy(kept.begin(), kept.end(), item[ItemRecord::kSealIds].begin());
        item.Set(ItemRecord::kSealCount, count);
    }
    // Comes before the seals are added so that there is room for them. It also marks the item as
    // done, since UpgradeStrong passes over one with capacity 16.
    game::SetSealCapacity(item, kFullCapacity);
    for (const std::uint8_t id : seals) game::AddSealIfRoom(item, id);
    game::CompactSeals(item);
    game::RebuildSealBits(item);
}

void UpgradeStrong(game::ObjView item, const VariantValues& v) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // Full capacity stops a second upgrade. It also excludes an item that reached 16 in another
    // way, such as a new one of capacity 13 plus 3, however high its number. In the first variant
    // a weapon of number 15 and capacity 8 passes, one of number 14 does not.
    if (game::GetSealCapacity(item) == kFullCapacity || item[ItemRecord::kNumber] < v.upgradeNumber) return;
    if (game::IsWeaponKind(kind)) Upgrade(item, v.weaponUpgradeSeals, kGoldSword);
    // Tests the kind read at the start, since Upgrade may have changed the one in the record.
    if (game::IsShieldKind(kind)) Upgrade(item, v.shieldUpgradeSeals, 0);
}

// --- Monsters.
enum class MonsterRule : std::uint8_t {
    kPitfall,         // given a pitfall when holding nothing and a byte draw is below the value
    kPitfallAlways,   // given a pitfall when holding nothing
    kShopBit,         // bit 0 of +103 set
    kOneHp,           // HP and maximum HP 1
    kFiveTimesExp,    // experience +380 five times, at most 32767
    kSubState,        // byte +38 := value
    kCounter442,      // +442 := 0xFFFF
    kSpeed,           // SetCharaSpeed(value)
    kBorrowRoutines,  // from monster `value`: mode 13, then modes 2 and 3
    kName,            // the name becomes `text`
};

// One rule for a span of ids, both ends included. Several rows may name the same id; those that
// hold are applied in table order.
struct MonsterIdRow {
    std::uint16_t idLo;
    std::uint16_t idHi;
    MonsterRule rule;
    std::uint16_t value = 0;
    // This is a lower bound only, so the default 0 holds on any floor.
    std::uint16_t fromFloor = 0;
    std::uint8_t dungeonType = 0;  // 0: every type
    std::string_view text{};
};

constexpr MonsterIdRow Ids(std::uint16_t lo, std::uint16_t hi, MonsterRule rule, std::uint16_t value = 0) {
    return {lo, hi, rule, value};
}
constexpr MonsterIdRow Id(std::uint16_t id, MonsterRule rule, std::uint16_t value = 0) {
    return Ids(id, id, rule, value);
}
// Takes the row by value and returns it changed, so the helpers can be nested around Id or Ids
// while compiling.
constexpr MonsterIdRow From(MonsterIdRow row, std::uint16_t floor) {
    row.fromFloor = floor;
    return row;
}
constexpr MonsterIdRow InType(MonsterIdRow row, std::uint8_t type) {
    row.dungeonType = type;
    return row;
}
constexpr MonsterIdRow Named(std::uint16_t id, std::string_view name) {
    MonsterIdRow row = Id(id, MonsterRule::kName);
    row.text = name;
    return row;
}

using R = MonsterRule;
// Rows for one id add up. 304 gets sub-state 2 only in type 29 and speed 8 only from floor 76, so
// on floor 80 of type 29 it gets both. Of two rows that write the same field the later wins, so
// order counts when adding one.
constexpr MonsterIdRow kMonsterIdRows[] = {
    Id(166, R::kPitfall, 176), Id(166, R::kShopBit), Id(167, R::kPitfall, 144), Id(167, R::kShopBit),
    Id(168, R::kPitfall, 112),
    Id(371, R::kOneHp), Id(371, R::kPitfallAlways), Id(371, R::kSubState, 2),
    From(Ids(169, 170, R::kCounter442), 76), From(Id(282, R::kCounter442), 76),
    Ids(174, 180, R::kCounter442), Ids(193, 195, R::kCounter442), Ids(230, 231, R::kCounter442),
    Ids(236, 239, R::kCounter442), Ids(243, 245, R::kCounter442), Ids(252, 254, R::kCounter442),
    Ids(262, 264, R::kCounter442), Ids(279, 281, R::kCounter442), Ids(285, 288, R::kCounter442),
    Id(291, R::kCounter442),
    Id(229, R::kSpeed, 1), Id(229, R::kCounter442), Id(278, R::kSpeed, 1), Id(278, R::kCounter442),
    Id(189, R::kSpeed, 1), Id(255, R::kSpeed, 1), Id(172, R::kSpeed, 6), Id(171, R::kSpeed, 4),
    Id(173, R::kSpeed, 8), Id(212, R::kSpeed, 8), Id(213, R::kSpeed, 8), Id(271, R::kSpeed, 8),
    Id(209, R::kOneHp), Id(209, R::kFiveTimesExp), From(Id(209, R::kBorrowRoutines, 190), 87),
    Ids(217, 218, R::kOneHp), Ids(217, 218, R::kFiveTimesExp),
    InType(Ids(301, 304, R::kSubState, 2), 29), From(Id(304, R::kSpeed, 8), 76),
    Named(317, "影ぼうし+"), Named(318, "黒ぼうし+"), Named(319, "闇ぼうし+"), Ids(317, 319, R::kSpeed, 4),
    Named(320, "影ぼうし+"), Named(321, "黒ぼうし+"), Named(322, "闇ぼうし+"), Ids(320, 322, R::kSpeed, 8),
};

constexpr std::int32_t kExpFactor = 5;
constexpr std::int32_t kExpMax = 32767;
// The highest 16-bit value. The ally speed rule writes it to the speed counter as well.
constexpr std::uint16_t kCounterHeld = 0xFFFF;
constexpr std::uint8_t kShopBit = 0x01;
constexpr std::uint16_t kArcDragon = 189;
constexpr std::uint16_t kArcDragonCounter = 1;

// An address of zero stands for no held item.
bool HoldsNothing(game::ConstObjView monster) { return game::GetCharaHeldItemAddress(monster).IsZero(); }

void GivePitfall(game::ObjView monster) { game::SetCharaHeldItemKindMain(kPitfallItem, 0, 0, monster); }

void SetShopBit(game::ObjView monster) {
    monster.Set(CharaRecord::kFlagByte103, static_cast<std::uint8_t>(monster[CharaRecord::kFlagByte103] | kShopBit));
}

void ApplyMonsterRow(const MonsterIdRow& row, game::ObjView monster) {
    switch (row.rule) {
    case R::kPitfall:
        // The held item is tested first, so a monster that has one uses up no draw. For 166 the
        // value 176 lets 176 of 256 byte values through, for 168 only 112.
        if (HoldsNothing(monster) && game::ByteDrawBelow(row.value)) GivePitfall(monster);
        break;
    case R::kPitfallAlways:
        if (HoldsNothing(monster)) GivePitfall(monster);
        break;
    case R::kShopBit: SetShopBit(monster); break;
    case R::kOneHp:
        // Both are set, since lowering the maximum alone could leave the current HP above it.
        monster.Set(CharaRecord::kHp, std::uint16_t{1});
        monster.Set(CharaRecord::kMaxHp, std::uint16_t{1});
        break;
    case R::kFiveTimesExp:
        // The product is formed in 32 bits, where even 65535 times 5 fits, and the cap is applied
        // before the cast back to 16 bits. 6000 gives 30000, 7000 gives 32767.
        monster.Set(CharaRecord::kExperienceGiven,
                    static_cast<std::uint16_t>(std::min(monster[CharaRecord::kExperienceGiven] * kExpFactor, kExpMax)));
        break;
    case R::kSubState: monster.Set(CharaRecord::kSubState, static_cast<std::uint8_t>(row.value)); break;
    case R::kCounter442: monster.Set(CharaRecord::kAngerCounter, kCounterHeld); break;
    case R::kSpeed: game::SetCharaSpeed(monster, static_cast<std::int16_t>(row.value)); break;
    case R::kBorrowRoutines:
        game::ApplyMonsterToChara(monster, row.value, game::CharaChangeMode::kRoutine476From16);
        game::ApplyMonsterToChara(monster, row.value, game::CharaChangeMode::kRoutine466);
        game::ApplyMonsterToChara(monster, row.value, game::CharaChangeMode::kRoutines468To472);
        break;
    case R::kName: game::SetCharaName(monster, row.text); break;
    }
}

// All conditions must hold together. The row for 169 to 170 with floor 76 fails on floor 75 for
// both ids and holds on 76 in any dungeon type.
bool RowHolds(const MonsterIdRow& row, std::uint32_t id, const game::GameSnapshot& s) {
    return id >= row.idLo && id <= row.idHi && s.currentFloor >= row.fromFloor &&
           (row.dungeonType == 0 || row.dungeonType == s.dungeonType);
}

// Species bands of the per-tick rules.
constexpr std::uint16_t kEnemyLo = 76, kEnemyHi = 132;
// Both ends count, so the rule doesn't set the flag on floor 90 or from 100 on.
constexpr std::uint16_t kDeepFloorLo = 91, kDeepFloorHi = 99;
constexpr std::uint16_t kHumanLo = 5, kHumanHi = 10;
constexpr std::int16_t kHumanSpeed = 4;
constexpr std::uint16_t kAllyLo = 17, kAllyHi = 71;
constexpr std::uint16_t kAllySpeedUp = 2;
constexpr int kAllyRegenRate = 1;

// --- Synthesis and starting items.
constexpr std::uint32_t kSynthesisFlags = game::TokushuGouseiRow::kInMonsters | game::TokushuGouseiRow::kInPots |
                                          game::TokushuGouseiRow::kNoRowSeals;
// Only the weapon side has a seal, 25; the shield side is left at zeros.
constexpr game::TokushuGouseiRow Absorbs(std::uint16_t kind) { return {kSynthesisFlags, kind, {25, 0, 0}, {}, 0}; }
constexpr std::array<game::TokushuGouseiRow, 5> kSynthesisRows{{
    Absorbs(26), Absorbs(25), Absorbs(22), Absorbs(20), Absorbs(23),
}};

struct StartEquipment {
    std::uint16_t kind;
    std::uint16_t capacity;
};
struct StartEquipmentRow {
    std::span<const std::uint8_t> types;
    std::array<std::span<const StartEquipment>, 2> byVariant;
};
// The four type lists share no type, so AddHaveItem finds at most one row. A type put in two lists
// would be given the equipment of both.
constexpr std::uint8_t kPickaxeAndShieldTypes[] = {15, 16, 23, 27, 28, 29, 30, 33};
constexpr std::uint8_t kPickaxeOnlyTypes[] = {17};
constexpr std::uint8_t kShieldOnlyTypes[] = {18};
constexpr std::uint8_t kFestivalShieldTypes[] = {31};
// Kind, then seal capacity: the first variant starts with kind 8 of capacity 8 and kind 67 of
// capacity 7.
constexpr StartEquipment kPickShieldOverKill[] = {{8, 8}, {67, 7}};
constexpr StartEquipment kPickShieldEasy[] = {{9, 9}, {67, 9}};
constexpr StartEquipment kPickOverKill[] = {{8, 8}};
constexpr StartEquipment kPickEasy[] = {{9, 10}};
constexpr StartEquipment kShieldOverKill[] = {{67, 7}};
constexpr StartEquipment kShieldEasy[] = {{67, 9}};
constexpr StartEquipment kFestivalOverKill[] = {{8, 8}, {68, 8}};
constexpr StartEquipment kFestivalEasy[] = {{9, 10}, {68, 10}};
constexpr StartEquipmentRow kStartEquipment[] = {
    {kPickaxeAndShieldTypes, {kPickShieldOverKill, kPickShieldEasy}},
    {kPickaxeOnlyTypes, {kPickOverKill, kPickEasy}},
    {kShieldOnlyTypes, {kShieldOverKill, kShieldEasy}},
    {kFestivalShieldTypes, {kFestivalOverKill, kFestivalEasy}},
};

struct StartItemsRow {
    std::span<const std::uint8_t> types;
    std::span<const IdentifiedItem> items;
};
// These three lists share no type either. A type in none of them, such as 25, gets nothing from
// kStartItems.
constexpr std::uint8_t kPlatingTypes[] = {15, 16, 17, 18, 22, 23, 27, 28, 29, 30, 33};
constexpr std::uint8_t kUprootTypes[] = {19, 31};
constexpr std::uint8_t kStaffTypes[] = {20};
constexpr IdentifiedItem kPlating[] = {{205}};
constexpr IdentifiedItem kUprootAndStaffs[] = {{200}, {358, 99}, {357, 99}, {368, 99}};
constexpr IdentifiedItem kStaffs[] = {{358, 99}, {357, 99}, {368, 99}};
constexpr StartItemsRow kStartItems[] = {
    {kPlatingTypes, kPlating},
    {kUprootTypes, kUprootAndStaffs},
    {kStaffTypes, kStaffs},
};
// The variants differ only in the second value of item 131, 5 against 10.
constexpr std::array<std::array<IdentifiedItem, 5>, 2> kEveryTypeItems{{
    {{{99}, {89}, {106}, {131, 5}, {353, 99}}},
    {{{99}, {89}, {106}, {131, 10}, {353, 99}}},
}};
constexpr std::uint8_t kIdentifiedFlag = 1;
constexpr std::int32_t kEquipmentNumber = 0;

// --- Custom items.
constexpr std::int32_t kFirstFloor = 1;
constexpr std::uint16_t kFakeStairsTrap = 24;
constexpr ItemRegistrationRow kFuyuuRing[] = {{MakeItem<items::OriginalItemRingFuyuu>, 111}};

}  // namespace over_kill_rows

int VeyraHackOverKill::Init() {
    namespace rows = over_kill_rows;
    RegisterItems(*this, rows::kFuyuuRing);
    RegisterItems(*this, kOverKillRingsAfterFirst);
    AddOriginalTrap(MakeFakeStairs({}), rows::kFakeStairsTrap, rows::kFirstFloor, hack::kToLastFloor);
    return 0;
}

// Gathers the write-back bits of the steps. The speed, gitan and flag steps add none when they
// change nothing, so for a settled hero only the result of ApplyLimit remains.
VeyraHackOverKill::Mask VeyraHackOverKill::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = over_kill_rows;
    const rows::VariantValues& v = rows::ValuesOf(Variant());
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    Mask mask = ApplyLimit(rows::LimitOf(v, type), obj);
    const bool keep = v.keepSpeedEverywhere || game::IsListed(v.keepSpeedTypes, type);
    mask |= SetHeroSpeed(obj, rows::kHeroBaseSpeed, keep ? TwoBracelets::kKeepSpeed : TwoBracelets::kHalveSpeed);
    if (game::IsListed(v.startGitanTypes, type)) mask |= SetStartGitan(obj, rows::kStartGitan);
    if (rows::SetFlag102Bit20(obj)) mask |= game::WriteBack::kCharaBlock;
    return mask;
}

// With base 4 the speed is 4, or 8 with item 119 equipped. Two filled bracelet slots under
// kHalveSpeed make that 2 and 4. The division drops the remainder, so base 5 would be halved to 2.
VeyraHackOverKill::Mask VeyraHackOverKill::SetHeroSpeed(ObjView hero, int base, TwoBracelets twoBracelets) {
    namespace rows = over_kill_rows;
    const bool ring = game::CountEquippedKind(rows::kRing4baisoku, game::EquipSlots::kAll) > 0;
    int speed = ring ? base * 2 : base;
    if (twoBracelets == TwoBracelets::kHalveSpeed && game::EquippedSlot2Kind() != 0 && game::EquippedSlot3Kind() != 0) {
        speed = ring ? base : base / 2;
    }
    const std::uint16_t turns = game::TheGameSnapshot().floorTurns;
    // Nothing is written before the first turn of a floor or while the turn count is unknown. The
    // comparison with the speed in force spares repeated calls, yet sets the speed again when
    // something else has changed it.
    if (turns < 1 || turns == game::kUnknownFloorTurns || hero[rows::kSpeedWord] == speed) return 0;
    game::SetCharaSpeed(hero, static_cast<std::int16_t>(speed));
    return game::WriteBack::kCharaBlock;
}

VeyraHackOverKill::Mask VeyraHackOverKill::SetStartGitan(ObjView hero, std::uint32_t amount) {
    namespace rows = over_kill_rows;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.currentFloor != rows::kStartFloor) return 0;
    // After turn 1 the amount is still given as long as the hack context doesn't name floor 1.
    // Once it does, the window closes and spent gitan is no longer refilled.
    if (s.floorTurns > 1 && hack::TheHackContext().floor == rows::kStartFloor) return 0;
    if (hero[game::CharaRecord::kGitan] == amount) return 0;
    // Sets the sum instead of adding to it, so repeats inside the window can't pile up.
    hero.Set(game::CharaRecord::kGitan, amount);
    return game::WriteBack::kCharaBlock;
}

// Returns 1 only when the strength was changed. ObjConvertItem can ignore the result, because it
// compares whole records.
int VeyraHackOverKill::FixGoldShield(ObjView item) {
    namespace rows = over_kill_rows;
    if (item[game::ItemRecord::kKind] != rows::kGoldShield) return 0;
    if (item[game::ItemRecord::kBaseStrength] == rows::kGoldShieldStrength) return 0;
    item.Set(game::ItemRecord::kBaseStrength, rows::kGoldShieldStrength);
    return 1;
}

// The order matters: a new item is changed first, then comes the upkeep of a changed turn, then
// seals are cleaned and strong equipment is upgraded. Cleaning first closes gaps before the
// upgrade looks for room, and an upgrade sees the number that ChangeNewItem has just raised.
VeyraHackOverKill::Mask VeyraHackOverKill::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rows = over_kill_rows;
    using game::ItemRecord;
    const rows::VariantValues& v = rows::ValuesOf(Variant());
    game::ObjRecordBuffer before;
    // The copy is the reference for the comparison at the end, which is how changes by helpers
    // without a result are noticed. The view has to hold at least as many bytes as the buffer.
    std::memcpy(before.data(), obj.data(), before.size());
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) rows::ChangeNewItem(obj, v);
    if (hack::TurnCounterChanged()) {
        rows::KeepUpOnTurn(obj, objAddress, v);
        if (game::IsWeaponOrShieldKind(obj[ItemRecord::kKind])) FixGoldShield(obj);
    }
    // Read only now, because ChangeNewItem may have turned 567 into 594.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsWeaponOrShieldKind(kind)) {
        // Worn equipment keeps its seals until it is taken off; the upgrade below has no such
        // limit.
        if (!game::IsEquippedWeaponOrShield(objAddress)) rows::CleanSeals(obj);
        rows::UpgradeStrong(obj, v);
    }
    // The kind is read from the record again, as the upgrade can change it. Experience is only
    // raised: a box above 5000000 is left alone.
    if (game::IsErekiBoxKind(obj[ItemRecord::kKind]) && obj[ItemRecord::kExperience] < rows::kBoxExperience) {
        obj.Set(ItemRecord::kExperience, rows::kBoxExperience);
    }
    return std::memcmp(before.data(), obj.data(), before.size()) != 0 ? game::WriteBack::kWholeRecord : 0;
}

// Works in two parts. The table rows run while the name is unmarked, and the rest runs on changed
// turns to bring back values that have moved since.
VeyraHackOverKill::Mask VeyraHackOverKill::ConvertMonsterById(ObjView monster) {
    namespace rows = over_kill_rows;
    using game::CharaRecord;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(monster[CharaRecord::kSpecies], monster[CharaRecord::kLevel]);
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(monster)) {
        for (const rows::MonsterIdRow& row : rows::kMonsterIdRows) {
            if (rows::RowHolds(row, id, s)) rows::ApplyMonsterRow(row, monster);
        }
        // Comes after the rows, since a kName row replaces the name. ApplyMonsterRow returns no
        // mask, so the one from this call has to stand for what the rows wrote.
        mask |= game::AppendCharaNameText(monster, {}, true);
    }
    if (!hack::TurnCounterChanged()) return mask;
    // Sets the bit again when it has been lost. The two ids must match the kShopBit rows of the
    // table.
    if ((id == 166 || id == 167) && (monster[CharaRecord::kFlagByte103] & rows::kShopBit) == 0) {
        rows::SetShopBit(monster);
        mask |= game::WriteBack::kMainFields;
    }
    const std::uint16_t counter = monster[CharaRecord::kAngerCounter];
    // A counter of 0 is left at rest and anything above 1 is cut to 1, so 40 becomes 1.
    if (id == rows::kArcDragon && counter != 0 && counter != rows::kArcDragonCounter) {
        monster.Set(CharaRecord::kAngerCounter, rows::kArcDragonCounter);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

VeyraHackOverKill::Mask VeyraHackOverKill::ConvertMonsterBySpecies(ObjView monster) {
    namespace rows = over_kill_rows;
    using game::CharaRecord;
    const std::uint16_t species = monster[CharaRecord::kSpecies];
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    Mask mask = 0;
    if (species >= rows::kEnemyLo && species <= rows::kEnemyHi) {
        // The floor is tested first, because SetFlag102Bit20 writes as well as asks and must not
        // run on other floors.
        if (floor >= rows::kDeepFloorLo && floor <= rows::kDeepFloorHi && rows::SetFlag102Bit20(monster)) {
            mask |= game::WriteBack::kMainFields;
        }
    } else if (species >= rows::kHumanLo && species <= rows::kHumanHi) {
        if (monster[rows::kSpeedWord] != rows::kHumanSpeed) {
            game::SetCharaSpeed(monster, rows::kHumanSpeed);
            mask |= game::WriteBack::kMainFields;
        }
        if (rows::SetFlag102Bit20(monster)) mask |= game::WriteBack::kCharaBlock;
    } else if (species >= rows::kAllyLo && species <= rows::kAllyHi) {
        // Counted from the base speed and not the current one, so the bonus doesn't grow from tick
        // to tick: base 4 gives 6 each time.
        const auto wanted = static_cast<std::uint16_t>(monster[rows::kBaseSpeedWord] + rows::kAllySpeedUp);
        if (monster[rows::kSpeedWord] != wanted) {
            monster.Set(rows::kSpeedWord, wanted);
            // Written only together with the speed, so the counter is not topped up while the
            // speed stays as wanted.
            monster.Set(rows::kSpeedCounter, rows::kCounterHeld);
            mask |= game::WriteBack::kMainFields;
        }
        if (rows::SetFlag102Bit20(monster)) mask |= game::WriteBack::kCharaBlock;
        // Not tied to a changed turn here: it is called on each conversion of a monster in this
        // band, and a result other than 0 asks for the write-back.
        if (game::RegenHp(monster, game::RegenMode::kWhenFed, rows::kAllyRegenRate) != 0) {
            mask |= game::WriteBack::kMainFields;
        }
    }
    return mask;
}

VeyraHackOverKill::Mask VeyraHackOverKill::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Kept in a local because the operands of | have no fixed order of evaluation. This way the id
    // rules run before the species rules, which then have the last word on speed.
    const Mask byId = ConvertMonsterById(obj);
    return byId | ConvertMonsterBySpecies(obj);
}

void VeyraHackOverKill::InitTokushuGouseiTable() {
    namespace rows = over_kill_rows;
    // Assignment replaces the rows that were there, so a repeated call doesn't double them.
    tokushuGouseiRows_ = game::TokushuGouseiRows(
            std::vector<game::TokushuGouseiRow>(rows::kSynthesisRows.begin(), rows::kSynthesisRows.end()));
}

// Gives the equipment for the dungeon type, then its further items, then the five for all types.
// Type 15 in the first variant yields 8, 67 and 205 before the common ones.
int VeyraHackOverKill::AddHaveItem() {
    namespace rows = over_kill_rows;
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    const auto variant = static_cast<std::size_t>(Variant());
    for (const rows::StartEquipmentRow& row : rows::kStartEquipment) {
        if (!game::IsListed(row.types, type)) continue;
        for (const rows::StartEquipment& given : row.byVariant[variant]) {
            game::AddNewItemToInventory(given.kind, rows::kIdentifiedFlag, rows::kEquipmentNumber, given.capacity, {},
                                        0, 0);
        }
    }
    for (const rows::StartItemsRow& row : rows::kStartItems) {
        if (game::IsListed(row.types, type)) AddIdentifiedItems(row.items);
    }
    AddIdentifiedItems(rows::kEveryTypeItems[variant]);
    return 1;
}

}  // namespace hacks
