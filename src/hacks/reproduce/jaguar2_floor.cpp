/*
 * Changes trap, special-attack and item-category values for the current floor. The three hooks are
 * independent of each other: each reads the floor number from the game snapshot, picks its values
 * from the constant tables and hands them to the game's patch writers. No state is kept here
 * between calls, so a hook's result depends only on the snapshot at that moment. A value that
 * varies by floor is written on both sides of its limit, so that a value from an earlier floor
 * does not stay behind.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_bands.h"
#include "hacks/reproduce/jaguar2.h"

namespace hacks {

namespace {

using game::DataOffset;

// Read anew at each call and not stored, since the hooks must follow the floor the snapshot shows
// now.
std::uint16_t Jaguar2FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// 転び石's field 10 (the game holds 12).
constexpr std::uint16_t kJaguar2TripStoneKind = 17;
constexpr std::uint16_t kJaguar2TripStoneField = 10;
constexpr std::uint16_t kJaguar2TripStoneValue = 100;

// The TRAP bytes: the floor number's tens (at most 90) plus an addend, or a
// fixed byte.
constexpr std::uint16_t kJaguar2TrapBaseStep = 10;
constexpr std::uint16_t kJaguar2TrapBaseCap = 90;
enum class Jaguar2TrapByteFrom : std::uint8_t { kFloorBase, kFixed };
// The meaning of value depends on from: an addend to the floor base, or the whole byte to write.
struct Jaguar2TrapByte {
    DataOffset offset;
    Jaguar2TrapByteFrom from;
    std::uint8_t value;
};
// The highest base is 90 and the highest addend 30, so the largest sum is 120 and fits in a byte.
// A new addend must stay at 165 or below, or the cast in WriteJaguar2TrapBytes would wrap.
constexpr Jaguar2TrapByte kJaguar2TrapBytes[] = {
    {DataOffset{0x8AADD}, Jaguar2TrapByteFrom::kFloorBase, 13}, {DataOffset{0x8AC3A}, Jaguar2TrapByteFrom::kFloorBase, 30},
    {DataOffset{0x8CA63}, Jaguar2TrapByteFrom::kFloorBase, 9},  {DataOffset{0x8CB2D}, Jaguar2TrapByteFrom::kFloorBase, 5},
    {DataOffset{0x8CB46}, Jaguar2TrapByteFrom::kFixed, 0},      {DataOffset{0x8DC26}, Jaguar2TrapByteFrom::kFloorBase, 9},
    {DataOffset{0x8E32E}, Jaguar2TrapByteFrom::kFloorBase, 30}, {DataOffset{0x8B666}, Jaguar2TrapByteFrom::kFixed, 3},
    {DataOffset{0x8B66B}, Jaguar2TrapByteFrom::kFloorBase, 2},
};

// Integer division drops the ones before the cap is applied: floor 7 gives 0, floor 37 gives 30,
// and floor 90 and anything above gives 90.
std::uint8_t Jaguar2TrapBase(std::uint16_t floor) {
    return static_cast<std::uint8_t>(std::min<std::uint16_t>(floor / kJaguar2TrapBaseStep * kJaguar2TrapBaseStep,
                                                             kJaguar2TrapBaseCap));
}

// With base 30, the first row writes 30 + 13 = 43, while the fixed row with value 3 writes 3 on
// any floor.
void WriteJaguar2TrapBytes(std::uint8_t base) {
    for (const Jaguar2TrapByte& row : kJaguar2TrapBytes) {
        const int value = row.from == Jaguar2TrapByteFrom::kFloorBase ? base + row.value : row.value;
        game::WriteGameByteList(game::DataOffsets{row.offset}, {static_cast<std::uint8_t>(value)});
    }
}

// Special attacks: strengths at fixed sites and by floor number.
constexpr int kJaguar2Attack39ACE = 70;
constexpr int kJaguar2Attack39AD2 = 10;
constexpr FloorBand kJaguar2Attack39AD2Third[] = {{{68, 9999}, 20}};
constexpr std::uint16_t kJaguar2Attack39AD2ThirdOtherwise = 10;
// The last step's limit is the largest 16-bit number, so each floor finds a step and the lookup
// needs no fallback value, unlike the bands around it.
constexpr FloorStep kJaguar2Item83021[] = {{24, 20}, {86, 30}, {0xFFFF, 50}};
constexpr game::FixedBytesSite kJaguar2AttackScript[] = {{DataOffset{0x2E206}, {0x70, 0x02, 0x00, 0x69}}};
constexpr FloorBand kJaguar2Attack3907B[] = {{{87, 9999}, 50}};
constexpr std::uint16_t kJaguar2Attack3907BOtherwise = 40;
constexpr std::array<int, 3> kJaguar2Attack26199{10, 20, 30};

// Item-category weights: grass alone at the first turns of every 10th floor.
constexpr std::uint16_t kJaguar2GrassFloorStep = 10;
constexpr std::uint16_t kJaguar2GrassTurns = 1;
constexpr std::array<std::uint16_t, 15> kJaguar2GrassOnlyWeights{0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0};
// These add up to 236, not 100, so an entry is a relative weight and not a percentage. Raising one
// lowers the share of all the others.
constexpr std::array<std::uint16_t, 15> kJaguar2CategoryWeights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};

}  // namespace

void VeyraHackJaguar2::Cds1Trap() {
    game::SetTrapDataField(kJaguar2TripStoneKind, kJaguar2TripStoneField, kJaguar2TripStoneValue);
    WriteJaguar2TrapBytes(Jaguar2TrapBase(Jaguar2FloorNumber()));
}

// Only some arguments depend on the floor. On floor 50 the third 39AD2 value is 10 and the third
// 39061 value is 40; on floor 90 they are 20 and 50. KeepValue marks arguments this hack leaves
// alone.
void VeyraHackJaguar2::Cds1MonsterAttack() {
    const std::uint16_t floor = Jaguar2FloorNumber();
    game::PatchChr39ACE(kJaguar2Attack39ACE, kJaguar2Attack39ACE, kJaguar2Attack39ACE);
    game::PatchChr39AD2(kJaguar2Attack39AD2, kJaguar2Attack39AD2,
                        ValueOnFloor(kJaguar2Attack39AD2Third, floor, kJaguar2Attack39AD2ThirdOtherwise));
    game::PatchItem83021(ValueOnFloor(kJaguar2Item83021, floor), game::KeepValue);
    game::ApplySwitch(kJaguar2AttackScript, game::Switch::kOn);
    game::PatchChr39061(game::KeepValue, game::KeepValue,
                        ValueOnFloor(kJaguar2Attack3907B, floor, kJaguar2Attack3907BOtherwise));
    game::PatchChr26199(kJaguar2Attack26199[0], kJaguar2Attack26199[1], kJaguar2Attack26199[2]);
}

// On floor 20 the grass weights are set while the turn count is 0 or 1, and the ordinary ones from
// turn 2. Both cases write the full row, which is what ends the grass-only phase.
void VeyraHackJaguar2::Cds3Item() {
    const bool grassOnly =
        Jaguar2FloorNumber() % kJaguar2GrassFloorStep == 0 && game::TheGameSnapshot().floorTurns <= kJaguar2GrassTurns;
    game::SetSection1WeightRows(grassOnly ? kJaguar2GrassOnlyWeights : kJaguar2CategoryWeights);
}

}  // namespace hacks
