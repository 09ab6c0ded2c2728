#pragma once

#include "hacks/state/yokeina_osewa.h"

namespace hacks {

// Menu "State" > "Capacity" > "YokeinaOsewaHard": YokeinaOsewa with heavier items and an over-strong hero sealed.
class VeyraHackYokeinaOsewaHard : public hack::ProfiledHack<VeyraHackYokeinaOsewaHard, VeyraHackYokeinaOsewa> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YokeinaOsewaHard", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {10, 1}
    };

    // Carried weight, then the excess rule.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    static int ItemWeight(std::uint16_t kind, std::int32_t number);
    // The hero's +400 saved while over-strong; kNothingSaved: none.
    static constexpr std::int32_t kNothingSaved = 0xFFFF;
    std::int32_t savedSealedCounter = 0;

protected:
    capacity_rows::CapacityVariant Variant() const override {
        return capacity_rows::CapacityVariant::kYokeinaOsewaHard;
    }
};

}  // namespace hacks
