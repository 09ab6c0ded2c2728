#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "DatteOnnnanokoDamon". Its own rules are not built yet.
class VeyraHackDatteOnnnanokoDamon
    : public hack::ProfiledHack<VeyraHackDatteOnnnanokoDamon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DatteOnnnanokoDamon", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
