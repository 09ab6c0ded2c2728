/*
 * Exchanges an item record in place for a prize drawn by weight from a constant table. Building a
 * GamblePrizeTable draws the pot's own number, and Apply passes that number with the table to
 * ApplyFirstGambleRow, which offers the item to the rows from the top until one TryApply succeeds.
 * A row tests the kind, then the seals, then draws a prize and rewrites the record. As the first
 * success ends the search, the order of the rows is part of the rules.
 */
#include "items/original_item_gamble.h"

#include <algorithm>
#include <tuple>

#include "game/util/random.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"

namespace items {

namespace {

using Row = TsuboGambleRow;

// The argument order differs from the member order: the weight comes second here, while the struct
// holds the number second. P(388, 3, kPotCapacity) therefore builds kind 388, number 5, weight 3.
constexpr TsuboGamblePrize P(std::uint16_t kind, std::int32_t weight, std::int32_t number = 0) {
    return {kind, number, weight};
}

constexpr std::int32_t kWeapon = Row::kAnyWeapon;
constexpr std::int32_t kShield = Row::kAnyShield;
constexpr GambleSeals kCounted = GambleSeals::kCounted;
constexpr GambleSeals kInOrder = GambleSeals::kInSlotOrder;
constexpr std::int32_t kGitanAmount = 100;
constexpr std::int32_t kPotCapacity = 5;
constexpr std::int32_t kPotsNumber = TsuboGamblePrize::kPotsNumber;

// The blessing pot's number: 3 + one draw mod 4.
constexpr std::int32_t kLowestPotsNumber = 3;
constexpr std::uint32_t kPotsNumberChoices = 4;

// Within one kind, a row whose seals include those of another row must stand above it, and the row
// without seals comes last, because it takes every item of its kind and would hide the rows below
// it. An item of kind 46 with seals 62 and 95 shows why: below the {62} row, the {62, 95} row
// could not be reached while the {62} row accepts the item.
constexpr std::array<TsuboGambleRow, kGambleRowCount> kRows = {{
    // Any weapon with three 弟, 識, ち or 不, or with 銀.
    {kWeapon, {39, 39, 39}, kCounted, {P(30, 1), P(98, 1)}},
    {kWeapon, {48, 48, 48}, kCounted, {P(106, 1), P(89, 1), P(159, 2)}},
    {kWeapon, {40, 40, 40}, kCounted, {P(35, 1), P(96, 3)}},
    {kWeapon, {41, 41, 41}, kCounted, {P(36, 1), P(170, 3)}},
    {kWeapon, {52}, kCounted, {P(103, 1), P(81, 7), P(87, 8)}},
    // 長巻.
    {2, {37}, kCounted, {P(4, 1), P(19, 3)}},
    {2, {}, kCounted, {P(6, 1), P(178, 255)}},
    // カタナ.
    {3, {11}, kCounted, {P(6, 1), P(5, 4), P(178, 3)}},
    {3, {12}, kCounted, {P(6, 1), P(5, 4), P(178, 3)}},
    {3, {37}, kCounted, {P(4, 1), P(19, 1)}},
    {3, {}, kCounted, {P(6, 3), P(5, 16), P(178, 29)}},
    // どうたぬき.
    {5, {11}, kCounted, {P(6, 1), P(178, 2)}},
    {5, {12}, kCounted, {P(6, 1), P(178, 2)}},
    {5, {44}, kCounted, {P(6, 3), P(178, 1)}},
    // ガマラのムチ.
    {27, {11}, kCounted, {P(28, 1), P(205, 1), P(566, 1, kGitanAmount)}},
    {27, {12}, kCounted, {P(28, 1), P(205, 1), P(566, 1, kGitanAmount)}},
    {27, {13}, kCounted, {P(28, 1), P(205, 1)}},
    {27, {}, kCounted, {P(28, 1), P(205, 1), P(566, 4, kGitanAmount)}},
    // モーニングスター.
    {25, {}, kCounted, {P(12, 1), P(23, 15)}},
    // つるはし.
    {8, {11}, kCounted, {P(9, 1), P(178, 2)}},
    {8, {12}, kCounted, {P(9, 1), P(178, 2)}},
    {8, {}, kCounted, {P(9, 1), P(178, 7)}},
    // ドラゴンキラー.
    {4, {7}, kCounted, {P(21, 1), P(181, 1)}},
    {4, {11}, kCounted, {P(21, 1), P(181, 2)}},
    {4, {12}, kCounted, {P(21, 1), P(181, 2)}},
    {4, {37}, kCounted, {P(21, 1), P(181, 2)}},
    {4, {}, kCounted, {P(21, 1), P(181, 3)}},
    // Any shield with 眠, 識 or 銀, or with 薬 弟 命 消 in its first slots.
    {kShield, {89, 89, 89}, kCounted, {P(99, 2), P(175, 1)}},
    {kShield, {89, 89}, kCounted, {P(99, 1), P(175, 3)}},
    {kShield, {89}, kCounted, {P(99, 1), P(175, 15)}},
    {kShield, {90, 90, 90}, kCounted, {P(106, 1), P(89, 1), P(159, 2)}},
    {kShield, {94}, kCounted, {P(103, 1), P(81, 7), P(87, 8)}},
    {kShield, {82, 83, 84, 95}, kInOrder, {P(388, 3, kPotCapacity), P(389, 1, kPotCapacity)}},
    // 青銅甲の盾.
    {46, {81}, kCounted, {P(49, 1), P(57, 3)}},
    {46, {62, 95}, kCounted, {P(50, 1), P(178, 3)}},
    {46, {63, 95}, kCounted, {P(50, 1), P(178, 3)}},
    {46, {83, 95}, kCounted, {P(50, 1), P(178, 5)}},
    {46, {83, 66}, kCounted, {P(50, 1), P(178, 5)}},
    {46, {62}, kCounted, {P(50, 1), P(178, 15)}},
    {46, {63}, kCounted, {P(50, 1), P(178, 15)}},
    {46, {95}, kCounted, {P(50, 1), P(178, 15)}},
    {46, {83}, kCounted, {P(50, 1), P(178, 15)}},
    {46, {}, kCounted, {P(50, 1), P(178, 255)}},
    // 鉄甲の盾.
    {48, {81}, kCounted, {P(49, 1), P(57, 2)}},
    {48, {62, 66}, kCounted, {P(50, 2), P(178, 1)}},
    {48, {63, 66}, kCounted, {P(50, 2), P(178, 1)}},
    {48, {62, 95}, kCounted, {P(50, 2), P(178, 1)}},
    {48, {63, 95}, kCounted, {P(50, 2), P(178, 1)}},
    {48, {83, 95}, kCounted, {P(50, 1), P(178, 2)}},
    {48, {83, 66}, kCounted, {P(50, 1), P(178, 2)}},
    {48, {62}, kCounted, {P(50, 1), P(178, 3)}},
    {48, {63}, kCounted, {P(50, 1), P(178, 3)}},
    {48, {66}, kCounted, {P(50, 1), P(178, 3)}},
    {48, {95}, kCounted, {P(50, 1), P(178, 3)}},
    {48, {}, kCounted, {P(50, 1), P(178, 63)}},
    // 獣王の盾.
    {56, {81}, kCounted, {P(49, 1), P(57, 1)}},
    {56, {62, 66}, kCounted, {P(50, 3), P(178, 1)}},
    {56, {63, 66}, kCounted, {P(50, 3), P(178, 1)}},
    {56, {62, 95}, kCounted, {P(50, 3), P(178, 1)}},
    {56, {63, 95}, kCounted, {P(50, 3), P(178, 1)}},
    {56, {83, 95}, kCounted, {P(50, 1), P(178, 1)}},
    {56, {83, 66}, kCounted, {P(50, 1), P(178, 1)}},
    {56, {62}, kCounted, {P(50, 1), P(178, 2)}},
    {56, {63}, kCounted, {P(50, 1), P(178, 2)}},
    {56, {66}, kCounted, {P(50, 1), P(178, 2)}},
    {56, {95}, kCounted, {P(50, 1), P(178, 2)}},
    {56, {}, kCounted, {P(50, 1), P(178, 15)}},
    // うろこの盾.
    {66, {62, 83, 83, 83}, kCounted, {P(54, 1), P(63, 1), P(53, 1)}},
    {66, {63, 83, 83, 83}, kCounted, {P(54, 1), P(63, 1), P(53, 1)}},
    {66, {62, 83, 83}, kCounted, {P(54, 1), P(63, 1), P(53, 1), P(178, 1)}},
    {66, {63, 83}, kCounted, {P(54, 1), P(63, 1), P(53, 1), P(178, 3)}},
    {66, {62}, kCounted, {P(54, 1), P(63, 1), P(53, 1), P(178, 5)}},
    {66, {63}, kCounted, {P(54, 1), P(63, 1), P(53, 1), P(178, 5)}},
    {66, {83}, kCounted, {P(54, 1), P(63, 1), P(53, 1), P(178, 13)}},
    {66, {}, kCounted, {P(63, 1), P(53, 1), P(46, 4), P(178, 26)}},
    // みやびやかな盾, どんぶりの盾.
    {55, {}, kCounted, {P(67, 1), P(205, 1), P(83, 4)}},
    {75, {}, kCounted, {P(52, 1), P(69, 1)}},
    // 高とび草, 天使の種, ちからの種, 転写の巻物.
    {176, {}, kCounted, {P(105, 1), P(178, 15)}},
    {167, {}, kCounted, {P(401, 1, kPotsNumber), P(166, 2)}},
    {172, {}, kCounted, {P(11, 1), P(84, 3)}},
    {225, {}, kCounted, {P(215, 1), P(178, 15)}},
}};

// A row left at its defaults has kinds 0 and would match a record of kind 0; the test of the
// weight total in TryApply, not this one, keeps such a row from taking it.
bool TakesKind(std::int32_t kinds, std::uint16_t kind) {
    if (kinds == Row::kAnyWeapon) return game::IsWeaponKind(kind);
    if (kinds == Row::kAnyShield) return game::IsShieldKind(kind);
    return kinds >= 0 && kinds == kind;
}

// Compares by position and stops at the first 0, so the slots after the listed ids may hold
// anything. For {82, 83, 84, 95} slots 0 to 3 must match exactly, and an item that starts with 83,
// 82 fails at slot 0. An empty list accepts the item.
bool HasSealsInSlotOrder(game::ConstObjView item, const std::array<std::uint8_t, 5>& seals) {
    const game::SealSlots slots = item[game::ItemRecord::kSealIds];
    for (std::size_t i = 0; i < seals.size() && seals[i] != 0; ++i) {
        if (slots[i] != seals[i]) return false;
    }
    return true;
}

// Each required id uses up one seal from a local tally, so the item itself is not changed. With
// {39, 39, 39} and an item carrying two seals of id 39, the count goes from 2 to 1 to 0 and the
// third lookup fails.
bool HasSealsCounted(game::ConstObjView item, const std::array<std::uint8_t, 5>& seals) {
    game::SealCounts counts{};
    game::CountSealsById(item, counts);
    for (const std::uint8_t id : seals) {
        // A 0 is skipped here and does not end the list, so ids after a gap still count, unlike in
        // slot order.
        if (id == 0) continue;
        // The range test has to come first: an id beyond the tally then counts as not found and is
        // not used as an index.
        if (id >= counts.size() || counts[id] == 0) return false;
        --counts[id];
    }
    return true;
}

}  // namespace

bool TsuboGambleRow::TryApply(game::ObjView item, std::int32_t potsNumber) const {
    if (!TakesKind(kinds, item[game::ItemRecord::kKind])) return false;
    const bool sealsFound =
        order == GambleSeals::kInSlotOrder ? HasSealsInSlotOrder(item, seals) : HasSealsCounted(item, seals);
    if (!sealsFound) return false;

    // The length is taken from prizes, so an index drawn from the weights is also the index of the
    // prize.
    std::array<std::uint32_t, std::tuple_size_v<decltype(prizes)>> weights{};
    std::uint32_t total = 0;
    for (std::size_t k = 0; k < prizes.size(); ++k) {
        // Without the clamp a negative weight would turn into a huge unsigned one, -1 into
        // 4294967295, and swamp the total.
        weights[k] = static_cast<std::uint32_t>(std::max(prizes[k].weight, 0));
        total += weights[k];
    }
    // The draw is taken modulo the total, so a total of 0 has to leave before it.
    if (total == 0) return false;
    // For the weapon row with seal 52 the weights 1, 7, 8 and 0 add up to 16, which gives kind 103
    // one share in sixteen and kind 87 half of them.
    const TsuboGamblePrize& prize = prizes[static_cast<std::size_t>(game::ChooseWeightedIndex(weights))];
    // A refusal here comes after the random draw has been spent; the search then goes on, and the
    // next matching row draws again.
    if (!game::ChangeItemKind(item, prize.kind)) return false;
    // Prizes built without a number hold 0, and that 0 is written too. Only the int32 minimum is
    // replaced by the pot's number.
    game::SetItemNumber(item, prize.number == TsuboGamblePrize::kPotsNumber ? potsNumber : prize.number);
    game::SetIdentified(item);
    return true;
}

const std::array<TsuboGambleRow, kGambleRowCount>& GamblePrizeRows() { return kRows; }

std::optional<std::size_t> ApplyFirstGambleRow(std::span<const TsuboGambleRow> rows, game::ObjView item,
                                               std::int32_t potsNumber) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The search must stop at the first success, because the record now has the prize's kind.
        // A kind 3 item turned into kind 5 could otherwise be taken again by the kind 5 rows
        // further down.
        if (rows[k].TryApply(item, potsNumber)) return k;
    }
    return std::nullopt;
}

// The draw is spent on construction, whether or not the prize that needs it comes up. Items put
// through one table share the number, while a second table draws anew.
GamblePrizeTable::GamblePrizeTable()
    : potsNumber_(kLowestPotsNumber + static_cast<std::int32_t>(game::GetRandomBelow(kPotsNumberChoices))) {}

std::optional<std::size_t> GamblePrizeTable::Apply(game::ObjView item) const {
    return ApplyFirstGambleRow(GamblePrizeRows(), item, potsNumber_);
}

}  // namespace items
