/*
 * Sets the hero's HP limits, edits items as they are converted, and adjusts the trap and item
 * tables. Hero and item changes are reported through write-back masks, where 0 means nothing has
 * to be written. The trap table begins as the default and loses the land mines on its first five
 * floors, and the item edits turn three kinds into kind 392.
 */
#include "hacks/reproduce/jaguar.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::WriteBack;

constexpr std::uint16_t kJaguarHeroMaxHp = 500;
constexpr auto kJaguarHeroByte405 = game::LowByte(CharaRecord::kWord405);
constexpr std::uint8_t kJaguarHeroByte405Held = 255;

// 復活の草 for one carried item at the start of every 20th floor.
constexpr std::uint16_t kJaguarRevivalGrass = 162;
constexpr std::uint16_t kJaguarRevivalFloorStep = 20;
constexpr int kJaguarRevivalsPerFloor = 1;
// Seals shields lose, the first found in a pass.
constexpr std::uint16_t kJaguarShieldSealsStripped[] = {83, 82};

// Land mines (30, 31) stay off the first floors.
constexpr std::uint16_t kJaguarMineFreeLastFloor = 5;
constexpr std::uint16_t kJaguarMines[] = {30, 31};

constexpr ItemPopRow kJaguarItemEdits[] = {
    item_pop_rows::ChangeKind(kAllItemTables, 98, 392),   // いやしの腕輪 -> 回復の壺
    item_pop_rows::ChangeKind(kAllItemTables, 373, 392),  // 入れ替えの杖
    item_pop_rows::ChangeKind(kAllItemTables, 170, 392),  // 超不幸の種
};

// One of the stripped seal ids off a shield; true when any went.
bool StripJaguarShieldSeals(game::ObjView item) {
    if (!game::IsShieldKind(item[game::ItemRecord::kKind])) return false;
    // Stops at the first id removed, so a shield with both loses 83 in this pass and 82 in a later
    // one.
    for (const std::uint16_t id : kJaguarShieldSealsStripped) {
        if (game::RemoveSeal(item, id, game::kSealSlotCount)) {
            game::NormaliseSeals(item);
            return true;
        }
    }
    return false;
}

}  // namespace

game::WriteBackMask ApplyJaguarHeroLimits(game::ObjView hero) {
    game::WriteBackMask mask = 0;
    // The last test keeps HP from being refilled on each pass at the start of floor 1: once the
    // maximum is 500 the block is skipped.
    if (hack::IsFloorEqual(1) && hack::IsFloorStart() && hero[CharaRecord::kMaxHp] != kJaguarHeroMaxHp) {
        hero.Set(CharaRecord::kMaxHp, kJaguarHeroMaxHp);
        hero.Set(CharaRecord::kHp, kJaguarHeroMaxHp);
        mask |= WriteBack::kCharaBlock;
    }
    mask |= game::CapHeroMaxHp(hero, kJaguarHeroMaxHp);
    if (hero.Set(kJaguarHeroByte405, kJaguarHeroByte405Held)) mask |= WriteBack::kCharaBlock;
    return mask;
}

VeyraHackJaguar::Mask VeyraHackJaguar::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    bool changed = false;
    // Floors 20 and 40 pass the remainder test, floor 30 leaves 10 and fails. The limit check is
    // reached only for new or changed items.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) &&
        hack::IsState16ItemUnderLimit(obj, kJaguarRevivalsPerFloor) &&
        game::TheGameSnapshot().currentFloor % kJaguarRevivalFloorStep == 0) {
        game::ChangeItemKind(obj, kJaguarRevivalGrass);
        changed = true;
    }
    // The |= calls the function even if changed is already true, and it reads the kind after any
    // change made above.
    changed |= StripJaguarShieldSeals(obj);
    return changed ? WriteBack::kWholeRecord : 0;
}

void VeyraHackJaguar::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : kJaguarMines) trapPop.RemoveFromFloor(1, kJaguarMineFreeLastFloor, kind);
}

void VeyraHackJaguar::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kJaguarItemEdits); }

}  // namespace hacks
