/*
 * Makes monsters stronger from a constant table and swaps items for other kinds as they appear,
 * and also sets drops, staff kinds and trap appearance. ObjConvertMonster and ObjConvertItem each
 * receive one record, edit it in place and return which part has to be written back. Table() gives
 * out the same monster table that ObjConvertMonster uses, so another rule set can fall back on it.
 * The remaining overrides only hand floor data or staff lists to helpers. None of the methods
 * depends on an earlier call of another.
 */
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"

#include <array>

#include "game/patches/chr_patches.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/strengthen_rows.h"
#include "hacks/monster/monsterplus/monster_plus_floor_start.h"

namespace hacks {

namespace {

using game::EnhanceFlag;
using game::ItemRecord;
using enum hacks::RowOrigin;

// The held staff of species 109 by level.
constexpr HeldStaffRule kHeldStaffs1{{374, 360, 360, 360}};
// 361 fills three of the four slots and 354 one. Both kinds also stand in the second list of
// Cds3MonsterAttack, so look at the two places together when changing either.
constexpr HeldStaffRule kHeldStaffs2{{354, 361, 361, 361}};
// 357 fills three slots and 369 one. The third list of Cds3MonsterAttack has these two and also
// 373, which none of the held-staff rules names.
constexpr HeldStaffRule kHeldStaffs3{{357, 357, 357, 369}};

// Rows marked kFixed are the rules' own; the others are chosen within their range.
constexpr std::array kVeryHardRows{
    Stats(73, 1, {500, 300, 50, 4, 10000}, kFixed),
    Stats(73, 2, {700, 500, 70, 6, 20000}, kFixed),
    Stats(73, 3, {900, 900, 90, 8, 32767}, kFixed),
    Stats(74, kEveryLevel, {100, 100, 40, 6, 200}, kFixed),
    Stats(75, kEveryLevel, {200, 150, 40, 4, 200}, kFixed),
    Stats(76, 1, {46, 18, 8, 2, 52}),
    Stats(76, 2, {104, 36, 15, 2, 325}),
    Stats(76, 3, {182, 65, 22, 2, 2600}),
    Stats(77, kEveryLevel, {70, 5, 13, 2, 300}, kFixed),
    Stats(78, 1, {50, 20, 9, 2, 57}),
    Stats(78, 2, {114, 40, 16, 2, 358}),
    Chance(78, 3, 16384, {400, 65, 25, 2, 4000}, {300, 65, 30, 2, 4000}),
    Stats(79, 1, {52, 21, 9, 2, 60}),
    Stats(79, 2, {120, 42, 17, 2, 374}),
    Stats(79, 3, {209, 75, 25, 2, 2990}),
    Stats(80, 1, {55, 22, 10, 2, 62}),
    Stats(80, 2, {125, 44, 18, 2, 390}),
    Chance(80, 3, 16384, {300, 150, 10, 2, 7000}, {300, 120, 10, 2, 7000}),
    Stats(81, 1, {36, 15, 6, 2, 42}),
    Stats(81, 2, {83, 29, 12, 2, 260}),
    Chance(81, 3, 16384, {130, 80, 15, 4, 6800}, {200, 60, 15, 2, 3000}),
    Stats(82, 1, {70, 40, 15, 2, 450}, kFixed),
    Stats(82, 2, {120, 60, 20, 2, 1200}, kFixed),
    Stats(82, 3, {999, 230, 30, 2, 9999}, kFixed),
    Stats(83, 1, {41, 16, 7, 2, 47}),
    Stats(83, 2, {94, 33, 14, 2, 292}),
    Stats(83, 3, {164, 58, 20, 2, 2340}),
    Stats(84, 1, {43, 17, 8, 2, 49}),
    Stats(84, 2, {99, 35, 14, 2, 309}),
    Stats(84, 3, {173, 62, 21, 2, 2470}),
    Stats(85, kEveryLevel, {20, 3, 5, 2, 14}, kFixed),
    Stats(86, kEveryLevel, {30, 5, 11, 2, 28}, kFixed),
    Stats(87, 1, {50, 20, 9, 2, 57}),
    Chance(87, 2, 16384, {81, 60, 20, 6, 1401}, {121, 30, 11, 4, 1201}),
    Stats(88, 1, {1, 2, 99, 4, 2}, kFixed),
    Stats(88, 2, {2, 3, 99, 2, 4}, kFixed),
    Stats(88, 3, {6, 60, 99, 4, 1000}, kFixed),
    Chance(89, 1, 16384, {10, 50, 99, 4, 3000}, {10, 70, 99, 2, 3000}),
    Chance(89, 2, 8192, {20, 100, 99, 6, 25000}, {10, 85, 99, 4, 10000}),
    Stats(90, 1, {36, 15, 6, 2, 42}),
    Stats(90, 2, {83, 29, 12, 2, 260}),
    Stats(90, 3, {146, 52, 18, 2, 2080}),
    Stats(90, 4, {229, 73, 22, 2, 4680}),
    ScaleFrom5(91, EnhanceFlag::kHpDouble),
    Stats(92, 1, {41, 16, 7, 2, 47}),
    Stats(92, 2, {94, 33, 14, 2, 292}),
    Stats(92, 3, {164, 58, 20, 2, 2340}),
    Pick(92, 4, 8, {{500, 100, 0, 4, 9999}, {250, 200, 0, 2, 9999}, {5, 70, 700, 8, 9999}, {200, 77, 10, 6, 7000}}),
    Stats(93, 1, {43, 17, 8, 2, 49}),
    Stats(93, 2, {99, 35, 14, 2, 309}),
    Stats(93, 3, {173, 62, 21, 2, 2470}),
    Scale(94, EnhanceFlag::kAttack15),
    Scale(95, EnhanceFlag::kAttack15),
    Stats(96, 1, {50, 20, 9, 2, 57}),
    Stats(96, 2, {114, 40, 16, 2, 358}),
    Stats(96, 3, {200, 72, 24, 2, 2860}),
    Chance(97, kEveryLevel, 8192, {5, 20, 99, 6, 1000}, {4, 20, 10, 4, 300}),
    Stats(98, 1, {55, 22, 10, 2, 62}),
    Stats(98, 2, {125, 44, 18, 2, 390}),
    Stats(98, 3, {218, 78, 26, 2, 3120}),
    Stats(99, 1, {36, 15, 6, 2, 42}),
    Stats(99, 2, {83, 29, 12, 2, 260}),
    Stats(99, 3, {146, 52, 18, 2, 2080}),
    Stats(100, 1, {39, 15, 7, 2, 44}),
    Stats(100, 2, {88, 31, 13, 2, 276}),
    Stats(100, 3, {155, 55, 19, 2, 2210}),
    Stats(101, 1, {41, 16, 7, 2, 47}),
    Stats(101, 2, {94, 33, 14, 2, 292}),
    Stats(101, 3, {164, 58, 20, 2, 2340}),
    Chance(101, 4, 8192, {200, 55, 200, 1, 4444}, {200, 55, 40, 2, 2800}),
    Stats(102, 1, {43, 17, 8, 2, 49}),
    Stats(102, 2, {99, 35, 14, 2, 309}),
    Stats(102, 3, {173, 62, 21, 2, 2470}),
    Stats(102, 4, {272, 86, 27, 2, 5558}),
    Stats(103, 1, {46, 18, 8, 2, 52}),
    Stats(103, 2, {104, 36, 15, 2, 325}),
    Stats(103, 3, {182, 65, 22, 2, 2600}),
    Stats(104, 1, {48, 19, 8, 2, 55}),
    Stats(104, 2, {109, 38, 16, 2, 341}),
    Stats(104, 3, {191, 68, 23, 2, 2730}),
    Stats(105, 1, {50, 20, 9, 2, 57}),
    Stats(105, 2, {114, 40, 16, 2, 358}),
    Stats(105, 3, {200, 72, 24, 2, 2860}),
    Stats(106, 1, {52, 21, 9, 2, 60}),
    Stats(106, 2, {120, 42, 17, 2, 374}),
    Stats(106, 3, {209, 75, 25, 2, 2990}),
    Stats(107, 1, {55, 22, 10, 2, 62}),
    Stats(107, 2, {125, 44, 18, 2, 390}),
    Stats(107, 3, {218, 78, 26, 2, 3120}),
    Stats(108, 1, {36, 15, 6, 2, 42}),
    Stats(108, 2, {83, 29, 12, 2, 260}),
    Stats(108, 3, {146, 52, 18, 2, 2080}),
    Stats(108, 4, {229, 73, 22, 2, 4680}),
    WithHeldStaffs(Stats(109, 1, {55, 30, 12, 2, 47}, kFixed), kHeldStaffs1),
    WithHeldStaffs(Stats(109, 2, {108, 35, 5, 2, 155}, kFixed), kHeldStaffs2),
    WithHeldStaffs(Stats(109, 3, {150, 65, 18, 2, 3500}, kFixed), kHeldStaffs3),
    Stats(110, 1, {41, 16, 7, 2, 47}),
    Stats(110, 2, {94, 33, 14, 2, 292}),
    Stats(110, 3, {164, 58, 20, 2, 2340}),
    Stats(111, 1, {43, 17, 8, 2, 49}),
    Stats(111, 2, {99, 35, 14, 2, 309}),
    Stats(111, 3, {173, 62, 21, 2, 2470}),
    Stats(112, 1, {46, 18, 8, 2, 52}),
    Stats(112, 2, {104, 36, 15, 2, 325}),
    Stats(112, 3, {182, 65, 22, 2, 2600}),
    Stats(112, 4, {286, 91, 28, 2, 5850}),
    Stats(113, 1, {48, 19, 8, 2, 55}),
    Stats(113, 2, {109, 38, 16, 2, 341}),
    Chance(113, 3, 8192, {420, 95, 30, 2, 8800}, {230, 85, 30, 2, 5000}),
    Stats(114, 1, {50, 20, 9, 2, 57}),
    Stats(114, 2, {114, 40, 16, 2, 358}),
    Stats(114, 3, {200, 72, 24, 2, 2860}),
    Stats(115, 1, {52, 21, 9, 2, 60}),
    Stats(115, 2, {120, 42, 17, 2, 374}),
    Stats(115, 3, {209, 75, 25, 2, 2990}),
    Stats(115, 4, {329, 105, 32, 2, 6728}),
    Stats(116, kEveryLevel, {10, 25, 99, 4, 777}, kFixed),
    Stats(117, 1, {36, 15, 6, 2, 42}),
    Stats(117, 2, {83, 29, 12, 2, 260}),
    Stats(117, 3, {146, 52, 18, 2, 2080}),
    Stats(118, 1, {39, 15, 7, 2, 44}),
    Stats(118, 2, {88, 31, 13, 2, 276}),
    Stats(118, 3, {155, 55, 19, 2, 2210}),
    Stats(119, 1, {41, 16, 7, 2, 47}),
    Stats(119, 2, {94, 33, 14, 2, 292}),
    Stats(119, 3, {164, 58, 20, 2, 2340}),
    Stats(120, 1, {43, 17, 8, 2, 49}),
    Stats(120, 2, {99, 35, 14, 2, 309}),
    Stats(120, 3, {173, 62, 21, 2, 2470}),
    Stats(121, 1, {46, 18, 8, 2, 52}),
    Stats(121, 2, {104, 36, 15, 2, 325}),
    Stats(121, 3, {182, 65, 22, 2, 2600}),
    Stats(122, 1, {48, 19, 8, 2, 55}),
    Stats(122, 2, {109, 38, 16, 2, 341}),
    Stats(122, 3, {191, 68, 23, 2, 2730}),
    Stats(123, 1, {50, 20, 9, 2, 57}),
    Stats(123, 2, {114, 40, 16, 2, 358}),
    Stats(123, 3, {200, 72, 24, 2, 2860}),
    Chance(123, 4, 8192, {999, 45, 18, 8, 9000}, {150, 40, 18, 6, 500}),
    Stats(128, 1, {41, 16, 7, 2, 47}),
    Stats(128, 2, {94, 33, 14, 2, 292}),
    Stats(128, 3, {164, 58, 20, 2, 2340}),
    Stats(129, 1, {43, 17, 8, 2, 49}),
    Stats(129, 2, {99, 35, 14, 2, 309}),
    Stats(129, 3, {173, 62, 21, 2, 2470}),
    Stats(130, 1, {46, 18, 8, 2, 52}),
    Stats(130, 2, {104, 36, 15, 2, 325}),
    Stats(130, 3, {182, 65, 22, 2, 2600}),
    Stats(131, 1, {60, 30, 0, 4, 52}, kFixed),
    Stats(131, 2, {200, 50, 0, 6, 700}, kFixed),
    Stats(131, 3, {250, 60, 0, 8, 2080}, kFixed),
    Stats(132, 1, {50, 20, 9, 2, 57}),
    Stats(132, 2, {114, 40, 16, 2, 358}),
    Stats(132, 3, {200, 72, 24, 2, 2860}),
};
// Built while compiling and kept for the whole run, so Table() can hand out a reference to it. A
// kEveryLevel row gives one set of values to all levels of a species, as for 74. Other species
// have a row for each level covered: four for species 90, three for 93, two for 87.
constexpr hacks::MonsterTable kVeryHardTable(kVeryHardRows);

// No target kind is also a source kind, so a row cannot pick up what another row produced, and the
// order of the rows does not matter. Keep it that way when adding rows: with a new row from 10 to
// 8, an item of kind 1 that became 10 could be changed a second time. Several sources may share a
// target, as 87, 99, 103 and 105 do with 92.
constexpr KindChange kVeryHardKindChanges[] = {
    {1, 10, 32},     {2, 8, 32},      {3, 24, 32},     {6, 34},         {18, 34},        {32, 34},
    {35, 34},        {17, 40},        {45, 59, 32},    {46, 64, 32},    {50, 72},        {54, 75},
    {73, 69, 0, 50}, {87, 92},        {99, 92},        {103, 92},       {105, 92},       {89, 98},
    {106, 98},       {200, 225},      {215, 225},      {394, 402, 128}, {395, 402, 128}, {396, 402, 128},
    {398, 402, 128}, {390, 402},      {401, 402},
};

// A scroll, after the kind table, may become one of these (one draw each, in order).
constexpr std::uint32_t kScrollDrawBelow = 8;
// The order counts. 212 is tried first with 8 chances in 256, about 3.1 percent; 225 is tried only
// when that fails, 248/256 * 8/256 or about 3.0 percent. Roughly 94 scrolls in 100 go through both
// draws unchanged.
constexpr std::uint16_t kScrollKinds[] = {212, 225};

}  // namespace

// Returns the constant itself and not a copy, so the reference stays valid for the whole run.
// MonsterPlusVeryHard2 puts this table last in its lookup list, which means that a change to a row
// here also reaches that rule set wherever its own tables have no row.
const hacks::MonsterTable& VeyraHackMonsterPlusVeryHard::Table() { return kVeryHardTable; }

hack::VeyraHack::Mask VeyraHackMonsterPlusVeryHard::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // The helper's mask is passed on unchanged, so it alone decides whether the record is written
    // back.
    return StrengthenOnce(obj, kVeryHardTable);
}

// Two steps for an item not handled before: the kind table, then up to two draws if the result is
// a scroll. The steps build on each other, so a scroll of kind 215 that the table made 225 can
// still end up as 212.
hack::VeyraHack::Mask VeyraHackMonsterPlusVeryHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // Guards the random draws. If they were repeated each time the same item came in, a row with a
    // small chance would sooner or later apply to nearly every item of its kind. Returning 0
    // leaves the record unwritten.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    ApplyKindChanges(obj, kVeryHardKindChanges);
    // The kind is read again here because the table may just have changed it.
    if (game::IsScrollKind(obj[ItemRecord::kKind])) {
        for (const std::uint16_t kind : kScrollKinds) {
            if (DrawBelow256(kScrollDrawBelow)) {
                game::ChangeItemKind(obj, kind);
                // Without this, a scroll just turned into 212 would go on to the draw for 225 and
                // might be changed again.
                break;
            }
        }
    }
    // The whole record is reported even when no row and no draw changed the kind.
    return game::WriteBack::kWholeRecord;
}

void VeyraHackMonsterPlusVeryHard::Cds1MonsterStatus() { monsterplus::SetVeryHardDrops(monsterStatus); }

void VeyraHackMonsterPlusVeryHard::Cds3MonsterAttack() {
    // The first two lists hold the same kinds as kHeldStaffs1 and kHeldStaffs2, but each kind
    // once, without the repeats of those rules. The lists need not be of equal length: the third
    // has three kinds, the others two.
    game::PatchChr27525Random({360, 374}, {354, 361}, {357, 369, 373});
}

// The edits themselves are in the shared monsterplus helper; this override only gives it the trap
// table to work on.
void VeyraHackMonsterPlusVeryHard::SetTrapPopControlData() { monsterplus::SetTrapPopDataVeryHard(trapPop); }

}  // namespace hacks
