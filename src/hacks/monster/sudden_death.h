#pragma once

// SuddenDeath100, SuddenDeath80 and SuddenDeath50: the hero's +444 is loaded
// with the class's counter value at the start of every floor and after every
// kill, so the player must keep killing or keep descending. One status of the
// hero is lengthened by depth, monsters lose the hero's position while
// another lasts, family 120 comes at level 1 with a borrowed routine from
// floor 9 on, and a few new scrolls, stones and pots turn helpful. The three
// classes share every rule; each stores its own counter value.

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

class VeyraHackSuddenDeath : public hack::VeyraHackNormalHackBase {
public:
    // The value loaded into the hero's +444.
    std::int32_t deathCounterValue = 0;
    // 1 while the hero's +438 is non-zero, with the hero's position at the
    // last tick it was.
    std::uint8_t heroMarkActive = 0;
    std::uint8_t heroMarkX = 0;
    std::uint8_t heroMarkY = 0;

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
    // The purification scroll, identified.
    int AddHaveItem() override;

protected:
    // A class's Init: stores its counter value; 0.
    int StoreDeathCounter(std::int32_t value) {
        deathCounterValue = value;
        return 0;
    }
};

}  // namespace hacks
