#include "hacks/monster/yaruka_yarareruka.h"

namespace hacks {

std::string VeyraHackYarukaYarareruka::GetHackName() const { return "YarukaYarareruka"; }

}  // namespace hacks
