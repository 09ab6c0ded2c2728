// The Crossing hacks' hooks: custom items, seal evolution and item texts,
// the monster of id 383, and the floor-start map, monster and house rows.

#include "hacks/monster/crossing_ghosts.h"
#include "hacks/monster/crossing_monsters.h"
#include "hacks/monster/crossing_monsters2.h"

namespace hacks {

int VeyraHackCrossingMonsters::Init() { return VeyraHackNormalHackBase::Init(); }
game::WriteBackMask VeyraHackCrossingMonsters::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}
game::WriteBackMask VeyraHackCrossingMonsters::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                 GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}
void VeyraHackCrossingMonsters::Cds1Item() { VeyraHackNormalHackBase::Cds1Item(); }
void VeyraHackCrossingMonsters::Cds1Map() { VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackCrossingMonsters::Cds1MonsterSetting() { VeyraHackNormalHackBase::Cds1MonsterSetting(); }
void VeyraHackCrossingMonsters::Cds1House() { Cds1House_(crossing::HouseFloors::kBase); }
void VeyraHackCrossingMonsters::Cds1House_(crossing::HouseFloors) {}

void VeyraHackCrossingMonsters2::Cds1Map() { VeyraHackCrossingMonsters::Cds1Map(); }
void VeyraHackCrossingMonsters2::Cds1MonsterStatus() { VeyraHackCrossingMonsters::Cds1MonsterStatus(); }
std::uint16_t VeyraHackCrossingMonsters2::MapVariantIdOfFloor_(std::uint16_t) { return 0; }

void VeyraHackCrossingGhosts::Cds1Map() { VeyraHackCrossingMonsters::Cds1Map(); }
void VeyraHackCrossingGhosts::Cds1MonsterSetting() { VeyraHackCrossingMonsters::Cds1MonsterSetting(); }

}  // namespace hacks
