#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar() : debugNumber(0) {}

VeyraHackMonsterPlusAllstar::~VeyraHackMonsterPlusAllstar() = default;

std::string VeyraHackMonsterPlusAllstar::GetHackName() const {
    std::string name(kProfile.name);
    if (debugNumber != 0) name += " debug" + std::to_string(debugNumber);
    return name;
}

int VeyraHackMonsterPlusAllstar::Init() {
    if (!goldRoom) goldRoom = std::make_unique<GoldRoomControl>(&infoMessages);
    return 0;
}

bool VeyraHackMonsterPlusAllstar::IsTreasureFloor() const { return goldRoom && goldRoom->IsTreasureFloor(); }
bool VeyraHackMonsterPlusAllstar::IsLastTreasureFloor() const { return goldRoom && goldRoom->IsLastTreasureFloor(); }

// Stubs, each replaced by its own source.
hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHack::ObjConvertTrap(obj, ext, objAddress);
}
void VeyraHackMonsterPlusAllstar::OnFloorStart() {}
int VeyraHackMonsterPlusAllstar::AddHaveItem() { return 1; }
std::unique_ptr<items::OriginalItemStaffOuen> VeyraHackMonsterPlusAllstar::CreateOriginalItemStaffOuen() {
    return nullptr;
}
std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackMonsterPlusAllstar::CreateOriginalTrapNiseKaidan() {
    return nullptr;
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
