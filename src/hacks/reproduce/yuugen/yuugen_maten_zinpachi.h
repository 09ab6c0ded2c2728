#pragma once

#include <array>
#include <span>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenZinpachi".
class VeyraHackYuugenMatenZinpachi : public hack::ProfiledHack<VeyraHackYuugenMatenZinpachi, VeyraHackYuugenMaten> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenZinpachi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};

protected:
    std::span<const YuugenCompanion> KeptCompanions() const override { return kKept; }

private:
    static constexpr std::array<YuugenCompanion, 1> kKept{YuugenCompanion::kZinpachi};
};

}  // namespace hacks
