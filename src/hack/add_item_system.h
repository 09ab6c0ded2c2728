#pragma once

// The hack's queue of items to give the hero. Hooks queue a request; the
// per-object pass places the oldest into the inventory, one per pass, and
// keeps it at the front until there is room. Every operation holds the
// queue's lock.

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "game/records/item_data.h"

namespace hack {

class AddItemSystem {
public:
    // Places an item; true when it was placed.
    using Placer = std::function<bool(const game::ItemData& item)>;

    // Queues the plain item: the value widened with its sign (-1 stays -1),
    // the record's gauges kept, no random id.
    void Add(std::uint16_t kind, std::uint8_t flags, std::int16_t value);
    void Clear();
    bool Empty();

    // Hands the oldest request to `place` and drops it when placed; false
    // when nothing was placed. `place` runs under the lock and must not
    // call back into the queue.
    bool PlaceOldest(const Placer& place);
    // PlaceOldest into the first free entry of the hero's inventory.
    bool PlaceOldestInInventory();

private:
    std::mutex lock_;
    std::deque<game::ItemData> requests_;
};

}  // namespace hack
