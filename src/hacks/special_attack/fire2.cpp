// The Fire2 hack: the hero's ability by level, the sealed starting weapon,
// and the floor's tables and drops.

#include "hacks/special_attack/fire2.h"

#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/special_attack/fire.h"
#include "hacks/special_attack/fire_rows.h"

namespace hacks {

namespace {

namespace rows = fire_rows;
using game::CharaRecord;

constexpr game::ObjField<std::uint8_t> kRoutine464 = game::LowByte(CharaRecord::kRoutineWords[0]);
// The byte after the low byte, thus the high byte of the same little-endian word. The two are
// compared separately below.
constexpr game::ObjField<std::uint8_t> kRoutine465{kRoutine464.Offset() + 1};

}  // namespace

VeyraHackFire2::Mask VeyraHackFire2::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // Level 1 applies its ability on each call, without looking at the routine bytes.
    if (obj[CharaRecord::kLevel] == rows::kFirstLevel) {
        game::ApplyMonsterToChara(obj, rows::kFirstLevelAbility, rows::kAbilityMode);
        return game::WriteBack::kLookAndRoutines;
    }
    // One matching byte is enough: with 46 at 464 the hero keeps his present routines whatever 465
    // holds. Returning 0 also asks for no write.
    if (obj[kRoutine464] == rows::kOwnRoutine464 || obj[kRoutine465] == rows::kOwnRoutine465) return 0;
    game::ApplyMonsterToChara(obj, rows::kLaterAbility, rows::kAbilityMode);
    return game::WriteBack::kLookAndRoutines;
}

void VeyraHackFire2::Cds1Item() {
    game::SetSection1WeightRows(rows::kFire2CategoryWeights);
    game::FillSection5Rows(rows::kFire2Section5Fields);
}

void VeyraHackFire2::Cds1Map() {
    // Only the third word is set, to 4; kKeep stands in the other seven places.
    game::WriteDungeonStateWords350(rows::kFire2CountWords);
}

void VeyraHackFire2::Cds1MonsterStatus() {
    ClearDropTypes181To183And286To288(monsterStatus);
    // The types in kFire2Drops do not overlap with those cleared above, so neither step undoes the
    // other.
    hack::ChangeDropRows(monsterStatus, rows::kFire2Drops);
}

void VeyraHackFire2::Cds1MonsterAttack() { PatchFireMonsterAttack(); }

int VeyraHackFire2::AddHaveItem() {
    game::ItemData weapon;
    // The weapon, kind 2 with seal 37 as its only listed seal, is filled in completely before it
    // goes to the inventory.
    weapon.SetEquip(rows::kStartingWeapon, game::ItemRecord::kFlagIdentified, 0, game::ItemData::kKeep,
                    {rows::kStartingWeaponSeal});
    game::AddItemToInventory(weapon);
    return 1;
}

}  // namespace hacks
