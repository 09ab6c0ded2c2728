#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/records/identification.h"
#include "game/records/record_field.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"
#include "hacks/item/nedan_shikibetsu_items.h"
#include "items/original_item.h"

namespace hacks {

// Menu "Item" > "NedanShikibetsu": everything is identified, items on the
// floor and in the pack from a floor's second turn on are priced as shop
// goods, and in the pattern dungeons one of four patterns, drawn once per
// adventure and kept in the technique bits 256-259, says which owned custom
// item each of 43 kinds becomes. Nothing is registered: the items act only
// through this hack's own dispatch.
class VeyraHackNedanShikibetsu : public hack::ProfiledHack<VeyraHackNedanShikibetsu> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NedanShikibetsu", .version = "1.0.6", .dungeons = game::kDungeonGroupC, .neverNetworked = true
    };

    using CustomItem = nedan_shikibetsu::CustomItem;

    VeyraHackNedanShikibetsu();

    // Resets every custom item (kind 0) in creation order; the Gaibara pot
    // takes its content selector.
    int Init() override;
    Mask ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
    // In a pattern dungeon a new adventure drops the pattern.
    void ChangeHigi() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    const items::OriginalItem& Item(CustomItem which) const { return *customItems[static_cast<std::size_t>(which)]; }
    items::OriginalItem& Item(CustomItem which) { return *customItems[static_cast<std::size_t>(which)]; }

    // Created in CustomItem order, destroyed in the reverse order. The items
    // serve no kind of their own: the pattern's dispatch names it.
    std::array<std::unique_ptr<items::OriginalItem>, nedan_shikibetsu::kCustomItemCount> customItems;

private:
    // The dispatch table laid out once per pattern, by Init.
    std::array<nedan_shikibetsu::PatternDispatch, nedan_shikibetsu::kPatternSlots> dispatch_;
};

}  // namespace hacks
