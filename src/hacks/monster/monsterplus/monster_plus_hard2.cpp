/*
 * Applies MonsterPlusHard with a second layer of rules on top. Monsters are looked up in a small
 * table of replacement rows, with the MonsterPlusHard table behind it. A new or changed item first
 * takes the kind changes of both hacks, then goes one of two ways: goods present at a floor's
 * start get one random draw that may add seals or change capacity, number, kind or price, while
 * other items get a set of chance replacements. The goods rule is driven by a table, so most
 * balance changes need only a row.
 */
#include "hacks/monster/monsterplus/monster_plus_hard2.h"

#include <algorithm>
#include <array>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monsterplus/monster_plus_hard.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks {

namespace {

using game::ItemRecord;

// The rows that replace those of MonsterPlusHard.
constexpr std::array kHard2Rows{
    Stats(73, 1, {500, 300, 50, 4, 10922}, RowOrigin::kFixed),
    Stats(73, 2, {700, 500, 70, 4, 21845}, RowOrigin::kFixed),
    Stats(73, 3, {900, 900, 90, 4, 32767}, RowOrigin::kFixed),
    Stats(74, kEveryLevel, {100, 100, 40, 6, 300}, RowOrigin::kFixed),
    Stats(75, kEveryLevel, {200, 150, 40, 4, 1000}, RowOrigin::kFixed),
    Chance(78, 3, 16384, {100, 66, 30, 3, 4444}, {200, 50, 30, 2, 3500}),
    Chance(82, 3, 8192, {300, 160, 40, 1, 9999}, {300, 150, 60, 2, 9999}),
    Stats(108, 4, {300, 55, 12, 4, 3100}, RowOrigin::kFixed),
    Stats(110, 1, {62, 33, 10, 3, 80}, RowOrigin::kFixed),
    Stats(110, 2, {95, 32, 21, 3, 250}, RowOrigin::kFixed),
    Chance(111, 3, 16384, {250, 60, 30, 3, 4200}, {250, 60, 30, 2, 4200}),
    Stats(116, kEveryLevel, {7, 15, 99, 5, 777}, RowOrigin::kFixed),
    Chance(118, 3, 16384, {240, 90, 30, 2, 6300}, {220, 80, 30, 2, 4500}),
    Stats(130, 1, {40, 40, 15, 1, 30}, RowOrigin::kFixed),
    Stats(130, 2, {60, 45, 25, 2, 120}, RowOrigin::kFixed),
    Stats(130, 3, {150, 77, 32, 2, 2400}, RowOrigin::kFixed),
};
// Holds only the type and level pairs that differ. Type 78, for instance, has a row for level 3
// here, while its levels 1 and 2 keep the numbers of MonsterPlusHard.
constexpr hacks::MonsterTable kHard2Table(kHard2Rows);

// After those of MonsterPlusHard.
constexpr KindChange kHard2KindChanges[] = {{54, 52}, {73, 52}};
// Away from the goods of a floor's start.
constexpr KindChange kHard2ChanceKindChanges[] = {
    {1, 10, 128}, {46, 48, 128}, {99, 108, 128}, {105, 108, 128}, {393, 402, 128},
};

// All four kinds become 29 here, unlike MonsterPlusHard, where 16 and 36 become 18. This table is
// used instead of that one, not after it.
constexpr hacks::TrapKindChange kHard2TrapChanges[] = {{34, 29}, {11, 29}, {16, 29}, {36, 29}};

// The goods rule: one draw mod 16 for every item of place state 80 at a
// floor's start; the row of its kind and draw applies.
enum class GoodsEffect : std::uint8_t {
    kSeals,            // the seals in order, then the seal bits
    kSealCapacity,     // the capacity becomes `value`
    kNumberUnlessOne,  // the number becomes `value` unless it is 1
    kNumber,           // the number becomes `value`
    kKind,             // the kind becomes `value`
};
// Chooses whether a matching row also sets the item's price to kGoodsPrice.
enum class GoodsPrice : std::uint8_t { kKeep, kMillion };
constexpr std::uint32_t kGoodsPrice = 1000000;
// Draws run from 0 to 15, so a row's chance is the width of its draw range over 16: draws 0 to 2
// give 3 in 16. No row goes above draw 4, so draws 5 to 15 leave the item as it is.
constexpr std::uint32_t kGoodsDraws = 16;

// One line of the goods rule. Both ranges include their ends, and the first row that fits wins, so
// rows for the same kind need separate draw ranges or the later one is never reached.
struct GoodsRow {
    std::uint16_t kindLow;
    std::uint16_t kindHigh;
    std::uint8_t drawLow;
    std::uint8_t drawHigh;
    GoodsEffect effect;
    // Not read by kSeals rows, which carry 0 here.
    std::uint16_t value;
    // A 0 ends the list early. A full list of six has no 0 and ends with the array, as in the
    // first row of kind 55.
    std::array<std::uint8_t, 6> seals;
    GoodsPrice price;
};

// A row for a single kind that adds seals; such rows set the million price without exception.
constexpr GoodsRow SealGoods(std::uint16_t kind, std::uint8_t drawLow, std::uint8_t drawHigh,
                             std::array<std::uint8_t, 6> seals) {
    return {kind, kind, drawLow, drawHigh, GoodsEffect::kSeals, 0, seals, GoodsPrice::kMillion};
}
// A row for a range of kinds whose draws start at 0, so drawHigh 3 means 4 chances in 16. The
// capacity row of kind 45 is written out in full because it needs draw 1 alone; draw 0 belongs to
// the seal row before it.
constexpr GoodsRow ValueGoods(std::uint16_t kindLow, std::uint16_t kindHigh, std::uint8_t drawHigh,
                              GoodsEffect effect, std::uint16_t value, GoodsPrice price) {
    return {kindLow, kindHigh, 0, drawHigh, effect, value, {}, price};
}

constexpr GoodsRow kHard2Goods[] = {
    SealGoods(20, 0, 0, {4, 32, 16}),
    SealGoods(20, 1, 1, {2, 16}),
    SealGoods(20, 2, 2, {19, 19, 19}),
    SealGoods(20, 3, 3, {44, 45, 52}),
    SealGoods(20, 4, 4, {35, 23, 20}),
    SealGoods(22, 0, 0, {39, 39}),
    SealGoods(22, 1, 1, {2, 10, 1}),
    SealGoods(22, 2, 2, {12, 52}),
    SealGoods(22, 3, 3, {13, 32, 40}),
    SealGoods(26, 0, 0, {37, 37, 37, 37}),
    SealGoods(26, 1, 1, {2, 16}),
    SealGoods(26, 2, 2, {11, 1, 52}),
    SealGoods(31, 0, 0, {19, 19, 19}),
    SealGoods(31, 1, 3, {52}),
    SealGoods(39, 0, 1, {40, 40, 40}),
    SealGoods(39, 2, 3, {52}),
    SealGoods(45, 0, 0, {74}),
    {45, 45, 1, 1, GoodsEffect::kSealCapacity, 6, {}, GoodsPrice::kMillion},
    SealGoods(45, 2, 2, {55, 55, 55}),
    SealGoods(49, 0, 0, {61, 61, 61}),
    SealGoods(55, 0, 0, {89, 89, 89, 89, 89, 89}),
    SealGoods(55, 1, 1, {86, 86, 90, 80, 77}),
    SealGoods(55, 2, 2, {80, 80, 80, 80, 80, 80}),
    SealGoods(55, 3, 3, {60, 8, 14, 56, 77}),
    SealGoods(57, 0, 0, {78}),
    SealGoods(72, 0, 0, {78}),
    SealGoods(61, 0, 0, {77, 83, 66}),
    SealGoods(61, 1, 1, {58, 61}),
    SealGoods(61, 2, 2, {53}),
    SealGoods(61, 3, 3, {85, 65, 81}),
    SealGoods(61, 4, 4, {93, 93, 71}),
    SealGoods(65, 0, 0, {70, 87, 88}),
    ValueGoods(129, 134, 2, GoodsEffect::kNumberUnlessOne, 25, GoodsPrice::kKeep),
    ValueGoods(142, 142, 2, GoodsEffect::kNumberUnlessOne, 25, GoodsPrice::kKeep),
    ValueGoods(145, 145, 2, GoodsEffect::kNumberUnlessOne, 25, GoodsPrice::kKeep),
    ValueGoods(147, 147, 3, GoodsEffect::kKind, 152, GoodsPrice::kKeep),
    ValueGoods(148, 148, 3, GoodsEffect::kKind, 153, GoodsPrice::kKeep),
    ValueGoods(149, 149, 3, GoodsEffect::kKind, 150, GoodsPrice::kKeep),
    ValueGoods(359, 359, 3, GoodsEffect::kKind, 374, GoodsPrice::kKeep),
    ValueGoods(364, 364, 3, GoodsEffect::kKind, 374, GoodsPrice::kKeep),
    ValueGoods(388, 388, 2, GoodsEffect::kNumber, 7, GoodsPrice::kMillion),
};

// Changes one item by at most one row. Kind 45, for example, gets seal 74 on draw 0, capacity 6 on
// draw 1 and seal 55 three times on draw 2, each with the million price; from draw 3 on it stays
// as it was.
void ApplyGoods(game::ObjView item) {
    // The draw is made before the kind is looked at, so an item without any row uses up a random
    // number too.
    const std::uint32_t draw = game::GetRandomBelow(kGoodsDraws);
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto* row = std::find_if(std::begin(kHard2Goods), std::end(kHard2Goods), [&](const GoodsRow& r) {
        return kind >= r.kindLow && kind <= r.kindHigh && draw >= r.drawLow && draw <= r.drawHigh;
    });
    if (row == std::end(kHard2Goods)) return;
    switch (row->effect) {
    case GoodsEffect::kSeals:
        for (const std::uint8_t id : row->seals) {
            if (id == 0) break;
            game::AddSeal(item, id);
        }
        // Done once after the loop, so that the bits reflect the complete list of seals.
        game::RebuildSealBits(item);
        break;
    case GoodsEffect::kSealCapacity:
        game::SetSealCapacity(item, row->value);
        break;
    case GoodsEffect::kNumberUnlessOne:
        // A number of 1 is kept on purpose: kind 131 with number 5 becomes 25 on draws 0 to 2,
        // with number 1 it stays at 1.
        if (game::GetItemNumber(item) != 1) game::SetItemNumber(item, row->value);
        break;
    case GoodsEffect::kNumber:
        game::SetItemNumber(item, row->value);
        break;
    case GoodsEffect::kKind:
        game::ChangeItemKind(item, row->value);
        break;
    }
    // Only the first of the three prices is set; the other two are passed as kept.
    if (row->price == GoodsPrice::kMillion) game::SetItemPrices(item, kGoodsPrice, game::kKeepPrice, game::kKeepPrice);
}

}  // namespace

hack::VeyraHack::Mask VeyraHackMonsterPlusHard2::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // The second table covers the types and levels for which kHard2Table has no row.
    return StrengthenOnce(obj, kHard2Table, &VeyraHackMonsterPlusHard::Table());
}

hack::VeyraHack::Mask VeyraHackMonsterPlusHard2::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // Without this test the goods rule would draw again for the same item at each call and could
    // keep adding seals.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    // Both sets of changes run before the branch, so the goods rule and the chance replacements
    // see the item's new kind. None of the new kinds is a source in a later table, so the changes
    // do not chain.
    ApplyKindChanges(obj, VeyraHackMonsterPlusHard::KindChanges());
    ApplyKindChanges(obj, kHard2KindChanges);
    // Both conditions are needed: an item of place state 80 that shows up later on the floor takes
    // the other branch. The branches exclude each other, so goods of kind 1 at a floor's start
    // remain kind 1, while elsewhere that kind may turn into 10.
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart()) {
        ApplyGoods(obj);
    } else {
        ApplyKindChanges(obj, kHard2ChanceKindChanges);
    }
    return game::WriteBack::kWholeRecord;
}

void VeyraHackMonsterPlusHard2::SetTrapPopControlData() {
    hacks::SetTrapPopDataChangingKinds(trapPop, kHard2TrapChanges);
}

}  // namespace hacks
