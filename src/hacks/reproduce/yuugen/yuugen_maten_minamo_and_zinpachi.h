#pragma once

#include <array>
#include <span>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenMinamoAndZinpachi".
class VeyraHackYuugenMatenMinamoAndZinpachi
    : public hack::ProfiledHack<VeyraHackYuugenMatenMinamoAndZinpachi, VeyraHackYuugenMaten> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenMinamoAndZinpachi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};

protected:
    std::span<const YuugenCompanion> KeptCompanions() const override { return kKept; }

private:
    static constexpr std::array<YuugenCompanion, 2> kKept{YuugenCompanion::kMinamo, YuugenCompanion::kZinpachi};
};

}  // namespace hacks
