/*
 * Keeps a hack's custom items and traps in registration order and supplies default hooks: no
 * dungeon is playable and the synthesis table stays empty. Null objects are turned away, so the
 * name search can follow each trap pointer unchecked.
 */
#include "hack/core/veyra_hack.h"

#include <utility>

namespace hack {

bool VeyraHack::CanPlayDungeon(std::uint8_t) const {
    return false;
}

void VeyraHack::InitTokushuGouseiTable() {}

void VeyraHack::AddOriginalItem(std::shared_ptr<items::OriginalItem> item, std::uint16_t itemKind,
                                FloorRange floors) {
    if (!item) return;
    originalItems_.push_back({std::move(item), itemKind, floors});
}

void VeyraHack::AddOriginalTrap(std::unique_ptr<CustomTrap> trap, std::uint16_t trapKind, FloorRange floors) {
    if (!trap) return;
    originalTraps_.push_back({std::move(trap), trapKind, floors});
}

std::string VeyraHack::GetCustomTrapName(std::uint16_t trapKind) const {
    for (const OriginalTrapSet& set : originalTraps_) {
        if (set.trapKind != trapKind) continue;
        std::string name = set.trap->Text(CustomTrap::kNameText);
        // A nameless trap does not end the search; a later one of the same kind may have a name.
        if (!name.empty()) return name;
    }
    return {};
}

}  // namespace hack
