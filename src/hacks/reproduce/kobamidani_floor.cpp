/*
 * Sets up each floor of the two Kobamidani runs: count words, section rows, map choice, item
 * weights and module bytes. Cds1Map and the two Cds1Item overrides read the floor number from the
 * game snapshot, look it up in the constant lists and bands below, and hand the results to the
 * game's patch writers. Both classes share one item routine and differ there just in the extra
 * bytes they pass. The map step is inherited, so floor 30 gets its closing layout in both.
 * Kobamidani30 also leaves floors 30 to 98 for floor 99.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {
namespace {

using game::DataOffset;
using game::FloorRange;

// Passed in place of a word that the writers should leave as it is, both in the dungeon state
// words and in the section-4 row.
constexpr std::uint16_t kKobamidaniKeep = game::kKeepRowWord;

std::uint16_t KobamidaniFloor() { return game::TheGameSnapshot().floorIndex; }

// The list is taken as an array reference, so N is deduced and lists of different lengths fit. The
// search is linear, so a list need not be sorted.
template <std::size_t N>
constexpr bool KobamidaniFloorIsOneOf(const std::uint16_t (&floors)[N], std::uint16_t floor) {
    return std::ranges::find(floors, floor) != std::end(floors);
}

// Floors 30 and 99 end the two runs: no count pairs, a single section-3 word.
constexpr std::uint16_t kKobamidaniLastFloors[] = {30, 99};
// Section-4 words A 32 and C 0, section 3 the default row.
constexpr std::uint16_t kKobamidaniOpenFloors[] = {5, 22};
// Three count pairs, no item category 12.
constexpr std::uint16_t kKobamidaniSmallFloors[] = {5, 6};
constexpr std::uint16_t kKobamidaniNoWordAFloors[] = {1, 6, 7};
constexpr std::uint16_t kKobamidaniNoWordDFloors[] = {1, 5, 6, 7};
constexpr std::uint16_t kKobamidaniTenthFloors[] = {40, 50, 60, 70, 80, 90};

// kKobamidaniMapIdBands splits these same floors among its draws. A range changed here must change
// there too, or a floor gets the variant record kind with the default map id.
constexpr FloorRange kKobamidaniVariantFloors[] = {{2, 4}, {15, 16}, {23, 29}, {51, 52}};

// ---- Count pairs at +350.

struct KobamidaniCountStep {
    std::uint16_t last;
    std::uint16_t word362;
    std::uint16_t word364;
};
// Searched from the top for the first row whose last floor is not below the current one, so the
// rows must stay in ascending order. Floor 12 passes the 11 row and takes {20, 5, 5}. The 0xFFFF
// row matches any 16-bit floor, which lets the search result be dereferenced without an end check.
constexpr KobamidaniCountStep kKobamidaniCountSteps[] = {
    {1, 2, 3},  {2, 3, 3},  {3, 4, 3},  {5, 5, 3},  {11, 6, 3},
    {20, 5, 5}, {30, 6, 5}, {40, 7, 5}, {50, 8, 5}, {0xFFFF, 8, 9},
};
constexpr std::uint16_t kKobamidaniFloorsPerStep = 20;
constexpr std::uint16_t kKobamidaniBaseWord358 = 5;

void WriteKobamidaniCountPairs(std::uint16_t floor) {
    const bool last = KobamidaniFloorIsOneOf(kKobamidaniLastFloors, floor);
    const std::uint16_t pair = last ? 0 : KobamidaniFloorIsOneOf(kKobamidaniSmallFloors, floor) ? 3 : 4;
    // Five plus one for each started block of 20 floors: floor 20 gives 5 + 1 + 0 = 6, floor 21
    // gives 5 + 1 + 1 = 7. The closing floors take 1 instead.
    const auto word358 = static_cast<std::uint16_t>(
        last ? 1
             : kKobamidaniBaseWord358 + floor / kKobamidaniFloorsPerStep + (floor % kKobamidaniFloorsPerStep != 0 ? 1 : 0));
    const KobamidaniCountStep& step = *std::ranges::find_if(
        kKobamidaniCountSteps, [floor](const KobamidaniCountStep& s) { return floor <= s.last; });
    // The first two words are kept. After them floor 12 writes 4, 4, 6, 4, 5, 5 and floor 99
    // writes 0, 0, 1, 0, 8, 9: the last two come from the step table on closing floors too.
    game::WriteDungeonStateWords350({kKobamidaniKeep, kKobamidaniKeep, pair, pair, word358,
                                     static_cast<std::uint16_t>(last ? 0 : 4), step.word362, step.word364});
}

// ---- Sections 3 and 4.

constexpr std::array<std::uint16_t, 17> kKobamidaniSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3,
                                                               0,   3, 3, 3, 4, 10, 4,  4};
constexpr std::uint16_t kKobamidaniTenthFloorWord = 1;
constexpr std::uint16_t kKobamidaniLastFloorWord = 13;

// The three lists share no floor, so the order of the tests does not matter now; a floor put in
// two of them would take the earlier branch. Floors 10 and 20 are in none and get the full row.
void WriteKobamidaniSection3(std::uint16_t floor) {
    if (KobamidaniFloorIsOneOf(kKobamidaniOpenFloors, floor)) {
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else if (KobamidaniFloorIsOneOf(kKobamidaniTenthFloors, floor)) {
        game::SetSection3RowsSingle(kKobamidaniTenthFloorWord);
    } else if (KobamidaniFloorIsOneOf(kKobamidaniLastFloors, floor)) {
        game::SetSection3RowsSingle(kKobamidaniLastFloorWord);
    } else {
        game::FillSection3Rows(kKobamidaniSection3Row);
    }
}

// Words A, B, C and D of the section-4 row; the others are kept.
constexpr std::size_t kKobamidaniWordA = 0;
constexpr std::size_t kKobamidaniWordB = 2;
constexpr std::size_t kKobamidaniWordC = 11;
constexpr std::size_t kKobamidaniWordD = 12;

// Starts from a row of keep markers and sets four words. As A, B, C, D: floor 3 gives 0, 0, 16, 0;
// floor 5 gives 32, 1, 0, 0; floor 10 gives 6, 1, 16, 3; floor 22 gives 32, 1, 0, 3; floor 30
// gives 6, 0, 16, 0.
void WriteKobamidaniSection4(std::uint16_t floor) {
    const bool open = KobamidaniFloorIsOneOf(kKobamidaniOpenFloors, floor);
    const bool variant = VeyraHackKobamidani::IsMapVariantFloor(floor);
    const bool closed = variant || KobamidaniFloorIsOneOf(kKobamidaniLastFloors, floor);
    std::array<std::uint16_t, 17> row;
    row.fill(kKobamidaniKeep);
    row[kKobamidaniWordA] = open ? 32 : (variant || KobamidaniFloorIsOneOf(kKobamidaniNoWordAFloors, floor)) ? 0 : 6;
    row[kKobamidaniWordB] = closed ? 0 : 1;
    row[kKobamidaniWordC] = open ? 0 : 16;
    row[kKobamidaniWordD] = (closed || KobamidaniFloorIsOneOf(kKobamidaniNoWordDFloors, floor)) ? 0 : 3;
    game::FillSection4Rows(row);
}

// ---- Floor records and map variants.

constexpr int kKobamidaniFloorRecords = 99;
constexpr std::uint8_t kKobamidaniVariantFloorKind = 84;
constexpr std::uint8_t kKobamidaniPlainFloorKind = 83;

// The section-9 head byte by floor; drawn on the others.
constexpr FloorBand kKobamidaniHeadBands[] = {
    {{5, 7}, 24},   {{8, 9}, 25},   {{10, 11}, 26}, {{12, 14}, 27},
    {{17, 18}, 29}, {{19, 20}, 30}, {{21, 22}, 28},
};
// Stands for "no band holds this floor", so 0 cannot be used as a head value in the bands.
constexpr std::uint16_t kKobamidaniDrawnHead = 0;

// The section-14 map id by floor; the record's default map elsewhere.
constexpr FloorDraw kKobamidaniMapIdBands[] = {
    {{2, 2}, game::PickMapVariantIdA},   {{3, 4}, game::PickMapVariantIdE},   {{15, 16}, game::PickMapVariantIdG},
    {{23, 23}, game::PickMapVariantIdB}, {{24, 25}, game::PickMapVariantIdC}, {{26, 26}, game::PickMapVariantIdD},
    {{27, 29}, game::PickMapVariantIdH}, {{51, 52}, game::PickMapVariantIdF},
};
constexpr std::uint16_t kKobamidaniDefaultMapId = 0;

void WriteKobamidaniMapVariants(std::uint16_t floor) {
    // The record kinds depend on the number n handed to the callback, not on the current floor;
    // the head byte and map id below do follow the current floor.
    game::SetFloorRecordKinds(kKobamidaniFloorRecords, [](int n) {
        return VeyraHackKobamidani::IsMapVariantFloor(static_cast<std::uint32_t>(n)) ? kKobamidaniVariantFloorKind
                                                                                    : kKobamidaniPlainFloorKind;
    });
    // Floor 9 lies in a band and gets 25. Floors 1 to 4, 15, 16 and 23 onwards lie in none, so
    // their byte comes from PickMapVariantByte.
    const std::uint16_t head = ValueOnFloor(kKobamidaniHeadBands, floor, kKobamidaniDrawnHead);
    game::WriteSection9Head(head != kKobamidaniDrawnHead ? static_cast<std::uint8_t>(head)
                                                         : game::PickMapVariantByte(game::ExtraVariants::kWith));
    game::RedirectSection14();
    game::WriteSection14Record(DrawOnFloor(kKobamidaniMapIdBands, floor, kKobamidaniDefaultMapId));
}

constexpr std::uint16_t kKobamidaniExitFloor = 99;
constexpr std::uint16_t kKobamidaniExitWord442 = 1;

// ---- Item categories and the item module.

// The fifteen words at the dungeon state's +398 (the chances and the four bytes after them).
constexpr std::array<std::uint16_t, 15> kKobamidaniWords398{10, 10, 5, 5, 5, 5, 5, 5, 0, 5, 0, 0, 0, 0, 0};
constexpr std::array<std::uint16_t, 15> kKobamidaniCategoryWeights{28, 24, 9, 6, 0, 16, 66, 61,
                                                                   0,  18, 23, 0, 80, 0, 0};
constexpr std::size_t kKobamidaniDroppedCategory = 12;
// The initializer sets the first word to 100 and the other twelve to 0.
constexpr std::array<std::uint16_t, 13> kKobamidaniSection5Row{100};
constexpr int kKobamidaniItem77DE0Argument = 255;
constexpr FloorRange kKobamidaniDeepItemFloors{60, 9999};
constexpr int kKobamidaniDeepItem83021 = 40;
constexpr int kKobamidaniItem83021 = 30;
constexpr int kKobamidaniMainA949 = -100;

constexpr game::FixedBytesSite kKobamidaniItemBytes[] = {
    {DataOffset{0x77C8D}, {0x19}}, {DataOffset{0x77CA4}, {0x9A}}, {DataOffset{0x77CA8}, {0xFF}},
    {DataOffset{0x881D5}, {0x9A}}, {DataOffset{0x881D9}, {0xFF}}, {DataOffset{0x84203}, {0x9A}},
    {DataOffset{0x84207}, {0xFF}}, {DataOffset{0xCE976}, {0x77}},
};
constexpr game::FixedBytesSite kKobamidani30ItemBytes[] = {
    {DataOffset{0x76D7F}, {0x3A}}, {DataOffset{0x76D88}, {0x4B}}, {DataOffset{0x76DA3}, {0xAC}},
    {DataOffset{0x76DA7}, {0xFF}}, {DataOffset{0x87610}, {0x4D}}, {DataOffset{0x87623}, {0x4E}},
    {DataOffset{0x87627}, {0x0A}},
};

// The item rules of both classes; `ownBytes` are the class's bytes beside the shared ones.
void WriteKobamidaniItemRules(std::span<const game::FixedBytesSite> ownBytes) {
    const std::uint16_t floor = KobamidaniFloor();
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kBlessCurseChances.Offset(), kKobamidaniWords398);
    // Copied because the table is constant: floors 5 and 6 clear the 80 of category 12, and the
    // next call starts again from the full table.
    std::array<std::uint16_t, 15> weights = kKobamidaniCategoryWeights;
    if (KobamidaniFloorIsOneOf(kKobamidaniSmallFloors, floor)) weights[kKobamidaniDroppedCategory] = 0;
    game::SetSection1WeightRows(weights);
    game::FillSection5Rows(kKobamidaniSection5Row);
    SetItem7A9DBTo1And2And5();
    game::PatchItem77DE0(game::KeepValue, game::KeepValue, kKobamidaniItem77DE0Argument);
    // Kobamidani100 passes an empty span here. The two byte lists have no offset in common, so the
    // shared list applied below does not overwrite a class's own bytes.
    game::ApplySwitch(ownBytes, game::Switch::kOn);
    // Either value is written explicitly, so the result does not depend on the floor visited
    // before: floor 59 gets 30, floor 60 gets 40.
    game::PatchItem83021(kKobamidaniDeepItemFloors.Holds(floor) ? kKobamidaniDeepItem83021 : kKobamidaniItem83021,
                         game::KeepValue);
    game::ApplySwitch(kKobamidaniItemBytes, game::Switch::kOn);
    game::PatchMainA949(kKobamidaniMainA949);
}

// Kobamidani30 ends its run: floors 30 to 98 become floor 99.
constexpr FloorRange kKobamidani30ClosedFloors{30, 98};

}  // namespace

bool VeyraHackKobamidani::IsMapVariantFloor(std::uint32_t floor) {
    // Both ends count: floor 22 is outside, floors 23 and 29 are inside.
    return std::ranges::any_of(kKobamidaniVariantFloors,
                               [floor](const FloorRange& r) { return r.first <= floor && floor <= r.last; });
}

void VeyraHackKobamidani::Cds1Map() {
    // Read once and handed to each writer, so the words, rows and map of one call belong to the
    // same floor.
    const std::uint16_t floor = KobamidaniFloor();
    WriteKobamidaniCountPairs(floor);
    WriteKobamidaniSection4(floor);
    WriteKobamidaniSection3(floor);
    // Floor 30 does not get the 1 at +442, although it counts as a closing floor above;
    // Kobamidani30 comes to it through its jump to floor 99.
    game::WriteDungeonStateWords440(
        {kKobamidaniKeep, floor == kKobamidaniExitFloor ? kKobamidaniExitWord442 : kKobamidaniKeep});
    WriteKobamidaniMapVariants(floor);
}

void VeyraHackKobamidani::Cds1Item() { WriteKobamidaniItemRules({}); }

// Calls the shared routine directly, not the base override, so the rules are written once with
// this class's bytes among them.
void VeyraHackKobamidani30::Cds1Item() { WriteKobamidaniItemRules(kKobamidani30ItemBytes); }

VeyraHackKobamidani30::Mask VeyraHackKobamidani30::ObjConvertDungeonState(ObjView obj, GameAddress) {
    // The range stops at 98, so floor 99, the target of the jump, does not meet the condition
    // again.
    return JumpToFloor99OnNewTurn(obj, kKobamidani30ClosedFloors);
}

}  // namespace hacks
