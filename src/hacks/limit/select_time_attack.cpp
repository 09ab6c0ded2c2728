/*
 * Gives the hero a chosen set of starting items and applies a limit on play time. ItemSet, an
 * index into kSets, is the state the methods share: Init loads it from the settings, the menu
 * changes and saves it, AddHaveItem hands out its items and UpdateInfoText lists them. Both of
 * those walk a set through ItemOfSet until it answers 0. The rows in select_time_attack_rows
 * decide the flags and number each kind is given with.
 */
#include "hacks/limit/select_time_attack.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hacks/common/charm_rows.h"
#include "hacks/limit/limit_check.h"
#include "hacks/limit/limit_options.h"
#include "items/item_names.h"

namespace hacks {

namespace select_time_attack_rows {

constexpr std::string_view kSection = "VeyraHackSelectTimeAttack";
constexpr std::string_view kItemSetKey = "ItemSet";
constexpr LimitRule kLimit{LimitCounter::kPlayTime, 216000, LimitOutcome::kKillHero};

// The sets' kinds in order, 0 after the last.
constexpr std::size_t kMostItems = 19;
using ItemList = std::array<std::uint16_t, kMostItems>;
constexpr std::uint16_t kBlankScroll = 215;
// Has to match the position of AllBlankScrolls() in kSets, since UpdateInfoText recognises that
// set by this index.
constexpr std::int32_t kBlankScrollSet = 7;
// Fills all 19 places and leaves no closing 0; a walk over this set ends at ItemOfSet's index
// check instead.
constexpr ItemList AllBlankScrolls() {
    ItemList list{};
    list.fill(kBlankScroll);
    return list;
}
// Places not listed are zero-initialised, which ends the shorter sets: the first has six kinds and
// reads 0 from index 6 on. Saved settings hold the position, so reordering the sets changes what a
// stored choice means.
constexpr std::array<ItemList, 9> kSets{{
    {608, 12, 30, 10, 392, 397},
    {607, 622, 609, 143, 45},
    {614, 620, 619, 624, 623, 613, 388},
    {616, 617, 611, 610, 21},
    {105, 50, 83, 104, 622},
    {618, 6, 50},
    {89, 106, 93},
    AllBlankScrolls(),
    {38, 74},
}};

// The flags and number a kind is given with.
struct GivenItem {
    bool (*holds)(std::uint16_t kind);
    std::uint8_t flags;
    std::int32_t number;
};
constexpr std::uint8_t kIdentified = game::ItemRecord::kFlagIdentified;
constexpr std::uint8_t kIdentifiedBracelet = kIdentified | game::ItemRecord::kFlagCorrosionProof;
constexpr std::array<GivenItem, 3> kGivenItems{{
    {game::IsRingKind, kIdentifiedBracelet, 0},
    {game::IsTsuboKind, kIdentified, 10},
    {game::IsToutekiKind, kIdentified, 99},
}};
// Kept out of kGivenItems because its null predicate must not be called; GivenItemOf returns it
// when no row matches.
constexpr GivenItem kOtherItem{nullptr, kIdentified, 0};

const GivenItem& GivenItemOf(std::uint16_t kind) {
    for (const GivenItem& row : kGivenItems) {
        if (row.holds(kind)) return row;
    }
    return kOtherItem;
}

constexpr std::string_view kTitle = "SelectTimeAttack";
constexpr std::string_view kMenuTitle = "アイテム選択";
constexpr std::string_view kMenuSet = "セット";
constexpr std::string_view kMenuRest = " など";
constexpr std::int32_t kFirstCommandId = 10000;
constexpr std::int32_t kCommandIds = 1000;

// Falls back to the first set instead of clamping to the nearest: both -1 and 9 become 0.
constexpr std::int32_t Bounded(std::int32_t set) { return set >= 0 && set < std::int32_t{kSets.size()} ? set : 0; }

}  // namespace select_time_attack_rows

// Answering 0 for a bad index as well as for an empty place lets callers loop without knowing a
// set's length.
std::uint16_t VeyraHackSelectTimeAttack::ItemOfSet(std::int32_t set, std::int32_t index) {
    namespace rows = select_time_attack_rows;
    if (set < 0 || set >= std::int32_t{rows::kSets.size()} || index < 0 || index >= std::int32_t{rows::kMostItems}) {
        return 0;
    }
    return rows::kSets[static_cast<std::size_t>(set)][static_cast<std::size_t>(index)];
}

void VeyraHackSelectTimeAttack::LoadItemSet() {
    namespace rows = select_time_attack_rows;
    // The stored number is bounded before use, so a settings value such as 12 selects set 0.
    ItemSet = rows::Bounded(LoadHackOption(std::string(rows::kSection), std::string(rows::kItemSetKey), 0, ItemSet));
}

void VeyraHackSelectTimeAttack::SaveItemSet() const {
    namespace rows = select_time_attack_rows;
    SaveHackOption(std::string(rows::kSection), std::string(rows::kItemSetKey), ItemSet);
}

int VeyraHackSelectTimeAttack::Init() {
    RegisterItems(*this, kCharmRegistrations);
    // Reset before loading, because LoadItemSet passes the current ItemSet to the option lookup.
    ItemSet = 0;
    LoadItemSet();
    return 0;
}

VeyraHackSelectTimeAttack::Mask VeyraHackSelectTimeAttack::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const Mask mask = ApplyLimit(select_time_attack_rows::kLimit, obj);
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Rebuilds the text through the first turn of a floor, and later whenever the context's floor
    // differs from the snapshot's; otherwise the text stands.
    if (!(s.floorTurns > 1 && hack::TheHackContext().floor == s.currentFloor)) UpdateInfoText();
    return mask;
}

int VeyraHackSelectTimeAttack::AddHaveItem() {
    // The kind is itself the loop condition, so the first 0 ends the handout.
    for (std::int32_t index = 0; const std::uint16_t kind = ItemOfSet(ItemSet, index); ++index) {
        const select_time_attack_rows::GivenItem& given = select_time_attack_rows::GivenItemOf(kind);
        game::AddNewItemToInventory(kind, given.flags, given.number, game::kNoSealCapacity, {}, 0, 0);
    }
    return 1;
}

void VeyraHackSelectTimeAttack::UpdateInfoText() const {
    namespace rows = select_time_attack_rows;
    std::string text = std::string(rows::kTitle) + "\n";
    for (std::int32_t index = 0; const std::uint16_t kind = ItemOfSet(ItemSet, index); ++index) {
        // One line stands for the whole set, which would otherwise repeat the same name 19 times.
        if (ItemSet == rows::kBlankScrollSet && index > 0) break;
        const std::string name = items::ItemNameWithCustomOf(kind);
        if (name.empty()) break;
        text += " " + name + "\n";
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

int VeyraHackSelectTimeAttack::SubWindowMenu(hack::HackMenuCommand& command) {
    namespace rows = select_time_attack_rows;
    switch (command.command) {
        case hack::HackMenuStep::kQuestion: return 1;
        case hack::HackMenuStep::kInsert: {
            std::array<HackOptionItem, rows::kSets.size()> entries;
            for (std::size_t n = 0; n < entries.size(); ++n) {
                const auto set = static_cast<std::int32_t>(n);
                // Labels count from 1 while command ids count from set 0: the fourth entry reads
                // セット4 and carries id 10003. The set's first item serves as its description.
                entries[n] = {std::string(rows::kMenuSet) + std::to_string(n + 1) + ":" +
                                      items::ItemNameWithCustomOf(ItemOfSet(set, 0)) + std::string(rows::kMenuRest),
                              rows::kFirstCommandId + set};
            }
            InsertHackOptionMenu(command, std::string(rows::kMenuTitle), entries);
            return 0;
        }
        case hack::HackMenuStep::kExecute: {
            const std::int32_t chosen = command.value - rows::kFirstCommandId;
            // Ignores commands outside 10000-10999 and leaves the choice untouched.
            if (chosen < 0 || chosen >= rows::kCommandIds) return 0;
            // Assigned before the two calls below, since both read ItemSet: one stores it, the
            // other redraws the list from it.
            ItemSet = rows::Bounded(chosen);
            SaveItemSet();
            UpdateInfoText();
            return 0;
        }
        default: return 0;
    }
}

}  // namespace hacks
