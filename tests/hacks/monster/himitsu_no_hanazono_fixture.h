#pragma once

// HimitsuNoHanazono selected as the menu selects it, its question answered
// by the test, in a dungeon whose block reaches the deep floors (type 16
// unless told): floor starts and new turns through the driver, with
// scripted random draws.

#include <cstdint>
#include <string>

#include "hack/hack_context.h"
#include "hacks/monster/himitsu_no_hanazono.h"
#include "support/custom_dungeon.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class HimitsuNoHanazonoTest : public MonsterHackTest {
protected:
    using Hack = hacks::VeyraHackHimitsuNoHanazono;

    HimitsuNoHanazonoTest() : savedAsker_(hack::TheHackContext().askYesNo) {
        hack::TheHackContext().askYesNo = [this](const std::string& text, const std::string& caption) {
            ++questions;
            questionText = text;
            questionCaption = caption;
            return answerYes;
        };
    }
    ~HimitsuNoHanazonoTest() override { hack::TheHackContext().askYesNo = savedAsker_; }

    // The hack selected on `floor` of a dungeon of `type` whose block is
    // `spec`, the floor turn counter at 10.
    Hack& PlayIn(const DungeonBlockSpec& spec, std::uint16_t floor) {
        return SelectIn<Hack>(spec, floor);
    }
    Hack& Play(std::uint16_t floor = 5, std::uint8_t type = 16) { return PlayIn(DeepDungeonSpec(type), floor); }

    bool answerYes = true;
    int questions = 0;
    std::string questionText;
    std::string questionCaption;

private:
    hack::YesNoAsker savedAsker_;
};

}  // namespace sim
