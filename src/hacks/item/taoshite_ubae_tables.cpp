// TaoshiteUbae and TaoshiteUbae2: the rule tables of each hack.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_status.h"
#include "game/util/random.h"
#include "hack/pop_control.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/taoshite_ubae_rows.h"

namespace hacks::taoshite_rows {

namespace {

using game::CharaRecord;
using item_pop_rows::ChangeKind;
using item_pop_rows::Remove;

// ---- Item tables.
constexpr ItemPopRow kTaoshiteUbaeItemEdits[] = {
    Remove(kFloorItemTables, 32),  Remove(kFloorItemTables, 17),  Remove(kFloorItemTables, 6),
    Remove(kFloorItemTables, 25),  Remove(kFloorItemTables, 47),  Remove(kFloorItemTables, 50),
    Remove(kFloorItemTables, 99),  Remove(kFloorItemTables, 167), Remove(kFloorItemTables, 388),
    Remove(kFloorItemTables, 390), Remove(kFloorItemTables, 401),
    ChangeKind(kShopItemTables, 147, 289), ChangeKind(kShopItemTables, 148, 289),
    ChangeKind(kShopItemTables, 149, 290), ChangeKind(kShopItemTables, 150, 290),
    ChangeKind(kShopItemTables, 151, 290),
};
// Against the list above, this one also removes kinds 29, 166, 172 and 149 from the floor tables
// and leaves 390 in; the five shop changes are the same. The removals name kFloorItemTables alone,
// so a removed kind can still come from elsewhere: 166 and 172 stand in kDrops, and the species 74
// rules of this hack equip 29.
constexpr ItemPopRow kTaoshiteUbae2ItemEdits[] = {
    Remove(kFloorItemTables, 32),  Remove(kFloorItemTables, 17),  Remove(kFloorItemTables, 6),
    Remove(kFloorItemTables, 25),  Remove(kFloorItemTables, 29),  Remove(kFloorItemTables, 47),
    Remove(kFloorItemTables, 50),  Remove(kFloorItemTables, 99),  Remove(kFloorItemTables, 166),
    Remove(kFloorItemTables, 167), Remove(kFloorItemTables, 172), Remove(kFloorItemTables, 388),
    Remove(kFloorItemTables, 401), Remove(kFloorItemTables, 149),
    ChangeKind(kShopItemTables, 147, 289), ChangeKind(kShopItemTables, 148, 289),
    ChangeKind(kShopItemTables, 149, 290), ChangeKind(kShopItemTables, 150, 290),
    ChangeKind(kShopItemTables, 151, 290),
};
// kUbae2 passes these apart from its normal edits, as itemEditsInType15. They name kAllItemTables
// instead of kFloorItemTables, so in that type kinds 72 and 36 leave the shop tables as well.
constexpr ItemPopRow kTaoshiteUbae2ItemEditsInType15[] = {Remove(kAllItemTables, 72), Remove(kAllItemTables, 36)};

// ---- TaoshiteUbae2's status blocks.
namespace edits = monster_status_edits;
using Rec = game::MonsterStatusRecord;
using Words = edits::Words;
// Goes into kRoutine6 of monsters 178, 179 and 180 below. The species 79 rules of
// kTaoshiteUbaeSpecies write the same 0x0A03 into kWord480 as a literal, so changing this constant
// leaves that one as it is.
constexpr std::uint16_t kKeeperRoutine6 = 0x0A03;
// Sleep is edited as a byte and waking as a word, hence B here and W on the next line. Monsters
// 344, 346 and 348 take both edits.
constexpr auto kNeverSleeps = edits::B(Rec::kSleep, 0xFF);
constexpr auto kNeverWakes = edits::W(edits::kWakeWord, edits::kNeverWakes);
// The list reads as groups: Target or Built names a monster, and the entries up to the next Target
// or Built belong to it. In the group of 179 the copies from 360 come first and the kRoutine6
// value last, so that a copied block cannot replace the value meant to stay; keep that order when
// adding copies. Monsters 253 and 254 share k2To12 of 193 but take k14 from 193 and 334.
constexpr edits::Edit kTaoshiteUbae2StatusEdits[] = {
    edits::Target(178), edits::Copy(Words::k16, 181), edits::W(Rec::kRoutine6, kKeeperRoutine6),
    edits::Target(179), edits::Copy(Words::k2To12, 360), edits::Copy(Words::k16, 360),
                        edits::W(Rec::kRoutine6, kKeeperRoutine6),
    edits::Target(180), edits::W(Rec::kRoutine6, kKeeperRoutine6),
    edits::Built(253, 276), edits::Copy(Words::k2To12, 193), edits::Copy(Words::k14, 193),
    edits::Built(254, 277), edits::Copy(Words::k2To12, 193), edits::Copy(Words::k14, 334),
    edits::Built(344, 295), kNeverSleeps, kNeverWakes,
    edits::Built(346, 296), edits::Look(295, 1), kNeverSleeps, kNeverWakes,
    edits::Built(348, 297), edits::Look(295, 2), kNeverSleeps, kNeverWakes,
    edits::Target(338), edits::Copy(Words::k14, 171),
};
// Checks the edit list at compile time, so a malformed group stops the build instead of showing up
// in a running game.
static_assert(edits::IsWellFormed(kTaoshiteUbae2StatusEdits));

// ---- Drops, top to bottom.
constexpr DropRow kDrops[] = {
    {181, 181, D(11, 3), D(11, 3)},
    {183, 183, D(11, 3), D(11, 3)},
    {182, 182, D(11, 64), D(11, 64)},
    {295, 295, D(172, 32), D(172, 88)},
    {296, 296, D(166, 16), D(166, 50)},
    {297, 297, D(162, 8), D(162, 8)},
    {286, 286, D(23, 20), D(23, 20)},
    {287, 288, D(23, 3), D(23, 3)},
    {259, 259, D(357, 38), D(357, 37)},
    {260, 260, D(360, 38), D(360, 37)},
    {261, 261, D(361, 38), D(361, 37)},
    {262, 262, D(376, 38), D(376, 37)},
    {263, 263, D(363, 38), D(363, 37)},
    {264, 264, D(377, 38), D(377, 37)},
    {171, 173, D(566, 127), D(566, 127)},
    {191, 192, D(566, 127), kNone},
    {238, 239, D(566, 127), D(566, 127)},
    {270, 271, D(566, 127), D(566, 127)},
    {217, 217, D(566, 127), D(566, 127)},
    {184, 186, D(142, 76), D(142, 50)},
    {196, 196, D(129, 76), D(129, 50)},
    {197, 197, D(130, 76), D(130, 50)},
    {198, 199, D(145, 76), D(145, 50)},
    {255, 258, D(131, 76), D(131, 50)},
    {219, 221, D(1, 139), D(1, 139)},
    {272, 277, D(1, 139), D(1, 139)},
    {178, 180, D(595, 119), D(595, 106)},
    {170, 170, D(6, 114), D(6, 178)},
    {229, 231, D(368, 109), D(368, 109)},
    {236, 237, D(217, 114), D(217, 111)},
    {169, 169, D(47, 153), D(50, 178)},
    {323, 325, D(359, 127), D(359, 101)},
    {278, 279, D(22, 127), D(22, 101)},
    {280, 281, D(22, 127), kGeneral},
    {174, 174, D(168, 165), D(168, 139)},
    {187, 187, D(160, 109), D(160, 109)},
    {282, 282, D(367, 114), D(367, 139)},
    {203, 203, D(38, 255), D(38, 255)},
    {204, 204, D(28, 255), D(28, 255)},
    {175, 177, kGeneral, kGeneral},
    {188, 189, kGeneral, kGeneral},
    {190, 190, kGeneral, kNone},
    {193, 195, kGeneral, kGeneral},
    {200, 202, kGeneral, kGeneral},
    {205, 216, kGeneral, kGeneral},
    {218, 218, kGeneral, kGeneral},
    {222, 228, kGeneral, kGeneral},
    {232, 235, kGeneral, kGeneral},
    {240, 254, kGeneral, kGeneral},
    {265, 269, kGeneral, kGeneral},
    {283, 285, kGeneral, kGeneral},
    {289, 294, kGeneral, kGeneral},
    {298, 300, kGeneral, kGeneral},
    {314, 322, kGeneral, kGeneral},
};

// ---- The weighted tables (weight, kind).
constexpr std::array<game::WeightedValue, 24> kWeapons{{
    {160, 1}, {100, 2}, {60, 3},  {10, 4},  {30, 5},  {20, 7},  {40, 8},  {5, 10},
    {5, 12},  {20, 13}, {20, 14}, {60, 19}, {3, 20},  {60, 22}, {10, 24}, {40, 26},
    {20, 27}, {20, 28}, {10, 29}, {20, 31}, {30, 34}, {100, 37}, {40, 39}, {40, 40},
}};
// The kind that the random weapon table of TaoshiteUbae2 leaves out. The species 74 rules there
// equip 29 through a literal, as an outcome of their own, so this constant does not govern them.
constexpr std::uint16_t kBokutou = 29;
// Computed at compile time by copying the kWeapons rows whose kind is not 29. The result has one
// row less, so kWeapons must hold exactly one such row: with none, the copy would run past the
// array and fail to compile; with two, a zeroed row would be left at the end.
constexpr auto kWeaponsWithoutBokutou = [] {
    std::array<game::WeightedValue, kWeapons.size() - 1> rows{};
    std::ranges::copy_if(kWeapons, rows.begin(), [](const game::WeightedValue& row) { return row.value != kBokutou; });
    return rows;
}();
// Adds up the weights and ignores the kinds. A row's chance is its weight over this total: kind 1,
// with weight 160, comes up 160 times in 923 from kWeapons and 160 times in 913 once the row of
// kind 29 is gone.
constexpr int TotalWeight(std::span<const game::WeightedValue> rows) {
    int total = 0;
    for (const game::WeightedValue& row : rows) total += row.weight;
    return total;
}
// Weights are relative and need no round total. Kind 46 with 200 of 953 is about 21 percent of the
// draws, while kind 54 with 3 is about 0.3 percent.
constexpr std::array<game::WeightedValue, 23> kShieldRows{{
    {5, 45},  {200, 46}, {100, 48}, {20, 49}, {20, 51}, {80, 52}, {5, 53},  {3, 54},
    {40, 55}, {50, 56},  {60, 57},  {20, 58}, {20, 59}, {50, 61}, {20, 64}, {20, 65},
    {60, 66}, {30, 67},  {20, 68},  {20, 69}, {20, 71}, {30, 73}, {60, 75},
}};
// Pins the totals so that a mistyped or lost row breaks the build. 923 less the weight 10 of kind
// 29 gives 913. A wanted change to a weapon weight needs both weapon totals updated here, unless
// it is the row of kind 29, which moves 923 alone. Two changes that cancel out still pass.
static_assert(TotalWeight(kWeapons) == 923 && TotalWeight(kWeaponsWithoutBokutou) == 913 &&
              TotalWeight(kShieldRows) == 953);

// ---- Species rules.
constexpr auto kMove2 = CharaRecord::kMove2;
// TaoshiteUbae2 sets bit 0x04 here for species 73 at levels 1 and 3, next to bit 0x02 of kMove2.
// TaoshiteUbae sets the kMove2 bit alone, and at level 1 alone.
constexpr auto kByte103 = CharaRecord::kFlagByte103;
// Species 107 of TaoshiteUbae2 sets bit 0x20 and clears bit 0x04 in separate steps, so the other
// bits of the byte keep the game's values.
constexpr auto kByte100 = CharaRecord::kFlagByte100;
// The guard dog's names as one of the プルン monsters, marked handled.
constexpr game::FixedCharaName kPurun{"プルン+"};
// The three names belong to experience 27, 63 and 800 in the species 74 rules of TaoshiteUbae2,
// paired there with 121 and the numbers 1, 2 and 3.
constexpr game::FixedCharaName kPururin{"プルリン+"};
constexpr game::FixedCharaName kPurunPurin{"プルンプリン+"};

// Steps belong to the latest Species entry. L limits a step to the listed levels, IfDrawn to an
// inclusive range of a numbered draw. Where a second draw is as large as the range leading to it,
// chances still count in units of the first. Species 73 at level 2: draw 0 of 100 gives 595 on 0
// to 9; 10 to 99 makes draw 1 of 90, giving 397 on 0 to 44 and 401 on 45 to 89. That is 10, 45 and
// 45 in 100, so resizing a range means resizing the draw behind it.
constexpr Step kTaoshiteUbaeSpecies[] = {
    Species(73),
        Draw(0, 100).L(1), Give(595, kPlain).L(1).IfDrawn(0, 0, 49),
        GiveDrawn(388, kPlain, 3, 4).L(1).IfDrawn(0, 50, 99), SetBits(kMove2, 0x02).L(1),
        Draw(0, 100).L(2), Give(595, kPlain).L(2).IfDrawn(0, 0, 9), Draw(1, 90).L(2).IfDrawn(0, 10, 99),
        GiveDrawn(401, kPlain, 2, 3).L(2).IfDrawn(1, 45, 89), GiveDrawn(397, kPlain, 2, 3).L(2).IfDrawn(1, 0, 44),
        Give(567, kPlain).L(3),
    Species(74),
        Attack(90), Draw(0, 60002), Draw(1, 30002).IfDrawn(0, 30000, 60001),
        Give(167, kDrawsBlessing).IfDrawn(1, 0, 29999), Give(414, kPlain).IfDrawn(1, 30000, 30001),
    Species(75),
        Draw(0, 65), Draw(1, 35).IfDrawn(0, 30, 64),
        Give(50, kDrawsBlessing, kFreshNumber).IfDrawn(1, 0, 29), Give(99, kDrawsBlessing).IfDrawn(1, 30, 34),
    Species(77), Draw(0, 65), Give(169, kDrawsBlessing).IfDrawn(0, 35, 64),
    Species(79),
        Attack(35).L(1), Attack(45).L(2), Attack(74).L(3), Speed(4).L(3),
        Draw(0, 47), Give(198, kDrawsBlessing).IfDrawn(0, 45, 46),
        W(CharaRecord::kSealedCounter, 0xFFFF), W(monster_rows::kWord480, 0x0A03),
    Species(81), GiveDrawn(142, kDrawsBlessingIdentified, 10, 6),
    Species(85), GiveDrawn(129, kDrawsBlessingIdentified, 10, 6),
    Species(86), GiveDrawn(130, kDrawsBlessingIdentified, 10, 6),
    Species(87), GiveDrawn(145, kDrawsBlessingIdentified, 10, 6),
    Species(108), GiveDrawn(131, kDrawsBlessingIdentified, 10, 6),
    Species(82), Draw(0, 43).L(1), Give(4, kDrawsBlessing, kFreshNumber).L(1).IfDrawn(0, 40, 42),
    Species(89),
        Draw(0, 100).L(1), Give(76, kDrawsBlessing).L(1).IfDrawn(0, 70, 99),
        Draw(0, 100).L(2), Give(67, kDrawsBlessing).L(2).IfDrawn(0, 50, 99),
    Species(96, 113, 114),
        Draw(0, 55), GiveFrom(Table::kWeapons, kDrawsBlessing, kFreshNumber).IfDrawn(0, 0, 39),
        GiveFrom(Table::kShields, kDrawsBlessing, kFreshNumber).IfDrawn(0, 40, 54),
    Species(100), Draw(0, 45), Give(8, kDrawsBlessing, kFreshNumber).IfDrawn(0, 40, 44),
    Species(102), Draw(0, 45).L(0, 2), Give(205, kDrawsBlessing).L(0, 2).IfDrawn(0, 40, 44),
    Species(107), Speed(4), Attack(50).L(3),
    Species(109), Give(361, kDrawsBlessing, kFreshNumber).L(3),
    Species(115),
        Draw(0, 50), Draw(1, 256).IfDrawn(0, 35, 49), Give(66, kCursed, kCursedNumber).IfDrawn(1, 0, 24),
        Draw(2, 256).IfDrawn(1, 25, 255), Give(66, kPlain, 1).IfDrawn(2, 0, 49),
        Give(66, kPlain, 0).IfDrawn(2, 50, 255),
    Species(116), Draw(0, 45), Give(392, kPlain, kFreshNumber).IfDrawn(0, 25, 44),
    Species(131), Draw(0, 50), Give(51, kDrawsBlessing, kFreshNumber).IfDrawn(0, 35, 49),
};

// Reads like the list above, but many gifts are Equip steps, and a step can also depend on the
// floor, the dungeon type or the experience. Species 74: draw 0 of 70 gives nothing on 0 to 24; 25
// to 69 makes draw 1 of 45, which equips 29 on 0 to 19 and gives 204 on 20 to 44. That is 25, 20
// and 25 in 70. For species 107 the kState step adds kStateByte to the write-back, so a further
// step on that field needs the same addition.
constexpr Step kTaoshiteUbae2Species[] = {
    Species(73),
        Draw(0, 100).L(1), GiveDrawn(388, kPlain, 3, 3).L(1).IfDrawn(0, 50, 99),
        Give(595, kPlain).L(1).IfDrawn(0, 0, 49), SetBits(kMove2, 0x02).L(1), SetBits(kByte103, 0x04).L(1),
        Draw(0, 100).L(2), Give(401, kPlain, 1).L(2).IfDrawn(0, 50, 99),
        GiveDrawn(397, kPlain, 2, 3).L(2).IfDrawn(0, 0, 49),
        Draw(0, 100).L(3), Give(99, kDrawsBlessing).L(3).IfDrawn(0, 50, 99), Give(567, kPlain).L(3).IfDrawn(0, 0, 49),
        SetBits(kMove2, 0x02).L(3), SetBits(kByte103, 0x04).L(3),
    Species(74),
        Become(kPurun, 121, 1).IfExperience(27), Become(kPururin, 121, 2).IfExperience(63),
        Become(kPurunPurin, 121, 3).IfExperience(800),
        Attack(90), Speed(6).FromFloor(50), Draw(0, 70), Draw(1, 45).IfDrawn(0, 25, 69),
        Give(204, kDrawsBlessing).IfDrawn(1, 20, 44), Equip(29).IfDrawn(1, 0, 19),
    Species(75),
        Speed(4).FromFloor(50), Draw(0, 70), Draw(1, 45).IfDrawn(0, 25, 69),
        Give(203, kDrawsBlessing).IfDrawn(1, 20, 44), Equip(47).IfDrawn(1, 0, 19),
    Species(77), Draw(0, 55), Give(169, kDrawsBlessing).IfDrawn(0, 30, 54),
    Species(79),
        Status(80, 35, 15).L(1), Status(100, 55, 15).L(2), Status(200, 76, 30).L(3), Speed(4).L(3),
        Draw(0, 42), Draw(1, 22).IfDrawn(0, 20, 41), Give(370, kDrawsBlessing, kFreshNumber).IfDrawn(1, 0, 19),
        Give(198, kDrawsBlessing).IfDrawn(1, 20, 21),
    Species(82), Draw(0, 43).L(1), Equip(4).L(1).IfDrawn(0, 40, 42),
    Species(83),
        Status(30, 90, 10).L(2).InType(15), Speed(4).L(2).InType(15), Status(50, 300, 10).L(3), Speed(6).L(3),
    Species(89),
        Draw(0, 100).L(1), Equip(76).L(1).IfDrawn(0, 40, 99),
        Draw(0, 100).L(2), Equip(67).L(2).IfDrawn(0, 50, 99),
    Species(96, 113, 114),
        Draw(0, 55), EquipFrom(Table::kWeapons).IfDrawn(0, 0, 39), EquipFrom(Table::kShields).IfDrawn(0, 40, 54),
    Species(100), Draw(0, 43), Equip(8).IfDrawn(0, 40, 42),
    Species(102),
        Draw(0, 44).L(0, 2), Draw(1, 19).L(0, 2).IfDrawn(0, 25, 43),
        Give(205, kDrawsBlessing).IfDrawn(1, 15, 18), Give(399, kDrawsBlessing, kFreshNumber).IfDrawn(1, 0, 14),
    Species(107),
        Status(55, 30, 8).L(1), Status(80, 50, 10).L(2),
        SetBits(CharaRecord::kState, 0x20).L(1, 2).Adds(game::WriteBack::kStateByte),
        B(CharaRecord::kSubState, 9).L(1, 2), SetBits(kByte100, 0x20).L(1, 2), ClearBits(kByte100, 0x04).L(1, 2),
        ExtSetBits(0x10).L(1, 2),
        Status(120, 80, 12).L(3), Speed(4).L(3),
    Species(108), GiveDrawn(131, kDrawsBlessingIdentified, 10, 6),
    Species(109), Give(361, kDrawsBlessing, kFreshNumber).L(3),
    Species(115), Draw(0, 40).L(0, 2), Equip(66).L(0, 2).IfDrawn(0, 30, 39),
    Species(116), Draw(0, 55), Give(392, kPlain, kFreshNumber).IfDrawn(0, 45, 54),
    Species(131), Draw(0, 40), Equip(51).IfDrawn(0, 25, 39),
    Species(143), Status(45, 300, 10), Speed(2),
};

// ---- The deep-floor boost.
constexpr BoostRow kTaoshiteUbaeBoosted[] = {
    {78, 3}, {80, 3}, {82, 3}, {84, 3}, {93, 3}, {104, 3}, {110, 3}, {111, 3}, {113, 3}, {114, 3},
    {117, 3}, {118, 3}, {119, 3}, EveryLevel(116), {89, 2}, FromLevel(91, 94), {92, 4}, {101, 4}, {108, 4},
};
// A single band, pairing 90 with 70. TaoshiteUbae2 pairs 70 with 79 already and adds a second band
// of 94 with 120.
constexpr BoostBand kTaoshiteUbaeBands[] = {{90, 70}};
// Holds what kTaoshiteUbaeBoosted holds, with two rows changed: species 91 counts from 79 instead
// of 94, and 92 from level 3 instead of at level 4 alone. Added at level 3 are 79, 81, 99, 100,
// 105, 106, 109, 121, 122, 131 and 132, and at level 4 102 and 112.
constexpr BoostRow kTaoshiteUbae2Boosted[] = {
    {78, 3},  {79, 3},  {80, 3},  {81, 3},  {82, 3},  {84, 3},  {93, 3},  {99, 3},  {100, 3}, {104, 3},
    {105, 3}, {106, 3}, {109, 3}, {110, 3}, {111, 3}, {113, 3}, {114, 3}, {117, 3}, {118, 3}, {119, 3},
    {121, 3}, {122, 3}, {131, 3}, {132, 3}, EveryLevel(116), {89, 2}, FromLevel(91, 79), FromLevel(92, 3),
    {101, 4}, {102, 4}, {108, 4}, {112, 4},
};
constexpr BoostBand kTaoshiteUbae2Bands[] = {{79, 70}, {94, 120}};

}  // namespace

// The two rule sets below name a weapon table each but no shield table, since both hacks draw
// shields from the same rows. The span owns nothing; it points at a constexpr array that lives as
// long as the program.
const std::span<const game::WeightedValue> kShields = kShieldRows;

// The empty braces mean no extra removals in type 15 and no status edits. Designated initialisers
// have to follow the order in which TaoshiteRules declares its fields, so a new field goes in at
// its declared place here and in kUbae2.
const TaoshiteRules kUbae{
    .kind25Seal = 44,
    .lowersNewEquipment = false,
    .firmsKind40 = false,
    .itemEdits = kTaoshiteUbaeItemEdits,
    .itemEditsInType15 = {},
    .statusEdits = {},
    .drops = DropColumn::kUbae,
    .generalRate = {140, 80, 114},
    .dropRows = kDrops,
    .species = kTaoshiteUbaeSpecies,
    .boosted = kTaoshiteUbaeBoosted,
    .boostBands = kTaoshiteUbaeBands,
    .weapons = kWeapons,
};

// The middle value of generalRate is a floor. kLastFloorOfAll + 1 lies past the last floor, so the
// rate does not change on the way down, and the second rate repeats 140; kUbae goes from 140 to
// 114 at 80. Both sets share kDrops, and the drops field picks the column, so a new row there has
// to be filled in for both hacks.
const TaoshiteRules kUbae2{
    .kind25Seal = 40,
    .lowersNewEquipment = true,
    .firmsKind40 = true,
    .itemEdits = kTaoshiteUbae2ItemEdits,
    .itemEditsInType15 = kTaoshiteUbae2ItemEditsInType15,
    .statusEdits = kTaoshiteUbae2StatusEdits,
    .drops = DropColumn::kUbae2,
    .generalRate = {140, hack::kLastFloorOfAll + 1, 140},
    .dropRows = kDrops,
    .species = kTaoshiteUbae2Species,
    .boosted = kTaoshiteUbae2Boosted,
    .boostBands = kTaoshiteUbae2Bands,
    .weapons = kWeaponsWithoutBokutou,
};

}  // namespace hacks::taoshite_rows
