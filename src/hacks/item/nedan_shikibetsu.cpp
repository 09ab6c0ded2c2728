#include "hacks/item/nedan_shikibetsu.h"

namespace hacks {

VeyraHackNedanShikibetsu::VeyraHackNedanShikibetsu() {
    for (std::size_t i = 0; i < customItems.size(); ++i) {
        if (static_cast<CustomItem>(i) == CustomItem::kTsuboGaibara) {
            customItems[i] = std::make_unique<OriginalItemTsuboGaibara>();
        } else {
            customItems[i] = std::make_unique<items::OriginalItem>();
        }
    }
}

}  // namespace hacks
