#pragma once

#include <array>
#include <span>

#include "hacks/reproduce/yuugen/yuugen_maten.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenMaten" > "YuugenMatenKihachiAndHeizi".
class VeyraHackYuugenMatenKihachiAndHeizi
    : public hack::ProfiledHack<VeyraHackYuugenMatenKihachiAndHeizi, VeyraHackYuugenMaten> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenMatenKihachiAndHeizi", .version = "1.1.2", .dungeons = {game::kDungeonIttidannketu}};

protected:
    std::span<const YuugenCompanion> KeptCompanions() const override { return kKept; }

private:
    static constexpr std::array<YuugenCompanion, 2> kKept{YuugenCompanion::kKihachi, YuugenCompanion::kHeizi};
};

}  // namespace hacks
