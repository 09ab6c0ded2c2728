// Tanren's item rules, its floor counts, traps and item tables, and its
// starting items.

#include "hacks/monster/tanren.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {

namespace tanren {
namespace {

using game::ItemRecord;
using game::WriteBack;

constexpr std::uint16_t kTrainedSword = 29;
constexpr std::uint16_t kTrainedShield = 47;

// ---- The weapons and shields stripped of +N, blessing, curse and base strength.

struct KindRange {
    std::uint16_t first;
    std::uint16_t last;
};
// Both ends of a range are included. The gaps matter: 29 and 47, the trained sword and shield,
// must stay out, or ObjConvertItem would zero the strength that GrowTrained has set.
constexpr KindRange kStrippedKinds[] = {
    {4, 4},   {7, 19},  {21, 21}, {24, 24}, {27, 28}, {30, 37}, {39, 40},
    {45, 45}, {49, 49}, {51, 54}, {57, 60}, {62, 71}, {73, 73}, {75, 75},
};
constexpr int KindCount(std::span<const KindRange> ranges) {
    int count = 0;
    // The + 1 counts both ends, so {7, 19} gives 13 and {4, 4} gives 1.
    for (const KindRange& range : ranges) count += range.last - range.first + 1;
    return count;
}
// Stops the build when an edited range changes the total; a swap that keeps fifty kinds still
// passes.
static_assert(KindCount(kStrippedKinds) == 50);

bool IsStripped(std::uint16_t kind) {
    for (const KindRange& range : kStrippedKinds) {
        if (kind >= range.first && kind <= range.last) return true;
    }
    return false;
}

// ---- Growth by kills: the kills a level takes to rise, by level.

struct Growth {
    // The highest level GrowthLevel returns, however many kills there are.
    std::uint16_t most;
    // {last level, kills}: levels up to `last` take that many.
    std::span<const FloorStep> steps;
};
// Level 1 takes 10 kills, levels 2 to 4 take 20 each, 5 to 9 take 40 and 10 to 98 take 80. The
// last band ends at 98 because level 99 is the cap and has no further step.
constexpr FloorStep kSwordSteps[] = {{1, 10}, {4, 20}, {9, 40}, {98, 80}};
constexpr FloorStep kShieldSteps[] = {{1, 10}, {8, 30}, {15, 60}, {49, 90}, {98, 150}};
// With no kills the capacity is 1. The full sixteen slots need 2 x 100 + 2 x 200 + 11 x 400 = 5000
// kills.
constexpr FloorStep kSealSteps[] = {{2, 100}, {4, 200}, {15, 400}};
constexpr Growth kSealGrowth{game::kSealSlotCount, kSealSteps};

struct TrainedItem {
    std::uint16_t kind;
    Growth strength;
};
constexpr TrainedItem kTrainedItems[] = {
    {kTrainedSword, {99, kSwordSteps}},
    {kTrainedShield, {99, kShieldSteps}},
};
// The hero starts with the trained items.
constexpr auto kStartingItems = [] {
    std::array<IdentifiedItem, std::size(kTrainedItems)> items{};
    // Built from kTrainedItems, so the starting items and the items that grow cannot drift apart.
    for (std::size_t k = 0; k < items.size(); ++k) items[k] = {kTrainedItems[k].kind};
    return items;
}();

// From level 1, each step the remaining kills reach is taken.
constexpr std::uint16_t GrowthLevel(const Growth& growth, std::uint32_t kills) {
    // For the sword with 35 kills: 10 are spent to reach level 2 and 20 to reach level 3; the 5
    // left are short of the next 20, so the result is 3.
    std::uint16_t level = 1;
    while (level < growth.most) {
        const std::uint16_t step = ValueOnFloor(growth.steps, level);
        if (kills < step) break;
        kills -= step;
        ++level;
    }
    return level;
}

game::WriteBackMask WrittenIf(bool changed) { return changed ? WriteBack::kWholeRecord : 0; }

// Strength and capacity are worked out afresh from the kill count instead of being raised step by
// step, so repeated calls with one count agree. The setters report a change, and only then is a
// write-back asked for.
game::WriteBackMask GrowTrained(game::ObjView item, const TrainedItem& trained, std::uint32_t kills) {
    game::WriteBackMask mask = WrittenIf(game::SetItemBaseStrength(item, GrowthLevel(trained.strength, kills)));
    mask |= WrittenIf(game::SetSealCapacity(item, GrowthLevel(kSealGrowth, kills)));
    return mask;
}

// ---- Floor start and tables.

constexpr std::uint16_t K = game::kKeepRowWord;
// The third count pair becomes 12 and 11.
constexpr std::array<std::uint16_t, 8> kCountWords{K, K, K, K, 12, 11, K, K};

constexpr TrapPopNumChange kTrapWeights[] = {
    {18, PopNumTimes<4>},  // the monster trap
    {29, PopNumTimes<4>},  // the summon switch
};
// Taken out after the default trap rows have been loaded.
constexpr std::uint16_t kRemovedTraps[] = {28, 5};

constexpr std::uint16_t kEarthBlessing = 204;
constexpr std::uint16_t kHeavenBlessing = 203;
constexpr std::uint16_t kMonsterHouseScroll = 198;
constexpr std::uint16_t kStaff370 = 370;
constexpr std::uint16_t kHugeRiceBall = 149;

using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;
constexpr int kAll = kAllItemTables;
// A ChangeKind row names the kind to replace, then the kind that takes its place. The trained
// sword and shield are among those replaced, so their table entries yield blessing scrolls instead
// of further copies.
constexpr ItemPopRow kItemEdits[] = {
    ChangeKind(kAll, 1, kEarthBlessing),
    ChangeKind(kAll, 2, kEarthBlessing),
    ChangeKind(kAll, 3, kHeavenBlessing),
    ChangeKind(kAll, 5, kEarthBlessing),
    ChangeKind(kAll, 6, kEarthBlessing),
    ChangeKind(kAll, kTrainedSword, kEarthBlessing),
    ChangeKind(kAll, 22, kEarthBlessing),
    ChangeKind(kAll, 25, kHeavenBlessing),
    ChangeKind(kAll, 26, kHeavenBlessing),
    ChangeKind(kAll, 20, kHeavenBlessing),
    ChangeKind(kAll, 46, kHeavenBlessing),
    ChangeKind(kAll, kTrainedShield, kHeavenBlessing),
    ChangeKind(kAll, 48, kHeavenBlessing),
    ChangeKind(kAll, 50, kHeavenBlessing),
    ChangeKind(kAll, 55, kHeavenBlessing),
    ChangeKind(kAll, 56, kHeavenBlessing),
    ChangeKind(kAll, 61, kHeavenBlessing),
    ChangeKind(kAll, 72, kHeavenBlessing),
    Remove(kAll, 160),  // the dragon grass
    Remove(kAll, 181),  // the fire grass
    ChangeKind(kAll, 220, kMonsterHouseScroll),
    ChangeKind(kAll, 219, kMonsterHouseScroll),
    ChangeKind(kAll, 208, kMonsterHouseScroll),
    PopNumber<60>(kAll, kStaff370),
    ChangeKind(kAll, 365, kStaff370),
    ChangeKind(kAll, 366, kStaff370),
    ChangeKind(kAll, 367, kStaff370),
    ChangeKind(kAll, 147, kHugeRiceBall),
    ChangeKind(kAll, 150, kHugeRiceBall),
};

}  // namespace
}  // namespace tanren

VeyraHackTanren::Mask VeyraHackTanren::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace tanren;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const bool stripped = IsStripped(kind);
    Mask mask = 0;
    // The number and the blessing or curse go only when the item is new or has changed kind, so
    // values gained later are left alone. The mask is set here for stripped and unstripped kinds
    // alike.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        mask = WriteBack::kWholeRecord;
        if (stripped) {
            game::SetItemNumber(obj, 0);
            game::RemoveBlessingElseCurse(obj);
        }
    }
    constexpr auto kBaseStrengthLow = game::LowByte(ItemRecord::kBaseStrength);
    // Unlike the number, the base strength is checked on every call. Only its low byte is tested
    // and cleared, and the test for zero avoids a write-back when there is nothing to clear.
    if (stripped && obj[kBaseStrengthLow] != 0) {
        obj.Set(kBaseStrengthLow, 0);
        mask |= WriteBack::kWholeRecord;
    }
    // Runs outside the new-item test, because the kill count rises while the item itself stays the
    // same.
    for (const TrainedItem& trained : kTrainedItems) {
        if (kind == trained.kind) mask |= GrowTrained(obj, trained, game::TheGameSnapshot().killedCount);
    }
    return mask;
}

void VeyraHackTanren::Cds1Map() { game::WriteDungeonStateWords350(tanren::kCountWords); }

void VeyraHackTanren::SetTrapPopControlData() {
    // The defaults come first: the weight changes and removals work on rows that are already in
    // the table.
    SetTrapPopDataDefault(trapPop);
    ChangeTrapPopNums(trapPop, tanren::kTrapWeights);
    for (const std::uint16_t kind : tanren::kRemovedTraps) trapPop.Remove(kind);
}

void VeyraHackTanren::SetItemPopControlData() { SetItemPopDataEdited(itemPop, tanren::kItemEdits); }

int VeyraHackTanren::AddHaveItem() {
    return AddIdentifiedItemsOtherwiseZero(tanren::kStartingItems);
}

}  // namespace hacks
