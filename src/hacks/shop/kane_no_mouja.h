#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "KaneNoMouja": gitan is the hero's life; the gitan frogs
// change by bands of ten floors; shops are reweighted and partly converted,
// a weed in a 変化の壺 becomes a drawn item, trap kind 28 becomes 9,
// weapons lose seal 37, and every ninth floor has map rows of its own.
class VeyraHackKaneNoMouja : public hack::ProfiledHack<VeyraHackKaneNoMouja, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KaneNoMouja", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };

    // The weed's lottery: item kinds drawn as entry r mod the size.
    static constexpr std::size_t kLotterySize = 353;
    static const std::array<std::uint16_t, kLotterySize> kLotteryKinds;

    // ---- kane_no_mouja.cpp: the hero, items, traps, floor start, tables.

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;

    // ---- kane_no_mouja_monsters.cpp: the frogs, keepers and their tables.

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
