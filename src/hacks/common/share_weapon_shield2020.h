#pragma once

// The common base of the MonsterPlus2020 group (MonsterPlus2020 and the two
// ShareWeaponShield2020 hacks): their shared answers, pop data and object
// hooks.

#include <array>
#include <cstdint>

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_base.h"
#include "game/records/tokushu_gousei.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The rules of the MonsterPlus2020 group, appended in order: two equal
// bracelets (81 to 127), then 13 bracelets each with its own item; pots and
// monsters, in order. The first (the bracelet) becomes proof against
// corrosion, the second disappears.
void MonsterPlus2020SynthesisRules(game::TokushuGouseiEntries& table);

// The hero's status counters the ShareWeaponShield2020 pair shares, in order.
inline constexpr std::array<std::uint16_t, 5> k2020SharedStates{416, 438, 412, 420, 434};
// The pair's share id: dungeon type * 100 + 4128, the same on both sides.
inline constexpr hack::AlwaysNetworked k2020Network = hack::NetworkedFamily(4128);

class VeyraHackShareWeaponShield2020 : public VeyraHackShareItemBase {
public:
    void SetMonsterPopControlData() override { SetMonsterPopData2020(monsterPop); }
    void SetTrapPopControlData() override { SetTrapPopData2020(trapPop); }
    void InitTokushuGouseiTable() override { MonsterPlus2020SynthesisRules(tokushuGouseiEntries_); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) override {
        return Convert2020Item(obj, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) override {
        return ApplyStatusOnceToMonster(monsterStatus, obj, ext);
    }

    // Floor start, every tick and every new turn (share_weapon_shield2020_floor.cpp).
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1House() override;
    void Cds2Veyra() override;
    void Cds2Item() override;
    void Cds2MonsterSetting() override;
    void Cds3Veyra() override;
    // The monster statuses (share_weapon_shield2020_statuses.cpp).
    void Cds1MonsterStatus() override { Cds1MonsterStatusCommon(); }
    void Cds1MonsterStatusCommon();
    // The monster attacks (share_weapon_shield2020_attacks.cpp).
    void Cds1MonsterAttack() override;
};

}  // namespace hacks
