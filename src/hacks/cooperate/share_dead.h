#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "hack/add_item_system.h"
#include "hack/shared_answers.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"
#include "net/web/share_dead_exchange.h"

namespace hacks {

// Menu "Cooperate" > "ShareDead". Its own rules are not built yet.
class VeyraHackShareDead : public hack::VeyraHack {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    hack::SubWindowSize GetSubWindowSize() const override { return hack::kSubWindow28x10; }

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messages;
    // The exchange with the web service; destroying the hack waits for a running one.
    net::ShareDeadRequest request;
};

}  // namespace hacks
