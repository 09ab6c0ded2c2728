// NightmareMP's custom items and fake stairs, its floor-start rules for
// techniques, items, the map and monster houses, and its synthesis rows.

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/nightmare_mp.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"

namespace hacks {

namespace nightmare_mp_setup {
namespace {

using game::TokushuGouseiRow;

// Init registers these rows as one table. Each row joins the function that makes a custom item to
// the item kind it is registered for, so the two must be changed together.
constexpr ItemRegistrationRow kNightmareItems[] = {
    {MakeItem<items::OriginalItemStaffKonran>, 383},    {MakeItem<items::OriginalItemStaffKiguni>, 384},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},    {MakeItem<items::OriginalItemStaffFukoutane>, 378},
    {MakeItem<items::OriginalItemStaffDragon>, 382},    {MakeItem<items::OriginalItemTsuboNormal>, 403},
    {MakeItem<items::OriginalItemTsuboTojikome>, 406},
};

constexpr std::uint16_t kNightmareFakeStairsTrapKind = 24;

// The techniques' CAMP values.
constexpr std::uint8_t kNightmareCampValue = 255;

// ITEMDATA word +32 of the thrown kinds.
struct NightmareItemWord {
    // The item kind whose ITEMDATA entry is changed; Cds1Item passes it on unchanged.
    int kind;
    std::uint16_t value;
};
constexpr NightmareItemWord kNightmareItemWords[] = {{129, 16}, {130, 22}, {131, 28}, {132, 28},
                                                     {133, 22}, {142, 20}, {144, 16}};

std::uint16_t NightmareFloor() { return game::TheGameSnapshot().floorIndex; }

// The count pairs at the dungeon state's +350, by floor.
constexpr std::uint16_t kNightmareKeep = game::kKeepRowWord;
// A band reaches up to and including its last floor and starts where the band before it ends.
struct NightmareCountBand {
    std::uint16_t last;
    std::array<std::uint16_t, 8> words;
};
// The bands must stay in ascending order, because Cds1Map takes the first one that is not already
// passed. Floor 19 gets the first row, floor 20 the second and floor 80 the third. The 0xFFFF in
// the last row catches the remaining floors, so a row is found for any 16-bit floor.
constexpr NightmareCountBand kNightmareCountBands[] = {
    {19, {kNightmareKeep, kNightmareKeep, 5, 4, kNightmareKeep, kNightmareKeep, 0, 6}},
    {79, {kNightmareKeep, kNightmareKeep, 3, 4, kNightmareKeep, kNightmareKeep, 5, 16}},
    {0xFFFF, {kNightmareKeep, kNightmareKeep, 3, 4, kNightmareKeep, kNightmareKeep, 20, 11}},
};

// The section-3 row; its word 9 is 3 from floor 80.
constexpr std::array<std::uint16_t, 17> kNightmareSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3,
                                                              0,   3, 3, 3, 4, 10, 4,  4};
// Counted from zero, so this is the tenth word of the row, which is 0 in the table above.
constexpr std::size_t kNightmareDeepWord = 9;
constexpr std::uint16_t kNightmareDeepValue = 3;
constexpr std::uint16_t kNightmareFirstDeepFloor = 80;

// Word 0 of the section-4 rows: 12 up to floor 20, 6 above.
constexpr FloorStep kNightmareSection4Steps[] = {{20, 12}, {0xFFFF, 6}};

// The monster-house rows: houses on floors 20-69.
constexpr game::FloorRange kNightmareHouseFloors{20, 69};
// Written on the house floors; the next row is written on the others. Both are complete rows, so
// neither leaves a word over from the previous floor.
constexpr std::array<std::uint16_t, 9> kNightmareHouseRow{20, 1, 1, 1, 1, 0, 1, 1, 1};
constexpr std::array<std::uint16_t, 9> kNightmareNoHouseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};

// Ingredients that add seals to the weapon or shield they are synthesized with.
constexpr std::uint32_t kNightmareSynthesisFlags = TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kInPots;
// Each row carries both flags, so it counts for synthesis in monsters as well as in pots. Unused
// places in the two triples are 0. A number given twice, as 45 in the row of 108, is a different
// entry from the single 45 in the row of 569, so the rows are not interchangeable.
constexpr TokushuGouseiRow kNightmareSealRows[] = {
    {kNightmareSynthesisFlags, 84, {3, 0, 0}, {0, 0, 0}, 0},
    {kNightmareSynthesisFlags, 95, {2, 0, 0}, {0, 0, 0}, 0},
    {kNightmareSynthesisFlags, 108, {45, 45, 0}, {84, 84, 0}, 0},
    {kNightmareSynthesisFlags, 98, {39, 39, 0}, {83, 83, 0}, 0},
    {kNightmareSynthesisFlags, 100, {35, 0, 0}, {0, 0, 0}, 0},
    {kNightmareSynthesisFlags, 175, {46, 0, 0}, {89, 0, 0}, 0},
    {kNightmareSynthesisFlags, 176, {0, 0, 0}, {74, 0, 0}, 0},
    {kNightmareSynthesisFlags, 217, {19, 0, 0}, {95, 0, 0}, 0},
    {kNightmareSynthesisFlags, 222, {2, 0, 0}, {0, 0, 0}, 0},
    {kNightmareSynthesisFlags, 213, {0, 0, 0}, {74, 0, 0}, 0},
    {kNightmareSynthesisFlags, 220, {0, 0, 0}, {76, 0, 0}, 0},
    {kNightmareSynthesisFlags, 367, {39, 39, 0}, {83, 83, 0}, 0},
    {kNightmareSynthesisFlags, 366, {0, 0, 0}, {76, 0, 0}, 0},
    {kNightmareSynthesisFlags, 132, {3, 0, 0}, {0, 0, 0}, 0},
    {kNightmareSynthesisFlags, 569, {45, 0, 0}, {84, 0, 0}, 0},
    {kNightmareSynthesisFlags, 327, {0, 0, 0}, {76, 0, 0}, 0},
    {kNightmareSynthesisFlags, 605, {0, 0, 0}, {76, 0, 0}, 0},
    {kNightmareSynthesisFlags, 597, {23, 0, 0}, {58, 0, 0}, 0},
    {kNightmareSynthesisFlags, 587, {46, 0, 0}, {89, 0, 0}, 0},
    {kNightmareSynthesisFlags, 574, {0, 0, 0}, {74, 0, 0}, 0},
    {kNightmareSynthesisFlags, 601, {0, 0, 0}, {74, 0, 0}, 0},
    {kNightmareSynthesisFlags, 571, {12, 0, 0}, {63, 0, 0}, 0},
    {kNightmareSynthesisFlags, 573, {1, 0, 0}, {0, 0, 0}, 0},
};
// Stops the build when a row is dropped or added by accident; change the number along with the
// table.
static_assert(std::size(kNightmareSealRows) == 23);

}  // namespace
}  // namespace nightmare_mp_setup

namespace nms = nightmare_mp_setup;

int VeyraHackNightmareMP::Init() {
    RegisterItems(*this, nms::kNightmareItems);
    AddOriginalTrap(CreateOriginalTrapNiseKaidan(), nms::kNightmareFakeStairsTrapKind, 1, hack::kToLastFloor);
    return 0;
}

// The same fake stairs as Kobamidani's: kinds 31, 21, 29 and 38 alike.
std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackNightmareMP::CreateOriginalTrapNiseKaidan() {
    // The call is forwarded, so a change to Kobamidani's list of kinds changes the stairs here
    // too.
    return VeyraHackKobamidani::CreateOriginalTrapNiseKaidan();
}

void VeyraHackNightmareMP::Cds1Higi() {
    game::SetCampVarF10A(nms::kNightmareCampValue);
    game::SetCampVarF10B(nms::kNightmareCampValue);
    game::SetCampVarF112(nms::kNightmareCampValue, game::F112Test::kKeep);
}

void VeyraHackNightmareMP::Cds1Item() {
    for (const nms::NightmareItemWord& word : nms::kNightmareItemWords) {
        game::SetItemDataField(word.kind, game::ItemDataTable::kExtra, word.value);
    }
}

// Writes three independent groups of words whose floor limits do not coincide. Floor 20 already
// takes the second count band but still gets 12 in section 4; floor 80 takes the third band, 3 in
// word 9 of section 3, and 6 in section 4.
void VeyraHackNightmareMP::Cds1Map() {
    const std::uint16_t floor = nms::NightmareFloor();
    for (const nms::NightmareCountBand& band : nms::kNightmareCountBands) {
        if (floor > band.last) continue;
        game::WriteDungeonStateWords350(band.words);
        // Needed because a low floor also fits the later bands: without it floor 5 would end with
        // the words of the last band, 20 and 11, in place of 0 and 6.
        break;
    }
    // A copy, since the table is constant and word 9 changes only from floor 80 on. Lower floors
    // thus get the row with its own 0.
    std::array<std::uint16_t, 17> section3 = nms::kNightmareSection3Row;
    if (floor >= nms::kNightmareFirstDeepFloor) section3[nms::kNightmareDeepWord] = nms::kNightmareDeepValue;
    game::FillSection3Rows(section3);
    SetSection4RowsFirstWord(ValueOnFloor(nms::kNightmareSection4Steps, floor));
}

void VeyraHackNightmareMP::Cds1House() {
    game::FillSection7Rows(nms::kNightmareHouseFloors.Holds(nms::NightmareFloor()) ? nms::kNightmareHouseRow
                                                                                   : nms::kNightmareNoHouseRow);
}

void VeyraHackNightmareMP::InitTokushuGouseiTable() {
    // Assigns a new row set built from a copy of the table, so calling this again does not add the
    // rows a second time.
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<game::TokushuGouseiRow>(std::begin(nms::kNightmareSealRows), std::end(nms::kNightmareSealRows)));
}

}  // namespace hacks
