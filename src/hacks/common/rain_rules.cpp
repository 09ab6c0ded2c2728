/*
 * Decides whether a seal spares a weapon or shield from rust, and fills a water jar by moving one
 * unit from its room, held in the item number, to its water, held in the durability.
 */
#include "hacks/common/rain_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"

namespace hacks {

namespace {

constexpr std::array<std::uint8_t, 4> kRainRustProofSeals{11, 12, 62, 63};

}  // namespace

bool RustProofBySeal(game::ConstObjView item) {
    for (const std::uint8_t seal : item[game::ItemRecord::kSealIds]) {
        if (seal == 0) return false;
        if (std::ranges::find(kRainRustProofSeals, seal) != kRainRustProofSeals.end()) return true;
    }
    return false;
}

bool FillWaterJar(game::ObjView item) {
    const std::int32_t room = game::GetItemNumber(item);
    if (room < 1) return false;
    const std::uint16_t water = game::GetItemDurability(item);
    // At 65535 the water stays put instead of wrapping to 0, yet the room still drops: room 3 with
    // water 65535 becomes 2 with 65535.
    game::SetItemDurability(item, water == std::numeric_limits<std::uint16_t>::max() ? water : water + 1);
    game::SetItemNumber(item, room - 1);
    game::UpdateWaterJarLook(item);
    return true;
}

}  // namespace hacks
