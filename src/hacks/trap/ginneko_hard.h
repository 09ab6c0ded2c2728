#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "GinnekoHard" > "GinnekoHard". Its own rules are not built yet.
class VeyraHackGinnekoHard : public hack::ProfiledHack<VeyraHackGinnekoHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "GinnekoHard", .version = "1.1.7", .subWindow = {30, 10}};

    void Cds1Veyra() override { hacks::SetGameSeqC72D4To500(); }
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3Trap() override;
};

// Menu "Trap" > "GinnekoHard" > "GinnekoVeryHard". Its own rules are not built yet.
class VeyraHackGinnekoVeryHard : public hack::ProfiledHack<VeyraHackGinnekoVeryHard, VeyraHackGinnekoHard> {
public:
    static constexpr hack::HackProfile kProfile{.name = "GinnekoVeryHard", .version = "1.0.3", .subWindow = {30, 10}};
};

// Menu "Trap" > "GinnekoHard" > "GinnekoHardest". Its own rules are not built yet.
class VeyraHackGinnekoHardest : public hack::ProfiledHack<VeyraHackGinnekoHardest, VeyraHackGinnekoVeryHard> {
public:
    static constexpr hack::HackProfile kProfile{.name = "GinnekoHardest", .version = "1.0.8", .subWindow = {30, 10}};

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messages;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3Trap() override;
    void Cds3Item() override;
    void Cds3MonsterAttack() override;
};

}  // namespace hacks
