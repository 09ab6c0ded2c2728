/*
 * Strengthens each monster from one of three drawn tables, converts items when they are first
 * seen, and sets drops, staff kinds and trap appearance. Monster values are looked up in a list of
 * tables: the drawn one, then table C, then that of MonsterPlusVeryHard, so A and B need only the
 * rows in which they differ. Items first go through a fixed kind table and then take one of two
 * ways, one for the goods of a floor's start and one for the rest. Gitan piles are handled by a
 * method of their own. Init registers the staff kind that one of the staff patches later names.
 */
#include "hacks/monster/monsterplus/monster_plus_very_hard2.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/patches/chr_patches.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "hacks/monster/monsterplus/monster_plus_floor_start.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace {

using game::EnhanceFlag;
using game::ItemRecord;
using enum hacks::RowOrigin;

// Cds3MonsterAttack names this kind as a literal 382 in its second patch. Change both together, or
// the patch would give out a kind that Init has not registered.
constexpr std::uint16_t kVeryHard2StaffKind = 382;

// Gifts: flags 1 identified, 5 identified and cursed, 65 identified and blessed.
constexpr HeldGiftRule VeryHard2Gift(std::array<std::uint16_t, 3> kinds) {
    // Both flag entries are 1, so the gift is identified whichever of them is used; only the kind
    // is left to the draw.
    return {kinds, {}, {1, 1}, GiftDraw::kKind};
}

// Holds only the species and levels in which this variant differs. Species 73 at level 1, for
// example, gets its values here, while species 76 has no row in A or C and ends up with the one
// from MonsterPlusVeryHard.
constexpr std::array kVeryHard2RowsA{
    WithHeldGift(Stats(73, 1, {300, 50, 30, 4, 6200}, kFixed), VeryHard2Gift({158, 163, 279})),
    WithHeldGift(Stats(73, 2, {521, 200, 50, 6, 21845}, kFixed), VeryHard2Gift({9, 62, 321})),
    WithHeldGift(Stats(73, 3, {999, 999, 999, 6, 32767}, kFixed), VeryHard2Gift({567, 162, 275})),
    Stats(74, kEveryLevel, {300, 100, 40, 4, 700}, kFixed),
    Stats(75, kEveryLevel, {400, 150, 40, 4, 200}, kFixed),
    Stats(77, kEveryLevel, {10, 20, 13, 4, 300}, kFixed),
    Stats(82, 3, {999, 250, 40, 1, 12345}, kFixed),
    Stats(85, kEveryLevel, {40, 3, 5, 1, 14}, kFixed),
    Stats(86, kEveryLevel, {30, 5, 11, 4, 28}, kFixed),
    Scale(91, EnhanceFlag::kAttack15 | EnhanceFlag::kHp13),
    Stats(92, 4, {10, 80, 888, 8, 9999}, kFixed),
    Scale(94, EnhanceFlag::kAttack15 | EnhanceFlag::kHp13),
    Scale(95, EnhanceFlag::kAttack15 | EnhanceFlag::kHp13),
    Stats(97, kEveryLevel, {5, 20, 99, 8, 1000}, kFixed),
    Stats(116, kEveryLevel, {136, 25, 25, 2, 1777}, kFixed),
    Stats(119, 1, {1, 1, 1, 6, 62}, kFixed),
    Stats(123, 4, {150, 50, 22, 2, 7000}, kFixed),
};

// Covers the same species and levels as A with other values, so a monster of one of these differs
// clearly between the variants: species 82 at level 3 starts with 999, 250 in A and with 999, 176
// here.
constexpr std::array kVeryHard2RowsB{
    WithHeldGift(Stats(73, 1, {500, 300, 50, 4, 820}, kFixed),
                 {{388, 391, 308}, {}, {1, 1}, GiftDraw::kNumberThenKind}),
    WithHeldGift(Stats(73, 2, {700, 500, 70, 6, 820}, kFixed), VeryHard2Gift({72, 53, 278})),
    WithHeldGift(Stats(73, 3, {900, 900, 90, 6, 820}, kFixed), VeryHard2Gift({12, 38, 282})),
    Stats(74, kEveryLevel, {100, 40, 40, 8, 200}, kFixed),
    Stats(75, kEveryLevel, {200, 150, 40, 2, 200}, kFixed),
    Stats(77, kEveryLevel, {40, 20, 13, 2, 200}, kFixed),
    Stats(82, 3, {999, 176, 60, 2, 11111}, kFixed),
    Stats(85, kEveryLevel, {20, 3, 1, 2, 14}, kFixed),
    Stats(86, kEveryLevel, {60, 5, 11, 1, 28}, kFixed),
    Scale(91, EnhanceFlag::kAttackDouble | EnhanceFlag::kHpHalf),
    Stats(92, 4, {250, 200, 0, 2, 19000}, kFixed),
    Scale(94, EnhanceFlag::kHpDouble),
    Scale(95, EnhanceFlag::kHpDouble),
    Stats(97, kEveryLevel, {13, 25, 0, 6, 500}, kFixed),
    Stats(116, kEveryLevel, {3, 16, 99, 8, 1777}, kFixed),
    Stats(119, 1, {30, 30, 5, 2, 62}, kFixed),
    Stats(123, 4, {999, 45, 18, 8, 9000}, kFixed),
};

// Also what A and B take where they have no row. Species 109 holds its
// staff unchanged here.
constexpr std::array kVeryHard2RowsC{
    WithHeldGift(Stats(73, 1, {500, 400, 50, 4, 10922}, kFixed), VeryHard2Gift({313, 171, 318})),
    WithHeldGift(Stats(73, 2, {700, 700, 70, 6, 21845}, kFixed),
                 {{203, 204, 276}, {}, {65, 5}, GiftDraw::kFlagsThenKind}),
    WithHeldGift(Stats(73, 3, {900, 900, 90, 6, 32767}, kFixed),
                 {{374, 397, 311}, {10, 6, 0}, {1, 1}, GiftDraw::kKind}),
    Stats(74, kEveryLevel, {100, 100, 40, 6, 0}, kFixed),
    Stats(75, kEveryLevel, {200, 150, 40, 4, 0}, kFixed),
    Stats(77, kEveryLevel, {70, 5, 13, 2, 300}, kFixed),
    Stats(82, 3, {999, 230, 30, 2, 9999}, kFixed),
    Stats(85, kEveryLevel, {30, 3, 7, 2, 14}, kFixed),
    Stats(86, kEveryLevel, {40, 5, 15, 2, 28}, kFixed),
    Scale(91, EnhanceFlag::kHpDouble),
    Stats(92, 4, {300, 77, 0, 6, 9999}, kFixed),
    Scale(94, EnhanceFlag::kAttack15),
    Scale(95, EnhanceFlag::kAttack15),
    Stats(97, kEveryLevel, {5, 20, 10, 4, 300}, kFixed),
    Stats(109, 1, {55, 30, 12, 2, 47}),
    Stats(109, 2, {108, 35, 5, 2, 155}),
    Stats(109, 3, {150, 65, 18, 2, 3500}),
    Stats(116, kEveryLevel, {10, 25, 99, 4, 777}, kFixed),
    Stats(119, 1, {70, 20, 5, 2, 62}, kFixed),
    Stats(123, 4, {150, 40, 18, 6, 9000}, kFixed),
};

constexpr MonsterTable kVeryHard2TableA(kVeryHard2RowsA);
constexpr MonsterTable kVeryHard2TableB(kVeryHard2RowsB);
// Second in the lookup for A and B as well. Its rows for species 109 stand before those of
// MonsterPlusVeryHard, which would bring new held staffs; removing them here would bring those
// staffs back.
constexpr MonsterTable kVeryHard2TableC(kVeryHard2RowsC);

// With 7 draws, A and B get one result each and C the other five, so the odds are 1/7, 1/7 and
// 5/7. A larger number would only make C more frequent.
constexpr std::uint32_t kVeryHard2VariantDraws = 7;

VeyraHackMonsterPlusVeryHard2::Variant DrawVeryHard2Variant() {
    using Variant = VeyraHackMonsterPlusVeryHard2::Variant;
    switch (game::GetRandomBelow(kVeryHard2VariantDraws)) {
    case 0:
        return Variant::kA;
    case 1:
        return Variant::kB;
    default:
        return Variant::kC;
    }
}

// When an item is first seen, before anything else.
constexpr KindChange kVeryHard2KindChanges[] = {
    {6, 37},
    {17, 37},
    {18, 37},
    {35, 37},
    {36, 37},
    {50, 72},
    {54, 66},
    {63, 66},
    {73, 66},
    {87, 98},
    {89, 98},
    {106, 98},
    {99, 96},
    {103, 96},
    {105, 96},
    {200, 225},
    {215, 225},
    {390, 402},
    {401, 402},
};
// Away from the goods of a floor's start.
constexpr KindChange kVeryHard2ChanceKindChanges[] = {
    {1, 10, 192},
    {2, 5, 64},
    {3, 5, 64},
    {28, 34, 192},
    {45, 59, 128},
    {46, 48, 192},
    {67, 51, 192},
    {100, 108, 192},
};
// Kind 151, one draw below 64: a second draw from 128 on gives 153, below it 152.
struct VeryHard2SplitChange {
    std::uint16_t kind;
    std::uint16_t drawBelow;
    std::uint16_t split;
    std::uint16_t lowKind;
    std::uint16_t highKind;
};
// Of 256 items of this kind 64 change, and the even second draw shares them out: 152 and 153 come
// up in one case out of eight each.
constexpr VeryHard2SplitChange kVeryHard2Split{151, 64, 128, 152, 153};

// The goods of a floor's start: the row of the item's kind draws mod
// `draws` and acts below `drawBelow`; other kinds draw nothing.
enum class VeryHard2GoodsEffect : std::uint8_t {
    kNumberOneOr25,  // unless the number is 1, a second draw mod 16: above 7 gives 1, else 25
    kKind,           // the kind becomes `value`
    kNumberAndPrice, // the number becomes `value`, the buy price 1,000,000
};
// Both ends of the kind range are inclusive, and `value` is not read for kNumberOneOr25.
struct VeryHard2GoodsRow {
    std::uint16_t kindLow;
    std::uint16_t kindHigh;
    std::uint8_t draws;
    std::uint8_t drawBelow;
    VeryHard2GoodsEffect effect;
    std::uint16_t value;
};
// The ranges do not overlap, so at most one row fits an item. The chances are 4/16 = 1/4 for the
// number rows, 2/16 = 1/8 for 147 and 148, 4/32 = 1/8 for 359 and 364, and 2/32 = 1/16 for 388.
constexpr VeryHard2GoodsRow kVeryHard2Goods[] = {
    {129, 134, 16, 4, VeryHard2GoodsEffect::kNumberOneOr25, 0},
    {142, 142, 16, 4, VeryHard2GoodsEffect::kNumberOneOr25, 0},
    {145, 145, 16, 4, VeryHard2GoodsEffect::kNumberOneOr25, 0},
    {147, 147, 16, 2, VeryHard2GoodsEffect::kKind, 152},
    {148, 148, 16, 2, VeryHard2GoodsEffect::kKind, 153},
    {359, 359, 32, 4, VeryHard2GoodsEffect::kKind, 374},
    {364, 364, 32, 4, VeryHard2GoodsEffect::kKind, 374},
    {388, 388, 32, 2, VeryHard2GoodsEffect::kNumberAndPrice, 7},
};
constexpr std::uint32_t kVeryHard2GoodsNumberDraws = 16;
constexpr std::uint32_t kVeryHard2GoodsNumberSplit = 7;
constexpr std::int32_t kVeryHard2GoodsNumberHigh = 1;
constexpr std::int32_t kVeryHard2GoodsNumberLow = 25;
constexpr std::uint32_t kVeryHard2GoodsPrice = 1000000;

void ApplyVeryHard2Goods(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto row = std::find_if(std::begin(kVeryHard2Goods), std::end(kVeryHard2Goods),
                                  [&](const VeryHard2GoodsRow& r) { return kind >= r.kindLow && kind <= r.kindHigh; });
    // The test for a missing row comes first: it keeps the end iterator from being read and makes
    // sure that kinds without a row use up no random number.
    if (row == std::end(kVeryHard2Goods) || game::GetRandomBelow(row->draws) >= row->drawBelow) return;
    switch (row->effect) {
    case VeryHard2GoodsEffect::kNumberOneOr25:
        if (game::GetItemNumber(item) == 1) break;
        // Results 8 to 15 give 1 and 0 to 7 give 25, an even split. Together with the row's 1/4,
        // an item of kind 129 gets 1 in one case out of eight and 25 in another.
        game::SetItemNumber(item, game::GetRandomBelow(kVeryHard2GoodsNumberDraws) > kVeryHard2GoodsNumberSplit
                                      ? kVeryHard2GoodsNumberHigh
                                      : kVeryHard2GoodsNumberLow);
        break;
    case VeryHard2GoodsEffect::kKind:
        game::ChangeItemKind(item, row->value);
        break;
    case VeryHard2GoodsEffect::kNumberAndPrice:
        game::SetItemNumber(item, row->value);
        // Only the first of the three prices is replaced; kKeepPrice leaves the other two as they
        // are.
        game::SetItemPrices(item, kVeryHard2GoodsPrice, game::kKeepPrice, game::kKeepPrice);
        break;
    }
}

// A list of `head` followed `times` times by `tail`.
template <std::size_t H, std::size_t T, std::size_t Times>
constexpr std::array<std::uint16_t, H + T * Times> VeryHard2ListWithRepeats(const std::uint16_t (&head)[H],
                                                                             const std::uint16_t (&tail)[T]) {
    // Repeating the tail gives its kinds more weight in an even draw over the list. The size H + T
    // * Times is exactly what the two loops fill, so no entry is left at 0.
    std::array<std::uint16_t, H + T * Times> list{};
    std::size_t at = 0;
    for (const std::uint16_t kind : head) list[at++] = kind;
    for (std::size_t k = 0; k < Times; ++k) {
        for (const std::uint16_t kind : tail) list[at++] = kind;
    }
    return list;
}

constexpr std::uint16_t kKind569Weapons[] = {1,  2,  3,  4,  5,  7,  8,  10, 13, 14, 19,
                                             20, 22, 24, 25, 26, 27, 31, 34, 37, 39};
constexpr std::uint16_t kKind569Shields[] = {45, 46, 48, 49, 51, 52, 55, 56, 57, 58,
                                             59, 61, 64, 65, 66, 67, 68, 69, 71};
constexpr std::uint16_t kKind569Bracelets[] = {82, 83, 84, 85, 86, 90, 94, 95, 96, 98, 101, 104, 107, 109};
constexpr std::uint16_t kKind569GrassHead[] = {163, 167, 170, 182};
constexpr std::uint16_t kKind569GrassTail[] = {157, 158, 159, 160, 161, 164, 165, 166, 168, 169, 171,
                                               172, 173, 174, 175, 176, 177, 178, 179, 180, 181};
// 4 + 21 * 2 = 46 entries: a head kind comes up in 1 draw of 46, a tail kind in 2 of 46. The
// counts are written out because Times cannot be deduced, and a wrong length does not compile.
constexpr auto kKind569Grasses = VeryHard2ListWithRepeats<4, 21, 2>(kKind569GrassHead, kKind569GrassTail);
constexpr std::uint16_t kKind569ScrollHead[] = {198, 199, 201, 202, 203, 204, 205, 192, 193, 195, 196};
constexpr std::uint16_t kKind569ScrollTail[] = {191, 197, 206, 208, 209, 210, 211, 212, 213,
                                                217, 218, 219, 220, 221, 222, 223, 224, 225};
// 11 + 18 * 2 = 47 entries, so a tail kind is twice as likely as a head kind.
constexpr auto kKind569Scrolls = VeryHard2ListWithRepeats<11, 18, 2>(kKind569ScrollHead, kKind569ScrollTail);
constexpr std::uint16_t kKind569Staffs[] = {352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363,
                                            364, 365, 366, 367, 368, 369, 370, 372, 373, 374, 376, 377};
constexpr std::uint16_t kKind569PotHead[] = {388, 399, 391, 394, 396, 397};
constexpr std::uint16_t kKind569PotTail[] = {389, 392, 393, 398, 400, 402};
// 6 + 6 * 3 = 24 entries: 1 in 24 for a head kind and 3 in 24, or 1 in 8, for a tail kind.
constexpr auto kKind569Pots = VeryHard2ListWithRepeats<6, 6, 3>(kKind569PotHead, kKind569PotTail);
constexpr std::uint16_t kKind569Onigiri[] = {155};
constexpr std::uint16_t kKind569Arrows[] = {129, 130, 131, 132, 133, 134};

// The number a converted item gets.
enum class Kind569Number : std::uint8_t {
    kZero,
    kKeep,
    k3To5,  // 3 + (draw mod 3)
    k3To4,  // 3 + (draw mod 2)
    kFive,
};
struct Kind569Conversion {
    std::uint8_t drawLow;
    std::uint8_t drawHigh;
    // Only refers to the kind lists, which therefore have to outlive the table; the constants at
    // namespace scope do.
    std::span<const std::uint16_t> kinds;
    Kind569Number number;
};
constexpr std::uint32_t kKind569Draws = 29;
// The ranges must cover 0 to 28 without a gap, because ConvertKind569 uses the row it finds
// without checking that there is one. Their widths are the weights: 2 + 2 + 1 + 5 + 4 + 4 + 1 + 5
// + 5 = 29, so grasses, for example, get 5 in 29. Change kKind569Draws along with the ranges.
constexpr Kind569Conversion kKind569Conversions[] = {
    {0, 1, kKind569Weapons, Kind569Number::kZero},
    {2, 3, kKind569Shields, Kind569Number::kZero},
    {4, 4, kKind569Bracelets, Kind569Number::kZero},
    {5, 9, kKind569Grasses, Kind569Number::kZero},
    {10, 13, kKind569Scrolls, Kind569Number::kKeep},
    {14, 17, kKind569Staffs, Kind569Number::k3To5},
    {18, 18, kKind569Pots, Kind569Number::k3To4},
    {19, 23, kKind569Onigiri, Kind569Number::kKeep},
    {24, 28, kKind569Arrows, Kind569Number::kFive},
};
constexpr std::uint16_t kKind569Kind = 569;
// Kind 569 waits until the floor's turn counter is above this.
constexpr std::uint16_t kKind569AfterTurn = 1;

// Draws a group first and then a kind from its list, so the chance of a group does not depend on
// how many kinds it holds. A result of 15, for example, leads to the staffs, then to one of 24
// kinds, then to a number from 3 to 5.
void ConvertKind569(game::ObjView item) {
    const std::uint32_t c = game::GetRandomBelow(kKind569Draws);
    const auto row = std::find_if(std::begin(kKind569Conversions), std::end(kKind569Conversions),
                                  [c](const Kind569Conversion& r) { return c >= r.drawLow && c <= r.drawHigh; });
    // A list of one kind draws nothing.
    const std::uint16_t kind =
        row->kinds.size() == 1 ? row->kinds[0] : row->kinds[game::GetRandomBelow(row->kinds.size())];
    std::int32_t number = game::GetItemNumber(item);
    switch (row->number) {
    case Kind569Number::kZero:
        number = 0;
        break;
    case Kind569Number::kKeep:
        break;
    case Kind569Number::k3To5:
        number = 3 + static_cast<std::int32_t>(game::GetRandomBelow(3));
        break;
    case Kind569Number::k3To4:
        number = 3 + static_cast<std::int32_t>(game::GetRandomBelow(2));
        break;
    case Kind569Number::kFive:
        number = 5;
        break;
    }
    game::ChangeItemKind(item, kind);
    // The number is written after the kind change so that it applies to the new item. For kKeep
    // nothing is written, and the item has whatever number ChangeItemKind left it with.
    if (row->number != Kind569Number::kKeep) game::SetItemNumber(item, number);
    game::RemoveBlessingElseCurse(item);
}

// Gitan piles of these amounts may turn into one of two grasses.
struct VeryHard2GitanGrass {
    std::int32_t amount;
    std::array<std::uint16_t, 2> kinds;
};
// The amount has to match exactly; a pile of 4999 is left alone. With 64 chances in 256 and an
// even draw between two kinds, each grass comes up in one case out of eight.
constexpr VeryHard2GitanGrass kVeryHard2GitanGrasses[] = {{5000, {167, 170}}, {10000, {161, 182}}};
constexpr std::uint32_t kVeryHard2GitanGrassBelow = 64;

constexpr hacks::TrapPopNumChange kVeryHard2TrapPopNums[] = {
    {7, hacks::PopNumPercent<150>},
    {31, hacks::PopNumPercent<150>},
    {21, hacks::PopNumPercent<150>},
    {29, hacks::PopNumPercent<150>},
    {37, hacks::PopNumPercent<150>},
    {6, hacks::PopNumPercent<50>},
    {30, hacks::PopNumPercent<50>},
    {36, hacks::PopNumPercent<50>},
    {34, hacks::PopNumPercent<50>},
    {16, hacks::PopNumPercent<50>},
};
constexpr std::uint16_t kVeryHard2RemovedTrap = 11;
constexpr std::uint16_t kVeryHard2TrapsFrom70[] = {28, 20};
// First floor without the traps of kVeryHard2TrapsFrom70, so floor 69 is the last that can still
// have kinds 28 and 20.
constexpr std::uint16_t kVeryHard2TrapsGoneFrom = 70;
constexpr std::uint16_t kVeryHard2AddedTrap = 38;
constexpr std::uint16_t kVeryHard2AddedTrapPopNumber = 10;

}  // namespace

// Picks the table for a variant. C is the fallback: its case leaves the switch and shares the
// final return, which would also serve a value outside the enum.
const MonsterTable& VeyraHackMonsterPlusVeryHard2::Table(Variant variant) {
    switch (variant) {
    case Variant::kA:
        return kVeryHard2TableA;
    case Variant::kB:
        return kVeryHard2TableB;
    case Variant::kC:
        break;
    }
    return kVeryHard2TableC;
}

int VeyraHackMonsterPlusVeryHard2::Init() {
    // The same staff kind is registered for the whole range from floor 1 to the last.
    AddOriginalItem(std::make_unique<items::OriginalItemStaffTakatobi>(), kVeryHard2StaffKind, 1,
                    hack::kToLastFloor);
    return 0;
}

hack::VeyraHack::Mask VeyraHackMonsterPlusVeryHard2::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Tested before the variant is drawn, so a monster already marked costs no random number and
    // does not get a second variant.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    // The order is the rule: an earlier table wins over a later one. When C is drawn it stands in
    // the list twice, and the second entry then adds nothing.
    const std::array<const MonsterTable*, 3> tables{&Table(DrawVeryHard2Variant()), &kVeryHard2TableC,
                                                    &VeyraHackMonsterPlusVeryHard::Table()};
    return StrengthenOnce(obj, tables);
}

// An item is handled once, and each step reads the kind that the step before left. The fixed table
// applies to everything; after it, goods of a floor's start and other items go separate ways and
// never get each other's changes.
hack::VeyraHack::Mask VeyraHackMonsterPlusVeryHard2::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    // None of the targets here is a source in this table or in the chance table further down, so
    // an item changed here is not changed again there.
    ApplyKindChanges(obj, kVeryHard2KindChanges);
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart()) {
        ApplyVeryHard2Goods(obj);
        // Leaving early keeps these goods out of the chance changes, the split of 151 and the
        // conversion of 569.
        return game::WriteBack::kWholeRecord;
    }
    ApplyKindChanges(obj, kVeryHard2ChanceKindChanges);
    if (obj[ItemRecord::kKind] == kVeryHard2Split.kind && DrawBelow256(kVeryHard2Split.drawBelow)) {
        game::ChangeItemKind(obj, DrawBelow256(kVeryHard2Split.split) ? kVeryHard2Split.lowKind
                                                                       : kVeryHard2Split.highKind);
    }
    // Before turn 2 of a floor the item keeps kind 569. The chance table and the split cannot
    // produce 569, so only an item that already had this kind gets here.
    if (obj[ItemRecord::kKind] == kKind569Kind && game::TheGameSnapshot().floorTurns > kKind569AfterTurn) {
        ConvertKind569(obj);
    }
    return game::WriteBack::kWholeRecord;
}

// Handles Gitan piles alone, so it shares no step with ObjConvertItem except the test for new or
// changed items. An amount without a row returns 0 and uses up no random number.
hack::VeyraHack::Mask VeyraHackMonsterPlusVeryHard2::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[ItemRecord::kKind] != game::ItemKind::kGitanPile) return 0;
    const std::int32_t amount = game::GetItemNumber(obj);
    const auto row = std::find_if(std::begin(kVeryHard2GitanGrasses), std::end(kVeryHard2GitanGrasses),
                                  [amount](const VeryHard2GitanGrass& r) { return r.amount == amount; });
    if (row == std::end(kVeryHard2GitanGrasses)) return 0;
    if (DrawBelow256(kVeryHard2GitanGrassBelow)) {
        game::ChangeItemKind(obj, row->kinds[game::GetRandomBelow(row->kinds.size())]);
    }
    // Reached for each matching amount, so the whole record is reported even when the draw left
    // the pile as it was.
    return game::WriteBack::kWholeRecord;
}

void VeyraHackMonsterPlusVeryHard2::Cds1MonsterStatus() { monsterplus::SetVeryHard2Drops(monsterStatus); }

void VeyraHackMonsterPlusVeryHard2::Cds3MonsterAttack() {
    game::PatchChr27525Random({358, 355}, {354, 361, 374}, {374, 369, 373});
    // In each list one kind stands once and another four times, so the repeated kind fills four of
    // the five slots. 382 is the staff registered in Init.
    game::PatchChr27A9ERandom({370, 376, 376, 376, 376}, {353, 363, 363, 363, 363}, {382, 377, 377, 377, 377});
}

// Starts from the default table and then edits it: one kind removed, ten pop numbers scaled, two
// kinds ended at floor 70 and one kind added.
void VeyraHackMonsterPlusVeryHard2::SetTrapPopControlData() {
    // Has to come first, because the later calls edit the entries that this one provides.
    hacks::SetTrapPopDataDefault(trapPop);
    trapPop.Remove(kVeryHard2RemovedTrap);
    hacks::ChangeTrapPopNums(trapPop, kVeryHard2TrapPopNums);
    for (const std::uint16_t kind : kVeryHard2TrapsFrom70) {
        trapPop.RemoveFromFloor(kVeryHard2TrapsGoneFrom, hack::kLastFloorOfAll, kind);
    }
    // Added after the scaling, with a pop number of its own: kind 38 gets 10 on each floor from 1
    // on.
    trapPop.AddOnFloorsWithPopNum(1, hack::kLastFloorOfAll, kVeryHard2AddedTrapPopNumber, kVeryHard2AddedTrap);
}

}  // namespace hacks
