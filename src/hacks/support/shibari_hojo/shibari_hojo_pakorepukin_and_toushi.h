#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoPakorepukinAndToushi". Its own rules are not built yet.
class VeyraHackShibariHojoPakorepukinAndToushi
    : public hack::ProfiledHack<VeyraHackShibariHojoPakorepukinAndToushi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoPakorepukinAndToushi", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
