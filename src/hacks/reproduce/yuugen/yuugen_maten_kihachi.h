#pragma once

#include <array>
#include <span>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenKihachi".
class VeyraHackYuugenMatenKihachi : public hack::ProfiledHack<VeyraHackYuugenMatenKihachi, VeyraHackYuugenMaten> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenKihachi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};

protected:
    std::span<const YuugenCompanion> KeptCompanions() const override { return kKept; }

private:
    static constexpr std::array<YuugenCompanion, 1> kKept{YuugenCompanion::kKihachi};
};

}  // namespace hacks
