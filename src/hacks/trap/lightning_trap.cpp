// LightningTrap: the hero held at level 1 and 1 HP, the generator, the
// monster rows, the new-item rules and the pickaxe.

#include "hacks/trap/lightning_trap.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/trap/lightning_trap_rows.h"

namespace hacks {

namespace lightning_trap {
namespace {

namespace rows = lightning_trap_rows;
using game::CharaRecord;
using game::ItemRecord;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

constexpr ItemRegistrationRow kItems[] = {{MakeItem<items::OriginalItemTsuboUppun>, rows::kUppunPot}};

// Applies one row that already matched; the caller checks species and level.
void ApplyMonsterRow(const rows::MonsterRow& row, ObjView monster) {
    switch (row.act) {
        case rows::MonsterAct::kStatus: game::SetCharaStatusMarked(monster, row.status); break;
        case rows::MonsterAct::kAnger: monster.Set(CharaRecord::kAngerCounter, rows::kHeldOn); break;
        case rows::MonsterAct::kMark: monster.Set(CharaRecord::kKiguniCounter, rows::kHeldOn); break;
        case rows::MonsterAct::kMarkOneInThree:
            // Only a draw of 0 sets the counter. The random number is taken just for monsters that
            // match such a row.
            if (game::GetRandomBelow(rows::kMarkDraws) == 0) monster.Set(CharaRecord::kKiguniCounter, rows::kHeldOn);
            break;
        case rows::MonsterAct::kLookOf183:
            game::ApplyMonsterToChara(monster, rows::kLookType, game::CharaChangeMode::kRoutine476From16);
            break;
    }
}

void ApplyMonsterRows(ObjView monster) {
    // Species and level are read before the loop. A row that applies another monster to this one
    // therefore cannot change which of the later rows match.
    const std::uint16_t species = monster[CharaRecord::kSpecies];
    const std::uint16_t level = monster[CharaRecord::kLevel];
    for (const rows::MonsterRow& row : rows::kMonsterRows) {
        // There is no break: every matching row is applied in table order, so a later one can
        // overwrite what an earlier one set.
        if (row.species == species && (row.level == kAnyLevel || row.level == level)) ApplyMonsterRow(row, monster);
    }
}

// Rules for every monster, handled or not.
WriteBackMask ApplyTurnRules(ObjView monster) {
    const std::uint16_t species = monster[CharaRecord::kSpecies];
    if (species == rows::kCountdownFamily) {
        const std::uint16_t turns = game::TheGameSnapshot().floorTurns;
        // A counter that is still running is left alone. Otherwise it gets only the rest of the
        // countdown, so a monster first seen later on the floor gets fewer turns, and none once
        // kCountdownTurns has passed.
        if (turns < rows::kCountdownTurns && monster[CharaRecord::kInvincibleCounter] == 0) {
            monster.Set(CharaRecord::kInvincibleCounter, rows::kCountdownTurns - turns);
            return WriteBack::kMainFields;
        }
        return 0;
    }
    // The phase changes only when the effect counter stands at 0; until then the current one
    // continues.
    if (species != rows::kPhasedFamily || monster[CharaRecord::kEffectiveCounter] != 0) return 0;
    // The mark tells which phase has just run out. Anything but the slow mark, including the 0 of
    // a monster not yet handled, leads to the slow phase first.
    const bool slowEnded = monster[CharaRecord::kTierByte498] == rows::kSlowPhase.mark;
    const rows::Phase& next = slowEnded ? rows::kFastPhase : rows::kSlowPhase;
    game::SetCharaSpeed(monster, next.speed);
    monster.Set(CharaRecord::kTierByte498, next.mark);
    // Restarts the wait for the next change. Without it the phase would flip on every call.
    monster.Set(CharaRecord::kEffectiveCounter, next.turns);
    // Only the fast phase also sets this counter, for the same number of turns, so both are
    // started together.
    if (slowEnded) monster.Set(CharaRecord::kKiguniCounter, next.turns);
    return WriteBack::kMainFields;
}

// Turns the yes or no of an item edit into a write-back mask; an unchanged item adds nothing.
WriteBackMask Bit(bool changed) { return changed ? WriteBack::kWholeRecord : 0; }

void FillErekiBox(ObjView box) {
    // The capacity comes first, because AddSealIfRoom adds a seal only while there is room.
    game::SetSealCapacity(box, rows::kBoxSealCapacity);
    for (const rows::SealRun& run : rows::kBoxSeals) {
        for (int k = 0; k < run.count; ++k) game::AddSealIfRoom(box, run.seal);
    }
    // Runs once after all the seals are in, so the bits and the order cover the complete set.
    game::RebuildSealBitsAndSort(box);
    box.Set(ItemRecord::kExperience, rows::kBoxExperience);
    box.Set(ItemRecord::kGauge, rows::kBoxGauge);
    // Gauge and maximum get the same value, so the box starts full.
    box.Set(ItemRecord::kGaugeMax, rows::kBoxGauge);
    box.Set(rows::kBoxSetting, rows::kBoxSettingValue);
}

void ConvertNewItem(ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == rows::kBlessedBook) game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
    for (const rows::NumberRow& row : rows::kNewNumbers) {
        if (row.kind != kind) continue;
        // A spread of 0 means a fixed number and uses no draw. Otherwise 0 to spread - 1 is added
        // to the row's first number.
        const std::uint32_t drawn = row.spread == 0 ? 0 : game::GetRandomBelow(row.spread);
        game::SetItemNumber(item, row.first + static_cast<std::int32_t>(drawn));
    }
    if (kind == rows::kErekiBox) FillErekiBox(item);
    game::SetIdentified(item);
}

// "つるはし(" + the durability + ")", built in place.
class PickaxeName {
public:
    // The parts are written one after another through a moving pointer, and the distance covered
    // gives the length, as no closing zero is written.
    explicit PickaxeName(std::uint16_t durability) {
        char* at = text_.data();
        at = Put(at, rows::kPickaxeNameHead);
        at = std::to_chars(at, text_.data() + text_.size(), durability).ptr;
        at = Put(at, rows::kPickaxeNameTail);
        length_ = static_cast<std::size_t>(at - text_.data());
    }
    // A view into this object's own buffer, usable only while the object exists.
    std::string_view Text() const { return {text_.data(), length_}; }

private:
    static char* Put(char* at, std::string_view part) {
        for (const char c : part) *at++ = c;
        return at;
    }
    // Five places are enough for the number, since a 16-bit durability is at most 65535. Put does
    // not check for space, so this size must cover both fixed parts and the digits.
    std::array<char, rows::kPickaxeNameHead.size() + 5 + rows::kPickaxeNameTail.size()> text_{};
    std::size_t length_ = 0;
};

WriteBackMask ConvertPickaxe(ObjView pickaxe, game::GameAddress address) {
    WriteBackMask mask = 0;
    const std::uint16_t durability = pickaxe[ItemRecord::kDurability];
    // The regain happens on a new floor only, and only up to the limit; a pickaxe above it keeps
    // its durability.
    if (hack::IsNewFloor() && durability <= rows::kPickaxeRegainUpTo) {
        mask |= Bit(game::SetItemDurability(pickaxe, durability + rows::kPickaxeRegain));
    }
    if (hack::TurnCounterChanged()) {
        pickaxe.Set(ItemRecord::kNameTextAddress, 0);
        // Read again and not taken from `durability`, because the regain above may have raised it;
        // the name would otherwise show the old number.
        const PickaxeName name(pickaxe[ItemRecord::kDurability]);
        mask |= Bit(game::SetItemTexts(pickaxe, address, {.name = name.Text(), .second = {}, .third = {}}));
    }
    return mask;
}

}  // namespace
}  // namespace lightning_trap

namespace lt = lightning_trap;
namespace lt_rows = lightning_trap_rows;

int VeyraHackLightningTrap::Init() {
    RegisterItems(*this, lt::kItems);
    return 0;
}

// The pickaxe is put together by hand because it needs a seal and a seal capacity; the bracelets
// and the pot go through the shared helpers.
int VeyraHackLightningTrap::AddHaveItem() {
    for (const std::uint16_t kind : lt_rows::kStartingBracelets) AddIdentifiedItem(kind);
    game::ItemData pickaxe;
    pickaxe.SetEquip(lt_rows::kPickaxe, game::ItemRecord::kFlagIdentified, 0, lt_rows::kPickaxeSealCapacity,
                     {static_cast<std::uint8_t>(lt_rows::kPickaxeSeal)});
    game::AddItemToInventory(pickaxe);
    const IdentifiedItem pot[] = {{lt_rows::kStoragePot, lt_rows::kStoragePotSize}};
    AddIdentifiedItems(pot);
    return 1;
}

void VeyraHackLightningTrap::Cds1Veyra() {
    game::PatchGameSeqC72D4(lt_rows::kGameSeqValue);
    game::PatchMainD0C9(lt_rows::kMainD0C9Value);
}

void VeyraHackLightningTrap::Cds1Item() {
    game::SetSection1WeightRows(lt_rows::kScrollsOnly);
    game::FillSection5Rows(lt_rows::kSection5Row);
    SetMain7C0BTo1();
}

void VeyraHackLightningTrap::Cds1MonsterSetting() {
    WriteGameSeqRoutine1ByFloor(game::TheGameSnapshot().floorIndex);
}

void VeyraHackLightningTrap::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, lt_rows::kGeneratorStatus, monster_status_edits::kGeneratorBody);
}

void VeyraHackLightningTrap::ChangeShikibetsu() { game::IdentifyAllKinds(); }

VeyraHackLightningTrap::Mask VeyraHackLightningTrap::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // Levels down first: a level down lifts a maximum below 15 back to 15.
    const Mask levels = game::LowerLevelTo(obj, lt_rows::kHeroLevel);
    // The level step has its own statement for a reason: the operands of | may be evaluated in
    // either order, so with both calls in one expression the maximum could be capped first.
    return levels | game::CapHeroMaxHp(obj, lt_rows::kHeroMaxHp);
}

VeyraHackLightningTrap::Mask VeyraHackLightningTrap::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    Mask mask = 0;
    // The one-time conversion is for new or changed items. The steps after it run on every call.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        lt::ConvertNewItem(obj);
        mask = game::WriteBack::kWholeRecord;
    }
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    // One kind is left out of the refresh; for the others the mask grows only when the durability
    // really changed.
    if (kind != lt_rows::kRefreshedNever) mask |= lt::Bit(game::RefreshRingDurability(obj));
    // Comes after the conversion and the refresh, so the name is built from the durability they
    // leave behind.
    if (kind == lt_rows::kPickaxe) mask |= lt::ConvertPickaxe(obj, objAddress);
    return mask;
}

VeyraHackLightningTrap::Mask VeyraHackLightningTrap::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using game::CharaRecord;
    Mask mask = 0;
    // Both tests must pass for the one-time setup. ApplyTurnRules stores its phase mark in the
    // same byte, so a monster with a non-zero mark does not go through the rows again.
    if (game::IsCharaNameUnmarked(obj) && obj[CharaRecord::kTierByte498] == 0) {
        lt::ApplyMonsterRows(obj);
        mask = monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext) |
               game::AppendCharaNameText(obj, "", game::kRestoreDefaultStatus);
    }
    // The turn rules come after the setup, on every call. Run earlier, they could set the phase
    // mark and so keep a new monster from getting its rows.
    return mask | lt::ApplyTurnRules(obj);
}

}  // namespace hacks
