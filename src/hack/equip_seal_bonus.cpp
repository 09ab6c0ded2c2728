/*
 * Turns the equipped weapon and shield records into six strength words and writes such words into
 * the hero's inventory record. CalcEquipSealBonus copies both records, walks their seals, adds
 * pair and ally bonuses and bounds the sums by the inventory buffer; WriteEquipStrength stores a
 * result, touching only bytes that differ. The sizes for seals 35, 40, 41, 84 and 85 come from
 * script bytes in game memory, while the pair and ally bonuses are constants here.
 */
#include "hack/equip_seal_bonus.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/patches/backpack_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster_scans.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"

namespace hack {

namespace {

using game::ItemRecord;

// Bonus bytes of the backpack script in the master data block, which the
// script operand setters change.
enum class BonusSite : std::size_t {
    kSeal35Defence,    // pristine 3
    kSeal41FirstLoss,  // pristine 10
    kSeal41LaterLoss,  // pristine 5
    kSeal40Attack,     // pristine 2
    kSeal84Defence,    // pristine 3
    kSeal85Loss,       // pristine 3
    kCount,
};
// In BonusSite order, not by address: 0xCD15E stands before 0xCD159. Sites are looked up by enum
// value, so both lists must change together.
constexpr std::array<game::DataOffset, static_cast<std::size_t>(BonusSite::kCount)> kBonusSites = {
    game::DataOffset{0xCD12A}, game::DataOffset{0xCD15E}, game::DataOffset{0xCD159},
    game::DataOffset{0xCD172}, game::DataOffset{0xCD1EF}, game::DataOffset{0xCD20E},
};

struct BonusBytes {
    std::array<std::uint8_t, kBonusSites.size()> bytes{};
    int operator[](BonusSite site) const { return bytes[static_cast<std::size_t>(site)]; }
};

// The stretch of the block the sites lie in: one read of it a tick serves
// every later call of the tick.
constexpr game::DataOffset kBonusSitesStart = std::ranges::min(kBonusSites);
// Last site minus first, plus 1 because both end bytes belong to the stretch: 0xCD20E - 0xCD12A +
// 1 is 229 bytes.
constexpr std::uint32_t kBonusSitesReach = std::ranges::max(kBonusSites).Value() - kBonusSitesStart.Value() + 1;

// A byte that cannot be read is 0.
BonusBytes ReadBonusBytes() {
    game::HoldDataBlockRange(kBonusSitesStart, kBonusSitesReach);
    BonusBytes read;
    for (std::size_t k = 0; k < kBonusSites.size(); ++k) read.bytes[k] = game::ReadGameValue<std::uint8_t>(kBonusSites[k]);
    return read;
}

struct SealId {
    static constexpr std::uint8_t kShieldDefence = 35;
    static constexpr std::uint8_t kWeaponAttack = 40;
    static constexpr std::uint8_t kWeaponLoss = 41;
    static constexpr std::uint8_t kShieldAttack = 72;
    static constexpr std::uint8_t kAllyDefence = 73;
    static constexpr std::uint8_t kShieldDefenceGain = 84;
    static constexpr std::uint8_t kShieldDefenceLoss = 85;
};
constexpr int kDefencePerAlly = 10;

// Weapon and shield kinds that add to both values while the game's backpack
// entry of the weapon is on.
struct PairBonusRow {
    std::uint16_t weaponKind;
    std::uint16_t shieldKind;
    int bonus;
};
constexpr PairBonusRow kPairBonuses[] = {{29, 47, 3}, {4, 49, 5}, {15, 60, 5}};

// The seals of the first count slots (at most 16), then the kind's own seal.
template <typename Fn>
void ForEachSeal(game::ConstObjView item, Fn&& fn) {
    const auto slots = item[ItemRecord::kSealIds];
    // The count comes from the record and may exceed the slot array, so it is cut to the array's
    // size. The own seal is passed on even with a count of 0.
    const std::size_t count = std::min<std::size_t>(item[ItemRecord::kSealCount], slots.size());
    for (std::size_t k = 0; k < count; ++k) fn(slots[k]);
    fn(game::GetOwnSeal(item));
}

// Clamps instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
std::int16_t Saturated16(int value) {
    return static_cast<std::int16_t>(
        std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Not below minus the base and number the game uses.
int Bounded(int value, game::ConstObjView inventory, std::size_t baseWord) {
    const auto& words = game::HeroInventoryRecord::kEquipStrength;
    // The number is the word after its base, so baseWord is 0 for the weapon and 3 for the shield.
    // With base 5 and number 2 in the inventory, a sum of -10 is raised to -7, which brings base,
    // number and bonus to 0 together.
    const int lowest = -(inventory[words[baseWord]] + inventory[words[baseWord + 1]]);
    return std::max<int>(Saturated16(value), lowest);
}

}  // namespace

void CalcEquipSealBonus(EquipStrength& out, game::ConstObjView inventory, PairBonus pairBonus) {
    const auto& equipped = game::TheGameSnapshot().equippedItems;
    const game::GameAddress weaponAddress = equipped[static_cast<std::size_t>(game::EquipSlot::kWeapon)];
    const game::GameAddress shieldAddress = equipped[static_cast<std::size_t>(game::EquipSlot::kShield)];
    if (weaponAddress.IsZero() && shieldAddress.IsZero()) return;
    // Zeroed first, so a read that fills nothing leaves a record with base, number and seal count
    // 0. One equipped item is enough to get here.
    game::ObjRecordBuffer weaponBuffer{};
    game::ObjRecordBuffer shieldBuffer{};
    game::ReadTableRecord(weaponAddress, weaponBuffer);
    game::ReadTableRecord(shieldAddress, shieldBuffer);
    const game::ConstObjView weapon(weaponBuffer);
    const game::ConstObjView shield(shieldBuffer);

    const BonusBytes bonus = ReadBonusBytes();
    const int threshold = HackAcceptsDungeon() ? TheHackContext().seal72Value : 1;

    int attack = 0;
    int defence = 0;
    // The first seal 41 has its own loss: with the pristine bytes three of them take 10 + 5 + 5 =
    // 20 from attack. ForEachSeal passes the own seal last, so it gets the later loss when a slot
    // already holds a 41.
    bool firstLoss = true;
    ForEachSeal(weapon, [&](std::uint8_t id) {
        if (id == SealId::kWeaponAttack) attack += bonus[BonusSite::kSeal40Attack];
        if (id == SealId::kShieldDefence) defence += bonus[BonusSite::kSeal35Defence];
        if (id == SealId::kWeaponLoss) {
            attack -= bonus[firstLoss ? BonusSite::kSeal41FirstLoss : BonusSite::kSeal41LaterLoss];
            firstLoss = false;
        }
    });
    int shieldAttackSeals = 0;
    int allySeals = 0;
    ForEachSeal(shield, [&](std::uint8_t id) {
        if (id == SealId::kShieldDefenceLoss) defence -= bonus[BonusSite::kSeal85Loss];
        if (id == SealId::kShieldDefenceGain) defence += bonus[BonusSite::kSeal84Defence];
        if (id == SealId::kShieldAttack) ++shieldAttackSeals;
        if (id == SealId::kAllyDefence) ++allySeals;
    });

    // Kinds are matched before the backpack entry is asked for. Weapon 29 with shield 47 adds 3 to
    // both attack and defence, but only while the entry of kind 29 is on.
    if (pairBonus == PairBonus::kCounted) {
        const std::uint16_t weaponKind = weapon[ItemRecord::kKind];
        const std::uint16_t shieldKind = shield[ItemRecord::kKind];
        for (const PairBonusRow& row : kPairBonuses) {
            if (row.weaponKind != weaponKind || row.shieldKind != shieldKind) continue;
            if (!game::IsBackpackEntryOn(weaponKind)) continue;
            attack += row.bonus;
            defence += row.bonus;
        }
    }
    // Further seals 73 do not add up: three allies give 30 defence whether the shield has one such
    // seal or two.
    if (allySeals >= 1) defence += kDefencePerAlly * game::CountAlliesOnFloor();

    const std::int16_t shieldNumber = static_cast<std::int16_t>(shield[ItemRecord::kNumber]);
    out.shieldBase = shield[ItemRecord::kBaseStrength];
    out.shieldNumber = shieldNumber;
    // Settled before the branch below, because a shield standing in for the weapon hands this
    // value on as attack. The attack summed from the weapon's seals and the pairs is then dropped,
    // while defence from the weapon's seal 35 stays in.
    out.defence = Saturated16(Bounded(defence, inventory, 3));
    if (shieldAttackSeals >= threshold) {
        out.weaponBase = out.shieldBase;
        out.weaponNumber = out.shieldNumber;
        out.attack = out.defence;
    } else {
        out.weaponBase = weapon[ItemRecord::kBaseStrength];
        out.weaponNumber = static_cast<std::int16_t>(weapon[ItemRecord::kNumber]);
        out.attack = Saturated16(Bounded(attack, inventory, 0));
    }
}

// `inventory` must match what the game holds at `inventoryAddress`: bytes that already equal the
// wanted ones are skipped, so a stale buffer would leave old bytes in the game.
void WriteEquipStrength(game::ConstObjView inventory, game::GameAddress inventoryAddress,
                        const EquipStrength& strength) {
    constexpr auto kBlock = game::HeroInventoryRecord::kEquipStrength;
    constexpr std::size_t kBlockSize = sizeof(std::uint16_t) * kBlock.kCount;
    game::ObjRecordBuffer wanted{};
    std::copy(inventory.Bytes().begin(), inventory.Bytes().end(), wanted.begin());
    const game::ObjView view(wanted);
    const std::array<std::int64_t, kBlock.kCount> words{strength.weaponBase,   strength.weaponNumber,
                                                        strength.attack,       strength.shieldBase,
                                                        strength.shieldNumber, strength.defence};
    // The words follow the record's order, base, number and bonus for the weapon and then the
    // shield, which Bounded relies on too. Negative values keep their 16-bit pattern: -7 is stored
    // as 0xFFF9.
    for (std::size_t k = 0; k < words.size(); ++k) view.Set(kBlock[k], static_cast<std::uint16_t>(words[k]));
    game::WriteDifferingRuns(inventoryAddress + kBlock.Offset(), inventory.Bytes().subspan(kBlock.Offset(), kBlockSize),
                             view.Bytes().subspan(kBlock.Offset(), kBlockSize));
}

}  // namespace hack
