/*
 * Gives each of the two hacks its own fixed name as text.
 */
#include "hacks/reproduce/readjustment.h"

namespace hacks {

std::string VeyraHackReadjustment::GetHackName() const { return "Readjustment"; }

std::string VeyraHackReadjustmentHard::GetHackName() const { return "ReadjustmentHard"; }

}  // namespace hacks
