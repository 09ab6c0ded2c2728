#pragma once

#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Which of the three rule sets the shared Ginneko bodies take their values from.
enum class GinnekoVariant : std::uint8_t { kHard, kVeryHard, kHardest };

// Menu "Trap" > "GinnekoHard" > "GinnekoHard".
class VeyraHackGinnekoHard : public hack::ProfiledHack<VeyraHackGinnekoHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GinnekoHard", .version = "1.1.7", .dungeons = {game::kDungeonGinneko}, .subWindow = {30, 10}
    };

    void Cds1Veyra() override { hacks::SetGameSeqC72D4To500(); }
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3Trap() override;

    // Fake stairs as trap kind 24 on every floor.
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1House() override;

    // Wooden (129) and iron (130) arrows get a fresh number; other kinds stay.
    static void SetArrowCount(ObjView item);

protected:
    virtual GinnekoVariant Variant() const { return GinnekoVariant::kHard; }
};

// Menu "Trap" > "GinnekoHard" > "GinnekoVeryHard".
class VeyraHackGinnekoVeryHard : public hack::ProfiledHack<VeyraHackGinnekoVeryHard, VeyraHackGinnekoHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GinnekoVeryHard", .version = "1.0.3", .dungeons = {game::kDungeonGinneko}, .subWindow = {30, 10}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Hard's monster rules, anger made permanent.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    GinnekoVariant Variant() const override { return GinnekoVariant::kVeryHard; }
};

// Menu "Trap" > "GinnekoHard" > "GinnekoHardest".
class VeyraHackGinnekoHardest : public hack::ProfiledHack<VeyraHackGinnekoHardest, VeyraHackGinnekoVeryHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GinnekoHardest", .version = "1.0.8", .dungeons = {game::kDungeonGinneko}, .subWindow = {30, 10}
    };

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messages;
    // Set by the hero hook on a wake-up tick: the monster hooks of that pass
    // wake every sleeping monster.
    bool wakeAll = false;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3Trap() override;
    void Cds3Item() override;
    void Cds3MonsterAttack() override;

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The information text: title, and the hints on floor number 51.
    void OnFloorStart() override;
    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds3Veyra() override;

protected:
    GinnekoVariant Variant() const override { return GinnekoVariant::kHardest; }
};

}  // namespace hacks
