// Isekai: the hero hook (the companions' window text and the checks of the
// slots) and the companions' order menu.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/brace_format.h"
#include "game/util/bytes.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/isekai.h"
#include "platform/ui/menu.h"

namespace hacks {

namespace {

using game::CharaRecord;
using Entry = VeyraHackIsekai::Entry;

// By order value: the order's text and the hero level from which it is offered.
struct IsekaiOrderRow {
    // Refers to string literals, so the views handed out by GetOrderText stay valid.
    std::string_view text;
    std::uint8_t fromHeroLevel;
};
// The position is the order value stored in a slot and built into the menu ids, so moving a row
// changes what existing values mean.
constexpr std::array<IsekaiOrderRow, 4> kIsekaiOrderRows{{
    {"バッチリがんばれ", 0},
    {"いっしょにいてね ", 0},
    {"ここでまってて", 25},
    {"とくぎつかうな", 35},
}};

// Chosen: the name's field width counts Shift-JIS bytes (a longer name is kept whole).
constexpr std::string_view kIsekaiCompanionLine = "{:16s} : {:s}\n";
constexpr std::string_view kIsekaiFreeSlotLine = "-----------------------------------\n";

constexpr std::string_view kIsekaiMenuTitle = "仲間";
constexpr std::int32_t kIsekaiFirstOrderId = 10000;
// Leaves room for ten orders per slot. With more than ten rows, the ids of neighbouring slots
// would overlap.
constexpr std::int32_t kIsekaiSlotIdStep = 10;
constexpr std::string_view kIsekaiOrderCaption = "命令変更";
constexpr std::string_view kIsekaiNotBesideText = "ケルナが隣にいないと命令の変更は出来ません。";
constexpr std::string_view kIsekaiSealedText = "ケルナが封印状態なので命令の変更は出来ません。";

// An empty result is what the window text takes as the sign of a free slot.
std::string IsekaiCompanionName(const Entry& entry) {
    return game::MonsterNameOf(game::Monster(entry.species, entry.level));
}

std::string IsekaiWindowText(std::span<const Entry> companions) {
    std::string text;
    for (const Entry& entry : companions) {
        const std::string name = IsekaiCompanionName(entry);
        if (name.empty()) {
            text += kIsekaiFreeSlotLine;
        } else {
            // The order's text can be empty when the hero's level is too low for it, and the line
            // then ends after the colon.
            game::AppendBraceFormat(text, kIsekaiCompanionLine, {name, entry.GetOrderText(entry.order)});
        }
    }
    return text;
}

// The record at the slot's address still is the slot's companion: a character
// record of the table with the slot's species and level.
bool IsekaiSlotStillHolds(const Entry& entry) {
    const game::GameAddress address{entry.address};
    // Checked before reading, so an address that is not that of a table record is turned down at
    // once.
    if (!game::ObjRecordIndexAt(address)) return false;
    game::ObjRecordBuffer buffer;
    const game::ObjView record(buffer);
    // Inside the tick, served by its view of the table.
    if (!game::ReadObjRecord(address, record)) return false;
    // The type is compared first, since species and level mean something only in a character
    // record. The level must match as well, so a record whose level has moved away from the slot's
    // counts as lost.
    return record[CharaRecord::kType] == game::ObjType::kChara && record[CharaRecord::kSpecies] == entry.species &&
           record[CharaRecord::kLevel] == entry.level;
}

platform::ui::MenuItem IsekaiSubmenuItem(std::string text) {
    platform::ui::MenuItem item;
    item.kind = platform::ui::MenuItem::Kind::kSubmenu;
    item.text = std::move(text);
    return item;
}

// Slot j's orders: one submenu, the slot's order checked.
platform::ui::MenuItem IsekaiSlotMenu(const Entry& entry, std::size_t slot) {
    // Slots count from 0 inside and from 1 on screen. A free slot still gets its submenu, with
    // nothing after the colon.
    platform::ui::MenuItem slotItem = IsekaiSubmenuItem(std::to_string(slot + 1) + ":" + IsekaiCompanionName(entry));
    for (std::size_t order = 0; order < kIsekaiOrderRows.size(); ++order) {
        const std::int32_t value = static_cast<std::int32_t>(order);
        const std::string_view text = entry.GetOrderText(value);
        // Orders the hero's level doesn't allow yet are left out of the menu.
        if (text.empty()) continue;
        platform::ui::MenuItem item;
        item.text = std::string(text);
        // Built from the order value and not from the item's place in the menu, so skipped orders
        // don't shift the ids. Slot 2 with order 3 gives 10000 + 20 + 3 = 10023.
        item.id = static_cast<std::uint32_t>(kIsekaiFirstOrderId + kIsekaiSlotIdStep * static_cast<std::int32_t>(slot) +
                                             value);
        item.checked = value == entry.order;
        slotItem.items.push_back(std::move(item));
    }
    return slotItem;
}

std::uint16_t IsekaiHeroSealedCounter() {
    // The snapshot holds the status counters as bytes of their own, so the counter's record offset
    // is taken relative to the start of that block.
    constexpr std::size_t at = CharaRecord::kSealedCounter.Offset() - CharaRecord::kStatusCounters.Offset();
    return game::LoadLE<std::uint16_t>(game::TheGameSnapshot().hero.statusCounters.data() + at);
}

}  // namespace

// Gives an empty text both for a value outside the table and for an order not yet offered. At hero
// level 30, order 2 (from 25) has its text and order 3 (from 35) has none.
std::string_view VeyraHackIsekai::Entry::GetOrderText(std::int32_t orderValue) const {
    // The negative test comes first because the cast would turn a negative value into a huge
    // index.
    if (orderValue < 0 || static_cast<std::size_t>(orderValue) >= kIsekaiOrderRows.size()) return {};
    const IsekaiOrderRow& row = kIsekaiOrderRows[static_cast<std::size_t>(orderValue)];
    return heroLevel >= row.fromHeroLevel ? row.text : std::string_view{};
}

VeyraHackIsekai::Mask VeyraHackIsekai::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) {
    // Starts the gitan count that ObjConvertItem continues and compares with kPrizeGitanCount.
    gitanCounter = 0;
    hack::HackContext& context = hack::TheHackContext();
    bool textEmpty = false;
    {
        const std::lock_guard lock(context.infoTextLock);
        textEmpty = context.infoText.empty();
    }
    // An empty window text also forces a rebuild, so the lines come back after the text was
    // cleared even if no slot changed.
    const bool dirty = textEmpty || std::ranges::any_of(companions, [](const Entry& e) { return e.dirty != 0; });
    if (dirty) {
        std::string text = IsekaiWindowText(companions);
        // Cleared once the text is built, since it now holds these changes.
        for (Entry& entry : companions) entry.dirty = 0;
        bool changed = false;
        {
            const std::lock_guard lock(context.infoTextLock);
            changed = context.infoText != text;
        }
        // Called after the guarded block has ended, so infoTextLock is not held here during the
        // call, and skipped when the text is the same.
        if (changed) context.SetInfoText(std::move(text));
    }
    // The window text is looked at on each call, but the slots are checked only when the turn
    // counter moved.
    if (!hack::TurnCounterChanged()) return 0;

    // A later slot tracking the same record as an earlier one (two free slots too) is freed.
    for (std::size_t a = 0; a + 1 < companions.size(); ++a) {
        for (std::size_t b = a + 1; b < companions.size(); ++b) {
            // The earlier slot keeps the record. Slots with address 0 match each other too, which
            // only resets one that is already free.
            if (companions[b].address == companions[a].address) companions[b].Reset();
        }
    }
    for (Entry& entry : companions) {
        // Address 0 marks a free slot, which has no record to compare.
        if (entry.address != 0 && !IsekaiSlotStillHolds(entry)) entry.Reset();
    }
    return 0;
}

// Answers the menu in steps: kQuestion returns 1, kInsert adds the submenu, and kExecute hands the
// chosen id to ChangeCompanionOrder.
int VeyraHackIsekai::SubWindowMenu(hack::HackMenuCommand& command) {
    switch (command.command) {
        case hack::HackMenuStep::kQuestion:
            return 1;
        case hack::HackMenuStep::kInsert: {
            platform::ui::Menu* menu = hack::MenuOfHandle(command.menu);
            // No menu behind the handle means there is nothing to insert into.
            if (menu == nullptr) return 0;
            platform::ui::MenuItem companionsItem = IsekaiSubmenuItem(std::string(kIsekaiMenuTitle));
            for (std::size_t slot = 0; slot < companions.size(); ++slot) {
                companionsItem.items.push_back(IsekaiSlotMenu(companions[slot], slot));
            }
            // Keeps the wanted position inside the menu: a negative value becomes 0, and 7 in a
            // menu of four items becomes 4, which appends.
            const std::size_t position =
                std::min(static_cast<std::size_t>(std::max(command.value, 0)), menu->items.size());
            menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(position),
                               std::move(companionsItem));
            return 0;
        }
        case hack::HackMenuStep::kExecute:
            ChangeCompanionOrder(command.value);
            return 0;
        default:
            return 0;
    }
}

// Takes the id apart again the way IsekaiSlotMenu built it: 10012 gives step 12, so slot 1 and
// order 2. Ids that fit no slot or order are ignored without a message.
void VeyraHackIsekai::ChangeCompanionOrder(std::int32_t commandId) {
    const std::int32_t step = commandId - kIsekaiFirstOrderId;
    // Must come before the division, since a negative step would give a wrong slot or order.
    if (step < 0) return;
    const std::size_t slot = static_cast<std::size_t>(step / kIsekaiSlotIdStep);
    const std::int32_t order = step % kIsekaiSlotIdStep;
    // Also stops the unused ids between two slots: 10007 gives order 7, but there are only four
    // orders.
    if (slot >= companions.size() || static_cast<std::size_t>(order) >= kIsekaiOrderRows.size()) return;
    Entry& entry = companions[slot];
    const hack::HackContext& context = hack::TheHackContext();
    const std::string caption(kIsekaiOrderCaption);
    // Tested before the seal, so a hero who is both too far away and sealed gets only the first
    // message. Either refusal leaves the slot as it was.
    if (!hack::IsNearHero(entry.x, entry.y, 1)) {
        context.ShowMessage(std::string(kIsekaiNotBesideText), caption);
        return;
    }
    if (IsekaiHeroSealedCounter() != 0) {
        context.ShowMessage(std::string(kIsekaiSealedText), caption);
        return;
    }
    entry.order = order;
    // Makes the next run of the hero hook rebuild the window text with the new order.
    entry.dirty = 1;
    entry.refresh = 1;
}

}  // namespace hacks
