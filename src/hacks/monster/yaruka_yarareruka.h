#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "YarukaYarareruka". Its own rules are not built yet.
class VeyraHackYarukaYarareruka : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches5_7_8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
