#pragma once

#include <cstdint>
#include <string>

#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

namespace NS_VeyraHackMonsterPlusAllstar {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusAllstar". Its own rules are not built yet.
class VeyraHackMonsterPlusAllstar
    : public hack::ProfiledHack<VeyraHackMonsterPlusAllstar, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "MonsterPlusAllstar",
                                                .version = "1.0.3",
                                                .dungeons = {game::kDungeonUraHakuja},
                                                .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame};

    VeyraHackMonsterPlusAllstar();

    // The profile's name while debugNumber is 0, else that name, " debug" and the number.
    std::string GetHackName() const override;

    std::int32_t debugNumber;
    // Its header is the golden-room status line.
    hack::VeyraHackSubWindowMessageControl infoMessages;
};

}  // namespace NS_VeyraHackMonsterPlusAllstar

}  // namespace hacks
