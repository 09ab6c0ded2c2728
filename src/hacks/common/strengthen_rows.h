#pragma once

// Monster tables keyed by species and level with the one rule that
// strengthens a monster once, item kind replacement rows with their
// applier, and the draws.
//
// A monster is treated once: its name ends with '+' afterwards, also when
// its row changed nothing. An item is treated when first seen and again only
// when its kind changes (the kind stamp at +148).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/memory/game_address.h"
#include "game/util/random.h"
#include "game/records/chara_records.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/common/drawn_number.h"

namespace hacks {

// A chance out of 65536 or 256: one draw, taken when it is below the threshold.
inline bool DrawBelow65536(std::uint32_t threshold) { return game::GetRandomBelow(65536) < threshold; }
inline bool DrawBelow256(std::uint32_t threshold) { return game::GetRandomBelow(256) < threshold; }

using StatRow = game::CharaStatusValues;

enum class MonsterRule : std::uint8_t {
    kStats,        // rows[0]
    kChance,       // one draw mod 65536: rows[0] below `value`, else rows[1]
    kPick,         // one draw mod `value`: rows[remainder], the last listed row for the rest
    kScale,        // EnhanceCharaByFlags with the flags `value`
    kScaleFrom5,   // the same on floors 5 to 9999 only
};

// Rows the rules fix, and rows chosen within the range of the fixed ones.
enum class RowOrigin : std::uint8_t { kFixed, kChosen };

// A level key of every level of the species.
inline constexpr std::uint8_t kEveryLevel = 0;

// The staff a monster holds becomes one of `kinds` (draw mod 4) with 3 to 5
// charges; none when the first kind is 0.
struct HeldStaffRule {
    std::array<std::uint16_t, 4> kinds{};
};

// How an item given to a monster is drawn, draw by draw.
enum class GiftDraw : std::uint8_t {
    kKind,            // kinds[r mod 3] with numbers[r mod 3], flags[0]
    kNumberThenKind,  // number 3 + (r mod 3), then kinds[r mod 3], flags[0]
    kFlagsThenKind,   // flags[r mod 2], then kinds[r mod 3] with numbers[r mod 3]
};

// An item given into slot 0 of a monster that holds none; none when the
// first kind is 0.
struct HeldGiftRule {
    std::array<std::uint16_t, 3> kinds{};
    std::array<std::int32_t, 3> numbers{};
    std::array<std::uint8_t, 2> flags{};
    GiftDraw draw = GiftDraw::kKind;
};

struct MonsterRow {
    std::uint16_t species = 0;
    std::uint8_t level = kEveryLevel;
    MonsterRule rule = MonsterRule::kStats;
    std::uint32_t value = 0;
    std::array<StatRow, 4> rows{};
    std::uint8_t rowCount = 0;
    RowOrigin origin = RowOrigin::kChosen;
    HeldStaffRule held{};
    HeldGiftRule gift{};
};

constexpr MonsterRow Stats(std::uint16_t species, std::uint8_t level, StatRow row,
                           RowOrigin origin = RowOrigin::kChosen) {
    return {species, level, MonsterRule::kStats, 0, {row}, 1, origin, {}};
}
constexpr MonsterRow Chance(std::uint16_t species, std::uint8_t level, std::uint32_t threshold, StatRow below,
                            StatRow otherwise) {
    return {species, level, MonsterRule::kChance, threshold, {below, otherwise}, 2, RowOrigin::kFixed, {}};
}
// rows[r] for the remainder r of a draw mod n; the last row for every larger r.
template <std::size_t N>
constexpr MonsterRow Pick(std::uint16_t species, std::uint8_t level, std::uint32_t n, const StatRow (&rows)[N]) {
    static_assert(N >= 1 && N <= 4);
    MonsterRow row{species, level, MonsterRule::kPick, n, {}, N, RowOrigin::kFixed, {}};
    for (std::size_t k = 0; k < N; ++k) row.rows[k] = rows[k];
    return row;
}
constexpr MonsterRow Scale(std::uint16_t species, std::uint32_t flags) {
    return {species, kEveryLevel, MonsterRule::kScale, flags, {}, 0, RowOrigin::kFixed, {}};
}
constexpr MonsterRow ScaleFrom5(std::uint16_t species, std::uint32_t flags) {
    return {species, kEveryLevel, MonsterRule::kScaleFrom5, flags, {}, 0, RowOrigin::kFixed, {}};
}
constexpr MonsterRow WithHeldStaffs(MonsterRow row, HeldStaffRule held) {
    row.held = held;
    return row;
}
constexpr MonsterRow WithHeldGift(MonsterRow row, HeldGiftRule gift) {
    row.gift = gift;
    return row;
}

// A monster table: rows keyed by species and level (or every level).
class MonsterTable {
public:
    static constexpr std::uint16_t kFirstSpecies = 73;
    static constexpr std::uint16_t kLastSpecies = 132;
    static constexpr std::uint8_t kLevelKeys = 5;  // every level, levels 1 to 4

    template <std::size_t N>
    constexpr explicit MonsterTable(const std::array<MonsterRow, N>& rows) : rows_(rows.data()), count_(N) {
        for (auto& levels : index_) levels.fill(kNoRow);
        for (std::size_t k = 0; k < N; ++k) {
            const MonsterRow& row = rows[k];
            // A key outside the index, or one given twice, is not a constant expression.
            if (row.species < kFirstSpecies || row.species > kLastSpecies || row.level >= kLevelKeys) throw "key";
            std::uint8_t& slot = index_[row.species - kFirstSpecies][row.level];
            if (slot != kNoRow) throw "key twice";
            slot = static_cast<std::uint8_t>(k);
        }
    }

    // The row of the species at the level: its own level's row, else its
    // every-level row; null for none.
    const MonsterRow* Find(std::uint16_t species, std::uint16_t level) const;

    std::span<const MonsterRow> Rows() const { return {rows_, count_}; }

private:
    static constexpr std::uint8_t kNoRow = 0xFF;

    const MonsterRow* rows_;
    std::size_t count_;
    std::array<std::array<std::uint8_t, kLevelKeys>, kLastSpecies - kFirstSpecies + 1> index_{};
};

// The strengthening of one monster record buffer: nothing (0) for a name
// that ends with '+'; otherwise the table's row for its species and level
// (the base table's where the table has none), then the mark, and the main
// fields' mask.
game::WriteBackMask StrengthenOnce(game::ObjView monster, const MonsterTable& table,
                                   const MonsterTable* base = nullptr);
// The same with the row of the first table that has one.
game::WriteBackMask StrengthenOnce(game::ObjView monster, std::span<const MonsterTable* const> tables);
// The table's row for the monster's species and level, whatever its name,
// without the mark that ends StrengthenOnce; false when the table has none.
bool ApplyMonsterRow(game::ObjView monster, const MonsterTable& table);

// What a changed item's flags become.
enum class KindFinish : std::uint8_t { kKept, kBlessed, kPlain };

// Blesses the item, or takes one step towards plain (a blessing, else a curse).
void ApplyKindFinish(game::ObjView item, KindFinish finish);

// Item kind replacements when an item is first seen.
struct KindChange {
    std::uint16_t kind = 0;
    std::uint16_t newKind = 0;
    // One draw mod 256 below this; 0: always.
    std::uint16_t drawBelow = 0;
    // Only while the current floor is below this; 0: on every floor.
    std::uint16_t floorBelow = 0;
    // After the kind changed: the flags, then the number.
    KindFinish finish = KindFinish::kKept;
    DrawnNumber number{};
    // A row of the wet scroll itself: the kinds it had (+406) that become newKind.
    std::array<std::uint16_t, 2> formerKinds{};
};

// The row of the item's kind (at most one draw, for that row). A wet scroll
// keeps its kind; the kind it had (+406) goes through the wet scroll's own
// row when the rows hold one, else through the rows that always change a
// scroll.
void ApplyKindChanges(game::ObjView item, std::span<const KindChange> rows);

}  // namespace hacks
