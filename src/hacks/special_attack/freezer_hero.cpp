// The Freezer classes' freezing of the hero: the freeze length by what the
// hero wears and carries, written into the scripts whenever the weapon, the
// shield or the turn changes; bracelets that freeze; the floor-start texts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/monster_status_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_object_call_routines.h"
#include "game/script/script_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_pop_control.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "hacks/special_attack/freezer_hero_rows.h"

namespace hacks {

namespace {

namespace hero_rows = freezer_hero_rows;

// Indexes into equippedKinds and previousEquippedKinds; the order has to match the layout of those
// arrays.
enum FreezerHeroSlot : std::size_t {
    kFreezerHeroWeapon,
    kFreezerHeroShield,
    kFreezerHeroBracelet1,
    kFreezerHeroBracelet2,
};

// Both pieces must match. The ice set and the ice weapon set share shield 76, so there only the
// weapon tells them apart.
bool FreezerHeroWears(const hack::VeyraHack& hack, hero_rows::EquipmentSet set) {
    return hack.equippedKinds[kFreezerHeroWeapon] == set.weapon && hack.equippedKinds[kFreezerHeroShield] == set.shield;
}

bool FreezerHeroImmune() {
    // The snapshot's array begins at the record offset of kBytes96, so the flag byte's index in it
    // is the difference of the two offsets.
    constexpr std::size_t kAt = game::CharaRecord::kFlagByte101.Offset() - game::CharaRecord::kBytes96.Offset();
    return (game::TheGameSnapshot().hero.bytes96[kAt] & hero_rows::kImmunityBit) != 0;
}

// The protections both classes share: the immunity bracelet, the mark, the ice set.
bool FreezerHeroCannotFreeze(const hack::VeyraHack& hack) {
    return game::CountEquippedKind(hero_rows::kImmunityBracelet, game::EquipSlots::kAll) != 0 || FreezerHeroImmune() ||
           FreezerHeroWears(hack, hero_rows::kIceSet);
}

// Counts protections, not freeze turns. One seal 81 with the ice weapon set gives 1 + 2 = 3, which
// is 3 turns by Freezer's table and 4 by Freezer2's.
int FreezerHeroColdSeals(const hack::VeyraHack& hack) {
    return game::CountEquippedSealBoth(hero_rows::kColdSeal) +
           (FreezerHeroWears(hack, hero_rows::kIceWeaponSet) ? hero_rows::kIceWeaponSealBonus : 0);
}

// The tick hook works only when the weapon, the shield or the turn changed.
bool FreezerHeroEquipmentOrTurnChanged(const hack::VeyraHack& hack) {
    // Bracelets are not compared here: a changed bracelet alone reaches the scripts with the next
    // turn or the next change of weapon or shield.
    for (const std::size_t slot : {kFreezerHeroWeapon, kFreezerHeroShield}) {
        if (hack.equippedKinds[slot] != hack.previousEquippedKinds[slot]) return true;
    }
    return hack::TurnCounterChanged();
}

// The one length fills all four values of the effect row, so the attack's freeze does not vary
// between them.
void FreezerHeroWriteAttack(std::uint8_t turns) {
    game::WriteChrMessageEffectRoutine(hero_rows::kAttackRoutine, hero_rows::kAttackName,
                                       {game::ChainedValueRow(hero_rows::kAttackEffect, turns, turns, turns, turns)},
                                       {hero_rows::kAttackCondition}, game::ChrRedirect::kNone,
                                       game::ChrAttackTarget::kSearch);
}

// The colour of a frozen hero; true when it changed.
bool FreezerHeroColour(game::ObjView hero) {
    // Derived from the counter on each call, so the usual colour comes back by itself once the
    // counter reaches 0.
    const std::uint8_t colour = hero[hero_rows::kFreezeCounter] != 0 ? hero_rows::kFrozenColor : hero_rows::kUsualColor;
    return hero.Set(game::CharaRecord::kByte497, colour);
}

game::WriteBackMask FreezerHeroMask(bool changed) { return changed ? game::WriteBack::kCharaBlock : 0; }

}  // namespace

// The order decides: full protection wins, then a carried warmer fixes the length at 8 whatever
// the seals say. A hero with four cold seals gets 1 turn without the warmer and 8 with it.
std::uint8_t VeyraHackFreezer::GetFreezeTurns() const {
    if (FreezerHeroCannotFreeze(*this)) return 0;
    if (game::HasInventoryItemOfKind(hero_rows::kWarmerKind)) return hero_rows::kWarmerLength;
    return hero_rows::kFreezerLengths.At(FreezerHeroColdSeals(*this));
}

// Unlike in Freezer, a warmer is one more step in the count, and those inside pots count too. One
// cold seal and two warmers make 3, so 4 turns; from a count of 7 on the length is 0.
std::uint8_t VeyraHackFreezer2::GetFreezeTurns() const {
    if (FreezerHeroCannotFreeze(*this)) return 0;
    const std::size_t warmers = game::ListInventoryItems(hero_rows::kWarmerKind, game::PotContents::kInclude).size();
    return hero_rows::kFreezer2Lengths.At(FreezerHeroColdSeals(*this) + static_cast<int>(warmers));
}

// Each patch here has a value for both cases, so running this again after equipment is taken off
// also undoes what the equipment had caused.
int VeyraHackFreezer::ApplyEquipmentPatches() {
    if (FreezerHeroWears(*this, hero_rows::kPairedSet)) {
        game::WriteGameByteList(game::DataOffsets{hero_rows::kSetSite}, {hero_rows::kSetSiteByte});
    } else {
        game::RestoreDataBytes(hero_rows::kSetSite, 1);
    }

    // Two copies of seal 37 worn with the ice set make 2 + 3 = 5.
    const int answered = game::CountEquippedSealBoth(hero_rows::kCountedSeal) +
                         (FreezerHeroWears(*this, hero_rows::kIceSet) ? hero_rows::kIceSetSealBonus : 0);
    game::ApplySealPatches(hero_rows::kAnsweredSeal, answered);

    // The qualified call uses Freezer's steps even when a Freezer2 object runs this. With two cold
    // seals these script bytes get 5, while Freezer2's own attack gets 6.
    const std::uint8_t turns = VeyraHackFreezer::GetFreezeTurns();
    // A length of 0 goes into the scripts as 1; that the hero cannot freeze is expressed by the
    // bracelet tests below instead.
    const int scriptTurns = std::max<int>(turns, hero_rows::kLeastScriptLength);
    for (const std::uint32_t site : hero_rows::kLengthSites) {
        game::WriteGameBytes(game::DataOffsets{site}, {scriptTurns});
    }

    // Tests turns and not scriptTurns, which is never 0.
    const bool canFreeze = turns != 0 && !FreezerHeroImmune();
    game::PatchBraceletSites(hero_rows::kImmunityBracelet,
                             canFreeze ? hero_rows::kPristineBraceletTests : hero_rows::kImmunityAnswer);
    return 0;
}

int VeyraHackFreezer::PatchStaffFuuinRoutine() {
    // A routine the table lacks has length 0: nothing is written then.
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kItemBank, hero_rows::kStaffRoutine);
    // The length byte is at index 189, so the routine needs at least 190 bytes; in a shorter one
    // the write would land behind its end.
    if (routine.length <= hero_rows::kStaffLengthAt) return 0;
    game::WriteGameByteList(game::DataOffsets{routine.offset + hero_rows::kStaffLengthAt},
                            {VeyraHackFreezer::GetFreezeTurns()});
    return 0;
}

void VeyraHackFreezer::OnTick() {
    if (!FreezerHeroEquipmentOrTurnChanged(*this)) return;
    ApplyEquipmentPatches();
    PatchStaffFuuinRoutine();
    FreezerHeroWriteAttack(GetFreezeTurns());
}

// GetFreezeTurns is not virtual, so this override is what brings Freezer2's own steps into the
// attack; the two inherited patch calls keep Freezer's.
void VeyraHackFreezer2::OnTick() {
    if (!FreezerHeroEquipmentOrTurnChanged(*this)) return;
    ApplyEquipmentPatches();
    PatchStaffFuuinRoutine();
    FreezerHeroWriteAttack(GetFreezeTurns());

    game::WriteChrRoutineWithValueA(hero_rows::kIceShotRoutine, hero_rows::kIceShotValue);
    game::WriteChrRoutineWithValueB(hero_rows::kIceAttackRoutineB, hero_rows::kIceAttackValueB);
    // Drawn anew at each change of turn, weapon or shield, so the monster's entry can switch back
    // and forth during a floor.
    const bool odd = (game::GetRandom() & 1) != 0;
    game::RedirectMonsterEntry(hero_rows::kRedirectedMonster,
                               odd ? hero_rows::kEntryOnOddDraw : hero_rows::kEntryOnEvenDraw);
    // While the floor's turn count is still 0 the full mode applies; afterwards the variant takes
    // over.
    monsterPop.SwitchMode(game::TheGameSnapshot().floorTurns > 0 ? hack::kMonsterPopVariant0 : hack::kMonsterPopAll);
}

VeyraHackFreezer::Mask VeyraHackFreezer::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    bool changed = false;
    // The counter is tried once a turn and only set from 0, so a freeze that is already running
    // keeps its own length.
    if (hack::TurnCounterChanged() &&
        game::CountEquippedKind(hero_rows::kFreezingBracelet, game::EquipSlots::kAll) >= 1 &&
        GetFreezeTurns() != 0 && obj[hero_rows::kFreezeCounter] == 0) {
        obj.Set(hero_rows::kFreezeCounter, hero_rows::kHeldFreeze);
        changed = true;
    }
    changed |= FreezerHeroColour(obj);
    return FreezerHeroMask(changed);
}

VeyraHackFreezer2::Mask VeyraHackFreezer2::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // The kind that newly appeared in a bracelet slot, or 0. An emptied slot does not count, and
    // if both slots changed the second one wins.
    std::int32_t putOn = 0;
    for (const std::size_t slot : {kFreezerHeroBracelet1, kFreezerHeroBracelet2}) {
        const std::int32_t kind = equippedKinds[slot];
        if (kind != previousEquippedKinds[slot] && kind != 0) putOn = kind;
    }
    bool changed = false;
    const auto& freezing = hero_rows::kFreezer2FreezingBracelets;
    // With nothing put on, the search is for 0, which is not in the list, so the counter stays as
    // it is.
    if (std::ranges::find(freezing, putOn) != freezing.end()) {
        if (const std::uint8_t turns = GetFreezeTurns(); turns != 0) {
            // An unprotected hero gets 20 + 4 = 24. The extra is added only to a length other than
            // 0, so a protected hero is not frozen by it. Unlike above, a running freeze is
            // overwritten.
            obj.Set(hero_rows::kFreezeCounter, std::int64_t{turns} + hero_rows::kPutOnFreezeExtra);
            changed = true;
        }
    }
    changed |= FreezerHeroColour(obj);
    return FreezerHeroMask(changed);
}

void VeyraHackFreezer::Cds1Text() { game::WriteSiteTexts(hero_rows::kTextSites); }

}  // namespace hacks
