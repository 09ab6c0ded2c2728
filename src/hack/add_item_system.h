#pragma once

// The hack's queue of items to give the hero. Hooks queue a request; the
// per-object pass places the oldest into the inventory, one per pass, and
// keeps it at the front until there is room. A request the game can never
// take (a kind it refuses) is dropped with one message instead, so it does
// not block the ones behind it. Every operation holds the queue's lock.

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "game/records/item_data.h"

namespace hack {

class AddItemSystem {
public:
    // Places an item; true when it was placed.
    using Placer = std::function<bool(const game::ItemData& item)>;
    // What became of the oldest request.
    enum class Placement { kPlaced, kKept, kDropped };

    // Queues the plain item: the value widened with its sign (-1 stays -1),
    // the record's gauges kept, no random id.
    void Add(std::uint16_t kind, std::uint8_t flags, std::int16_t value);
    void Clear();
    bool Empty();
    // A request of the kind is waiting (the queue scanned from its front).
    bool HasRequestOfKind(std::uint16_t kind);

    // Hands the oldest request to `place` and drops it when placed; false
    // when nothing was placed. `place` runs under the lock and must not
    // call back into the queue.
    bool PlaceOldest(const Placer& place);
    // Tells the user a text.
    using Tell = std::function<void(const std::string& text)>;

    // PlaceOldest into the first free entry of the hero's inventory. A kind
    // the game refuses is dropped and told (once the lock is released); a
    // full inventory keeps the request.
    bool PlaceOldestInInventory(const Tell& tell = {});

private:
    // Hands the oldest request to `place`; it leaves the queue unless kept.
    // kKept also when the queue is empty.
    Placement TakeOldest(const std::function<Placement(const game::ItemData&)>& place);

    std::mutex lock_;
    std::deque<game::ItemData> requests_;
};

}  // namespace hack
