#include "hacks/common/misfortune_wards.h"

#include <string>

#include "game/records/item_fields.h"
#include "game/records/seals.h"
#include "game/util/random.h"

namespace hacks {

namespace {

constexpr std::uint32_t kWardOutOf = 256;
constexpr std::uint32_t kWardChance = 128;

bool WardHolds(const MisfortuneWard& ward, std::uint8_t heroBits) {
    if ((heroBits & ward.heroBit) != 0) return true;
    if (game::CountEquippedKind(ward.bracelet, game::EquipSlots::kAll) != 0) return true;
    return std::ranges::any_of(ward.seals, [](std::uint8_t seal) {
        return seal != MisfortuneWard::kNoSeal && game::CountEquippedSeal(seal, game::SealedEquipment::kBoth) != 0;
    });
}

}  // namespace

bool MisfortuneWardedOff(hack::InfoTextLines& lines, const MisfortuneWard& ward, std::uint8_t heroBits) {
    if (!WardHolds(ward, heroBits) || game::GetRandomBelow(kWardOutOf) >= kWardChance) return false;
    lines.Push(std::string(ward.message));
    return true;
}

}  // namespace hacks
