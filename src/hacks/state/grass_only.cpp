/*
 * Restricts floors and shops to grasses, and adds a harder variant with other grasses and stronger
 * shopkeepers. Category weights leave one category open, and the item pop hook then fills two
 * tables from GrassTables. That method is virtual, so the hard class swaps its lists in while it
 * inherits the hook itself. The per-object hooks hold a counter of the hero, turn single arrows
 * into weeds and equip the shopkeepers, returning the mask of what to write back.
 */
#include "hacks/state/grass_only.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/state/grass_only_hard.h"
#include "items/original_item_grass.h"

namespace hacks {

namespace grass_only_rows {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- The hero.
constexpr std::uint16_t kCounterHeld = 0xFFFF;

// ---- Items: a single arrow lying on the floor becomes a weed.
constexpr std::uint16_t kArrowKinds[] = {129, 130, 134};
constexpr std::int32_t kSingleArrow = 1;
constexpr std::uint16_t kWeed = 178;

// ---- Cds1Higi.
constexpr std::uint8_t kMainAEBC = 2;
constexpr int kCampB8DA8Test = 1;
constexpr int kCampB8DA8Command = 0;

// ---- Cds1Item: every floor's items are grasses.
constexpr std::array<std::uint16_t, 15> kCategoryWeights{0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint16_t kKeep = game::kKeepRowWord;
// Eleven words are set and the last two keep their values. The one non-zero weight stands at index
// 5 here but at index 6 in kCategoryWeights, so the two rows can't share positions.
constexpr std::array<std::uint16_t, 13> kSection5Row{0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, kKeep, kKeep};

// ---- Pop tables: the grass floor table, then the grass shop, each kind at one weight.
using item_pop_tables::kGrassFloorTable;
using item_pop_tables::kGrassShop;
// Equal numbers make all kinds equally likely: the 25 kinds of the plain list add up to 250. The
// hard list adds up to 240, and to 230 once kind 170 ends after floor 49.
constexpr std::uint16_t kGrassPopNumber = 10;
// The floor range is left at the row's defaults; GrassUpToFloor is the form that sets it.
constexpr ItemTableRow Grass(std::uint16_t kind) { return {kind, kGrassPopNumber}; }
constexpr ItemTableRow GrassUpToFloor(std::uint16_t kind, std::uint16_t lastFloor) {
    return {kind, kGrassPopNumber, 1, lastFloor};
}
// clang-format off
constexpr ItemTableRow kGrassOnlyGrasses[] = {
    Grass(178), Grass(157), Grass(174), Grass(175), Grass(177), Grass(182), Grass(176), Grass(179), Grass(168),
    Grass(163), Grass(171), Grass(164), Grass(165), Grass(158), Grass(160), Grass(181), Grass(172), Grass(173),
    Grass(166), Grass(169), Grass(161), Grass(167), Grass(162), Grass(170), Grass(159),
};
// Against the plain list, kinds 162, 163, 166, 167 and 172 are gone and 184 to 187 are new, which
// gives 25 - 5 + 4 = 24. The new ones are the custom grasses registered in Init, so the two lists
// must be kept in step.
constexpr ItemTableRow kHardGrasses[] = {
    Grass(178), Grass(157), Grass(174), Grass(175), Grass(177), Grass(182), Grass(176), Grass(179), Grass(168),
    Grass(171), Grass(164), Grass(165), Grass(158), Grass(160), Grass(181), Grass(173), Grass(169), Grass(161),
    GrassUpToFloor(170, 49), Grass(186), Grass(185), Grass(184), Grass(187), Grass(159),
};
// clang-format on
static_assert(std::size(kGrassOnlyGrasses) == 25 && std::size(kHardGrasses) == 24);
// Floor and shop point at the same rows, so a change to the list reaches both.
constexpr ItemTableRows kGrassOnlyTables[] = {{kGrassFloorTable, kGrassOnlyGrasses},
                                              {kGrassShop, kGrassOnlyGrasses}};
constexpr ItemTableRows kHardTables[] = {{kGrassFloorTable, kHardGrasses}, {kGrassShop, kHardGrasses}};

// ---- Special synthesis: two of one kind give one blessed.
// clang-format off
constexpr std::uint16_t kPairedKinds[] = {
    178, 157, 174, 175, 177, 182, 176, 179, 168, 163, 171, 164, 165, 158,
    159, 160, 181, 172, 173, 166, 169, 161, 167, 162, 186, 185, 184, 187,
};
// clang-format on
static_assert(std::size(kPairedKinds) == 28);
// Both flags are set, so a pair is accepted in either place.
constexpr std::uint32_t kPairFlags = game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kInPots;

// ---- Techniques kept.
constexpr std::uint16_t kKeptHigi[] = {284, 285, 286, 318};

// ---- GrassOnlyHard: its grasses, drop and shopkeepers.
using items::OriginalItemGrassFuuin;
using items::OriginalItemGrassIkari;
using items::OriginalItemGrassKiesari;
using items::OriginalItemGrassMetsubushi;
// The second column is the item kind. These four kinds also stand in kHardGrasses, which is what
// brings them onto the floors.
constexpr StatusGrassRow kHardCustomGrasses[] = {
    {MakeStatusGrass<OriginalItemGrassMetsubushi>, 186, 4063, 1862, 10, 10},
    {MakeStatusGrass<OriginalItemGrassKiesari>, 185, 4064, 1876, 5, 5},
    {MakeStatusGrass<OriginalItemGrassFuuin>, 184, 4044, 1946, 5, 255},
    {MakeStatusGrass<OriginalItemGrassIkari>, 187, 3978, 1878, 10, 20},
};
constexpr RatedDrop kHardDrops[] = {{297, 167, 8}};

namespace shopkeepers {
using monster_rows::Hold;
using monster_rows::MonsterId;
using monster_rows::MonsterIdRowTable;
using monster_rows::Row;
using monster_rows::S;
using monster_rows::Token;
// Absent from kHardGrasses, but the shopkeepers may hold it. The rows for 166 and 167 give it by
// chance, 33 and 65; the row for 168 has no chance and gives it whenever the shopkeeper holds
// nothing.
constexpr std::uint16_t kRevivalGrass = 162;
// clang-format off
constexpr Token kTokens[] = {
    MonsterId(166), Row(), S(500, 200, 50, 2, 5000), Hold(kRevivalGrass).IfHoldsNothing().Chance(33),
    MonsterId(167), Row(), S(700, 300, 70, 2, 7000), Hold(kRevivalGrass).IfHoldsNothing().Chance(65),
    MonsterId(168), Row(), S(900, 400, 90, 2, 30000), Hold(kRevivalGrass).IfHoldsNothing(),
};
// clang-format on
constexpr MonsterIdRowTable kTable{kTokens};
}  // namespace shopkeepers

}  // namespace grass_only_rows

namespace gor = grass_only_rows;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// GrassOnly.

VeyraHackGrassOnly::Mask VeyraHackGrassOnly::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // Set reports whether the value differed, so a counter that is already held causes no
    // write-back.
    return obj.Set(CharaRecord::kEffectiveCounter, gor::kCounterHeld) ? WriteBack::kCharaBlock : 0;
}

// All three tests must pass: a listed arrow kind, a count of exactly 1 and the one place state. A
// bundle of two stays as it is. Once changed, the item has kind 178, which isn't in the list, so
// the next pass ends at the first test.
VeyraHackGrassOnly::Mask VeyraHackGrassOnly::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (std::ranges::find(gor::kArrowKinds, kind) == std::end(gor::kArrowKinds)) return 0;
    if (obj[ItemRecord::kNumber] != gor::kSingleArrow) return 0;
    if (obj[game::ObjRecord::kPlaceState] != ItemRecord::kPlaceState16) return 0;
    game::ChangeItemKind(obj, gor::kWeed);
    return WriteBack::kWholeRecord;
}

void VeyraHackGrassOnly::Cds1Higi() {
    game::PatchMainA7E0();
    game::PatchMainAEBC(gor::kMainAEBC);
    game::PatchCampB8DA8(gor::kCampB8DA8Test, gor::kCampB8DA8Command);
}

void VeyraHackGrassOnly::Cds1Item() {
    game::SetSection1WeightRows(gor::kCategoryWeights);
    game::FillSection5Rows(gor::kSection5Row);
}

void VeyraHackGrassOnly::SetItemPopControlData() {
    ResetItemPopData(itemPop);
    // Sets the flag on all tables, the two grass ones included, after the reset and before any
    // rows are added.
    itemPop.forceEmpty.fill(true);
    // The virtual call picks the list: the same line appends the plain tables or, in the hard
    // class, its own.
    AppendItemTables(itemPop, GrassTables());
}

std::span<const ItemTableRows> VeyraHackGrassOnly::GrassTables() const { return gor::kGrassOnlyTables; }

// Registers one entry per kind, 28 in all. Kind 170 has none although the pop lists contain it.
// Kinds 184 to 187 are entered here too, so the hard class needs no version of its own.
void VeyraHackGrassOnly::InitTokushuGouseiTable() {
    game::TokushuGouseiEntry entry;
    for (const std::uint16_t kind : gor::kPairedKinds) {
        // One entry object is reused, so it must be cleared first; otherwise the conditions of
        // earlier kinds would pile up. The push_back at the end of the loop stores a copy, which
        // the next reset doesn't touch.
        entry.Reset(gor::kPairFlags);
        entry.AddCondition(game::ItemKindInList, {kind});
        // The same condition a second time stands for the second ingredient: 178 with 178 gives a
        // blessed 178.
        entry.AddCondition(game::ItemKindInList, {kind});
        entry.SetAction(game::SetKindAndValueBlessed, {kind});
        tokushuGouseiEntries_.push_back(entry);
    }
}

void VeyraHackGrassOnly::ChangeHigi() { HoldOnlyHigi(gor::kKeptHigi); }

// GrassOnlyHard.

int VeyraHackGrassOnlyHard::Init() {
    // Makes kinds 184 to 187 available as custom grasses before the hard pop tables are of use.
    RegisterStatusGrasses(*this, gor::kHardCustomGrasses);
    return 0;
}

// Family and level are turned into one monster id, which selects the rows to apply. The name check
// comes first because the rows may draw for a held item: applied again, they would give a
// shopkeeper another chance at the grass.
VeyraHackGrassOnlyHard::Mask VeyraHackGrassOnlyHard::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    monster_rows::MarkedStatus family;
    return monster_rows::ApplyRowsOf(gor::shopkeepers::kTable, id, obj, ext, {}, family, WriteBack::kMainFields);
}

std::span<const ItemTableRows> VeyraHackGrassOnlyHard::GrassTables() const { return gor::kHardTables; }

void VeyraHackGrassOnlyHard::Cds1MonsterStatus() {
    // The override replaces the base hook, so it has to be called by name. Without it the drop
    // types that the base clears would stay. The added drop comes after that clearing.
    VeyraHackGrassOnly::Cds1MonsterStatus();
    ChangeDrops(monsterStatus, gor::kHardDrops);
}

}  // namespace hacks
