// VeyraLoid: the box of abilities, the techniques it grants, the hero and
// item hooks, the custom items and the special synthesis.

#include <array>
#include <cstdint>

#include "game/util/random.h"
#include "hacks/skill/veyra_loid.h"

namespace hacks {

namespace veyra_loid_rows {

// The circuit kinds a draw picks from, in draw order.
inline constexpr std::array<std::uint16_t, 19> kDrawnCircuits{607, 608, 609, 610, 611, 612, 613, 614, 615, 616,
                                                              617, 618, 619, 620, 621, 623, 624, 625, 628};

}  // namespace veyra_loid_rows

int VeyraHackVeyraLoid::PickRandomCircuitKind() {
    const auto& kinds = veyra_loid_rows::kDrawnCircuits;
    return kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))];
}

int VeyraHackVeyraLoid::Init() { return hack::VeyraHackNormalHackBase::Init(); }
int VeyraHackVeyraLoid::AddHaveItem() { return hack::VeyraHackNormalHackBase::AddHaveItem(); }
void VeyraHackVeyraLoid::InitTokushuGouseiTable() { hack::VeyraHackNormalHackBase::InitTokushuGouseiTable(); }
VeyraHackVeyraLoid::Mask VeyraHackVeyraLoid::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}
VeyraHackVeyraLoid::Mask VeyraHackVeyraLoid::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}
void VeyraHackVeyraLoid::ChangeHigi() { hack::VeyraHackNormalHackBase::ChangeHigi(); }
void VeyraHackVeyraLoid::Cds1Higi() { hack::VeyraHackNormalHackBase::Cds1Higi(); }
void VeyraHackVeyraLoid::Cds3Higi() { hack::VeyraHackNormalHackBase::Cds3Higi(); }
void VeyraHackVeyraLoid::TryAddSeal25(game::ObjView, const game::SynthesisArgs&) {}

}  // namespace hacks
