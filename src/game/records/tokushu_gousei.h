#pragma once

// Special synthesis: rules that a hack gives for the items gathered in a
// synthesis pot (kind 397) or held by a synthesis monster (species 123, 66).
// Two engines look for the first applicable row or entry among a container's
// items and carry it out in the game: the first matched item is changed and
// written back, the others are freed and taken off the container's list.
//
// Lists: a pot's entries +192.. up to its count (at most ten), a monster's
// five held slots +224..+240; each up to the first empty entry or the first
// address that is no record of the object table.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/record_field.h"

namespace game {

// A 20-byte seal-synthesis row: a material of `material` placed right after
// a weapon or shield (the base) adds seals to the base.
struct TokushuGouseiRow {
    static constexpr std::uint32_t kInMonsters = 0x01;
    static constexpr std::uint32_t kInPots = 0x02;
    static constexpr std::uint32_t kExtraSlot = 0x04;
    // No row seals, and no class or room test.
    static constexpr std::uint32_t kNoRowSeals = 0x08;
    // Gitan amount bands of the material: below 5000, 5000-9999, 10000 on.
    static constexpr std::uint32_t kGitanBelow5000 = 0x10;
    static constexpr std::uint32_t kGitan5000To9999 = 0x20;
    static constexpr std::uint32_t kGitanFrom10000 = 0x40;
    // The material's sixteen seal bytes go to the base too.
    static constexpr std::uint32_t kTakeMaterialSeals = 0x400;
    // Material word: kind in the low 12 bits, and two requirements.
    static constexpr std::uint16_t kMaterialKindMask = 0x0FFF;
    static constexpr std::uint16_t kMaterialBlessed = 0x1000;
    static constexpr std::uint16_t kMaterialCursed = 0x2000;

    std::uint32_t flags = 0;
    std::uint16_t material = 0;
    std::array<std::uint16_t, 3> weaponSeals{};  // 0 = none
    std::array<std::uint16_t, 3> shieldSeals{};
    std::uint16_t unused = 0;
};

using SynthesisArgs = Data::Array<std::uint16_t>;
// Plain functions below, or a hack's lambdas (which may capture the hack:
// the engine calls a window's conditions and then at once its action).
using ItemCondition = std::function<bool(ConstObjView item, const SynthesisArgs& args)>;
using ItemAction = std::function<void(ObjView item, const SynthesisArgs& args)>;
using ItemMerge = std::function<void(ObjView base, ConstObjView other)>;

struct ItemConditionSlot {
    ItemCondition test;
    SynthesisArgs args;
    // The test is ItemKindInList: an item passes only with a kind of args
    // (set by AddCondition, so that the engine can pass over the entry when
    // no listed item has such a kind).
    bool kindList = false;
    // For a kind list: bit k % 64 for each kind k, a first test that needs
    // no search.
    std::uint64_t kindBuckets = 0;
};

// A rule: up to five item conditions, then an action on the first matched
// item, or else (with more than one condition) a merge of the others into it.
// Copies are deep. A builder reuses one entry: Reset, AddCondition per item,
// SetAction (or merge), then appends a copy.
struct TokushuGouseiEntry {
    // The containers, as for rows.
    static constexpr std::uint32_t kInMonsters = TokushuGouseiRow::kInMonsters;
    static constexpr std::uint32_t kInPots = TokushuGouseiRow::kInPots;
    static constexpr std::uint32_t kAnyOrder = 0x100;
    // In order: the first matched item must have a free seal slot.
    static constexpr std::uint32_t kFirstHasFreeSlot = 0x1000;
    static constexpr std::size_t kMaxConditions = 5;

    std::uint32_t flags = 0;
    std::array<ItemConditionSlot, kMaxConditions> conditions{};
    ItemAction action;
    SynthesisArgs actionArgs;
    ItemMerge merge;

    // The filled slots counted from the first.
    std::size_t ConditionCount() const;

    // New flags; the conditions, action and merge emptied. The arguments
    // stay: each is replaced when its slot is set again, and the engine
    // never reads one whose slot is empty.
    void Reset(std::uint32_t newFlags);
    // Into the first empty slot; nothing when all five are set.
    void AddCondition(const ItemCondition& test, const SynthesisArgs& args);
    void SetAction(const ItemAction& newAction, const SynthesisArgs& args);
};

using TokushuGouseiRows = Data::Array<TokushuGouseiRow>;
using TokushuGouseiEntries = std::vector<TokushuGouseiEntry>;

// The row engine: carries out the first applicable row for the first
// material (from the second item on) with its base before it; nothing for a
// record that is no container. True when it carried one out.
bool ApplyTokushuGouseiRows(ObjView container, GameAddress address, const TokushuGouseiRows& rows);
// The rule engine: the first entry that a window of the list matches.
bool ApplyTokushuGouseiEntries(ObjView container, GameAddress address, const TokushuGouseiEntries& entries);

// Both engines, rows first, reading the listed records once (again only
// after a row was carried out). The per-object pass calls this.
bool ApplyTokushuGousei(ObjView container, GameAddress address, const TokushuGouseiRows& rows,
                        const TokushuGouseiEntries& entries);

// Which list of a container.
enum class SynthesisList : std::uint8_t { kPotContents, kHeldItems };
// Carries out `entry` on `count` listed items from `first`: the first is
// changed and written back, the others freed and taken off the list (a
// pot's count lowered and its list compacted; a monster's slots stay).
void CarryOutTokushuGousei(ObjView container, GameAddress address, SynthesisList list, std::size_t first,
                           std::size_t count, const TokushuGouseiEntry& entry);

// Conditions (the argument is a list of kinds, amounts or seal ids where used).
bool ItemKindInList(ConstObjView item, const SynthesisArgs& kinds);
bool ItemKindInListBlessed(ConstObjView item, const SynthesisArgs& kinds);
bool ItemKindInListCursed(ConstObjView item, const SynthesisArgs& kinds);
bool ItemKindInListBit08(ConstObjView item, const SynthesisArgs& kinds);
bool ItemKindInListNotBlessed(ConstObjView item, const SynthesisArgs& kinds);
// A scroll with nothing written (+340 is 0).
bool ItemKindInListUnwritten(ConstObjView item, const SynthesisArgs& kinds);
bool IsWeaponItem(ConstObjView item, const SynthesisArgs& args);
bool IsShieldItem(ConstObjView item, const SynthesisArgs& args);
bool IsBraceletItem(ConstObjView item, const SynthesisArgs& args);
bool IsOnigiriItem(ConstObjView item, const SynthesisArgs& args);
bool IsGrassItem(ConstObjView item, const SynthesisArgs& args);
bool IsScrollItem(ConstObjView item, const SynthesisArgs& args);
bool IsStaffItem(ConstObjView item, const SynthesisArgs& args);
bool IsErekiItem(ConstObjView item, const SynthesisArgs& args);
bool IsHigiBookItem(ConstObjView item, const SynthesisArgs& args);
bool IsKairoItem(ConstObjView item, const SynthesisArgs& args);
bool IsItemKind570To605(ConstObjView item, const SynthesisArgs& args);
bool IsWeaponOrShieldItem(ConstObjView item, const SynthesisArgs& args);
bool IsWeaponShieldOrStaffItem(ConstObjView item, const SynthesisArgs& args);
bool IsWeaponShieldOrBraceletItem(ConstObjView item, const SynthesisArgs& args);
bool IsWeaponWithBit04Of450(ConstObjView item, const SynthesisArgs& args);
bool IsShieldWithBit04Of450(ConstObjView item, const SynthesisArgs& args);
// A gitan pile of at least any one of the amounts.
bool IsGitanAtLeast(ConstObjView item, const SynthesisArgs& amounts);
// A weapon or shield carrying every listed seal id (true for none).
bool HasAllSeals(ConstObjView item, const SynthesisArgs& ids);

// Actions.
// Weapons, shields and Ereki boxes one more seal slot (at most 16);
// bracelets proof against corrosion.
void AddSealSlot(ObjView item, const SynthesisArgs& args);
// The gauge +384 to its maximum +388.
void RefillItemGauge(ObjView item, const SynthesisArgs& args);
// args[0] (at most 16) random seals taken off.
void RemoveRandomSeals(ObjView item, const SynthesisArgs& args);
void AddSealsWithinCapacity(ObjView item, const SynthesisArgs& ids);
void AddSeals(ObjView item, const SynthesisArgs& ids);
// Seal args[0] off, args[1] (or args[0] alone) on.
void ReplaceSeal(ObjView item, const SynthesisArgs& ids);
// Weapons get args[0], others args[1] (or args[0] alone); identified.
void AddSealByClass(ObjView item, const SynthesisArgs& ids);
// A random kind of the list, identified, a blessing (else a curse) removed.
void SetRandomKindNormal(ObjView item, const SynthesisArgs& kinds);
// Weapons (or with one value: any item) add args[0], shields args[1].
void AddToItemValue(ObjView item, const SynthesisArgs& values);
// Kind args[0], number args[1] when given; identified.
void SetKindAndValue(ObjView item, const SynthesisArgs& args);
void SetKindAndValueNormal(ObjView item, const SynthesisArgs& args);
void SetKindAndValueBlessed(ObjView item, const SynthesisArgs& args);
void SetKindAndValueCursed(ObjView item, const SynthesisArgs& args);

// The other's number added to the base's, its own seal and slot seals added.
void MergeItemValueAndSeals(ObjView base, ConstObjView other);

}  // namespace game
