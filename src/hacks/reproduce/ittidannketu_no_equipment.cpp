#include "hacks/reproduce/ittidannketu_no_equipment.h"

namespace hacks {

std::string VeyraHackIttidannketuNoEquipment::GetHackName() const { return "IttidannketuNoEquipment"; }

}  // namespace hacks
