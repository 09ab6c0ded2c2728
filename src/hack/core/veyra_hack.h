#pragma once

// A hack: one alternative rule set. The hack driver calls its hooks inside
// the tick while the game is frozen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/records/tokushu_gousei.h"
#include "hack/core/custom_trap.h"

// Custom items live in the items layer above this one: the hack holds them
// without seeing their class, and the items layer reads them.
namespace items {
class OriginalItem;
}

namespace hack {

// The floors on which a registration is active (9999: to the end).
struct FloorRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// A custom item that takes the place of a game item kind. Shared ownership
// because the hack cannot see the item's class: the item is deleted as the
// registering code made it.
struct OriginalItemEntry {
    std::shared_ptr<items::OriginalItem> item;
    std::uint16_t itemKind = 0;
    FloorRange floors;
};

// A custom trap that takes the place of a game trap kind; owned by the hack.
struct OriginalTrapSet {
    std::unique_ptr<CustomTrap> trap;
    std::uint16_t trapKind = 0;
    FloorRange floors;
};

class VeyraHack {
public:
    virtual ~VeyraHack() = default;

    // True when the hack runs in that dungeon type (the driver runs every
    // hack in dungeon type 1 as well); the base answers false.
    virtual bool CanPlayDungeon(std::uint8_t dungeonType) const;

    // Registers a custom item or trap, after those registered before; a null
    // one is not registered.
    void AddOriginalItem(std::shared_ptr<items::OriginalItem> item, std::uint16_t itemKind, FloorRange floors);
    void AddOriginalTrap(std::unique_ptr<CustomTrap> trap, std::uint16_t trapKind, FloorRange floors);
    // In registration order.
    const std::vector<OriginalItemEntry>& OriginalItems() const { return originalItems_; }
    const std::vector<OriginalTrapSet>& OriginalTraps() const { return originalTraps_; }

    // The first non-empty name of a registered trap of that kind, in
    // registration order, whatever its floors; empty when none has one.
    std::string GetCustomTrapName(std::uint16_t trapKind) const;

    // Called once when the hack is selected: fills the special-synthesis
    // rows and entries; the base leaves both empty.
    virtual void InitTokushuGouseiTable();
    const game::TokushuGouseiRows& TokushuGouseiRows() const { return tokushuGouseiRows_; }
    const game::TokushuGouseiEntries& TokushuGouseiEntries() const { return tokushuGouseiEntries_; }

protected:
    game::TokushuGouseiRows tokushuGouseiRows_;
    game::TokushuGouseiEntries tokushuGouseiEntries_;

private:
    std::vector<OriginalItemEntry> originalItems_;
    std::vector<OriginalTrapSet> originalTraps_;
};

}  // namespace hack
