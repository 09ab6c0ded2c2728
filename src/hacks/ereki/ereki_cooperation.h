#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ErekiCooperation".
class VeyraHackErekiCooperation : public hack::ProfiledHack<VeyraHackErekiCooperation, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiCooperation", .version = "1.0.14", .dungeons = {game::kDungeonKotsushin},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40 | hack::kSealBonusOnNewTurn
    };

    // The hero dies at the next hero hook; cleared on every new turn.
    bool deathPending = false;
    // The order for the Ereki companions, from the memo of a pot.
    std::string instructionText;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // ---- ereki_cooperation.cpp: registrations, the hero, item and monster hooks
    // The Ereki level at which a box evolves: 0 for a kind that is no box,
    // 99 for a box that never does.
    static int GetEvolveLevel(std::uint16_t kind);
    // The box becomes `kind` with its experience, seals and seal capacity,
    // and an empty gauge stays empty.
    static void ChangeErekiBoxKind(game::ObjView box, std::uint16_t kind);
    int Init() override;
    int AddHaveItem() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterSetting() override;
    void Cds1House() override;
    void Cds3MonsterSetting() override;
    void SetMonsterHousePopData() override;

    // ---- ereki_cooperation_patches.cpp: game-data patches and techniques
    void Cds1Higi() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1Kairo() override;
    void Cds1MonsterAttack() override;
    void Cds1Text() override;
    // At the start of an adventure on floor 1: the hero's techniques become
    // the hack's set.
    void ChangeHigi() override;

    // ---- ereki_cooperation_synthesis.cpp: special synthesis
    void InitTokushuGouseiTable() override;
    // The walk down a box's family line: the experience with every
    // evolution behind the kind given back, and the steps taken (it stops at
    // a kind seen before and after at most eight steps).
    struct FamilyLineWalk {
        std::uint32_t experience = 0;
        int steps = 0;
    };
    static FamilyLineWalk WalkDownFamilyLine(std::uint16_t kind, std::uint32_t experience);
    // The box turned into a random kind of the list, its family line's
    // experience given back first.
    void ChangeBoxKindFromList(game::ObjView box, const game::SynthesisArgs& kinds);

    // ---- ereki_cooperation_monsters.cpp: monster statuses and pop tables
    void Cds1MonsterStatus() override;
    void Cds3MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
