#include "hacks/ereki/ereki_special_synthesis.h"

namespace hacks {

// Placeholder bodies: the rules are being built.

VeyraHackErekiSpecialSynthesis::Mask VeyraHackErekiSpecialSynthesis::ObjConvertItem(ObjView, ObjExtView,
                                                                                    GameAddress) {
    return 0;
}

VeyraHackErekiSpecialSynthesis::Mask VeyraHackErekiSpecialSynthesis::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                       GameAddress objAddress) {
    return ApplyRecipes_(obj, objAddress);
}

void VeyraHackErekiSpecialSynthesis::Cds1Veyra() {}

void VeyraHackErekiSpecialSynthesis::SetMonsterPopControlData() { VeyraHackErekiSynthesis::SetMonsterPopControlData(); }

void VeyraHackErekiSpecialSynthesis::InitTokushuGouseiTable() {}

int VeyraHackErekiSpecialSynthesis::AddHaveItem() { return 1; }

}  // namespace hacks
