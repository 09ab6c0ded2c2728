/*
 * Replaces the hero's HP recovery with a slower one, strips four seals from weapons and shields,
 * and adjusts what floors and shops offer. ObjConvertVeyra works out the recovery from the turns
 * elapsed and a rate that falls with depth, and carries the remainder in the hero's record between
 * passes. ObjConvertItem removes the seals, while the map and pop hooks set dungeon words and
 * table rows by floor. Init registers the two custom items that replace kinds 113 and 157.
 */
#include "hacks/state/hard_healing.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring_effects.h"

namespace hacks {

namespace {

namespace hard_healing_rows {

using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;

// Pairs a maker with the item kind it takes over. Kind 113 is also what the last pop edit puts in
// place of kind 98.
inline constexpr std::array<ItemRegistrationRow, 2> kItems{{
    {MakeItem<items::OriginalItemRingKaifuku2>, 113},
    {MakeItemWithRoutine<items::OriginalItemGrassIyashi, 4064>, 157},
}};

// Hundredths of HP a turn, by the current floor.
inline constexpr FloorStep kRegenRates[] = {{20, 100}, {40, 75}, {0xFFFF, 50}};
inline constexpr int kHundredths = 100;

// The seal that goes first, then the one that goes when the first is not held.
struct SealPair {
    std::uint16_t first;
    std::uint16_t second;
};
inline constexpr SealPair kWeaponSeals{39, 38};
inline constexpr SealPair kShieldSeals{83, 82};
inline constexpr int kEverySlot = 16;

// The dungeon state's words from +350: +354 by the floor number, +356 = 4.
inline constexpr std::uint16_t kKeep = game::kKeepRowWord;
// The closing 0xFFFF step covers any 16-bit floor number, so the lookup has a value to return at
// every depth; kRegenRates ends in the same way.
inline constexpr FloorStep kWord354[] = {{20, 5}, {0xFFFF, 3}};
inline constexpr std::uint16_t kWord356 = 4;

inline constexpr ItemPopRow kPopEdits[] = {
    PopNumber<400>(kShopItemTables, 388),
    PopNumber<40>(kFloorItemTables, 392),
    PopNumber<300>(kShopItemTables, 392),
    ChangeKind(kAllItemTables, 98, 113),
};

}  // namespace hard_healing_rows

namespace hhr = hard_healing_rows;
using game::CharaRecord;

}  // namespace

int VeyraHackHardHealing::Init() {
    RegisterItems(*this, hhr::kItems);
    return 0;
}


VeyraHackHardHealing::Mask VeyraHackHardHealing::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    const std::uint16_t hp = obj[CharaRecord::kHp];
    const std::uint16_t maxHp = obj[CharaRecord::kMaxHp];
    const int turns = game::TurnsElapsed();
    // With no turn gone by, full HP or an empty stomach, nothing is added and the stored fraction
    // stays as it is.
    if (turns > 0 && hp < maxHp && obj[CharaRecord::kFullness] != 0) {
        // Works in hundredths so that rates below one HP a turn add up. On floor 30 the rate is
        // 75: with 50 stored, one turn gives 125, which is 1 HP now and 25 kept for later.
        const int t = ValueOnFloor(hhr::kRegenRates, s.currentFloor) * turns + obj[CharaRecord::kWord360];
        // Several turns at once can overshoot, so the sum is capped at the maximum. Both results
        // go into variables first; joined directly by ||, a changed HP would skip storing the
        // fraction.
        const bool hpChanged = obj.Set(CharaRecord::kHp, std::min<int>(maxHp, hp + t / hhr::kHundredths));
        const bool fractionChanged = obj.Set(CharaRecord::kWord360, t % hhr::kHundredths);
        if (hpChanged || fractionChanged) mask = game::WriteBack::kCharaBlock;
    }
    // Called on every pass, also when no HP was added, and a change it reports is enough for a
    // write-back.
    return StopHeroRegen(obj) ? game::WriteBack::kCharaBlock : mask;
}

VeyraHackHardHealing::Mask VeyraHackHardHealing::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (!game::IsWeaponOrShieldKind(kind)) return 0;
    const hhr::SealPair seals = game::IsWeaponKind(kind) ? hhr::kWeaponSeals : hhr::kShieldSeals;
    // The && tries the second seal only if the first wasn't there. A weapon with both 39 and 38
    // loses 39 in this pass and 38 in a later one; with neither left, nothing is written.
    if (!game::RemoveSeal(obj, seals.first, hhr::kEverySlot) && !game::RemoveSeal(obj, seals.second, hhr::kEverySlot)) {
        return 0;
    }
    game::NormaliseSeals(obj);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackHardHealing::Cds1Map() {
    const std::uint16_t word354 = ValueOnFloor(hhr::kWord354, game::TheGameSnapshot().floorIndex);
    // The eight words start at +350, two bytes each, so the third lands at +354 and the fourth at
    // +356. The keep markers hold the others in position and must not be dropped.
    game::WriteDungeonStateWords350(
        {hhr::kKeep, hhr::kKeep, word354, hhr::kWord356, hhr::kKeep, hhr::kKeep, hhr::kKeep, hhr::kKeep});
}

void VeyraHackHardHealing::SetMonsterPopControlData() {
    SetMonsterPopDataPotMonsters(monsterPop, 3, PopNumAtLeast<4>);
}

void VeyraHackHardHealing::SetItemPopControlData() { SetItemPopDataEdited(itemPop, hhr::kPopEdits); }

}  // namespace hacks
