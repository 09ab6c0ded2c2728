#include "hacks/reproduce/yuugen/yuugen_one_man_play.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "game/floor/object_positions.h"
#include "game/records/obj_record.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace {

// Minamo, Zinpachi, Kihachi and Heizi.
constexpr std::array<std::uint16_t, 4> kYuugenCompanionSpecies{5, 7, 9, 10};
constexpr std::uint16_t kYuugenOneManStaffKind = 358;

}  // namespace

int VeyraHackYuugenOneManPlay::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemStaffTakatobi>(), kYuugenOneManStaffKind, 1,
                    hack::kToLastFloor);
    return 0;
}

// A companion the game places is taken off the floor at once; the record is
// freed in the game, nothing goes back through the mask.
VeyraHackYuugenOneManPlay::Mask VeyraHackYuugenOneManPlay::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                             GameAddress objAddress) {
    if (std::ranges::find(kYuugenCompanionSpecies, obj[game::ObjRecord::kSpecies]) != kYuugenCompanionSpecies.end()) {
        game::RemoveObjectFromFloor(objAddress);
    }
    return 0;
}

}  // namespace hacks
