// Identity, custom items and traps, and the hero, inventory and trap hooks of the QuarterHamabe chain.

#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

int VeyraHackQuarterHamabe::Init() { return hack::VeyraHackNormalHackBase::Init(); }

VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) { return hack::VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress); }

VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) { return hack::VeyraHackNormalHackBase::ObjConvertTrap(obj, ext, objAddress); }

VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ObjConvertHaveItem(ObjView obj, GameAddress objAddress) { return hack::VeyraHackNormalHackBase::ObjConvertHaveItem(obj, objAddress); }

int VeyraHackQuarterHamabeHard::Init() { return VeyraHackQuarterHamabe::Init(); }

VeyraHackQuarterHamabeHard::Mask VeyraHackQuarterHamabeHard::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) { return VeyraHackQuarterHamabe::ObjConvertVeyra(obj, ext, objAddress); }

VeyraHackQuarterHamabeHard::Mask VeyraHackQuarterHamabeHard::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) { return hack::VeyraHackNormalHackBase::ObjConvertTrap(obj, ext, objAddress); }

int VeyraHackQHFrightNight::Init() { return VeyraHackQuarterHamabeHard::Init(); }

VeyraHackQHFrightNight::Mask VeyraHackQHFrightNight::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) { return VeyraHackQuarterHamabeHard::ObjConvertVeyra(obj, ext, objAddress); }

VeyraHackQHFrightNight::Mask VeyraHackQHFrightNight::ObjConvertHaveItem(ObjView obj, GameAddress objAddress) { return VeyraHackQuarterHamabeHard::ObjConvertHaveItem(obj, objAddress); }

}  // namespace hacks
