#pragma once

// The tables of the ready boxes: boxes by floor, the raised slot counts,
// the circuit generator's steps, the floor items that are no box, the
// traps, the starting items and the generator monster's status.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks::ready_box_rows {

// ---- Boxes by floor: a box kind and the floors it belongs to.

struct FloorBox {
    std::uint16_t kind;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
};

inline constexpr FloorBox kFloorBoxes[] = {
    {531, 21, 40}, {532, 41, 70}, {533, 71, 99}, {543, 5, 10},  {544, 15, 35}, {545, 36, 85}, {500, 21, 40},
    {501, 31, 60}, {502, 41, 70}, {503, 90, 99}, {455, 6, 20},  {456, 11, 40}, {457, 31, 80}, {458, 50, 99},
    {459, 11, 40}, {461, 70, 99}, {432, 30, 99}, {433, 30, 99}, {434, 90, 99}, {435, 10, 99}, {436, 31, 60},
    {437, 31, 99}, {438, 10, 20}, {439, 21, 40}, {440, 51, 80}, {506, 60, 80}, {499, 40, 60}, {527, 20, 85},
    {462, 1, 99},  {553, 10, 30}, {554, 31, 50}, {555, 51, 70}, {463, 1, 99},  {419, 1, 99},  {420, 5, 30},
    {421, 21, 65}, {422, 60, 90}, {513, 3, 7},   {514, 15, 24}, {515, 25, 34}, {516, 51, 65}, {520, 12, 18},
    {521, 21, 60}, {522, 70, 79}, {474, 15, 44}, {475, 31, 60}, {476, 60, 90}, {442, 12, 41}, {443, 12, 35},
    {444, 31, 40}, {528, 20, 69}, {529, 30, 79}, {530, 71, 90}, {481, 10, 14}, {482, 15, 24}, {483, 25, 39},
    {484, 1, 99},  {534, 12, 22}, {535, 23, 52}, {536, 53, 62}, {550, 3, 10},  {552, 20, 70}, {551, 11, 41},
    {494, 12, 41}, {495, 19, 68}, {496, 69, 88}, {414, 50, 99}, {415, 50, 99}, {480, 85, 99}, {471, 75, 80},
    {472, 70, 70}, {473, 81, 99}, {508, 81, 99}, {509, 81, 99}, {447, 50, 99}, {467, 1, 99},
};
inline constexpr std::uint32_t kFloorBoxCount = std::size(kFloorBoxes);
static_assert(kFloorBoxCount == 76);

// The cave mamul's row is taken on one draw in this many.
inline constexpr std::uint16_t kRareBoxKind = 447;
inline constexpr std::uint32_t kRareBoxOdds = 5;
// Floors that some row other than the rare one holds: a draw always ends there.
inline constexpr std::uint16_t kFirstBoxFloor = 1;
inline constexpr std::uint16_t kLastBoxFloor = 99;
constexpr bool EveryBoxFloorHasARow() {
    for (std::uint16_t floor = kFirstBoxFloor; floor <= kLastBoxFloor; ++floor) {
        bool held = false;
        for (const FloorBox& row : kFloorBoxes) {
            held = held || (row.kind != kRareBoxKind && row.firstFloor <= floor && floor <= row.lastFloor);
        }
        if (!held) return false;
    }
    return true;
}
static_assert(EveryBoxFloorHasARow());

// ---- Raised slot counts: weights over the indexes by the current count.

inline constexpr std::size_t kSlotIndexes = 11;
inline constexpr std::array<std::uint8_t, kSlotIndexes> kAddedSlots{0, 3, 2, 3, 4, 5, 6, 7, 12, 9, 10};
struct SlotWeights {
    std::uint8_t firstCount;
    std::uint8_t lastCount;
    std::array<std::uint32_t, kSlotIndexes> weights;
};
inline constexpr SlotWeights kSlotWeights[] = {
    {1, 5, {168, 2, 2, 6, 0, 10, 0, 6, 0, 0, 4}},
    {6, 10, {174, 2, 6, 10, 0, 4, 0, 0, 0, 2, 0}},
    {11, 13, {184, 6, 4, 4, 0, 0, 0, 0, 0, 0, 0}},
    {14, 15, {192, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
};
constexpr bool EverySlotRowWeighs198() {
    for (const SlotWeights& row : kSlotWeights) {
        std::uint32_t sum = 0;
        for (const std::uint32_t w : row.weights) sum += w;
        if (sum != 198) return false;
    }
    return true;
}
static_assert(EverySlotRowWeighs198());
// One draw in this many gives every slot.
inline constexpr std::uint32_t kAllSlotsOdds = 200;

// ---- The circuit generator.

// A count of puts that fills the box.
inline constexpr std::int8_t kFill = -1;

struct Cascade;
// Taken when a draw below `modulus` is below `below`: its count, or the
// count of `then`.
struct Tier {
    std::uint16_t modulus = 0;
    std::uint16_t below = 0;
    std::int8_t count = 0;
    const Cascade* then = nullptr;
};
// The first tier taken in order, else `otherwise`.
struct Cascade {
    std::array<Tier, 4> tiers{};
    std::uint8_t tierCount = 0;
    std::int8_t otherwise = 0;
};

constexpr Cascade Fixed(std::int8_t count) { return {{}, 0, count}; }
constexpr Cascade Tiers(std::initializer_list<Tier> tiers, std::int8_t otherwise) {
    Cascade cascade{{}, 0, otherwise};
    for (const Tier& tier : tiers) cascade.tiers.at(cascade.tierCount++) = tier;
    return cascade;
}

enum class Shape : std::uint8_t {
    kEachId,         // every id of the list, the count each
    kIdOfOutcome,    // the id of the tier taken (the last id: none taken)
    kBoostedPairs,   // the id; every second put boosts the box's gauge
};

struct GeneratorStep {
    std::uint16_t chance;  // in 1000
    std::array<std::uint8_t, 5> ids{};
    std::uint8_t idCount = 0;
    Cascade puts{};
    Shape shape = Shape::kEachId;
};
inline constexpr std::uint32_t kStepDraws = 1000;

constexpr GeneratorStep Step(std::uint16_t chance, std::initializer_list<std::uint8_t> ids, Cascade puts,
                             Shape shape = Shape::kEachId) {
    GeneratorStep step{chance, {}, 0, puts, shape};
    for (const std::uint8_t id : ids) step.ids.at(step.idCount++) = id;
    return step;
}

inline constexpr Cascade kThreeToFive = Tiers({{90, 30, 3}, {60, 30, 4}}, 5);
inline constexpr Cascade kOneToFour = Tiers({{220, 30, 1}, {190, 50, 2}, {190, 50, 3}}, 4);
inline constexpr Cascade kFillUp = Fixed(kFill);

inline constexpr GeneratorStep kGeneratorSteps[] = {
    Step(55, {8}, Tiers({{55, 50, 3}}, 6)),
    Step(20, {6}, Fixed(1)),
    Step(50, {6, 7}, Fixed(1)),
    Step(250, {7}, Tiers({{250, 100, 1}, {150, 70, 2}, {80, 50, 3}}, 4)),
    Step(10, {10}, Fixed(1)),
    Step(20, {10}, Fixed(2)),
    Step(90, {10}, kThreeToFive),
    Step(10, {10}, kFillUp),
    Step(10, {11}, Fixed(1)),
    Step(20, {11}, Fixed(2)),
    Step(90, {11}, kThreeToFive),
    Step(10, {11}, kFillUp),
    Step(110, {12}, Tiers({{110, 90, 0, &kThreeToFive}, {20, 10, 8}}, kFill)),
    Step(90, {13}, Tiers({{90, 30, 3}}, 6)),
    Step(80, {14}, Tiers({{80, 20, 2}, {60, 20, 3}, {40, 20, 4}}, 5)),
    Step(100, {9}, Tiers({{100, 40, 2}, {60, 30, 4}, {30, 20, 6}}, 8), Shape::kBoostedPairs),
    Step(70, {15, 17}, Tiers({{70, 20, 1}}, 2), Shape::kIdOfOutcome),
    Step(220, {1}, kOneToFour),
    Step(220, {2}, kOneToFour),
    Step(220, {3}, kOneToFour),
    Step(220, {4}, kOneToFour),
    Step(220, {5}, kOneToFour),
    Step(30, {1, 2, 3, 4, 5}, Tiers({{5, 1, kFill}, {4, 1, kFill}, {3, 1, kFill}, {2, 1, kFill}}, kFill),
         Shape::kIdOfOutcome),
    Step(10, {19}, Fixed(1)),
    Step(90, {21}, Tiers({{90, 30, 1}, {60, 30, 2}}, 3)),
    Step(40, {22}, Tiers({{40, 25, 1}, {15, 10, 2}}, 3)),
};
static_assert(std::size(kGeneratorSteps) == 26);

// ---- Floor items that become no box.

// One in this many becomes a circuit, and of the rest one in kChosenOdds a
// chosen item.
inline constexpr std::uint32_t kCircuitOdds = 20;
inline constexpr std::uint32_t kChosenOdds = 19;
inline constexpr std::array<std::uint16_t, 22> kFloorCircuits{607, 608, 609, 610, 611, 612, 613, 614,
                                                              615, 616, 617, 618, 619, 620, 621, 622,
                                                              623, 624, 625, 627, 628, 629};
inline constexpr std::uint32_t kFloorCircuitCount = kFloorCircuits.size();
// A chosen item; a spread above 0 draws its number as numberFrom plus a
// draw below the spread.
struct ChosenItem {
    std::uint16_t kind;
    std::int32_t numberFrom = 0;
    std::uint32_t numberSpread = 0;
};
inline constexpr ChosenItem kSavingPot{388, 3, 3};
inline constexpr ChosenItem kChosenItems[] = {
    {162}, kSavingPot, kSavingPot, {197}, {197}, {214}, {214}, {193}, {193}, {567}, {567}, {103},
};
inline constexpr std::uint32_t kChosenItemCount = std::size(kChosenItems);
static_assert(kChosenItemCount == 12);

// The wishing bracelet keeps its durability.
inline constexpr std::uint16_t kWishingBracelet = 109;

// ---- The monster hook.

inline constexpr std::uint16_t kPetitPhoenix = 59;
inline constexpr std::uint16_t kPhoenixCounter = 0xFFFF;

// ---- Floor start.

inline constexpr std::uint32_t kScriptPatch = 0xCA5B0;
inline constexpr std::array<std::uint8_t, 3> kScriptPatchBytes{0x12, 0x57, 0x00};
inline constexpr std::uint16_t kKeep = 0xFFFF;
inline constexpr std::array<std::uint16_t, 17> kSection4Row{31,    kKeep, kKeep, kKeep, kKeep, kKeep,
                                                            kKeep, kKeep, kKeep, kKeep, kKeep, 0,
                                                            kKeep, kKeep, kKeep, kKeep, kKeep};
// The floor's second count pair.
inline constexpr std::size_t kClearedPairBytes[] = {2, 3};

inline constexpr TrapRow kTraps[] = {
    {30, 1, 100, 5}, {31, 1, 100, 5}, {29, 1, 100, 5}, {4, 1, 100, 5},
    {23, 1, 100, 3}, {28, 1, 100, 1}, {6, 1, 100, 26}, {8, 1, 100, 50},
};

// The generator ジェネレータ2: monster 334 with the look and routines of 264
// (edits::kGeneratorBody first).
inline constexpr std::uint16_t kGeneratorMonster = 334;
namespace edits = monster_status_edits;
inline constexpr edits::Edit kGeneratorStatus[] = {
    edits::Target(kGeneratorMonster),
    edits::Name("ジェネレータ2", 0),
    edits::S(5, 1, 99, 6, 10),
    edits::W(edits::Rec::kRoutine18, 2348),
};
static_assert(edits::IsWellFormed(kGeneratorStatus));

// ---- Starting items: game::kNoSealCapacity leaves the kind's own seals.

struct StartingItem {
    std::uint16_t kind;
    std::uint8_t flags;
    std::uint16_t sealCapacity;
    std::array<std::uint8_t, 7> seals{};
    std::uint8_t sealCount = 0;
};
inline constexpr std::uint8_t kKnown = game::ItemRecord::kFlagIdentified;
inline constexpr std::uint8_t kKnownCursed = game::ItemRecord::kFlagIdentified | game::ItemRecord::kFlagCursed;
inline constexpr StartingItem kStartingItems[] = {
    {89, kKnown, game::kNoSealCapacity},
    {102, kKnown, game::kNoSealCapacity},
    {1, kKnown, 3, {24, 13, 35}, 3},
    {62, kKnownCursed, 7, {71, 66, 64, 62, 74, 74, 74}, 7},
};

}  // namespace hacks::ready_box_rows
