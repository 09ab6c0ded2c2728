#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "FirstBoxesOnly". Its own rules are not built yet.
class VeyraHackFirstBoxesOnly : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons20.Has(type); }
    void Cds1Text() override { hacks::BlankScriptAt90FE6(); }
};

}  // namespace hacks
