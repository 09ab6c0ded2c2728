#pragma once

// Seals of weapons and shields: one-byte seal ids (1-95) in the sixteen slots
// +412..+427 of an item record, their count +446 below the capacity +350
// (at most 16), the effect bit set +98..+113 and the kind's own seal +444.
// Ereki boxes keep their abilities (1-24) in the same slots.
//
// Buffer operations change a 512-byte record and never touch the game; after
// editing the slots, callers normalise the seals (NormaliseSeals) before the
// record goes back. A count or capacity above 16 read from the game counts as
// 16.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/record_field.h"

namespace game {

inline constexpr std::uint8_t kSealSlotCount = 16;
inline constexpr std::uint8_t kHighestSealId = 95;
// Ereki abilities that SortSealsById keeps: 1 to this.
inline constexpr std::uint8_t kHighestSortedAbility = 23;
// Removes every seal.
inline constexpr std::uint16_t kAllSeals = 0xFFFF;
// What the player reads when a seal step changed nothing.
inline constexpr std::string_view kNothingHappened = "しかし、何ともなかった";

constexpr bool IsSealId(std::uint16_t id) { return id >= 1 && id <= kHighestSealId; }

// Counts by seal id 0-96, and Ereki abilities by id 0-25.
using SealCounts = std::array<std::uint16_t, 97>;
using ErekiAbilityCounts = std::array<std::uint16_t, 26>;
using SealSlots = std::span<const std::uint8_t, kSealSlotCount>;
// One set of accepted ids per slot of a run.
using SealPattern = Data::Array<Data::Array<std::uint8_t>>;

// Seal ids 1-95 into the first empty slot while the count is below the
// capacity; seals 1 and 17 also set the durability +404 to 60..100.
bool AddSeal(ObjView item, std::uint16_t id);
// The same for any id, without the durability.
bool AddSealIfRoom(ObjView item, std::uint8_t id);
// AddSealIfRoom until the count reaches the capacity or no slot is empty:
// `id`, or for each slot an id from `drawId` (its draws in one RandomDrawRun).
// The number added.
int FillFreeSeals(ObjView item, std::uint8_t id);
int FillFreeSeals(ObjView item, std::uint8_t (*drawId)());
// Empties a random slot among the first count slots; false without seals.
bool RemoveRandomSeal(ObjView item);
// Empties the slots holding the id (1-95) in slot order, up to n of them
// (at least one); kAllSeals empties every slot. True when any was removed.
bool RemoveSeal(ObjView item, std::uint16_t id, int n);
bool RemoveSealAll(ObjView item, std::uint16_t id);
// Every slot holding one of the ids emptied, then NormaliseSeals; true when
// any was emptied.
bool RemoveSealsOf(ObjView item, std::span<const std::uint8_t> ids);
// The first of the counted slots holding `from` gets `to`; false when none does.
bool ReplaceFirstSeal(ObjView item, std::uint8_t from, std::uint8_t to);

// Among the counted slots (at most 16), the later copies of every id that
// `single` accepts are emptied, then CompactSeals and RebuildSealBits; true
// when any was emptied.
bool RemoveLaterSealCopies(ObjView item, bool (*single)(std::uint8_t id));

// Moves the seals to the front in their order, keeping at most the capacity.
void CompactSeals(ObjView item);
// CompactSeals, then RebuildSealBits: the slots as the record goes back.
void NormaliseSeals(ObjView item);
// The effect bits and +97 from the slots: bit 0x10 (and 0x01) while any slot
// holds a seal, 0x08 for seals 11, 12, 62 and 63; slots from the count on
// are emptied.
void RebuildSealBits(ObjView item);
// Sets the effect bit of a seal id in +98..+113.
void SetSealEffectBit(ObjView item, std::uint8_t id);
// Rewrites the slots in ascending order, keeping ids 1-23 only.
void SortSealsById(ObjView item);

// Adds the ids (up to 96) of the first count slots to counts.
void CountSealsById(ConstObjView item, SealCounts& counts);
// The same with the kind's own seal.
void CountSealsWithOwnSeal(ConstObjView item, SealCounts& counts);
// Adds every slot of at most 25 to counts.
void CountErekiAbilities(SealSlots slots, ErekiAbilityCounts& counts);

// The count +446, at most 16.
std::uint8_t SealCountOf(ConstObjView item);
bool HasSeal(ConstObjView item, std::uint8_t id);
bool HasFreeSealSlot(ConstObjView item);
std::uint8_t GetOwnSeal(ConstObjView item);
bool SetOwnSeal(ObjView item, std::uint8_t id);

// A run of consecutive slots, starting at a seal, whose slot i holds an id of
// set i (a later slot of the run may be empty); false for no sets or more than 16.
bool MatchSealSequence(SealSlots slots, const SealPattern& pattern);

// Ereki boxes: +384 and +388 up by 5 (kinds 448 and 449) or 50.
bool BoostErekiBoxStats(ObjView box);

// Game operations.
// MatchSealSequence on the item's slots in the game; false for an address
// that is not an object record.
bool HasSealSequence(GameAddress item, const SealPattern& pattern);

// Which equipped items a count looks at.
enum class SealedEquipment { kWeapon, kShield, kBoth };
// Copies of the id among the own seal and all 16 slots of the equipped items.
int CountEquippedSeal(std::uint8_t id, SealedEquipment which);
inline int CountEquippedWeaponSeal(std::uint8_t id) { return CountEquippedSeal(id, SealedEquipment::kWeapon); }
inline int CountEquippedShieldSeal(std::uint8_t id) { return CountEquippedSeal(id, SealedEquipment::kShield); }
inline int CountEquippedSealBoth(std::uint8_t id) { return CountEquippedSeal(id, SealedEquipment::kBoth); }

// Takes a random seal off the item in the game, normalises and writes the
// record; the message for the player.
std::string RemoveRandomSealInGame(GameAddress item);
// The same on a random shield or weapon of the inventory.
std::string RemoveRandomSealFromShields();
std::string RemoveRandomSealFromWeapons();

// One Shift-JIS character per id; a full-width space for ids without one.
std::string SealLabel(std::uint8_t id);
std::string ErekiSealLabel(std::uint8_t id);

}  // namespace game
