#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/records/identification.h"
#include "game/records/record_field.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"
#include "hacks/item/nedan_shikibetsu_items.h"
#include "items/original_item.h"

namespace hacks {

// Menu "Item" > "NedanShikibetsu". Its own rules are not built yet.
class VeyraHackNedanShikibetsu : public hack::ProfiledHack<VeyraHackNedanShikibetsu> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NedanShikibetsu", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    using CustomItem = nedan_shikibetsu::CustomItem;

    // The pot whose contents a selector picks: it answers an item kind for
    // the pot's record. Empty until Init gives it one.
    class OriginalItemTsuboGaibara : public items::OriginalItem {
    public:
        std::function<std::int32_t(game::ConstObjView pot)> contentSelector;
    };

    VeyraHackNedanShikibetsu();

    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }

    const items::OriginalItem& Item(CustomItem which) const { return *customItems[static_cast<std::size_t>(which)]; }

    // Created in CustomItem order, destroyed in the reverse order. The items
    // serve no kind of their own until Init resets them.
    std::array<std::unique_ptr<items::OriginalItem>, nedan_shikibetsu::kCustomItemCount> customItems;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
