#pragma once

// The prize table of the gamble pot: an item put into the pot is exchanged
// for a prize drawn by weight from the first row that takes it, by the
// item's kind (any weapon, any shield or one kind) and the seals it carries.
// The rows are tried in table order, so a row for any weapon takes an item
// before a later row for its own kind.
//
//   const items::GamblePrizeTable prizes;          // draws the pot's own number
//   if (prizes.Apply(content)) WriteObjRecord(address, content);

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "game/records/record_field.h"

namespace items {

struct TsuboGamblePrize {
    // In place of a number: the number the pot drew when it was built.
    static constexpr std::int32_t kPotsNumber = std::numeric_limits<std::int32_t>::min();

    std::uint16_t kind = 0;
    std::int32_t number = 0;
    std::int32_t weight = 0;
};

// How a row's seals are looked for on the item.
enum class GambleSeals : std::uint8_t {
    // As a multiset among the item's seals: an id listed three times needs
    // three such seals.
    kCounted,
    // In the first slots, in the row's order.
    kInSlotOrder,
};

struct TsuboGambleRow {
    // Kind selectors besides an item kind (0 and above); any other negative
    // value takes nothing.
    static constexpr std::int32_t kAnyWeapon = -100;
    static constexpr std::int32_t kAnyShield = -200;

    std::int32_t kinds = 0;
    // Required seal ids; 0 for none (in slot order, 0 ends the list).
    std::array<std::uint8_t, 5> seals{};
    GambleSeals order = GambleSeals::kCounted;
    // Unused entries weigh 0.
    std::array<TsuboGamblePrize, 4> prizes{};

    // When the row takes the item (a 512-byte item record buffer): the item
    // becomes a prize drawn by weight (GetRandom mod the total), gets the
    // prize's number (`potsNumber` for kPotsNumber) and is marked
    // identified. False, with the buffer untouched, when the row does not
    // take it, when every prize weighs 0, or when the prize kind has no
    // definition in the game.
    bool TryApply(game::ObjView item, std::int32_t potsNumber) const;
};

inline constexpr std::size_t kGambleRowCount = 81;
// The pot's rows, in the order they are tried.
const std::array<TsuboGambleRow, kGambleRowCount>& GamblePrizeRows();

// The index of the first row whose TryApply takes the item; nothing when
// none does (the item is unchanged then).
std::optional<std::size_t> ApplyFirstGambleRow(std::span<const TsuboGambleRow> rows, game::ObjView item,
                                               std::int32_t potsNumber);

// One pot's table: the rows and the number of its blessing-pot prize,
// drawn once when the table is built (3 to 6).
class GamblePrizeTable {
public:
    GamblePrizeTable();

    // ApplyFirstGambleRow over GamblePrizeRows with the pot's number.
    std::optional<std::size_t> Apply(game::ObjView item) const;
    std::int32_t PotsNumber() const { return potsNumber_; }

private:
    std::int32_t potsNumber_;
};

}  // namespace items
