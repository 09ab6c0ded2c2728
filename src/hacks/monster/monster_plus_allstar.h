#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

namespace NS_VeyraHackMonsterPlusAllstar {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusAllstar". Its own rules are not built yet.
class VeyraHackMonsterPlusAllstar : public hack::VeyraHackNormalHackBase {
public:
    VeyraHackMonsterPlusAllstar();

    // "MonsterPlusAllstar" while debugNumber is 0, else "MonsterPlusAllstar debug" and the number.
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }

    std::int32_t debugNumber;
    // Its header is the golden-room status line.
    hack::VeyraHackSubWindowMessageControl infoMessages;
};

}  // namespace NS_VeyraHackMonsterPlusAllstar

}  // namespace hacks
