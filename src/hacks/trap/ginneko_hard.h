#pragma once

#include <string>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "GinnekoHard" > "GinnekoHard". Its own rules are not built yet.
class VeyraHackGinnekoHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_1_7; }
    hack::SubWindowSize GetSubWindowSize() const override { return hack::kSubWindow30x10; }
    void Cds1Veyra() override { hacks::SetGameSeqC72D4To500(); }
};

// Menu "Trap" > "GinnekoHard" > "GinnekoVeryHard". Its own rules are not built yet.
class VeyraHackGinnekoVeryHard : public VeyraHackGinnekoHard {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
};

// Menu "Trap" > "GinnekoHard" > "GinnekoHardest". Its own rules are not built yet.
class VeyraHackGinnekoHardest : public VeyraHackGinnekoVeryHard {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_8; }

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messages;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
