#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Pre-steps that SpecialSynthesisPlus3 and GoldSet share on their items.
namespace plus3_items {
// Whether a tenth floor's start fills the Ereki box again.
enum class TenthFloorRefill : std::uint8_t { kNone, kRefilled };
// The Ereki box of kind 546: a gauge maximum above 10 becomes 10, and the
// gauge too when it is above 10; with kRefilled both are 10 at the start of
// floors 10, 20, ... True when the record is to be written back.
bool CapPerikanBox(game::ObjView box, TenthFloorRefill refill);
// What a new staff of kind 371 gets besides its 3 to 7 charges.
enum class StaffBlessing : std::uint8_t { kUntouched, kBlessed };
// A new or changed staff of kind 371 gets GetRandom() % 5 + 3 charges; with
// kBlessed an unblessed one also loses its curse and becomes blessed.
void ChargeNewStaff(game::ObjView staff, StaffBlessing blessing);
}  // namespace plus3_items

// Menu "Synthesis" > "SpecialSynthesisPlus" > "SpecialSynthesisPlus3".
class VeyraHackSpecialSynthesisPlus3
    : public hack::ProfiledHack<VeyraHackSpecialSynthesisPlus3, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialSynthesisPlus3", .version = "1.0.15",
        .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    // The box cap with the tenth-floor refill, new staffs and price-tagged
    // weapons and shields, then the seal recipes.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // A new pile of exactly 10,000 gitan becomes one of four grasses.
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Third-level (and some second- and fourth-level) monsters in one of two
    // strengths; every unmarked monster is marked.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The Ereki box of kind 546 and a staff of kind 371 with 5 charges.
    int AddHaveItem() override;
    void SetItemPopControlData() override;
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
};

}  // namespace hacks
