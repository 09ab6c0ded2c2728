#pragma once

// Counting stand-ins for what the windows lend the hacks, in the hack context
// while it lives: questions are answered Yes, messages go nowhere, the clock
// stands at 0 and a sleep returns at once.
//
//   sim::CountedPrompts prompts;
//   ... make hacks ...
//   EXPECT_EQ(prompts.messages, 0);

#include <cstdint>
#include <string>

#include "hack/hack_context.h"

namespace sim {

class CountedPrompts {
public:
    CountedPrompts() {
        hack::HackContext& context = hack::TheHackContext();
        context.askYesNo = [this](const std::string&, const std::string&) {
            ++questions;
            return true;
        };
        context.showMessage = [this](const std::string&, const std::string&) { ++messages; };
        context.clock = {[this] {
                             ++clockCalls;
                             return std::uint64_t{0};
                         },
                         [this](std::uint32_t) { ++clockCalls; }};
    }
    ~CountedPrompts() {
        hack::HackContext& context = hack::TheHackContext();
        context.askYesNo = nullptr;
        context.showMessage = nullptr;
        context.clock = {};
    }
    CountedPrompts(const CountedPrompts&) = delete;
    CountedPrompts& operator=(const CountedPrompts&) = delete;

    int questions = 0;
    int messages = 0;
    // Reads and sleeps.
    int clockCalls = 0;
};

}  // namespace sim
