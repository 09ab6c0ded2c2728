// VeyraLoid's monster table and turn rules, and its floor-start and new-turn patches.

#include "hacks/skill/veyra_loid.h"

namespace hacks {

VeyraHackVeyraLoid::Mask VeyraHackVeyraLoid::ObjConvertMonster(ObjView, ObjExtView, GameAddress) { return 0; }
void VeyraHackVeyraLoid::Cds1Trap() {}
void VeyraHackVeyraLoid::Cds1Item() {}
void VeyraHackVeyraLoid::Cds1Map() {}
void VeyraHackVeyraLoid::Cds1Equip() {}
void VeyraHackVeyraLoid::Cds1MonsterAttack() {}
void VeyraHackVeyraLoid::Cds1House() {}
void VeyraHackVeyraLoid::Cds3MonsterAttack() {}

}  // namespace hacks
