// MoneyNoTora: registrations, the hero's gitan, items, pots and shops.

#include "hacks/shop/money_no_tora.h"

namespace hacks {

void VeyraHackMoneyNoTora::OriginalItemTsuboMoney::SetItemInfo() {}
void VeyraHackMoneyNoTora::OriginalItemTsuboMoney2::SetItemInfo() {}

int VeyraHackMoneyNoTora::Init() { return VeyraHackNormalHackBase::Init(); }

std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackMoneyNoTora::CreateOriginalItemTsuboTakara() {
    return std::make_unique<items::OriginalItemTsuboTakara>();
}

VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}

VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
}

void VeyraHackMoneyNoTora::Cds1Higi() { VeyraHackNormalHackBase::Cds1Higi(); }
void VeyraHackMoneyNoTora::Cds1Item() { VeyraHackNormalHackBase::Cds1Item(); }
void VeyraHackMoneyNoTora::Cds1Map() { VeyraHackNormalHackBase::Cds1Map(); }
void VeyraHackMoneyNoTora::SetItemPopControlData() { VeyraHackNormalHackBase::SetItemPopControlData(); }
void VeyraHackMoneyNoTora::InitTokushuGouseiTable() { VeyraHackNormalHackBase::InitTokushuGouseiTable(); }
int VeyraHackMoneyNoTora::AddHaveItem() { return VeyraHackNormalHackBase::AddHaveItem(); }

}  // namespace hacks
