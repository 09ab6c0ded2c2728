#include "hack/add_item_system.h"

#include "game/records/item_edits.h"

namespace hack {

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

bool AddItemSystem::PlaceOldest(const Placer& place) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (requests_.empty() || !place(requests_.front())) return false;
    requests_.pop_front();
    return true;
}

bool AddItemSystem::PlaceOldestInInventory() {
    return PlaceOldest([](const game::ItemData& item) { return !game::AddItemToInventory(item).IsZero(); });
}

}  // namespace hack
