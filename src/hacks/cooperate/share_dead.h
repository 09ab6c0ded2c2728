#pragma once

#include <atomic>

#include "hack/add_item_system.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"
#include "net/web/share_dead_exchange.h"

namespace hacks {

// Menu "Cooperate" > "ShareDead". Its own rules are not built yet.
class VeyraHackShareDead : public hack::ProfiledHack<VeyraHackShareDead> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareDead", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {28, 10}
    };

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messages;
    // The exchange with the web service; destroying the hack waits for a running one.
    net::ShareDeadRequest request;
};

}  // namespace hacks
