// Any bytes as a received item: decoded, checked, encoded again. A checked
// item keeps only what the game can take.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/records/item_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < game::AttackItemData::kWireSize) return 0;
    game::AttackItemData attack;
    attack.Decode(data);
    game::ItemData& item = attack.item;
    if (!item.CheckReceived()) return 0;
    if ((item.flags & ~0x5D) != 0 || item.sealCapacity > 16) std::abort();
    bool ended = false;
    for (const std::uint8_t id : item.seals) {
        if (ended && id != 0) std::abort();
        if (id == 0) ended = true;
        if (id > 95) std::abort();
    }
    std::array<std::uint8_t, game::AttackItemData::kWireSize> again{};
    attack.Encode(again.data());
    game::AttackItemData back;
    back.Decode(again.data());
    if (back.item.kind != item.kind || back.item.randomId != item.randomId || back.senderFloor != attack.senderFloor) {
        std::abort();
    }
    return 0;
}
