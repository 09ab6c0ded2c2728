#include "hacks/state/datte_onnnanoko_damon.h"

namespace hacks {

std::string VeyraHackDatteOnnnanokoDamon::GetHackName() const { return "DatteOnnnanokoDamon"; }

}  // namespace hacks
