#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "SelectTimeAttack": an adventure of at most 60 minutes of
// play time, begun with one of nine item sets chosen in the information
// window's menu and kept in the settings file. The eighteen charms exist on
// every floor.
class VeyraHackSelectTimeAttack : public hack::ProfiledHack<VeyraHackSelectTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "SelectTimeAttack",
                                                .version = "1.0.3",
                                                .dungeons = game::kDungeonGroupA,
                                                .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999,
                                                .subWindow = {14, 11}};

    int SubWindowMenu(hack::HackMenuCommand& command) override;
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    int AddHaveItem() override;

    // The index-th item kind of the set; 0 after its last item and for a set
    // outside 0-8.
    static std::uint16_t ItemOfSet(std::int32_t set, std::int32_t index);
    // ItemSet from the settings file (outside 0-8: 0), and into it.
    void LoadItemSet();
    void SaveItemSet() const;
    void UpdateInfoText() const;

    std::int32_t ItemSet = 0;
};

}  // namespace hacks
