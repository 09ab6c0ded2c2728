#include "hacks/floor/labyrinth.h"

namespace hacks {

std::string VeyraHackLabyrinth::GetHackName() const { return "Labyrinth"; }

}  // namespace hacks
