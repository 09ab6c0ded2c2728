#pragma once

#include "hacks/escape/dragon/ponto2_hard.h"

namespace hacks {

// Menu "Escape" > "Dragon" > "Ponto2VeryHard": Ponto2Hard with shorter and harder floors 90-97.
class VeyraHackPonto2VeryHard : public hack::ProfiledHack<VeyraHackPonto2VeryHard, VeyraHackPonto2Hard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ponto2VeryHard", .version = "1.1.5", .dungeons = {game::kDungeonUraHakuja},
        .switches = kDragonSwitches
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    dragon_rows::DragonVariant Variant() const override { return dragon_rows::DragonVariant::kPonto2VeryHard; }
};

}  // namespace hacks
