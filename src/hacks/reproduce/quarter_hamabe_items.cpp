// The QuarterHamabe chain's item hook: new items, the kind rules of a new
// turn, the seals of weapons and shields, their growth by +N and the values
// some kinds are held to.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/item_properties.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

namespace quarter_hamabe_items {
namespace {

using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;
namespace properties = item_properties;

// ---- New items.

enum class NewItemAction : std::uint8_t { kSealCapacity, kKind, kKindOnDraw, kBlessed, kNumber };

// A rule for the kinds first..last (a wet scroll only when its former kind
// is formerKind). The number is value + r(spread), no draw for a spread of
// 0; kKindOnDraw turns the item into kind `value` when r(spread) < below.
struct NewItemRow {
    std::uint16_t first;
    std::uint16_t last;
    NewItemAction action;
    // What the value means depends on the action: a seal capacity, the kind to turn into, or the
    // lowest number. Blessed rows leave it at 0 and nothing reads it.
    std::int32_t value = 0;
    std::uint32_t spread = 0;
    // The chance of a kind change is below out of spread: 10 with a spread of 40 is one in four.
    std::uint32_t below = 0;
    // 0 means the row asks nothing about a former kind, so a real former kind must not be 0.
    std::uint16_t formerKind = 0;
};

constexpr NewItemRow NewCapacity(std::uint16_t kind, std::int32_t capacity) {
    return {kind, kind, NewItemAction::kSealCapacity, capacity};
}
constexpr NewItemRow NewKind(std::uint16_t kind, std::uint16_t becomes) {
    return {kind, kind, NewItemAction::kKind, becomes};
}
// The helper takes the chance as "below, of", while the struct stores spread before below, so the
// two swap places here. NewKindOnDraw(389, 403, 10, 40) gives spread 40 and below 10.
constexpr NewItemRow NewKindOnDraw(std::uint16_t kind, std::uint16_t becomes, std::uint32_t below,
                                   std::uint32_t of) {
    return {kind, kind, NewItemAction::kKindOnDraw, becomes, of, below};
}
constexpr NewItemRow NewBlessed(std::uint16_t kind) { return {kind, kind, NewItemAction::kBlessed}; }
constexpr NewItemRow NewWetScrollBlessed(std::uint16_t formerKind) {
    return {game::ItemKind::kWetScroll, game::ItemKind::kWetScroll, NewItemAction::kBlessed, 0, 0, 0, formerKind};
}
// Both ends of the range belong to it. The number runs upwards from the base: 3 with a spread of 3
// is 3 plus a draw below 3.
constexpr NewItemRow NewNumber(std::uint16_t first, std::uint16_t last, std::int32_t number, std::uint32_t spread) {
    return {first, last, NewItemAction::kNumber, number, spread};
}
constexpr NewItemRow NewNumber(std::uint16_t kind, std::int32_t number, std::uint32_t spread) {
    return NewNumber(kind, kind, number, spread);
}

constexpr NewItemRow kQuarterHamabeNewItems[] = {
    NewKind(30, 1),           NewKindOnDraw(389, 403, 10, 40), NewNumber(388, 3, 2),
    NewNumber(390, 2, 2),     NewNumber(401, 2, 2),
};
constexpr NewItemRow kHardNewItems[] = {
    NewCapacity(6, 4),    NewCapacity(11, 4),   NewCapacity(50, 4),   NewKind(30, 1),
    NewBlessed(278),      NewKindOnDraw(389, 403, 10, 40),            NewNumber(388, 3, 3),
    NewNumber(390, 2, 2), NewNumber(401, 2, 2),
};
// Order matters in this table because the first matching row wins. Kind 371 lies inside the range
// 351 to 386, so its row with number 0 has to stand before the range row; after it, 371 would get
// 3 plus a draw like its neighbours.
constexpr NewItemRow kFrightNightNewItems[] = {
    NewCapacity(5, 5),    NewCapacity(10, 5),       NewCapacity(6, 3),    NewCapacity(11, 4),
    NewCapacity(50, 4),   NewBlessed(278),          NewWetScrollBlessed(278), NewNumber(388, 3, 3),
    NewNumber(390, 2, 2), NewNumber(401, 2, 0),     NewNumber(371, 0, 0), NewNumber(351, 386, 3, 3),
};

bool IsNewItemRowOf(const NewItemRow& row, game::ConstObjView item, std::uint16_t kind) {
    if (kind < row.first || kind > row.last) return false;
    // For a wet scroll the auxiliary value is read as the kind it had before. A row without a
    // former kind matches whatever that value holds.
    return row.formerKind == 0 || item[ItemRecord::kAuxValue] == row.formerKind;
}

// The first row of the kind.
void ApplyNewItemRows(game::ObjView item, std::span<const NewItemRow> rows) {
    // The kind is read once, and at most one row is applied. An item turned from 389 into 403 is
    // therefore not looked up again under its new kind in this call.
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto row = std::ranges::find_if(rows, [&](const NewItemRow& r) { return IsNewItemRowOf(r, item, kind); });
    // A kind without a row is left as it is; the caller still reports the record as written.
    if (row == rows.end()) return;
    switch (row->action) {
        case NewItemAction::kSealCapacity: game::SetSealCapacity(item, row->value); break;
        case NewItemAction::kKind: game::ChangeItemKind(item, static_cast<std::uint16_t>(row->value)); break;
        case NewItemAction::kKindOnDraw:
            if (game::GetRandomBelow(row->spread) < row->below) {
                game::ChangeItemKind(item, static_cast<std::uint16_t>(row->value));
            }
            break;
        case NewItemAction::kBlessed: game::SetBlessCurseState(item, game::BlessCurse::kBlessed); break;
        case NewItemAction::kNumber:
            // The draw is called for a spread of 0 too, so a fixed number, such as the 2 of kind
            // 401 in the FrightNight table, relies on that call giving 0.
            game::SetItemNumber(item, row->value + static_cast<std::int32_t>(game::GetRandomBelow(row->spread)));
            break;
    }
}

// Blank scrolls written with one of these are blank again on every call.
const std::vector<std::uint16_t> kQuarterHamabeBlankedWrittenKinds{213, 225, 223};
enum class BlankScrolls : std::uint8_t { kKept, kBlanked };

// ---- Turn changes.

constexpr properties::KindProperties kDrainSlayerTexts{14, {.texts = {"ドレイン殺し", "どれいんごろし", {}}}};
constexpr properties::KindProperties kHardTurnProperties[] = {kDrainSlayerTexts};
constexpr properties::KindProperties kFrightNightTurnProperties[] = {
    kDrainSlayerTexts,
    {11,
     {.texts = properties::Description("力をこめやすく、\nたまに会心の一撃が出る。"),
      .bit20 = properties::Bit20::kClear,
      .bit04 = properties::Bit04::kClear}},
};

// A kind that becomes another on a current floor of first..last.
struct FloorKindChange {
    std::uint16_t kind;
    std::uint16_t becomes;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
};
// Kind 214 turns into 331 while the current floor is 90 to 99. The change is made on the item
// itself, and no row here turns it back on other floors.
constexpr FloorKindChange kFrightNightFloorKindChanges[] = {{214, 331, 90, 99}};

// The first change that succeeds ends the search, so the new kind is not tested against later rows
// and one call cannot chain two changes.
WriteBackMask ApplyFloorKindChanges(game::ObjView item, std::span<const FloorKindChange> changes) {
    for (const FloorKindChange& change : changes) {
        // The kind is compared first, so the floor is looked up only for a matching item, and the
        // item is altered only when both tests pass. If the kind change reports false, the loop
        // goes on to the next row.
        if (item[ItemRecord::kKind] == change.kind && hack::IsFloorInRange(change.firstFloor, change.lastFloor) &&
            game::ChangeItemKind(item, change.becomes)) {
            return WriteBack::kWholeRecord;
        }
    }
    return 0;
}

// ---- Seals of weapons and shields.

// A weapon that may hold a seal more than once.
struct RepeatableSeal {
    std::uint16_t kind;
    std::uint8_t seal;
};
// Weapon 20 may keep several copies of seal 5, weapon 18 of seal 23 and weapon 42 of seal 19.
// Other seals on these same weapons are still reduced to one copy.
constexpr RepeatableSeal kQuarterHamabeRepeatableSeals[] = {{20, 5}, {18, 23}, {42, 19}};

struct SealReplacement {
    std::uint8_t seal;
    std::uint8_t becomes;
};
// Seal 26 becomes 4 and seal 2 becomes 32. The order of the pairs does not decide which is
// replaced first; the order of the item's slots does.
constexpr SealReplacement kQuarterHamabeSealReplacements[] = {{26, 4}, {2, 32}};
constexpr SealReplacement kFrightNightSealReplacements[] = {{26, 4}};

enum class RepeatedSeals : std::uint8_t { kKept, kEmptied };
enum class SealPacking : std::uint8_t { kWhenChanged, kEveryTurn };
// 0 can stand for "remove nothing" because it also marks an empty slot and is thus no seal that
// could be removed.
constexpr std::uint8_t kNoSealRemoved = 0;

// Slot by slot: later copies of the slot's seal are emptied (unless the kind
// may repeat it), then the first slot holding a replaced seal takes its
// replacement and the scan ends. A weapon with a first seal loses every
// copy of removedWeaponSeal.
struct SealCleanUp {
    // The spans point to tables with static storage, so a rule set can be copied freely without
    // owning any rows.
    RepeatedSeals repeated;
    std::span<const RepeatableSeal> repeatable;
    std::span<const SealReplacement> replacements;
    std::uint8_t removedWeaponSeal;
    SealPacking packing;
};

bool MayRepeatSeal(std::span<const RepeatableSeal> repeatable, std::uint16_t kind, std::uint8_t seal) {
    return std::ranges::any_of(repeatable, [&](const RepeatableSeal& r) { return r.kind == kind && r.seal == seal; });
}

// Works on the slots in place and returns 0 when nothing needs to be written. Take slots 26, 7, 7,
// 26 with repeats emptied and 26 replaced by 4: the last 26 is emptied, the first becomes 4 and
// the scan stops. The second 7 is still there and is emptied at the next turn change.
WriteBackMask CleanUpSeals(game::ObjView item, const SealCleanUp& rules) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // The count comes from the game: at most the 16 slots.
    const auto slots = item[ItemRecord::kSealIds].first(
        std::min<std::size_t>(item[ItemRecord::kSealCount], game::kSealSlotCount));
    bool changed = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::uint8_t seal = slots[i];
        // Empty slots hold 0 and must be passed over, or they would count as copies of one another
        // and mark the item as changed.
        if (rules.repeated == RepeatedSeals::kEmptied && seal != 0 && !MayRepeatSeal(rules.repeatable, kind, seal)) {
            // The search starts behind the current slot, so the earliest copy of a seal is the one
            // that stays.
            for (std::size_t j = i + 1; j < slots.size(); ++j) {
                if (slots[j] != seal) continue;
                slots[j] = 0;
                changed = true;
            }
        }
        // The lookup uses the seal as it was read at the top of the loop. The 0 of an empty slot
        // is ruled out by the test below.
        const auto replacement = std::ranges::find(rules.replacements, seal, &SealReplacement::seal);
        if (seal != 0 && replacement != rules.replacements.end()) {
            slots[i] = replacement->becomes;
            changed = true;
            // One replacement a call. With repeats kept, an item holding seal 26 twice needs two
            // turn changes until both have become 4.
            break;
        }
    }
    // Shields pass through this function too but keep the removed seal, since the rule asks for a
    // weapon. It looks at the first slot after the scan, so a replacement made there is already in
    // place.
    if (rules.removedWeaponSeal != kNoSealRemoved && game::IsWeaponKind(kind) && item[ItemRecord::kSealIds][0] != 0) {
        // The compound assignment evaluates its right side even when changed is already true, so
        // the removal is not skipped.
        changed |= game::RemoveSealAll(item, rules.removedWeaponSeal);
    }
    // With packing on every turn the seals are normalised and the record is reported as written
    // even if the scan changed nothing.
    if (!changed && rules.packing == SealPacking::kWhenChanged) return 0;
    game::NormaliseSeals(item);
    return WriteBack::kWholeRecord;
}

// ---- Growth of weapons and shields.

struct WeaponGrowthRow {
    // Signed 32 bits, unlike the item's 16-bit kind, so lookups by kind have to convert the item's
    // value first.
    std::int32_t kind;
    std::int32_t baseStrength;
    std::int32_t baseCapacity;
    // Stage 1 from this +N, stage 2 from stage1Number + stage2Extra.
    std::int32_t stage1Number;
    // A distance, not a +N of its own. Kind 4 has 15 and 15, so stage 2 begins at +30.
    std::int32_t stage2Extra;
    // The stage-2 bonuses come on top of the stage-1 ones.
    std::int32_t stage1Strength;
    std::int32_t stage2Strength;
    std::int32_t stage1Capacity;
    // The two stage-2 bonuses are not read for a row with a stage-2 kind, because such an item is
    // turned into the other kind instead.
    std::int32_t stage2Capacity;
    // What the item becomes at stage 2; 0: it keeps its kind.
    std::int32_t stage2Kind;
};

// Columns follow the struct. Kind 1 has strength 3 and 3 slots; from +3 it has strength 5 and 4
// slots, from +6 strength 7 and 5 slots. No kind that a row grows into has a row here, so growth
// by kind ends after one step.
constexpr WeaponGrowthRow kQuarterHamabeGrowthRows[] = {
    {4, 15, 3, 15, 15, 2, 0, 1, 1, 21},   {11, 20, 8, 20, 20, 2, 2, 1, 1, 15}, {12, 2, 4, 6, 6, 2, 2, 1, 1, 22},
    {34, 5, 4, 5, 5, 2, 2, 1, 1, 10},     {31, 5, 5, 5, 5, 2, 2, 1, 1, 42},   {39, 12, 4, 12, 12, 2, 2, 1, 1, 43},
    {24, 6, 4, 6, 6, 2, 2, 1, 1, 18},     {13, 6, 4, 6, 6, 2, 2, 1, 1, 20},   {1, 3, 3, 3, 3, 2, 2, 1, 1, 0},
    {2, 5, 4, 5, 5, 2, 3, 1, 1, 0},       {3, 8, 5, 8, 8, 3, 3, 1, 1, 0},     {5, 10, 6, 10, 10, 3, 5, 1, 1, 0},
    {6, 18, 6, 18, 18, 5, 7, 1, 1, 0},    {7, 4, 5, 4, 4, 2, 3, 1, 1, 0},     {8, 2, 5, 2, 2, 2, 4, 1, 1, 0},
    {14, 6, 5, 6, 6, 2, 3, 1, 1, 0},      {19, 35, 3, 35, 35, 10, 20, 1, 1, 0}, {25, 5, 6, 5, 5, 3, 4, 1, 1, 0},
    {27, 2, 4, 2, 2, 2, 4, 1, 1, 0},      {28, 3, 5, 3, 3, 2, 3, 1, 1, 0},    {29, 2, 1, 2, 2, 4, 2, 1, 1, 0},
    {37, 8, 2, 8, 8, 4, 3, 1, 1, 0},      {32, 14, 6, 14, 14, 4, 6, 1, 1, 0}, {17, 3, 3, 3, 3, 4, 2, 1, 1, 0},
    {45, 2, 5, 2, 2, 0, 0, 1, 1, 77},     {58, 5, 5, 5, 5, 0, 0, 1, 1, 78},   {51, 5, 6, 5, 5, 0, 0, 1, 1, 79},
    {46, 5, 5, 5, 5, 0, 0, 1, 1, 0},      {47, 2, 1, 2, 2, 0, 0, 1, 1, 0},    {48, 9, 5, 9, 9, 0, 0, 1, 1, 0},
    {49, 10, 3, 10, 10, 0, 0, 1, 1, 0},   {50, 16, 6, 16, 16, 0, 0, 1, 1, 0}, {52, 12, 5, 12, 12, 0, 0, 1, 1, 0},
    {53, 3, 5, 3, 3, 0, 0, 1, 1, 0},      {54, 2, 5, 2, 2, 0, 0, 1, 1, 0},    {55, 2, 7, 2, 2, 0, 0, 1, 1, 0},
    {56, 12, 4, 12, 12, 0, 0, 1, 1, 0},   {57, 40, 3, 40, 40, 0, 0, 1, 1, 0}, {59, 4, 6, 4, 4, 0, 0, 1, 1, 0},
    {61, 7, 5, 7, 7, 0, 0, 1, 1, 0},      {62, 1, 1, 1, 1, 0, 0, 1, 1, 0},    {63, 5, 4, 5, 5, 0, 0, 1, 1, 0},
    {64, 5, 5, 5, 5, 0, 0, 1, 1, 0},      {65, 6, 5, 6, 6, 0, 0, 1, 1, 0},    {66, 6, 5, 6, 6, 0, 0, 1, 1, 0},
    {67, 4, 4, 4, 4, 0, 0, 1, 1, 0},      {68, 4, 5, 4, 4, 0, 0, 1, 1, 0},    {69, 8, 3, 8, 8, 0, 0, 1, 1, 0},
    {71, 5, 3, 5, 5, 0, 0, 1, 1, 0},      {75, 5, 3, 5, 5, 0, 0, 1, 1, 0},    {73, 12, 5, 12, 12, 0, 0, 1, 1, 0},
};
static_assert(std::size(kQuarterHamabeGrowthRows) == 51);

// The base table without the removed kinds, each changed row in place of
// the row of its kind or, for a kind the base has not, after the others.
template <std::size_t N, std::size_t Base, std::size_t Removed, std::size_t Changed>
constexpr std::array<WeaponGrowthRow, N> GrowthRowsChanged(const WeaponGrowthRow (&base)[Base],
                                                           const std::int32_t (&removed)[Removed],
                                                           const WeaponGrowthRow (&changed)[Changed]) {
    std::array<WeaponGrowthRow, N> rows{};
    std::size_t n = 0;
    const auto push = [&](const WeaponGrowthRow& row) {
        // The function runs while a constant is being built, where reaching a throw stops the
        // build. A wrong table size therefore shows up at compile time.
        if (n == N) throw "more rows than the table holds";
        rows[n++] = row;
    };
    for (const WeaponGrowthRow& row : base) {
        // Removal comes before the lookup of a change, so a kind listed in both places is dropped.
        if (std::ranges::find(removed, row.kind) != std::end(removed)) continue;
        const auto change = std::ranges::find(changed, row.kind, &WeaponGrowthRow::kind);
        push(change != std::end(changed) ? *change : row);
    }
    for (const WeaponGrowthRow& row : changed) {
        // Adds only kinds the base lacks. A kind that is both removed and changed is found in the
        // base and so does not come back here.
        if (std::ranges::find(base, row.kind, &WeaponGrowthRow::kind) == std::end(base)) push(row);
    }
    if (n != N) throw "fewer rows than the table holds";
    return rows;
}

constexpr std::int32_t kHardGrowthRemoved[] = {19, 57};
constexpr WeaponGrowthRow kHardGrowthChanges[] = {
    {11, 10, 4, 10, 10, 2, 2, 1, 1, 15}, {6, 18, 4, 18, 18, 5, 7, 2, 3, 0},  {7, 4, 5, 4, 4, 2, 2, 1, 1, 40},
    {14, 6, 5, 6, 6, 2, 3, 1, 1, 16},    {32, 14, 5, 14, 14, 4, 6, 2, 2, 0}, {50, 15, 4, 15, 15, 0, 0, 2, 2, 0},
};
// 51 base rows less the 2 removed make 49. All six changes are for kinds the base has, so they
// replace rows and add none.
constexpr auto kHardGrowthRows =
    GrowthRowsChanged<49>(kQuarterHamabeGrowthRows, kHardGrowthRemoved, kHardGrowthChanges);

constexpr std::int32_t kFrightNightGrowthRemoved[] = {19, 39, 57};
constexpr WeaponGrowthRow kFrightNightGrowthChanges[] = {
    {5, 10, 5, 10, 10, 3, 5, 1, 2, 0},  {6, 18, 3, 18, 18, 5, 7, 2, 4, 0},   {7, 4, 5, 4, 4, 2, 2, 1, 1, 39},
    {11, 6, 4, 6, 6, 2, 3, 1, 1, 0},    {12, 8, 4, 8, 8, 2, 2, 1, 1, 15},    {13, 6, 4, 6, 6, 2, 2, 1, 1, 43},
    {14, 6, 5, 6, 6, 2, 3, 1, 1, 16},   {32, 14, 4, 14, 14, 4, 6, 2, 3, 0},  {34, 5, 4, 5, 5, 2, 3, 1, 1, 0},
    {45, 4, 5, 4, 4, 0, 0, 1, 1, 0},    {50, 16, 4, 16, 16, 0, 0, 2, 2, 0},  {61, 8, 5, 8, 8, 0, 0, 1, 2, 0},
    {10, 3, 5, 3, 3, 2, 2, 1, 1, 0},    {20, 8, 2, 8, 8, 4, 3, 1, 1, 0},     {22, 10, 8, 10, 10, 4, 6, 1, 1, 0},
    {26, 5, 4, 5, 5, 3, 4, 2, 2, 0},    {36, 3, 3, 3, 3, 1, 1, 1, 1, 0},     {38, 3, 3, 3, 3, 2, 2, 1, 1, 0},
    {77, 12, 5, 12, 12, 0, 0, 1, 1, 0},
};
// 51 base rows less 3 removed, plus the 7 kinds the base lacks (10, 20, 22, 26, 36, 38 and 77),
// make 55. Kind 7 grows into 39, whose own row is removed, so it does not grow further.
constexpr auto kFrightNightGrowthRows =
    GrowthRowsChanged<55>(kQuarterHamabeGrowthRows, kFrightNightGrowthRemoved, kFrightNightGrowthChanges);

// What a stage other than 1 and 2 (0, or a stored value above 2) gets.
enum class OtherGrowthStage : std::uint8_t { kUnchanged, kBaseValues };

constexpr std::uint16_t kStage1 = 1;
constexpr std::uint16_t kStage2 = 2;

bool SetGrowthValues(game::ObjView item, std::int32_t capacity, std::int32_t strength) {
    // No more slots than the record has room for. The sums in the present tables reach 10 at most,
    // so the cut matters only for larger rows.
    const std::int32_t cut = std::min<std::int32_t>(capacity, game::kSealSlotCount);
    // Each result goes into its own variable so that both setters run. Joined directly with ||, a
    // changed capacity would keep the strength from being set.
    const bool capacityChanged = game::SetSealCapacity(item, cut);
    const bool strengthChanged = game::SetItemBaseStrength(item, static_cast<std::uint16_t>(strength));
    return capacityChanged || strengthChanged;
}

// The item becomes the stage-2 kind with 16 seal slots, its +N and seals kept.
void GrowIntoStage2Kind(game::ObjView item, const WeaponGrowthRow& row, std::int32_t number) {
    // The seals are copied out before the kind changes and put back once the capacity is 16, so
    // they do not depend on what the kind change does to the slots. The number was read by the
    // caller for the same reason.
    std::array<std::uint8_t, game::kSealSlotCount> seals{};
    std::ranges::copy(item[ItemRecord::kSealIds], seals.begin());
    game::ChangeItemKind(item, static_cast<std::uint16_t>(row.stage2Kind));
    game::SetSealCapacity(item, game::kSealSlotCount);
    game::SetItemNumber(item, number);
    std::ranges::copy(seals, item[ItemRecord::kSealIds].begin());
    game::NormaliseSeals(item);
    // Growth skips unidentified items, and an item that got this far was identified, so the new
    // kind is marked the same.
    game::SetIdentified(item);
}

WriteBackMask ApplyGrowthRows(game::ObjView item, std::span<const WeaponGrowthRow> rows, OtherGrowthStage other) {
    // An item that is not identified gets neither a stage nor new values, however high its +N.
    if ((item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified) == 0) return 0;
    const auto row = std::ranges::find(rows, std::int32_t{item[ItemRecord::kKind]}, &WeaponGrowthRow::kind);
    if (row == rows.end()) return 0;
    const std::int32_t number = game::GetItemNumber(item);
    // The stage is kept in the item's auxiliary value and never goes down here. A weapon that
    // reached stage 1 stays there when its +N drops, and a stored stage of 2 or more is not worked
    // out again.
    std::uint16_t stage = item[ItemRecord::kAuxValue];
    if (stage < kStage2) {
        if (number >= row->stage1Number) stage = kStage1;
        // Tested second so that a number past both limits ends at stage 2 at once. For kind 4, +20
        // gives stage 1 and +30 goes straight to stage 2.
        if (number >= row->stage1Number + row->stage2Extra) stage = kStage2;
    }
    bool changed = false;
    if (stage == kStage2 && row->stage2Kind != 0) {
        GrowIntoStage2Kind(item, *row, number);
        changed = true;
    } else if (stage == kStage2) {
        changed = SetGrowthValues(item, row->baseCapacity + row->stage1Capacity + row->stage2Capacity,
                                  row->baseStrength + row->stage1Strength + row->stage2Strength);
    } else if (stage == kStage1) {
        changed = SetGrowthValues(item, row->baseCapacity + row->stage1Capacity,
                                  row->baseStrength + row->stage1Strength);
    } else if (other == OtherGrowthStage::kBaseValues) {
        // Reached at stage 0 and for a stored value above 2. It resets capacity and strength to
        // the row's base on each turn change, undoing other changes to them.
        changed = SetGrowthValues(item, row->baseCapacity, row->baseStrength);
    }
    // Stored after the growth, so an item that has just taken its stage-2 kind carries stage 2 as
    // well. A new stage alone is enough to have the record written.
    changed |= item.Set(ItemRecord::kAuxValue, stage);
    return changed ? WriteBack::kWholeRecord : 0;
}

// ---- Values some weapons and shields are held to, and the +N caps.

constexpr properties::KindProperties kQuarterHamabeFixedValues[] = {
    {10, {.strength = 8, .sealCapacity = 6}},
    {21, {.strength = 25, .sealCapacity = 7}},
};
constexpr properties::KindProperties kFrightNightFixedValues[] = {
    {21, {.strength = 25, .sealCapacity = 7}},
    {60, {.strength = 25}},
};

// One limit for the +N of weapons and one for shields; rule sets without caps leave the whole
// struct out.
struct NumberCaps {
    std::int32_t weapon;
    std::int32_t shield;
};
constexpr NumberCaps kHardNumberCaps{40, 30};

// ---- One class's rules.

struct QuarterHamabeItemRules {
    std::span<const NewItemRow> newItems;
    BlankScrolls blankScrolls;
    std::span<const properties::KindProperties> turnProperties;
    std::span<const FloorKindChange> floorKindChanges;
    SealCleanUp seals;
    // The class's own growth function, which ties its growth table to the treatment of stage 0. It
    // must return 0 or the parts of the record to write back.
    WriteBackMask (*growth)(game::ObjView);
    std::span<const properties::KindProperties> fixedValues;
    std::optional<NumberCaps> caps;
};

// Collects in one mask what has to be written back. The part above the turn check runs on every
// call, the part below it only when the turn counter has changed, and the last part only for
// weapons and shields.
WriteBackMask ConvertItem(game::ObjView item, game::GameAddress address, const QuarterHamabeItemRules& rules) {
    WriteBackMask mask = 0;
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        ApplyNewItemRows(item, rules.newItems);
        // Set even if no row matched, so a new item is always written back.
        mask = WriteBack::kWholeRecord;
    }
    // The setting is tested first because the call itself blanks the scroll; with kKept it must
    // not be made.
    if (rules.blankScrolls == BlankScrolls::kBlanked &&
        game::ResetWrittenBlankScroll(item, kQuarterHamabeBlankedWrittenKinds, game::WrittenKinds::kInList)) {
        mask |= WriteBack::kWholeRecord;
    }
    if (!hack::TurnCounterChanged()) return mask;

    mask |= properties::ApplyKindProperties(item, address, rules.turnProperties);
    mask |= ApplyFloorKindChanges(item, rules.floorKindChanges);
    mask |= VeyraHackQuarterHamabe::RefillBraceletDurability(item);

    // Read only now, because the steps above may have given the item another kind.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return mask;
    // Seals are cleaned before growth, so a weapon that changes kind carries the cleaned set over.
    mask |= CleanUpSeals(item, rules.seals);
    mask |= rules.growth(item);
    // Comes after growth so that the fixed values win. Kind 4 at +30 becomes 21 with 16 slots and
    // is then held to strength 25 and 7 slots in the same pass.
    mask |= properties::ApplyKindProperties(item, address, rules.fixedValues);
    if (rules.caps) {
        // The caps come last, so growth still sees the +N from before it is lowered.
        if (game::LowerWeaponNumber(item, rules.caps->weapon)) mask |= WriteBack::kWholeRecord;
        if (game::LowerShieldNumber(item, rules.caps->shield)) mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

constexpr SealCleanUp kQuarterHamabeSeals{RepeatedSeals::kEmptied, kQuarterHamabeRepeatableSeals,
                                          kQuarterHamabeSealReplacements, 45, SealPacking::kWhenChanged};
// Empties repeats and removes seal 45 like the QuarterHamabe rules, but replaces no seals.
constexpr SealCleanUp kHardSeals{RepeatedSeals::kEmptied, kQuarterHamabeRepeatableSeals, {}, 45,
                                 SealPacking::kWhenChanged};
// Repeats stay, so the empty list of repeatable seals is not consulted, and no seal is removed
// from weapons.
constexpr SealCleanUp kFrightNightSeals{RepeatedSeals::kKept, {}, kFrightNightSealReplacements, kNoSealRemoved,
                                        SealPacking::kEveryTurn};

}  // namespace
}  // namespace quarter_hamabe_items

namespace qhitems = quarter_hamabe_items;

VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::RefillBraceletDurability(ObjView item) {
    return game::RefreshRingDurability(item) ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ApplyWeaponGrowth(ObjView item) {
    // An item still at stage 0 keeps the strength and capacity it has; the two derived classes
    // reset them to the row's base.
    return qhitems::ApplyGrowthRows(item, qhitems::kQuarterHamabeGrowthRows, qhitems::OtherGrowthStage::kUnchanged);
}
VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabeHard::ApplyWeaponGrowth(ObjView item) {
    return qhitems::ApplyGrowthRows(item, qhitems::kHardGrowthRows, qhitems::OtherGrowthStage::kBaseValues);
}
VeyraHackQuarterHamabe::Mask VeyraHackQHFrightNight::ApplyWeaponGrowth(ObjView item) {
    return qhitems::ApplyGrowthRows(item, qhitems::kFrightNightGrowthRows, qhitems::OtherGrowthStage::kBaseValues);
}

// The rules are a constant built once; the call passes only the item and its address and leaves
// the extended view unused.
VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    static constexpr qhitems::QuarterHamabeItemRules kRules{
        qhitems::kQuarterHamabeNewItems, qhitems::BlankScrolls::kBlanked, {}, {}, qhitems::kQuarterHamabeSeals,
        &VeyraHackQuarterHamabe::ApplyWeaponGrowth, qhitems::kQuarterHamabeFixedValues, std::nullopt};
    return qhitems::ConvertItem(obj, objAddress, kRules);
}

// The one rule set of the three with caps. It shares the fixed values of QuarterHamabe but has its
// own new-item, turn, seal and growth tables.
VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabeHard::ObjConvertItem(ObjView obj, ObjExtView,
                                                                        GameAddress objAddress) {
    static constexpr qhitems::QuarterHamabeItemRules kRules{
        qhitems::kHardNewItems,   qhitems::BlankScrolls::kBlanked,
        qhitems::kHardTurnProperties, {}, qhitems::kHardSeals,
        &VeyraHackQuarterHamabeHard::ApplyWeaponGrowth, qhitems::kQuarterHamabeFixedValues, qhitems::kHardNumberCaps};
    return qhitems::ConvertItem(obj, objAddress, kRules);
}

VeyraHackQuarterHamabe::Mask VeyraHackQHFrightNight::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    static constexpr qhitems::QuarterHamabeItemRules kRules{qhitems::kFrightNightNewItems,
                                                            qhitems::BlankScrolls::kKept,
                                                            qhitems::kFrightNightTurnProperties,
                                                            qhitems::kFrightNightFloorKindChanges,
                                                            qhitems::kFrightNightSeals,
                                                            &VeyraHackQHFrightNight::ApplyWeaponGrowth,
                                                            qhitems::kFrightNightFixedValues,
                                                            std::nullopt};
    return qhitems::ConvertItem(obj, objAddress, kRules);
}

}  // namespace hacks
