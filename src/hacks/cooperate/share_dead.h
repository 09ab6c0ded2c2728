#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "hack/core/add_item_system.h"
#include "hack/core/shared/shared_answers.h"
#include "hack/core/sub_window_message_control.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

// What one exchange with the web service needs; the posting thread reads the
// form and fills the message list and the item queue.
struct ShareDeadRequest {
    // 1 while a thread works on this request.
    std::atomic<std::int32_t> busy = 0;
    std::string form;
    hack::VeyraHackSubWindowMessageControl* messages = nullptr;
    hack::AddItemSystem* items = nullptr;
};

// Menu "Cooperate" > "ShareDead". Its own rules are not built yet.
class VeyraHackShareDead : public hack::VeyraHack {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    hack::SubWindowSize GetSubWindowSize() const override { return hack::kSubWindow28x10; }

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messages;
    ShareDeadRequest request;
};

}  // namespace hacks
