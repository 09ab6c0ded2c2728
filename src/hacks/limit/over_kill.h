#pragma once

#include <cstdint>

#include "game/records/identification.h"
#include "hack/veyra_hack.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

// Which rule set's values the OverKill bodies take: OverKill's (also
// OverKillHard's where it calls them) or OverKillEasy's.
enum class OverKillVariant : std::uint8_t { kOverKill, kEasy };

// Whether the hero's speed is halved while both bracelet slots are filled.
enum class TwoBracelets : std::uint8_t { kKeepSpeed, kHalveSpeed };

// Menu "Limit" > "OverKill" > "OverKill": a race against the clock among
// fragile monsters, the hero fast and well equipped.
class VeyraHackOverKill : public hack::ProfiledHack<VeyraHackOverKill, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OverKill", .version = "1.20.35", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    // The custom ring of kind 119 (4倍速の腕輪).
    class OriginalItemRing4baisoku2;

    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;
    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // Floor start.
    void SetItemRates();
    void PatchGameScripts();
    void SetErekiBoxValues(std::uint16_t base);
    void SetLayoutWords(std::uint16_t a, std::uint16_t b);
    void ChangeMonsterStatusTable();
    void SetCommonItemPops();
    void SetBraceletPops();

    // Object rules.
    Mask SetHeroSpeed(ObjView hero, int base, TwoBracelets twoBracelets);
    Mask SetStartGitan(ObjView hero, std::uint32_t amount);
    int FixGoldShield(ObjView item);
    Mask ConvertMonsterById(ObjView monster);
    Mask ConvertMonsterBySpecies(ObjView monster);

protected:
    virtual OverKillVariant Variant() const { return OverKillVariant::kOverKill; }
};

}  // namespace hacks
