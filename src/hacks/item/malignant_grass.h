#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Which column of the change table a rule set takes.
enum class MalignantColumn : std::uint8_t { kMalignantGrass, kHard };

// Menu "Item" > "MalignantGrass" > "MalignantGrass": good items that appear
// may turn into bad ones, and shop goods at the floor start may become
// 風魔石 or ンドゥバ.
class VeyraHackMalignantGrass : public hack::ProfiledHack<VeyraHackMalignantGrass, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MalignantGrass", .version = "1.0.5",
        .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei,
                     game::kDungeonManpoNoKeiken, game::kDungeonMumyouJigoku, game::kDungeonIttidannketu}
    };

    // malignant_grass.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    // The rule of one column on a new or changed item.
    static Mask ConvertItem(MalignantColumn column, ObjView obj);
};

}  // namespace hacks
