#include "hacks/escape/flight.h"

namespace hacks {

std::string VeyraHackFlight::GetHackName() const { return "Flight"; }

}  // namespace hacks
