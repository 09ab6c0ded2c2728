#include "hacks/monster/ooikari.h"

#include "hacks/monster/ooikari_easy.h"

namespace hacks {

int VeyraHackOoikari::Init() { return 0; }

VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}

VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertItemTagged8(obj, ext, objAddress);
}

void VeyraHackOoikari::Cds1Item() { hack::VeyraHackNormalHackBase::Cds1Item(); }
void VeyraHackOoikari::Cds1Map() { hack::VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackOoikari::Cds1MonsterSetting() { hack::VeyraHackNormalHackBase::Cds1MonsterSetting(); }
void VeyraHackOoikari::Cds1MonsterStatus() { hack::VeyraHackNormalHackBase::Cds1MonsterStatus(); }
void VeyraHackOoikari::Cds1House() { hack::VeyraHackNormalHackBase::Cds1House(); }
void VeyraHackOoikari::Cds2MonsterSetting() { hack::VeyraHackNormalHackBase::Cds2MonsterSetting(); }
void VeyraHackOoikari::Cds2MonsterStatus() { hack::VeyraHackNormalHackBase::Cds2MonsterStatus(); }
void VeyraHackOoikari::Cds3MonsterSetting() { hack::VeyraHackNormalHackBase::Cds3MonsterSetting(); }
void VeyraHackOoikari::Cds3MonsterAttack() { hack::VeyraHackNormalHackBase::Cds3MonsterAttack(); }

std::unique_ptr<items::OriginalItemTsuboGaibara> VeyraHackOoikari::CreateOriginalItemTsuboGaibara() {
    return std::make_unique<items::OriginalItemTsuboGaibara>();
}
std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackOoikari::CreateOriginalItemTsuboTakara() {
    return std::make_unique<items::OriginalItemTsuboTakara>();
}
void VeyraHackOoikari::SetMapSections_() {}
void VeyraHackOoikari::Cds1House_(ooikari::OoikariVariant) {}

int VeyraHackOoikariEasy::AddHaveItem() { return 1; }

}  // namespace hacks
