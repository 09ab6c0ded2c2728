#include "hacks/ereki/random_circuit.h"

namespace hacks {

std::string VeyraHackRandomCircuit::GetHackName() const { return "RandomCircuit"; }

}  // namespace hacks
