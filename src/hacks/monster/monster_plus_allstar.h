#pragma once

#include <cstdint>
#include <string>

#include "hack/core/sub_window_message_control.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

namespace NS_VeyraHackMonsterPlusAllstar {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusAllstar". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackMonsterPlusAllstar : public hack::VeyraHackNormalHackBase {
public:
    VeyraHackMonsterPlusAllstar();

    // "MonsterPlusAllstar" while debugNumber is 0, else "MonsterPlusAllstar debug" and the number.
    std::string GetHackName() const override;

    std::int32_t debugNumber;
    // Its header is the golden-room status line.
    hack::VeyraHackSubWindowMessageControl infoMessages;
};

}  // namespace NS_VeyraHackMonsterPlusAllstar

}  // namespace hacks
