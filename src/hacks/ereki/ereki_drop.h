#pragma once

#include <cstdint>
#include <span>

#include "hack/veyra_hack.h"

namespace hacks {

class ErekiHeldItems;

// Which rule set's values the ErekiDrop bodies take.
enum class ErekiDropVariant : std::uint8_t { kDrop, kSynthesis };

// The level of the box an enemy carries.
enum class CarrierBoxLevel : std::uint8_t { kOwnLevel, kFirstLevel };

// A species whose carried box is the one of another species.
struct CarrierSpeciesFold {
    std::uint16_t species;
    std::uint16_t boxOf;
};

// The values in which the two rule sets differ.
struct ErekiDropRules {
    // Boxes that new shop goods may become at floor start.
    std::span<const std::uint16_t> thievingBoxes;
    CarrierBoxLevel carrierLevel;
    std::span<const CarrierSpeciesFold> carrierFolds;
    // Carried boxes that get the experience of the monster's level.
    std::span<const std::uint16_t> boxesWithExperience;
    // Monster index ids whose appearance weight is fixed.
    std::span<const int> fixedPopIds;
};
const ErekiDropRules& ErekiDropRulesOf(ErekiDropVariant variant);

// Menu "Ereki" > "ErekiDrop" > "ErekiDrop": new floor goods turn into thieves'
// boxes and circuits, enemies carry their own box, and the 怪盗ペリカン turns
// arrows behind a box into the box's circuits.
class VeyraHackErekiDrop : public hack::ProfiledHack<VeyraHackErekiDrop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiDrop", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };

    // ereki_drop.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void InitTokushuGouseiTable() override;

protected:
    virtual ErekiDropVariant Variant() const { return ErekiDropVariant::kDrop; }
    // An enemy's own box as its held item, once until it changes.
    Mask GiveCarrierBox_(ObjView monster);
    // A synthesis monster's held items after the circuit extraction;
    // ErekiDrop leaves them.
    virtual void MergeHeldBoxes_(ErekiHeldItems& held);
};

}  // namespace hacks
