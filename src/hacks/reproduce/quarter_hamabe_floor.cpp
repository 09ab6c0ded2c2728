// The floor map, trap values, techniques and house assignment of the
// QuarterHamabe chain's floor starts, by class, dungeon type and floor, and
// QHFrightNight's night cycle with the trap value it sets on new turns.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/hero_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

namespace quarter_hamabe_floor {
namespace {

using game::DataOffset;
using game::FloorRange;

// Table-driven floor-start writers set up the map, trap operands, techniques and houses, and a
// small state machine follows day and night on new turns. ApplyMap picks one rule by dungeon type,
// and its three steps turn bands of floors into rows of words for the game-data writers; this
// marker in a row leaves a word as it is. OnNewTurn moves nightPhase on and keeps the messages in
// step with it. Cds3Trap does not read that phase but asks IsNightTurn itself, and it relies on
// Cds1Trap having put down the day operand at the floor start.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
constexpr FloorRange kEveryFloor{0, 0xFFFF};

// ---- Count pairs: the words +354 .. +364 of the dungeon state, as three pairs.

struct PairBand {
    FloorRange floors;
    std::uint16_t first;
    std::uint16_t second;
};
// Selects which snapshot field the bands are compared with, currentFloor or floorIndex. Only
// QuarterHamabe's set uses the former.
enum class FloorOf : std::uint8_t { kCurrentFloor, kFloorNumber };
// The pairs w2/w3, w4/w5 and w6/w7, each from its first band holding the
// floor; kept where none does. w0 and w1 are always kept.
struct CountPairs {
    FloorOf floorOf;
    std::array<std::span<const PairBand>, 3> pairs;
};

// On floors 76 to 99 words 4 and 5 become 12 and 9. The empty spans for the other two pairs in the
// set leave words 2, 3, 6 and 7 alone.
constexpr PairBand kQuarterHamabePairs45[] = {{{76, 99}, 12, 9}};
constexpr CountPairs kQuarterHamabePairs{FloorOf::kCurrentFloor, {{{}, kQuarterHamabePairs45, {}}}};

constexpr PairBand kHard15Pairs45[] = {{{51, 89}, 12, 7}, {{90, 99}, 15, 5}};
// On floor 30 only this pair applies, as 10 and 6, because the 4/5 bands start at floor 51. On
// floor 80 words 4 to 7 become 12, 7, 12, 6.
constexpr PairBand kHard15Pairs67[] = {{{26, 75}, 10, 6}, {{76, 89}, 12, 6}, {{90, 99}, 15, 6}};
constexpr CountPairs kHard15Pairs{FloorOf::kFloorNumber, {{{}, kHard15Pairs45, kHard15Pairs67}}};

constexpr PairBand kHard16Pairs45[] = {{{51, 89}, 12, 10}, {{90, 99}, 15, 8}};
constexpr PairBand kHard16Pairs67[] = {{{26, 75}, 10, 11}, {{76, 89}, 12, 11}, {{90, 99}, 20, 6}};
constexpr CountPairs kHard16Pairs{FloorOf::kFloorNumber, {{{}, kHard16Pairs45, kHard16Pairs67}}};

// Covers every 16-bit floor number, so QHFrightNight's sets write words 2 and 3 as 5 and 3
// wherever they are used.
constexpr PairBand kFrightPairs23[] = {{kEveryFloor, 5, 3}};
constexpr PairBand kFrightPairs45[] = {{{51, 76}, 12, 10}, {{77, 89}, 15, 8}, {{90, 99}, 22, 4}};
constexpr PairBand kFright15Pairs67[] = {{{26, 75}, 10, 6}, {{76, 89}, 15, 6}, {{90, 99}, 20, 6}};
constexpr PairBand kFright16Pairs67[] = {{{26, 75}, 10, 11}, {{76, 89}, 15, 11}, {{90, 99}, 22, 9}};
constexpr CountPairs kFright15Pairs{FloorOf::kFloorNumber, {{kFrightPairs23, kFrightPairs45, kFright15Pairs67}}};
constexpr CountPairs kFright16Pairs{FloorOf::kFloorNumber, {{kFrightPairs23, kFrightPairs45, kFright16Pairs67}}};

void WriteCountPairs(const CountPairs& set) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t floor = set.floorOf == FloorOf::kCurrentFloor ? s.currentFloor : s.floorIndex;
    std::array<std::uint16_t, 8> words;
    // Everything starts as kept, so a pair without a matching band, and words 0 and 1 in any case,
    // pass through unchanged.
    words.fill(kKeep);
    for (std::size_t pair = 0; pair < set.pairs.size(); ++pair) {
        for (const PairBand& band : set.pairs[pair]) {
            if (!band.floors.Holds(floor)) continue;
            // The pair index maps to words 2 + 2 * pair and the one after: pair 0 fills words 2
            // and 3, pair 2 fills words 6 and 7. The break makes the first matching band the final
            // one.
            words[2 + 2 * pair] = band.first;
            words[3 + 2 * pair] = band.second;
            break;
        }
    }
    game::WriteDungeonStateWords350(words);
}

// ---- Section 4: words 0 and 12 of every row, the others kept.

struct Section4Row {
    std::span<const FloorBand> word0;
    std::uint16_t word0Otherwise;
    std::span<const FloorBand> word12;
    std::uint16_t word12Otherwise;
};
constexpr std::size_t kSection4Word12 = 12;

constexpr FloorBand kQuarterHamabeSection4Word0[] = {{{1, 10}, 9}};
// No bands and kKeep as the fallback mean that word 12 is left alone on every floor; word 0 is 9
// on floors 1 to 10 and 6 elsewhere.
constexpr Section4Row kQuarterHamabeSection4{kQuarterHamabeSection4Word0, 6, {}, kKeep};
constexpr FloorBand kHardSection4Word0[] = {{{1, 10}, 9}, {{90, 99}, 3}};
constexpr Section4Row kHardSection4{kHardSection4Word0, 6, {}, kKeep};
// The three bands cover floors 1 to 99, so the fallback of 0 in the rule below is reached only on
// floor 0 or past 99.
constexpr FloorBand kHard22Section4Word0[] = {{{1, 10}, 9}, {{11, 75}, 6}, {{76, 99}, 1}};
constexpr Section4Row kHard22Section4{kHard22Section4Word0, 0, {}, kKeep};
constexpr FloorBand kFrightSection4Word0[] = {{{1, 10}, 12}, {{90, 99}, 0}};
constexpr FloorBand kFrightSection4Word12[] = {{{90, 99}, 0}};
// Word 12 is written on every floor here: 0 on floors 90 to 99 and 3 otherwise. A 0 is a real
// value; only kKeep means no change.
constexpr Section4Row kFrightSection4{kFrightSection4Word0, 6, kFrightSection4Word12, 3};

void WriteSection4(const Section4Row& rule, std::uint16_t floor) {
    std::array<std::uint16_t, 17> row;
    row.fill(kKeep);
    row[0] = ValueOnFloor(rule.word0, floor, rule.word0Otherwise);
    row[kSection4Word12] = ValueOnFloor(rule.word12, floor, rule.word12Otherwise);
    game::FillSection4Rows(row);
}

// ---- Section 3: a base row, some words of it changed on bands of floors.

struct WordValue {
    std::uint8_t word;
    std::uint16_t value;
};
struct Section3Band {
    FloorRange floors;
    std::span<const WordValue> words;
};
// Every row of section 3, or the 17 words 16 bytes into the section.
enum class Section3Place : std::uint8_t { kEveryRow, kAfterHead };
struct Section3Rule {
    std::array<std::uint16_t, 17> base;
    std::span<const Section3Band> bands;
    Section3Place place;
};

// The starting row for both harder classes. For QHFrightNight on floor 80 the band changes words 1
// and 10 to 13, which gives 200, 6, 4, 4, 10, 10, 10, 10, 3, 3, 4, 4, 4, 6, 10, 4, 4.
constexpr std::array<std::uint16_t, 17> kSection3Base{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
constexpr WordValue kSection3Word9Off[] = {{9, 0}};
// Shared with the kHard22 rule, which applies it on floors 91 to 98 rather than 90 to 99.
constexpr WordValue kHardSection3Deep[] = {{1, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}};
constexpr Section3Band kHardSection3Bands[] = {{{1, 10}, kSection3Word9Off}, {{90, 99}, kHardSection3Deep}};
constexpr Section3Rule kHardSection3{kSection3Base, kHardSection3Bands, Section3Place::kEveryRow};

constexpr WordValue kFrightSection3Lower[] = {{1, 6}, {10, 4}, {11, 4}, {12, 4}, {13, 6}};
constexpr WordValue kFrightSection3Deep[] = {{1, 0}, {2, 0}, {3, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}};
constexpr Section3Band kFrightSection3Bands[] = {
    {{1, 10}, kSection3Word9Off}, {{76, 89}, kFrightSection3Lower}, {{90, 99}, kFrightSection3Deep}};
constexpr Section3Rule kFrightSection3{kSection3Base, kFrightSection3Bands, Section3Place::kEveryRow};

constexpr std::array<std::uint16_t, 17> kHard22Section3Base{80, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Section3Band kHard22Section3Bands[] = {{{91, 98}, kHardSection3Deep}};
constexpr Section3Rule kHard22Section3{kHard22Section3Base, kHard22Section3Bands, Section3Place::kAfterHead};
constexpr std::uint16_t kSection3HeadBytes = 16;

// Starts from a copy of the base, so all 17 words are written on each call and a band's changes do
// not carry over to the next floor. Only the first band that holds the floor is applied.
void WriteSection3(const Section3Rule& rule, std::uint16_t floor) {
    std::array<std::uint16_t, 17> row = rule.base;
    for (const Section3Band& band : rule.bands) {
        if (!band.floors.Holds(floor)) continue;
        for (const WordValue& word : band.words) row[word.word] = word.value;
        break;
    }
    if (rule.place == Section3Place::kAfterHead) {
        game::WriteSection3Words(row, kSection3HeadBytes);
    } else {
        game::FillSection3Rows(row);
    }
}

// ---- Each class's map steps by dungeon type.

constexpr std::uint8_t kAnyType = 0;
// Null: the step is not run.
struct MapRule {
    std::uint8_t type;
    const CountPairs* pairs;
    const Section4Row* section4;
    const Section3Rule* section3;
};

constexpr MapRule kQuarterHamabeMap[] = {
    {kAnyType, &kQuarterHamabePairs, &kQuarterHamabeSection4, nullptr},
};
// The closing rule has no steps, so in other dungeon types nothing of the map is written.
// QHFrightNight's closing rule differs: it still writes sections 4 and 3 there and leaves out only
// the count pairs.
constexpr MapRule kHardMap[] = {
    {game::kDungeonHakuja, &kHard15Pairs, &kHardSection4, &kHardSection3},
    {game::kDungeonUraHakuja, &kHard16Pairs, &kHardSection4, &kHardSection3},
    {game::kDungeonChouhi, &kHard16Pairs, &kHard22Section4, &kHard22Section3},
    {kAnyType, nullptr, nullptr, nullptr},
};
constexpr MapRule kFrightNightMap[] = {
    {game::kDungeonHakuja, &kFright15Pairs, &kFrightSection4, &kFrightSection3},
    {game::kDungeonUraHakuja, &kFright16Pairs, &kFrightSection4, &kFrightSection3},
    {game::kDungeonGachinkoManpokei, &kFright16Pairs, &kFrightSection4, &kFrightSection3},
    {kAnyType, nullptr, &kFrightSection4, &kFrightSection3},
};

// Runs the first rule that fits and returns, so rules do not add up. Count pairs choose their own
// floor field, while the two sections are given floorIndex.
void ApplyMap(std::span<const MapRule> rules) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    for (const MapRule& rule : rules) {
        if (rule.type != kAnyType && rule.type != s.dungeonType) continue;
        if (rule.pairs != nullptr) WriteCountPairs(*rule.pairs);
        if (rule.section4 != nullptr) WriteSection4(*rule.section4, s.floorIndex);
        if (rule.section3 != nullptr) WriteSection3(*rule.section3, s.floorIndex);
        return;
    }
}

// ---- Traps.

// The low byte of a call's operand in the trap script, by floor.
constexpr DataOffset kTrapCallOperand{0x8E1EC};
constexpr FloorRange kDeepTrapCallFloors{76, 99};
constexpr std::uint8_t kDeepTrapCallOperand = 100;
constexpr std::uint8_t kShallowTrapCallOperand = 50;
// The operand of the trap script's instruction on variable 0xB002: its day
// value, and its night value on the deep floors.
constexpr DataOffset kNightTrapOperand{0x8CEBD};
constexpr std::uint8_t kDayTrapOperand = 10;
constexpr std::uint8_t kNightTrapOperandValue = 20;
// Begins where kDayTrapFloors ends, so the two ranges split floors 11 to 99 between them and every
// floor with a night falls in one of them.
constexpr FloorRange kNightTrapFloors{75, 99};
constexpr FloorRange kDayTrapFloors{11, 74};
// PatchMain130AF's arguments: 0x130AF changes, 0x130B7 and 0x130BD keep the game's.
constexpr std::uint8_t kMain130AFFirst = 10;
constexpr std::uint8_t kMain130AFSecond = 75;
constexpr std::uint8_t kMain130AFThird = 101;

// ---- Techniques and the game sequence.

constexpr int kGameSeqC72D4Value = 400;
constexpr int kChr2BBC1Value = 208;
constexpr FloorRange kShallowHigiFloors{1, 90};
struct HigiByFloor {
    std::uint16_t id;
    std::uint16_t shallow;
    std::uint16_t deep;
};
// Floor 90 still counts as shallow: there 327 gets 2 and 328 gets 6, and from floor 91 they get 6
// and 8. Floor 0 lies outside the shallow range and takes the deep values as well.
constexpr HigiByFloor kHardHigiValues[] = {{327, 2, 6}, {328, 6, 8}};
constexpr int kCampB8DA8First = 32;
constexpr int kCampB8DA8Second = 1;

// ---- House assignment: the support table written over each house kind (5 untouched).

constexpr HouseAssignment kQuarterHamabeHouses[] = {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {6, 13}, {7, 14}, {8, 15}};
constexpr HouseAssignment kHardHouses[] = {{1, 15}, {2, 10}, {3, 12}, {4, 13}, {6, 11}, {7, 14}, {8, 9}};


// ---- The night cycle, by the turn of the adventure's cycles of 1000.

// Dusk comes 50 turns before the night.
constexpr std::uint32_t kDuskTurns = 50;
// In a cycle of 1000 turns this leaves turns 951 to 999 for the last phase before the count starts
// over.
constexpr std::uint32_t kShortlyBeforeDawn = 951;
constexpr std::uint32_t kFirstNightTurn = 400;
constexpr FloorRange kNightFloors{11, 99};

// The phases advance in this order, one step per call of OnNewTurn, and return to kDay from any of
// the others.
enum NightPhase : std::int32_t { kDay = 0, kDusk = 1, kNight = 2, kBeforeDawn = 3 };

constexpr const char* kDawnMessage = "夜が明け、ケルナの状態異常が解除された。";
constexpr const char* kDuskMessage = "辺りが暗くなってきた。";
constexpr const char* kNightMessage = "夜になり、何やら不穏な気配が漂ってきた。";
constexpr const char* kBeforeDawnMessage = "もう少しで夜が明けそうだ。";


}  // namespace
}  // namespace quarter_hamabe_floor

namespace qfloor = quarter_hamabe_floor;

void VeyraHackQuarterHamabe::Cds1Map() { qfloor::ApplyMap(qfloor::kQuarterHamabeMap); }

void VeyraHackQuarterHamabe::Cds1House() { WriteHouses(housePop, qfloor::kQuarterHamabeHouses); }

void VeyraHackQuarterHamabeHard::Cds1Veyra() {
    game::PatchGameSeqC72D4(qfloor::kGameSeqC72D4Value);
    game::PatchChr2BBC1(qfloor::kChr2BBC1Value);
}

// Chooses one column for all ids by the floor and writes it to kField4 of each entry. The camp
// patch at the end does not depend on the floor.
void VeyraHackQuarterHamabeHard::Cds1Higi() {
    const bool shallow = qfloor::kShallowHigiFloors.Holds(game::TheGameSnapshot().floorIndex);
    for (const qfloor::HigiByFloor& higi : qfloor::kHardHigiValues) {
        const std::uint16_t value = shallow ? higi.shallow : higi.deep;
        game::SetHigiField({.id = higi.id, .byteOffset = game::HigiTable::kField4, .value = value});
    }
    game::PatchCampB8DA8(qfloor::kCampB8DA8First, qfloor::kCampB8DA8Second);
}

void VeyraHackQuarterHamabeHard::Cds1Map() { qfloor::ApplyMap(qfloor::kHardMap); }

void VeyraHackQuarterHamabeHard::Cds1House() { WriteHouses(housePop, qfloor::kHardHouses); }

// The base class runs first, so the values below are the ones that stand if both write the same
// place. The night operand starts each floor at its day value, which Cds3Trap counts on.
void VeyraHackQHFrightNight::Cds1Trap() {
    VeyraHackQuarterHamabeHard::Cds1Trap();
    const std::uint8_t operand = qfloor::kDeepTrapCallFloors.Holds(game::TheGameSnapshot().floorIndex)
                                     ? qfloor::kDeepTrapCallOperand
                                     : qfloor::kShallowTrapCallOperand;
    game::WriteGameByteList(game::DataOffsets{qfloor::kTrapCallOperand}, {operand});
    game::PatchMain130AF(qfloor::kMain130AFFirst, qfloor::kMain130AFSecond, qfloor::kMain130AFThird);
    game::WriteGameByteList(game::DataOffsets{qfloor::kNightTrapOperand}, {qfloor::kDayTrapOperand});
}

void VeyraHackQHFrightNight::Cds1Map() {
    qfloor::ApplyMap(qfloor::kFrightNightMap);
    game::PatchMain105AC(true);
}

// Moves the night cycle on by at most one phase a turn. If night began at turn 700 of the cycle,
// dusk would come at 650, night at 700, the warning at 951, and day again once the cycle turn
// falls below 650. A jump from day straight to turn 960 still passes through dusk and night, on
// successive calls.
void VeyraHackQHFrightNight::OnNewTurn() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Before turn 400 or outside floors 11 to 99 there is no cycle. The phase, the pending dawn
    // and the messages are reset on each such turn, so a later return to the night floors starts
    // from day.
    if (s.totalTurns < qfloor::kFirstNightTurn || !qfloor::kNightFloors.Holds(s.floorIndex)) {
        messageControl.Clear();
        messageControl.AddMessage(GetHackName() + " " + GetVersion());
        nightPhase = qfloor::kDay;
        dawnPending = 0;
        return;
    }
    const std::uint32_t night = NightStartTurn(s.dungeonType);
    // The arithmetic is unsigned, so the night's start has to be at least 50 or dusk would wrap to
    // a huge number.
    const std::uint32_t dusk = night - qfloor::kDuskTurns;
    const std::uint32_t r = NightCycleTurn(s);
    // Tested first because the cycle turn falls back to a low number at its wrap. It leads to day
    // from any other phase, including dusk, and the test of nightPhase keeps the message and
    // dawnPending from being set again on every day turn.
    if (r < dusk && nightPhase != qfloor::kDay) {
        nightPhase = qfloor::kDay;
        messageControl.Clear();
        messageControl.AddMessage(qfloor::kDawnMessage);
        dawnPending = 1;
    } else if (r >= dusk && nightPhase == qfloor::kDay) {
        nightPhase = qfloor::kDusk;
        // Added without a Clear, so it joins the messages already held. Night and dawn clear the
        // list first, and the warning before dawn again joins the night's message.
        messageControl.AddMessage(qfloor::kDuskMessage);
    } else if (r >= night && nightPhase == qfloor::kDusk) {
        nightPhase = qfloor::kNight;
        messageControl.Clear();
        messageControl.AddMessage(qfloor::kNightMessage);
    } else if (r >= qfloor::kShortlyBeforeDawn && nightPhase == qfloor::kNight) {
        nightPhase = qfloor::kBeforeDawn;
        messageControl.AddMessage(qfloor::kBeforeDawnMessage);
    }
}

// By day, and at night on floors below 11 or past 99, the operand is 10; at night on floors 75 to
// 99 it is 20.
void VeyraHackQHFrightNight::Cds3Trap() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    std::uint8_t operand = qfloor::kDayTrapOperand;
    if (IsNightTurn(s)) {
        // Leaves before any write, so at night on floors 11 to 74 the operand keeps what the floor
        // start or the last day turn put there.
        if (qfloor::kDayTrapFloors.Holds(s.floorIndex)) return;
        if (qfloor::kNightTrapFloors.Holds(s.floorIndex)) operand = qfloor::kNightTrapOperandValue;
    }
    // The value the game holds already costs no write.
    const game::StagedWrites staged;
    game::WriteGameByteList(game::DataOffsets{qfloor::kNightTrapOperand}, {operand});
}

}  // namespace hacks
