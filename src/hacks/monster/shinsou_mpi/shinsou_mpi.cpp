#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

std::string VeyraHackShinsouMPI::GetHackName() const { return "Shinsou MPI"; }

std::string VeyraHackShinsouMPIEasy::GetHackName() const { return "Shinsou MPI Easy"; }

std::string VeyraHackShinsouMPIHard::GetHackName() const { return "Shinsou MPI Hard"; }

std::string VeyraHackSMPIH106F::GetHackName() const { return "SMPIH 106F"; }

}  // namespace hacks
