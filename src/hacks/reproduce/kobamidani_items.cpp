// Item, equipment and hero rules of the Kobamidani pair.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/equip_seal_bonus.h"
#include "hack/floor_queries.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/object_hooks.h"
#include "hacks/reproduce/kobamidani.h"

namespace hacks {

namespace kobamidani_items {
namespace {

using game::CharaRecord;
using game::ItemClass;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// ---- The hero.

constexpr std::uint16_t kHeroHpCap = 250;
constexpr std::uint16_t kAdventureStartFloor = 1;
constexpr std::uint16_t kLastAdventureStartTurn = 1;

// Within one adventure the state only moves forward: none until ObjConvertItem turns the marker
// item into a Gitan pile, due until ObjConvertVeyra pays the bonus, then given. The first turns of
// floor 1 put it back to none, so each adventure pays at most once.
enum StatBonusState : std::uint32_t { kNoStatBonus = 0, kStatBonusDue = 1, kStatBonusGiven = 2 };

struct HeroStatBonus {
    game::ObjField<std::uint16_t> field;
    int add;
    int most;
};
constexpr HeroStatBonus kHeroStatBonuses[] = {
    {CharaRecord::kMaxHp, 10, 999},
    {CharaRecord::kMaxFullness, 20, 200},
    {CharaRecord::kStrength, 1, 99},
    {CharaRecord::kMaxStrength, 1, 99},
};

// Each stat becomes min(value + add, most): strength 98 becomes 99, and 99 gives 100 and is held
// at 99. Nothing here remembers that the bonus was paid, so the caller must move statBonusState on
// with the call.
WriteBackMask GiveHeroStatBonus(game::ObjView hero) {
    for (const HeroStatBonus& bonus : kHeroStatBonuses) {
        hero.Set(bonus.field, std::min(hero[bonus.field] + bonus.add, bonus.most));
    }
    return WriteBack::kCharaBlock;
}

// ---- New items.

constexpr std::uint16_t kKind6 = 6;
constexpr std::uint16_t kKind6Becomes = 1;
constexpr std::uint16_t kLastKind6Floor = 30;

// The number of a new item of a class (of one kind, or kAnyKindOfClass):
// first + r(spread); the thrown rows only for a number of 2 to 15.
constexpr std::uint16_t kAnyKindOfClass = 0;
enum class NumberGuard : std::uint8_t { kAlways, kNumber2To15 };
struct NewNumberRow {
    ItemClass itemClass;
    std::uint16_t kind;
    std::int32_t first;
    std::uint32_t spread;
    NumberGuard guard = NumberGuard::kAlways;
};
// The first fitting row decides, so a special kind must stand before its class's kAnyKindOfClass
// row: staff 371 has first 0 and spread 0, while other staffs get 3 + 0..3, that is 3 to 6. Tsubo
// 404 gets 1 to 4. The thrown kinds 129, 130 and 131 get 10 to 20, 8 to 15 and 5 to 10.
constexpr NewNumberRow kNewNumberRows[] = {
    {ItemClass::kStaff, 371, 0, 0},
    {ItemClass::kStaff, kAnyKindOfClass, 3, 4},
    {ItemClass::kTsubo, 404, 1, 4},
    {ItemClass::kTsubo, kAnyKindOfClass, 3, 4},
    {ItemClass::kTouteki, 129, 10, 11, NumberGuard::kNumber2To15},
    {ItemClass::kTouteki, 130, 8, 8, NumberGuard::kNumber2To15},
    {ItemClass::kTouteki, 131, 5, 6, NumberGuard::kNumber2To15},
};

void SetNewItemNumber(game::ObjView item, std::uint16_t kind) {
    for (const NewNumberRow& row : kNewNumberRows) {
        if (!game::IsItemClassKind(row.itemClass, kind)) continue;
        if (row.kind != kAnyKindOfClass && row.kind != kind) continue;
        // A thrown item that fails the guard keeps its number, since the search ends here.
        if (row.guard == NumberGuard::kNumber2To15 && !game::IsItemNumber2To15(item)) return;
        game::SetItemNumber(item, row.first + static_cast<std::int32_t>(game::GetRandomBelow(row.spread)));
        return;
    }
}

// Seal capacities given to new items and base strengths held on every turn.
struct KindValueRow {
    std::uint16_t kind;
    std::uint16_t value;
};
// Kind 72 has the same 6 here as in its row of kShieldEvolutions, so a new one and an evolved one
// get equal capacities.
constexpr KindValueRow kNewSealCapacities[] = {
    {1, 5}, {2, 5}, {7, 5}, {8, 5}, {10, 5}, {12, 5}, {13, 5}, {14, 5}, {24, 5}, {28, 5}, {31, 5},
    {3, 6}, {5, 6}, {6, 6}, {9, 6}, {52, 6}, {62, 6}, {72, 6}, {4, 3},  {19, 3}, {11, 4}, {21, 8},
};
constexpr KindValueRow kBaseStrengths[] = {
    {2, 6}, {46, 6}, {3, 9}, {4, 12}, {5, 12}, {9, 12}, {11, 4}, {50, 13}, {62, 18}, {72, 18},
};

// An empty result means the kind has no row, and callers then leave the item alone. A plain 0
// could not be told apart from a value in a row.
std::optional<std::uint16_t> ValueOfKind(std::span<const KindValueRow> rows, std::uint16_t kind) {
    for (const KindValueRow& row : rows) {
        if (row.kind == kind) return row.value;
    }
    return std::nullopt;
}

// ---- Turn changes.

constexpr item_properties::KindProperties kTurnProperties[] = {
    {11,
     {.texts = item_properties::Description("力をこめやすく、\nたまに会心の一撃が出る。"),
      .bit20 = item_properties::Bit20::kClear}},
    {21,
     {.texts = item_properties::Description("竜にすさまじいダメージを与える\n他武器に合成不可能"),
      .bit20 = item_properties::Bit20::kSet}},
    {72,
     {.texts = item_properties::Description("敵から受けたダメージを相手にはね返す。"),
      .bit20 = item_properties::Bit20::kClear,
      .bit04 = item_properties::Bit04::kClear}},
    {174, {.buy = 3000, .sell = 1500}},
    {175, {.buy = 5000, .sell = 2500}},
};

// ---- Seals of weapons and shields not worn.

constexpr std::uint8_t kDroppedSeals[] = {38, 39, 45, 46, 82, 83, 84, 89};
// One of each goes while both are there.
constexpr std::uint8_t kCancellingSeals[] = {59, 55};
struct PlusSeal {
    std::uint8_t id;
    std::int32_t plus;
};
constexpr PlusSeal kPlusSeals[] = {{43, 1}, {44, 3}, {87, 1}, {88, 3}};
constexpr std::int32_t kHighestPlus = 99;

// Three seals of one id on a base kind make it the new kind.
constexpr std::uint16_t kEvolutionSealCount = 3;
constexpr int kKeepCapacity = -1;
struct EvolutionRow {
    std::uint16_t baseKind;
    std::uint8_t sealId;
    std::uint16_t newKind;
    int sealCapacity = kKeepCapacity;
};
constexpr EvolutionRow kWeaponEvolutions[] = {
    {14, 8, 39}, {13, 5, 40}, {7, 6, 36}, {31, 19, 35}, {24, 23, 20}, {12, 4, 22}, {1, 11, 32},
};
constexpr EvolutionRow kShieldEvolutions[] = {
    {51, 56, 72, 6}, {54, 54, 63}, {49, 61, 64}, {58, 58, 65}, {59, 60, 68}, {57, 57, 69},
};

// A kind that is not a weapon is looked up among the shields. Null means the kind has no row or
// the item has fewer than three seals of the row's id. The pointer aims into a constant table, so
// it stays valid.
const EvolutionRow* EvolutionOf(std::uint16_t kind, const game::SealCounts& n) {
    const std::span<const EvolutionRow> rows = game::IsWeaponKind(kind)
                                                   ? std::span<const EvolutionRow>(kWeaponEvolutions)
                                                   : std::span<const EvolutionRow>(kShieldEvolutions);
    for (const EvolutionRow& row : rows) {
        if (row.baseKind == kind && n[row.sealId] >= kEvolutionSealCount) return &row;
    }
    return nullptr;
}

void SettleSeals(game::ObjView item) {
    game::NormaliseSeals(item);
    game::SetIdentified(item);
}

// The plus value is signed: the seals' plus is added to it and it stays
// within the weapons' -99..99.
WriteBackMask ConvertLooseSeals(game::ObjView item) {
    // Counts are taken once and not renewed after the removals. They stay good for the later tests
    // because the dropped, cancelling, plus and evolution ids are four separate groups: taking out
    // one group changes no count that another reads.
    game::SealCounts n{};
    game::CountSealsById(item, n);
    bool removed = false;
    for (const std::uint8_t id : kDroppedSeals) {
        if (n[id] != 0) removed |= game::RemoveSeal(item, id, game::kSealSlotCount);
    }
    // With two seals of 59 and one of 55, one 59 is left; a 59 without a 55 is not touched.
    if (std::ranges::all_of(kCancellingSeals, [&](std::uint8_t id) { return n[id] != 0; })) {
        for (const std::uint8_t id : kCancellingSeals) removed |= game::RemoveSeal(item, id, 1);
    }
    std::int32_t plus = 0;
    bool plusSeals = false;
    for (const PlusSeal& seal : kPlusSeals) {
        if (n[seal.id] == 0) continue;
        plus += seal.plus * n[seal.id];
        plusSeals = true;
        removed |= game::RemoveSeal(item, seal.id, game::kSealSlotCount);
    }
    // Two seals of 43 and one of 44 give 2 * 1 + 1 * 3 = 5. An item at 97 would then reach 102 and
    // is held at 99.
    if (plusSeals) game::SetItemNumber(item, std::min(game::GetItemNumber(item) + plus, kHighestPlus));

    const std::uint16_t kind = item[ItemRecord::kKind];
    // The slot is read after the removals, so an item whose first seal slot is empty by now is not
    // looked up for evolution.
    if (item[ItemRecord::kSealIds][0] != 0) {
        const EvolutionRow* row = EvolutionOf(kind, n);
        // If the change of kind is refused, control falls through to the removal path below, so
        // seals already taken out are still written back.
        if (row != nullptr && game::ChangeItemKind(item, row->newKind)) {
            if (row->sealCapacity != kKeepCapacity) game::SetSealCapacity(item, row->sealCapacity);
            // The new kind starts at 0: neither the old number nor the plus just added from seals
            // carries over.
            game::SetItemNumber(item, 0);
            SettleSeals(item);
            return WriteBack::kWholeRecord;
        }
    }
    if (!removed) return 0;
    SettleSeals(item);
    return WriteBack::kWholeRecord;
}

// ---- Every call.

// Written kinds a blank scroll (215) keeps; any other makes it blank again.
const std::vector<std::uint16_t> kKeptWrittenKinds{213, 194, 207, 208, 209, 210, 211, 212,
                                                   216, 217, 219, 221, 222, 224, 225};

constexpr std::uint16_t kUsedErekiBoxBecomes = 178;
constexpr std::uint16_t kStatBonusMarkerKind = 445;
constexpr game::ObjField<std::uint16_t> kItemPosition{34};

// The hero's status byte +432 among the snapshot's 50 from +400.
constexpr std::size_t kHeroStatusByte432 = 432 - 400;

}  // namespace
}  // namespace kobamidani_items

namespace ki = kobamidani_items;

// The game's two limits of 999 and 250 both become 250.
void VeyraHackKobamidani::Cds1Veyra() { game::PatchGameSeqC72D4(ki::kHeroHpCap); }

// The max HP cap runs before the bonus, so a maximum raised by the bonus meets the cap at the next
// call. The reset at the start of an adventure comes before the due test, so a bonus still due
// from an earlier adventure is dropped and not paid in the new one.
VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = game::CapHeroMaxHp(obj, ki::kHeroHpCap);
    const BraceletRuleResult bracelets =
        ApplyTwoBraceletRule(obj, braceletTurn, BraceletTurnOrder::kUnsigned, BraceletTurnStamp::kWhenForgotten);
    braceletTurn = bracelets.braceletTurn;
    mask |= bracelets.mask;
    if (s.currentFloor == ki::kAdventureStartFloor && s.floorTurns <= ki::kLastAdventureStartTurn) {
        statBonusState = ki::kNoStatBonus;
    }
    if (statBonusState == ki::kStatBonusDue) {
        statBonusState = ki::kStatBonusGiven;
        mask |= ki::GiveHeroStatBonus(obj);
    }
    return mask;
}

// Returns 1 when a setter reports a change. Capacity is set only for a new item, so later changes
// to it survive the turn visits, while base strength is set on both kinds of visit: kind 62 gets
// capacity 6 once and strength 18 each time.
int VeyraHackKobamidani::SetWeaponShieldData(ObjView item, ItemVisit visit) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    bool changed = false;
    if (visit == ItemVisit::kNewItem) {
        if (const auto capacity = ki::ValueOfKind(ki::kNewSealCapacities, kind)) {
            changed |= game::SetSealCapacity(item, *capacity);
        }
    }
    if (const auto strength = ki::ValueOfKind(ki::kBaseStrengths, kind)) {
        changed |= game::SetItemBaseStrength(item, *strength);
    }
    return changed ? 1 : 0;
}

// Three stages share the record: new or changed items, turn changes, and checks made on every
// call. A stage may change the kind, so the later ones read it from the record again.
VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // Comes before the kind is read for the rules below, so a converted item is treated as
        // kind 1 and gets that kind's capacity of 5. Floor 30 still converts, floor 31 does not.
        if (obj[game::ItemRecord::kKind] == ki::kKind6 && s.currentFloor <= ki::kLastKind6Floor &&
            obj[game::ItemRecord::kKindStampCopy] == 0) {
            game::ChangeItemKind(obj, ki::kKind6Becomes);
        }
        const std::uint16_t kind = obj[game::ItemRecord::kKind];
        if (game::IsWeaponOrShieldKind(kind)) SetWeaponShieldData(obj, ItemVisit::kNewItem);
        ki::SetNewItemNumber(obj, kind);
        mask = game::WriteBack::kWholeRecord;
    }

    if (hack::TurnCounterChanged()) {
        if (game::IsWeaponOrShieldKind(obj[game::ItemRecord::kKind]) &&
            SetWeaponShieldData(obj, ItemVisit::kTurnChange) != 0) {
            mask |= game::WriteBack::kWholeRecord;
        }
        if (game::RefreshRingDurability(obj)) mask |= game::WriteBack::kWholeRecord;
        mask |= item_properties::ApplyKindProperties(obj, objAddress, ki::kTurnProperties);
        const std::uint16_t kind = obj[game::ItemRecord::kKind];
        mask |= SetKind358RoutineByFloor(obj);
        if (game::IsWeaponOrShieldKind(kind) && !game::IsEquippedWeaponOrShield(objAddress)) {
            mask |= ki::ConvertLooseSeals(obj);
        }
    }

    if (game::ResetWrittenBlankScroll(obj, ki::kKeptWrittenKinds, game::WrittenKinds::kOutsideList)) {
        mask |= game::WriteBack::kWholeRecord;
    }

    if (game::IsErekiBoxKind(obj[game::ItemRecord::kKind])) {
        // A gauge that differs from its maximum counts as used. The test comes before the marker
        // test, so a marker changed to 178 here no longer matches kind 445 and gives no bonus.
        if (obj[game::ItemRecord::kGauge] != obj[game::ItemRecord::kGaugeMax] &&
            game::ChangeItemKind(obj, ki::kUsedErekiBoxBecomes)) {
            mask |= game::WriteBack::kWholeRecord;
        }
        // Turns 0 and 1 are left out because ObjConvertVeyra resets the state there and would wipe
        // the due mark. The change of kind is the last condition, so the item is altered only when
        // all the others hold.
        if (s.currentFloor == ki::kAdventureStartFloor && obj[game::ItemRecord::kKind] == ki::kStatBonusMarkerKind &&
            s.floorTurns > ki::kLastAdventureStartTurn && statBonusState == ki::kNoStatBonus &&
            (obj[game::ItemRecord::kPlaceState] & game::ItemRecord::kPlaceFollowed) != 0 &&
            obj[ki::kItemPosition] != 0 && game::ChangeItemKind(obj, game::ItemKind::kGitanPile)) {
            game::SetItemNumber(obj, 0);
            statBonusState = ki::kStatBonusDue;
            mask |= game::WriteBack::kWholeRecord;
        }
    }
    return mask;
}

// Works the strengths out again when a weapon or shield is equipped but its strength word, 0 for
// the weapon and 3 for the shield, is zero. The result goes out through WriteEquipStrength with
// the record's address, and the returned mask is 0 on every path.
VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertHaveItem(ObjView obj, GameAddress objAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.hero.statusCounters[ki::kHeroStatusByte432] == 0) return 0;
    const auto& words = game::HeroInventoryRecord::kEquipStrength;
    const auto filled = [&](game::EquipSlot slot) { return !s.equippedItems[static_cast<std::size_t>(slot)].IsZero(); };
    if ((filled(game::EquipSlot::kWeapon) && obj[words[0]] == 0) ||
        (filled(game::EquipSlot::kShield) && obj[words[3]] == 0)) {
        hack::EquipStrength strength;
        hack::CalcEquipSealBonus(strength, obj, hack::PairBonus::kCounted);
        hack::WriteEquipStrength(obj, objAddress, strength);
    }
    return 0;
}

}  // namespace hacks
