// NoGrass and NoOtogiri: grasses of the item tables become 雑草.

#include <cstdint>

#include "game/records/item_kind.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/no_grass.h"
#include "hacks/item/no_otogiri.h"

namespace hacks {

namespace grass_rules_rows {

constexpr std::uint16_t kWeed = 178;  // 雑草
constexpr std::uint16_t kEveryItem = 0;

// Changes only the id, so the entry keeps its place and other values: grass 158 becomes 178, and a
// sword passes through unchanged.
Data::Array<hack::PopData> GrassAsWeed(hack::PopData& entry) {
    if (game::IsGrassKind(entry.id)) entry.id = kWeed;
    return {entry};
}

// 弟切草.
constexpr ItemPopRow kOtogiriEdits[] = {item_pop_rows::ChangeKind(kAllItemTables, 158, kWeed)};

}  // namespace grass_rules_rows

// Loads the defaults first, since the callback can only convert entries already present.
void VeyraHackNoGrass::SetItemPopControlData() {
    namespace rows = grass_rules_rows;
    SetItemPopDataDefault(itemPop);
    itemPop.ReplaceEntries(kAllItemTables, rows::kEveryItem, rows::GrassAsWeed);
}

// Needs no callback, because one row names the single kind to change.
void VeyraHackNoOtogiri::SetItemPopControlData() { SetItemPopDataEdited(itemPop, grass_rules_rows::kOtogiriEdits); }

}  // namespace hacks
