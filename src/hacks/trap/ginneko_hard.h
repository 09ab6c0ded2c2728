#pragma once

#include <string>

#include "hack/core/sub_window_message_control.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "GinnekoHard" > "GinnekoHard". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackGinnekoHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

// Menu "Trap" > "GinnekoHard" > "GinnekoVeryHard". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackGinnekoVeryHard : public VeyraHackGinnekoHard {
public:
    std::string GetHackName() const override;
};

// Menu "Trap" > "GinnekoHard" > "GinnekoHardest". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackGinnekoHardest : public VeyraHackGinnekoVeryHard {
public:
    std::string GetHackName() const override;

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messages;
};

}  // namespace hacks
