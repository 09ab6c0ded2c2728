#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ReadyBox" > "ReadyBox": the floor's new goods become ready
// Ereki boxes (levelled, with raised slots and drawn circuits), circuits or
// chosen items; the generator monster, eight traps and four starting items.
class VeyraHackReadyBox : public hack::ProfiledHack<VeyraHackReadyBox, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ReadyBox", .version = "1.0.8", .dungeons = {game::kDungeonKotsushin}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void SetTrapPopControlData() override;
    int AddHaveItem() override;

    // PickFloorBox_'s mode that draws a box kind for the floor.
    static constexpr std::uint16_t kDrawBoxKind = 0;

protected:
    // kDrawBoxKind: a box kind whose row holds the floor, drawn (0, without a
    // draw, outside floors 1-99). A box kind: its level on the floor, 0 for
    // a kind without a row.
    std::uint16_t PickFloorBox_(std::uint16_t floor, std::uint16_t mode) const;
    // The box's slot count raised by a draw; at most 16, 0 stays 0.
    std::uint8_t RaiseSealCapacity_(std::uint8_t capacity) const;
    // Circuits drawn into a box without seals, up to its slot count.
    void FillBoxCircuits_(ObjView box) const;
    // The item becomes a box for the floor, levelled, its slots raised and
    // filled; outside floors 1-99 it is left as it is.
    void MakeReadyBox_(ObjView item, std::uint16_t floor) const;
};

}  // namespace hacks
