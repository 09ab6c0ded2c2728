/*
 * Keeps item requests in a locked first-in, first-out queue and hands them on one at a time. Add
 * puts a request at the back; PlaceOldest and PlaceOldestInInventory both go through TakeOldest,
 * which removes the front one unless the callback answers kKept. A kept request therefore holds
 * back those behind it.
 */
#include "hack/add_item_system.h"

#include <algorithm>
#include <string>

#include "game/records/item_edits.h"
#include "game/records/live_item_definition.h"

namespace hack {

namespace {

std::string DroppedMessage(std::uint16_t kind) {
    std::string text = "種類 " + std::to_string(kind) + " のアイテムは追加できないため、取り消しました。";
    if (const std::string reason = game::ItemKindRefusalMessage(); !reason.empty()) text += "\n" + reason;
    return text;
}

}  // namespace

void AddItemSystem::Add(std::uint16_t kind, std::uint8_t flags, std::int16_t value) {
    const std::lock_guard<std::mutex> hold(lock_);
    requests_.push_back(game::ItemData::Plain(kind, flags, value));
}

void AddItemSystem::Clear() {
    const std::lock_guard<std::mutex> hold(lock_);
    requests_.clear();
}

bool AddItemSystem::Empty() {
    const std::lock_guard<std::mutex> hold(lock_);
    return requests_.empty();
}

bool AddItemSystem::HasRequestOfKind(std::uint16_t kind) {
    const std::lock_guard<std::mutex> hold(lock_);
    return std::ranges::any_of(requests_, [kind](const game::ItemData& item) { return item.kind == kind; });
}

AddItemSystem::Placement AddItemSystem::TakeOldest(const std::function<Placement(const game::ItemData&)>& place) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (requests_.empty()) return Placement::kKept;
    // The callback sees the queued item itself, which stays valid until pop_front; if the callback
    // throws, the request remains queued.
    const Placement placement = place(requests_.front());
    if (placement != Placement::kKept) requests_.pop_front();
    return placement;
}

bool AddItemSystem::PlaceOldest(const Placer& place) {
    return TakeOldest([&](const game::ItemData& item) { return place(item) ? Placement::kPlaced : Placement::kKept; }) ==
           Placement::kPlaced;
}

bool AddItemSystem::PlaceOldestInInventory(const Tell& tell) {
    std::uint16_t droppedKind = 0;
    const Placement placement = TakeOldest([&](const game::ItemData& item) {
        // A zero answer alone does not tell a full inventory from a refused kind; the definition
        // lookup separates them.
        if (!game::AddItemToInventory(item).IsZero()) return Placement::kPlaced;
        // No definition now means none ever: the kind is not the game's.
        if (game::LiveItemDefinition(item.kind)) return Placement::kKept;
        // Copied out because the request is gone by the time the message is made.
        droppedKind = item.kind;
        return Placement::kDropped;
    });
    // TakeOldest has released the lock by now, so the tell callback may use the queue.
    if (placement == Placement::kDropped && tell) tell(DroppedMessage(droppedKind));
    return placement == Placement::kPlaced;
}

}  // namespace hack
