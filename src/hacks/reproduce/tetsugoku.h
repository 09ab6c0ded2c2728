#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Tetsugoku". Its rules are in tetsugoku.cpp:
// random quests on twelve floors (a strengthened monster holding an arm or a
// pot), two named bosses built on マムル, status flag lists, the custom
// weapon and stairs, and its trap and item tables.
class VeyraHackTetsugoku : public hack::ProfiledHack<VeyraHackTetsugoku, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Tetsugoku", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .subWindow = {30, 1}
    };

    // 1 once the current floor's quest monster is chosen; 0 again at the
    // start of another floor number.
    std::uint8_t questAssigned = 0;

    // The floor number is one of the twelve quest floors.
    static bool IsQuestFloor();
    // A monster type of the floor's quest list, drawn as GetRandom() mod its
    // length; 200 for a floor without a list.
    static int PickQuestMonster(int floor);

    int Init() override;
    void OnFloorStart() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
