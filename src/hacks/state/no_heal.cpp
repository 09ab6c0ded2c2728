/*
 * Stops the hero's own regeneration and gives a large pool of HP at the start and a small refill
 * on each floor instead. Init registers the charms and three further items. The convert hooks edit
 * the record they are handed and return a mask naming the part to write back, or 0 for none. The
 * remaining hooks apply the constant rows kept in no_heal_rows. No hook keeps state in the class;
 * floor and turn come from the floor queries.
 */
#include "hacks/state/no_heal.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/charm_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_grass.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace {

namespace no_heal_rows {

using item_pop_rows::Remove;

inline constexpr std::array<ItemRegistrationRow, 3> kOwnItems{{
    {MakeItemWithRoutine<items::OriginalItemGrassTokkouyaku, 4064>, 183},
    {MakeItem<items::OriginalItemStaffFuuma>, 375},
    {MakeItem<items::OriginalItemTsuboOharai>, 406},
}};

inline constexpr std::uint16_t kStartingMaxHp = 999;
inline constexpr std::uint16_t kStartingFloor = 1;
inline constexpr int kFloorHeal = 10;
inline constexpr std::uint16_t kSealCapacity = 10;

// The BACKPACK module's byte, 154 in the game.
inline constexpr game::FixedBytesSite kBackpackSites[] = {{game::DataOffset{0xCE9A5}, {155}}};

inline constexpr RatedDrop kDrops[] = {{297, 0, 8}};

inline constexpr ItemPopRow kPopEdits[] = {
    Remove(kAllItemTables, 108), Remove(kAllItemTables, 157), Remove(kAllItemTables, 158),
    Remove(kAllItemTables, 162), Remove(kAllItemTables, 151), Remove(kAllItemTables, 195),
    Remove(kAllItemTables, 215), Remove(kAllItemTables, 367), Remove(kAllItemTables, 373),
    Remove(kAllItemTables, 392), Remove(kAllItemTables, 527),
};

inline constexpr int kStartingCharms = 2;

}  // namespace no_heal_rows

namespace nhr = no_heal_rows;
using game::CharaRecord;

}  // namespace

int VeyraHackNoHeal::Init() {
    RegisterItems(*this, kCharmRegistrations);
    RegisterItems(*this, nhr::kOwnItems);
    return 0;
}

VeyraHackNoHeal::Mask VeyraHackNoHeal::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // The test on max HP keeps this from repeating: once it reads 999 the block is skipped, so
    // later passes don't fill current HP again.
    if (hack::IsFloorEqual(nhr::kStartingFloor) && hack::IsFloorStart() &&
        obj[CharaRecord::kMaxHp] != nhr::kStartingMaxHp) {
        obj.Set(CharaRecord::kMaxHp, nhr::kStartingMaxHp);
        obj.Set(CharaRecord::kHp, nhr::kStartingMaxHp);
        mask = game::WriteBack::kCharaBlock;
    }
    if (StopHeroRegen(obj)) mask = game::WriteBack::kCharaBlock;
    if (hack::IsFirstTurnOfFloor()) {
        // The sum is cut at max HP: 995 of 999 gives min(1005, 999) = 999. A hero just set to 999
        // above therefore gains nothing here.
        obj.Set(CharaRecord::kHp, std::min<int>(obj[CharaRecord::kHp] + nhr::kFloorHeal, obj[CharaRecord::kMaxHp]));
        // The steps above put only this same value into mask, so returning it directly loses none
        // of their edits.
        return game::WriteBack::kCharaBlock;
    }
    return mask;
}

VeyraHackNoHeal::Mask VeyraHackNoHeal::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsWeaponOrShieldKind(obj[game::ItemRecord::kKind])) return 0;
    // Set reports whether the value changed, so a weapon or shield already at 10 asks for no
    // write-back.
    return obj.Set(game::ItemRecord::kSealCapacity, nhr::kSealCapacity) ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackNoHeal::Cds1Item() { game::ApplySwitch(nhr::kBackpackSites, game::Switch::kOn); }

void VeyraHackNoHeal::Cds1MonsterStatus() {
    CopyType200RoutinesTo298To300(monsterStatus);
    ChangeDrops(monsterStatus, nhr::kDrops);
}

void VeyraHackNoHeal::SetItemPopControlData() { SetItemPopDataEdited(itemPop, nhr::kPopEdits); }

int VeyraHackNoHeal::AddHaveItem() {
    // The draws are independent, so both charms can be of the same kind.
    for (int i = 0; i < nhr::kStartingCharms; ++i) AddIdentifiedItem(game::PickRandomElement(kCharmKinds));
    return 1;
}

}  // namespace hacks
