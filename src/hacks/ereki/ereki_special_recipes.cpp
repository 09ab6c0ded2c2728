/*
 * Turns a box and the items held behind it into another box, or feeds those items to the box in
 * place. ApplyRecipes_ loads the held items and builds a RecipeHeldView, which also swaps the kind
 * of a written scroll for the kind written on it, so the view has to exist before matching starts.
 * For each box a RecipeMatcher then tries catalogue rows in order until one fires. Extraction and
 * gitan rows do their work inside the matcher; the others answer a count and a kind, which
 * MergeHeldItems_ carries out on the records. All of them share one ErekiHeldItems, and positions
 * in it index the view's arrays as well.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/records/ereki_box.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hacks/ereki/ereki_held_items.h"
#include "hacks/ereki/ereki_special_recipe_rows.h"
#include "hacks/ereki/ereki_special_synthesis.h"

namespace hacks {

namespace {

namespace recipe_rows = ereki_recipe_rows;
using game::ItemRecord;

// Both ends belong to the span: 414 and 561 are boxes themselves.
constexpr recipe_rows::KindSpan kRecipeBoxes{414, 561};
// Pots whose contents go before they are consumed.
constexpr recipe_rows::KindSpan kEmptiedPots{388, 402};
// Goods taken from a shop; their price counts.
constexpr std::uint8_t kPlaceStateStolen = 104;
// Negative because 0 can be the real price of a stolen item.
constexpr std::int64_t kRecipeUnpriced = -1;
// A box here has nothing behind it, so the loop in ApplyRecipes_ ends one position earlier.
constexpr int kRecipeLastPosition = ErekiHeldItems::kSlots - 1;

// Experience per gitan fed to a box.
constexpr std::int64_t kGitanExperience = 10;
constexpr std::int64_t kBlessedGitanExperience = 100;
constexpr std::int64_t kCursedGitanExperience = 1;

// Box kinds whose level is not their monster's.
struct RecipeBoxLevel {
    std::uint16_t kind;
    int level;
};
// Kinds left out, such as 441 and 445, get their level from the game's own lookup in GetBoxLevel_.
constexpr RecipeBoxLevel kRecipeBoxLevels[] = {{442, 2}, {443, 3}, {444, 4}, {448, 4}, {449, 5}};

// Lines of box kinds that go by level kind by kind.
constexpr std::array<std::uint16_t, 4> kBowyerLine = {441, 442, 443, 444};
// The place in the line is the level minus one, so level 4 is 448. Only the two ends are tested
// for membership, so the kinds must ascend without a gap.
constexpr std::array<std::uint16_t, 5> kMamulLine = {445, 446, 447, 448, 449};

constexpr bool RecipeInSpan(std::uint16_t kind, recipe_rows::KindSpan span) {
    return kind >= span.first && kind <= span.last;
}

// Answers nothing for a kind outside the line. A level beyond the line is held at its ends: in the
// four-kind line level 0 gives 441 and level 7 gives 444.
template <std::size_t N>
std::optional<std::uint16_t> RecipeLineKind(const std::array<std::uint16_t, N>& line, std::uint16_t kind, int level) {
    if (kind < line.front() || kind > line.back()) return std::nullopt;
    return line[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(N)) - 1)];
}

// Edits are made on such a copy, so a step that fails halfway leaves the held record as it was.
// The view must span at least a whole record buffer.
game::ObjRecordBuffer RecipeCopyOf(game::ConstObjView record) {
    game::ObjRecordBuffer copy;
    std::copy_n(record.data(), copy.size(), copy.begin());
    return copy;
}

// What the recipes see of the held items beyond their kinds (a written
// scroll counts as the kind written on it): the scroll it is written on,
// and the price of stolen goods.
struct RecipeHeldView {
    // Stays 0 where the item is not a written scroll.
    std::array<std::uint16_t, ErekiHeldItems::kSlots> scroll{};
    std::array<std::int64_t, ErekiHeldItems::kSlots> price{};

    // Changes `held` as well as reading it: from here on Kind answers what is written on a scroll,
    // and only `scroll` still tells that the item is a written one.
    explicit RecipeHeldView(ErekiHeldItems& held) {
        price.fill(kRecipeUnpriced);
        for (int k = 0; k < held.Count(); ++k) {
            if (!held.Holds(k)) continue;
            const game::ConstObjView record = held.Record(k);
            const std::uint16_t kind = record[ItemRecord::kKind];
            if (kind == game::ItemKind::kWrittenScroll || kind == game::ItemKind::kWrittenScroll2) {
                scroll[k] = kind;
                held.SetKind(k, record[ItemRecord::kWrittenKind]);
            }
            // Goods that are not stolen stay unpriced, and both Fits and ApplyRecipes_ use that as
            // the test for stolen.
            if (record[ItemRecord::kPlaceState] == kPlaceStateStolen) {
                price[k] = static_cast<std::int32_t>(record[ItemRecord::kBuyPrice]);
            }
        }
    }
};

// A row that fired: the box and `count - 1` items after it become `kind`.
struct RecipeFiring {
    // Counts the box too. 0 means that Fire has done the work itself and nothing is left to merge.
    int count;
    std::uint16_t kind;
};

// Tests rows against the items behind one box. It keeps references, so `held` and the view must
// outlive it, and `box + 1` must be a valid position because the item there is read without a
// range check.
class RecipeMatcher {
public:
    RecipeMatcher(ErekiHeldItems& held, const RecipeHeldView& view, int box) : held_(held), view_(view), box_(box) {}

    // Extraction and gitan are done here; a merge is answered.
    std::optional<RecipeFiring> Fire(const recipe_rows::Row& row) const {
        // A row without a box set is open to every box.
        if (!row.boxes.Empty() && !row.boxes.Has(held_.Kind(box_))) return std::nullopt;
        switch (row.shape) {
            case recipe_rows::Shape::kExtraction: {
                if (!Fits(row.slots[0], box_ + 1)) return std::nullopt;
                const std::uint16_t arrow = held_.Kind(box_ + 1);
                ExtractCircuitBehindBox(held_, box_ + 1, std::span(&arrow, 1));
                // Still counts as fired: the merge is skipped, but no further row is tried for
                // this box.
                return RecipeFiring{0, 0};
            }
            case recipe_rows::Shape::kGitan:
                if (!Fits(row.slots[0], box_ + 1)) return std::nullopt;
                FeedGitan();
                return RecipeFiring{0, 0};
            case recipe_rows::Shape::kRun: {
                const std::optional<int> count = RunCount(row);
                if (!count) return std::nullopt;
                return Resolved(row, *count);
            }
            case recipe_rows::Shape::kWindow:
                if (!FillsWindow(row)) return std::nullopt;
                // The slots plus the box itself, so a row with three slots merges four positions.
                return Resolved(row, row.slotCount + 1);
        }
        return std::nullopt;
    }

private:
    // The kind comes from `held`, where a written scroll passes as its written kind, but blessing
    // and durability come from the record of the scroll itself. An empty position is refused
    // before its record is read.
    bool Fits(const recipe_rows::Slot& slot, int position) const {
        const std::uint16_t kind = held_.Kind(position);
        if (kind == 0 || !held_.Holds(position) || !slot.kinds.Has(kind)) return false;
        const game::ConstObjView record = held_.Record(position);
        switch (slot.test) {
            case recipe_rows::ItemTest::kAny:
                return true;
            case recipe_rows::ItemTest::kBlessed:
                return (record[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) != 0;
            case recipe_rows::ItemTest::kUnworn:
                return record[ItemRecord::kDurability] == 0;
            // Of the two written-scroll kinds only the second passes.
            case recipe_rows::ItemTest::kTranscribed:
                return view_.scroll[position] == game::ItemKind::kWrittenScroll2;
            case recipe_rows::ItemTest::kPriced:
                return view_.price[position] != kRecipeUnpriced;
        }
        return false;
    }

    // The items after the box fill the slots in some order.
    bool FillsWindow(const recipe_rows::Row& row) const {
        const int n = row.slotCount;
        // Every position must exist before its kind is read. A box on the last place but one has
        // room for a one-slot row and no more.
        if (box_ + n > kRecipeLastPosition) return false;
        // Compares the kinds after the scroll swap, so a written scroll and an ordinary item of
        // the kind written on it count as the same.
        if (row.repeats == recipe_rows::Repeats::kAllDifferent) {
            for (int i = 1; i <= n; ++i) {
                for (int j = i + 1; j <= n; ++j) {
                    if (held_.Kind(box_ + i) == held_.Kind(box_ + j)) return false;
                }
            }
        }
        // Maps each item to a slot. All orders are tried because a wide slot may take an item that
        // a narrow one needs: with slots {A or B} and {A} and items A, B, the order 0, 1 fails on
        // B, while 1, 0 fits. The list must start ascending, or next_permutation would end before
        // it had gone through every order.
        std::array<int, recipe_rows::kMaxSlots> slotOf{0, 1, 2, 3};
        do {
            bool all = true;
            for (int i = 0; i < n && all; ++i) all = Fits(row.slots[static_cast<std::size_t>(slotOf[i])], box_ + 1 + i);
            if (all) return true;
        } while (std::next_permutation(slotOf.begin(), slotOf.begin() + n));
        return false;
    }

    // The box and the items of the run up to the one whose value reaches the sum.
    std::optional<int> RunCount(const recipe_rows::Row& row) const {
        // 64 bits wide, so large prices cannot overflow it.
        std::int64_t sum = 0;
        // One slot judges the whole run, and the first item that does not fit ends it.
        for (int p = box_ + 1; p <= kRecipeLastPosition && Fits(row.slots[0], p); ++p) {
            // Numbers are read as unsigned 16-bit values, so an item counted by number cannot
            // lower the sum.
            sum += row.runValue == recipe_rows::RunValue::kPrice
                           ? view_.price[p]
                           : static_cast<std::uint16_t>(held_.Record(p)[ItemRecord::kNumber]);
            // The item that reaches the sum is used up too. With a sum of 10 and numbers 4, 5, 3
            // the totals are 4, 9, 12, so the answer is 4: the box and three items.
            if (sum >= row.runSum) return p - box_ + 1;
        }
        return std::nullopt;
    }

    // Chooses the result once the ingredients fit, so a random draw is made only for a row that
    // matched. Answering nothing sends ApplyRecipes_ on to the next row.
    std::optional<RecipeFiring> Resolved(const recipe_rows::Row& row, int count) const {
        const std::uint16_t box = held_.Kind(box_);
        std::uint16_t kind = 0;
        switch (row.pick) {
            case recipe_rows::Pick::kKind:
                kind = row.results[0];
                break;
            case recipe_rows::Pick::kDrawn:
                kind = row.results[game::GetRandomBelow(row.resultCount)];
                break;
            case recipe_rows::Pick::kHalfChance:
                kind = row.results[game::ByteDrawBelow(128) ? 0 : 1];
                break;
            case recipe_rows::Pick::kByItem: {
                // Only the item right behind the box decides: a kind in span 2 gives results[2]. A
                // span without a result leaves the kind at 0, and the row is refused below.
                const int span = row.slots[0].kinds.SpanOf(held_.Kind(box_ + 1));
                if (span >= 0 && span < row.resultCount) kind = row.results[static_cast<std::size_t>(span)];
                break;
            }
            case recipe_rows::Pick::kEvolution:
                kind = ErekiEvolvedKind(box);
                break;
            case recipe_rows::Pick::kDevolution:
                kind = ErekiDevolvedKind(box);
                break;
        }
        const bool steps = row.pick == recipe_rows::Pick::kEvolution || row.pick == recipe_rows::Pick::kDevolution;
        // An evolution or devolution that answers the box's own kind would use up the ingredients
        // for nothing, so it does not fire. Other picks may answer the same kind.
        if (kind == 0 || (steps && kind == box)) return std::nullopt;
        return RecipeFiring{count, kind};
    }

    void FeedGitan() const {
        const int gitanAt = box_ + 1;
        // Fits has checked the gitan, but the box was matched by its kind alone.
        if (!held_.Holds(box_) || !held_.Holds(gitanAt)) return;
        const game::ConstObjView gitan = held_.Record(gitanAt);
        const std::uint8_t flags = gitan[ItemRecord::kFlags];
        // Blessing is asked first and wins over a curse. A pile of 500 gives 5000 experience,
        // 50000 if blessed and 500 if cursed.
        const std::int64_t each = (flags & ItemRecord::kFlagBlessed) != 0  ? kBlessedGitanExperience
                                  : (flags & ItemRecord::kFlagCursed) != 0 ? kCursedGitanExperience
                                                                           : kGitanExperience;
        game::ObjRecordBuffer box = RecipeCopyOf(held_.Record(box_));
        game::ObjView boxView(box);
        // Within the unsigned range: a negative amount stops at 0.
        const std::int64_t experience = std::max<std::int64_t>(
            0, std::int64_t{boxView[ItemRecord::kExperience]} + std::int64_t{gitan[ItemRecord::kNumber]} * each);
        game::StoreSaturatedU32(box.data(), static_cast<int>(ItemRecord::kExperience.Offset()), experience);
        game::StampItemKind(boxView, game::KindStamp::kFirst);
        held_.Write(box_, boxView);
        // The pile goes last, after its number has been read and the box written.
        held_.Release(gitanAt, gitan);
    }

    ErekiHeldItems& held_;
    const RecipeHeldView& view_;
    int box_;
};

}  // namespace

// Walks the positions from front to back and fires at most one row per box. A merge moves `b` to
// the last position used up: a box at 0 merged with three items resumes at 4, so the new box is
// not matched again in this pass.
VeyraHackErekiSpecialSynthesis::Mask VeyraHackErekiSpecialSynthesis::ApplyRecipes_(ObjView monster,
                                                                                  GameAddress monsterAddress) {
    ErekiHeldItems held(monster, monsterAddress);
    const RecipeHeldView view(held);
    for (int b = 0; b < kRecipeLastPosition; ++b) {
        const std::uint16_t box = held.Kind(b);
        if (!RecipeInSpan(box, kRecipeBoxes)) continue;
        const RecipeMatcher matcher(held, view, b);
        // A stolen item right behind the box shuts out the whole catalogue; only the stolen-goods
        // row is tried then.
        const std::span<const recipe_rows::Row> tried = view.price[static_cast<std::size_t>(b + 1)] != kRecipeUnpriced
                                                     ? std::span<const recipe_rows::Row>(&recipe_rows::kStolenGoods, 1)
                                                     : std::span<const recipe_rows::Row>(recipe_rows::kRecipes);
        for (const recipe_rows::Row& row : tried) {
            const std::optional<RecipeFiring> fired = matcher.Fire(row);
            if (!fired) continue;
            if (fired->count > 0) {
                // The row names a family and the old box sets the level: a level 3 box with a
                // result of 441 becomes 443.
                const std::uint16_t kind = row.at == recipe_rows::KindAt::kBoxLevel
                                               ? GetBoxKindOfLevel_(fired->kind, GetBoxLevel_(box))
                                               : fired->kind;
                // The family has no box at that level, so nothing is used up and the next row gets
                // its turn.
                if (kind == 0) continue;
                b = MergeHeldItems_(held, b, fired->count, kind, row.level);
            }
            break;
        }
    }
    // The changes go out through `held`, so they add no write-back bits for the monster.
    return 0;
}

// Prepares the new box on a copy and touches the held items only once the kind change has worked.
// If nothing was merged it answers `box`, and the caller's loop simply goes on to the next
// position.
int VeyraHackErekiSpecialSynthesis::MergeHeldItems_(ErekiHeldItems& held, int box, int count, std::uint16_t newKind,
                                                    RecipeLevel level) {
    const int last = std::min(box + count - 1, kRecipeLastPosition);
    if (!held.Holds(box) || last <= box) return box;
    game::ObjRecordBuffer boxRecord = RecipeCopyOf(held.Record(box));
    game::ObjView boxView(boxRecord);
    // Level and gauge are read before the kind change, which works on this same copy.
    const int ereki = game::ErekiLevelOfExperience(boxView[ItemRecord::kExperience]);
    const std::uint16_t gauge = boxView[ItemRecord::kGauge];
    if (!ChangeBoxKindKeepingSeals(boxView, newKind)) return box;
    if (level == RecipeLevel::kCarried) game::SetErekiBoxLevel(boxView, static_cast<std::uint16_t>(ereki));
    // A gauge that was empty stays empty, so a merge cannot be used to refill it.
    if (gauge == 0) boxView.Set(ItemRecord::kGauge, 0);

    // Every consumed pot loses its contents; the first consumed record,
    // marked free, goes over all of them.
    game::ObjRecordBuffer freed = RecipeCopyOf(held.Record(box + 1));
    for (int p = box + 1; p <= last; ++p) {
        if (!held.Holds(p)) continue;
        // Later pots are emptied through copies of their own, since their records are about to be
        // overwritten by `freed`.
        game::ObjRecordBuffer pot = p == box + 1 ? freed : RecipeCopyOf(held.Record(p));
        if (!RecipeInSpan(game::ConstObjView(pot)[ItemRecord::kKind], kEmptiedPots)) continue;
        game::EmptyTsubo(game::ObjView(pot));
        // Without this the record laid over all the consumed positions would be the one from
        // before the emptying.
        if (p == box + 1) freed = pot;
    }

    // ObjConvertItem asks about this same stamp when it decides whether an item is to be reshaped.
    game::StampItemKind(boxView, game::KindStamp::kFirst);
    held.Write(box, boxView);
    // Written apart from the record, because matching reads the kinds from `held`.
    held.SetKind(box, newKind);
    for (int p = box + 1; p <= last; ++p) held.Release(p, game::ConstObjView(freed));
    return last;
}

// The table goes first, as its kinds would get another level from the general lookup.
int VeyraHackErekiSpecialSynthesis::GetBoxLevel_(std::uint16_t boxKind) {
    for (const RecipeBoxLevel& row : kRecipeBoxLevels) {
        if (row.kind == boxKind) return row.level;
    }
    return game::ErekiLevelOfBoxKind(boxKind);
}

// The two lines are tried first, so 445 at level 9 gives 449. For other kinds a negative level
// becomes 0 before the unsigned cast, and an answer of 0 means that there is no such box.
std::uint16_t VeyraHackErekiSpecialSynthesis::GetBoxKindOfLevel_(std::uint16_t boxKind, int level) {
    if (const auto kind = RecipeLineKind(kBowyerLine, boxKind, level)) return *kind;
    if (const auto kind = RecipeLineKind(kMamulLine, boxKind, level)) return *kind;
    const std::int16_t kind = game::ErekiBoxKindAtLevel(boxKind, static_cast<std::uint16_t>(std::max(level, 0)));
    return kind > 0 ? static_cast<std::uint16_t>(kind) : 0;
}

}  // namespace hacks
