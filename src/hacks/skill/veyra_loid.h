#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "VeyraLoid". The heroine's techniques come only from the
// abilities in her Ereki box; monsters of species 73-132 take values by level.
class VeyraHackVeyraLoid : public hack::ProfiledHack<VeyraHackVeyraLoid, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "VeyraLoid", .version = "1.0.9", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    // The box and its techniques (veyra_loid_box.cpp).
    // The staff of kind 375 (routine 4076).
    class OriginalItemStaffTorabasami_l;
    int Init() override;
    int AddHaveItem() override;
    void InitTokushuGouseiTable() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void ChangeHigi() override;
    void Cds1Higi() override;
    void Cds3Higi() override;
    // One of the 19 circuit kinds a draw may give.
    static int PickRandomCircuitKind();
    // The synthesis action: a weapon may gain seal 25 in a free slot.
    static void TryAddSeal25(game::ObjView item, const game::SynthesisArgs& args);

protected:
    // Mirror of the last box record the item hook saw.
    std::array<std::uint8_t, 16> boxAbilities{};
    std::uint8_t boxReady = 0;
    std::uint8_t boxCursed = 0;
    // Two or more abilities 8 / 10 at the last turn change.
    std::uint8_t shinsokuMode = 0;
    std::uint8_t kiaiMode = 0;
    // The hero hook asks the item hook to break one ability.
    std::uint8_t breakAbility = 0;

public:
    void Cds1MonsterStatus() override { hacks::SetInfernoDropsAndSleep(monsterStatus); }

    // veyra_loid_monsters.cpp: the monster table and turn rules, the floor-start and new-turn patches.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1Equip() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void Cds3MonsterAttack() override;
};

}  // namespace hacks
