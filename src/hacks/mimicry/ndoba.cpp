// Ndoba: custom items, starting items, the hero, item and monster hooks.

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/game_data_resource.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/common/strengthen_rows.h"
#include "hacks/mimicry/ndoba.h"
#include "items/original_item_staff.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace ndoba_rows {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// The family whose status record feeds the hero and both arms through NdobaValuesCache.
// kNdobaMonster is a separate number, used only for the look and routines, so a change of monster
// has to touch both.
constexpr std::uint16_t kNdobaFamily = 91;
// ンドゥバ in the monster index.
constexpr int kNdobaMonster = 55;
constexpr std::uint16_t kFukoutaneKind = 381;

// ---- The custom arms.

constexpr std::uint8_t kArmSealCapacity = 6;
constexpr std::int32_t kArmBuyPrice = 1000;
constexpr std::int32_t kArmSellPrice = 500;
constexpr std::string_view kArmDescription = "自分とともに成長していく";

// An arm of the hack: no own seal, base strength 0 (its hook sets it), flags 0.
constexpr items::WeaponDefinition NdobaArm(std::optional<std::uint16_t> weaponClass, std::uint16_t strengthKind,
                                           std::optional<items::DefinitionWord> word356,
                                           std::optional<std::uint16_t> word358, std::string_view name,
                                           std::string_view reading) {
    return {.sealCapacity = kArmSealCapacity,
            .weaponClass = weaponClass,
            .word354 = items::WordOfKind(strengthKind),
            .word356 = word356,
            .word358 = word358,
            .ownSeal = 0,
            .baseStrength = 0,
            .flags = 0,
            .buyPrice = kArmBuyPrice,
            .sellPrice = kArmSellPrice,
            .priceStep = items::kWeaponPriceStep,
            .sealRule = {},
            .name = name,
            .reading = reading,
            .description = kArmDescription};
}
// Class, strengths of kind, +356, +358; texts.
constexpr items::WeaponDefinition kSword = NdobaArm(3, 16, items::WordOfKind(16), 0, "ンドゥバの剣", "んどぅばのけん");
// Unlike the sword, the shield passes kUnset for the class, +356 and +358; only its strength kind
// and texts are given.
constexpr items::WeaponDefinition kShield =
    NdobaArm(items::kUnset, 60, items::kUnset, items::kUnset, "ンドゥバの盾", "んどぅばのたて");

// Each row pairs a factory with the kind its item is registered under. Kind 381 is also tested in
// ObjConvertItem and written as a number in the item pop rows, so all three have to change
// together.
const ItemRegistrationRow kRegistrations[] = {
    {MakeItem<VeyraHackNdoba::OriginalItemWeaponNdoba>, VeyraHackNdoba::kSwordKind},
    {MakeItem<VeyraHackNdoba::OriginalItemShieldNdoba>, VeyraHackNdoba::kShieldKind},
    {MakeItem<items::OriginalItemStaffFukoutane>, kFukoutaneKind},
};

constexpr std::uint16_t kStartingKinds[] = {VeyraHackNdoba::kSwordKind, VeyraHackNdoba::kShieldKind};

// ---- The hero.

// The adventure's total turns up to this one.
constexpr std::uint32_t kLastStartingTurn = 1;
constexpr std::uint16_t kLeastStrength = 10;
constexpr std::uint8_t kHeroByte482 = 34;

// ---- Items.

constexpr std::uint16_t kUnbreakablePotScroll = 210;
constexpr std::uint16_t kFukoutaneNumber = 1;
// Seals taken off any weapon or shield on a new turn, the hero's own two included.
constexpr std::uint8_t kRemovedSeals[] = {40, 41, 73, 84, 85};
constexpr int kSealSearchLimit = 16;
constexpr std::uint16_t kBigRoomScroll = 197;
constexpr std::uint16_t kFadedScrollFloor = 94;
constexpr std::string_view kFadedText = "文字が消えている。";
constexpr game::ObjField<std::uint16_t> kScriptRoutine = ItemRecord::kDefinitionWords[5];

// ---- Monsters.

constexpr std::uint32_t kShopkeepers[] = {166, 167, 169, 170};
constexpr std::uint8_t kShopkeeperBit = 0x01;
constexpr std::uint32_t kArchDragon = 189;
constexpr std::uint32_t kFirstNinja = 305;
constexpr std::uint32_t kLastNinja = 307;
constexpr game::FixedCharaName kNinjaName{"ケルナ"};
constexpr std::uint32_t kNinjaLevelChance = 128;
constexpr std::uint32_t kNinjaLevels = 3;

bool IsShopkeeper(std::uint32_t monster) { return std::ranges::find(kShopkeepers, monster) != std::end(kShopkeepers); }

// True when it changed.
bool HoldLetPassCounter(game::ObjView monster) {
    return monster.Set(CharaRecord::kLetPassCounter, game::kCounterHeld);
}

// The held counter doubles as the mark of a renamed ninja: name and counter are written only while
// the counter is not yet held. The level draw is separate and is made on each new turn, because
// ObjConvertMonster calls this only then.
game::WriteBackMask ConvertNinja(game::ObjView ninja) {
    game::WriteBackMask mask = 0;
    if (ninja[CharaRecord::kLetPassCounter] != game::kCounterHeld) {
        game::WriteCharaNameText(ninja, kNinjaName);
        HoldLetPassCounter(ninja);
        mask = WriteBack::kMainFields;
    }
    // 128 of 256 draws pass, so about every second turn the ninja gets a level from 1 to 3. The
    // result of Set is not looked at, so drawing the current level again still asks for a
    // write-back.
    if (DrawBelow256(kNinjaLevelChance)) {
        ninja.Set(CharaRecord::kLevel, 1 + game::GetRandomBelow(kNinjaLevels));
        mask = WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace
}  // namespace ndoba_rows

namespace ndr = ndoba_rows;

// The returned reference points at the cache's own member, so the next call for another level
// overwrites what the caller sees. A missing status is remembered too: the empty answer stays
// until the level or the resource generation changes.
const std::optional<NdobaValues>& NdobaValuesCache::At(std::uint16_t level) {
    const std::uint64_t generation = game::GameDataResourceGeneration();
    // known_ keeps the zero defaults of level and generation from counting as an answer already
    // read.
    if (known_ && level_ == level && resourceGeneration_ == generation) return values_;
    const game::MonsterStatusAll status(game::Monster(ndr::kNdobaFamily, level), game::DataSource::kPristine);
    values_.reset();
    // Kind 0 marks a level without a status. values_ was reset just before, so the previous
    // level's numbers cannot remain.
    if (status.kind != 0) {
        const game::ConstMonsterStatusView record = status.Status();
        values_ = NdobaValues{.maxHp = record[game::MonsterStatusRecord::kMaxHp],
                              .attack = record[game::MonsterStatusRecord::kAttack],
                              .defence = record[game::MonsterStatusRecord::kDefence],
                              .speedClass = record[game::MonsterStatusRecord::kSpeedClass]};
    }
    known_ = true;
    level_ = level;
    resourceGeneration_ = generation;
    return values_;
}

void VeyraHackNdoba::OriginalItemWeaponNdoba::SetItemInfo() { items::ApplyWeaponDefinition(*this, ndr::kSword); }

void VeyraHackNdoba::OriginalItemShieldNdoba::SetItemInfo() { items::ApplyWeaponDefinition(*this, ndr::kShield); }

// Overwrites the base strength instead of adding to it, so repeated passes are harmless and an
// earlier floor lowers it again. With an attack of 40 at this floor the sword becomes 40; the next
// pass finds 40 and returns 0. Without values the record is left as it is.
game::WriteBackMask VeyraHackNdoba::GrowingArm::ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                                         game::GameAddress) {
    if (record[game::ItemRecord::kKind] != kind || !game::IsItemObject(record)) return 0;
    const std::optional<NdobaValues>& values = values_.At(game::TheGameSnapshot().currentFloor);
    if (!values) return 0;
    return record.Set(game::ItemRecord::kBaseStrength, (*values).*grownFrom_) ? game::WriteBack::kWholeRecord : 0;
}

int VeyraHackNdoba::Init() {
    RegisterItems(*this, ndr::kRegistrations);
    return 0;
}

int VeyraHackNdoba::AddHaveItem() {
    // The arms go in as plain items; their strength comes later, from GrowingArm::ObjConvert.
    for (const std::uint16_t kind : ndr::kStartingKinds) game::AddItemToInventory(game::ItemData::Plain(kind, 0, 0));
    return 1;
}

// Works in two stages. The strength minimum is checked on every pass while the total turns are 0
// or 1; everything after the turn test runs once per new turn. Without values for the floor
// neither stage runs.
VeyraHackNdoba::Mask VeyraHackNdoba::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::optional<NdobaValues>& values = heroValues_.At(snapshot.currentFloor);
    if (!values) return 0;
    Mask mask = 0;
    if (snapshot.totalTurns <= ndr::kLastStartingTurn) {
        // The first result is kept in a variable and tested last, because a plain "raise one ||
        // raise the other" would skip the maximum whenever the current strength had been raised.
        const bool raised = game::RaiseField(obj, CharaRecord::kStrength, ndr::kLeastStrength);
        if (game::RaiseField(obj, CharaRecord::kMaxStrength, ndr::kLeastStrength) || raised) {
            mask |= game::WriteBack::kCharaBlock;
        }
    }
    if (!hack::TurnCounterChanged()) return mask;
    if (obj.Set(CharaRecord::kByte482, ndr::kHeroByte482)) mask |= game::WriteBack::kBytes482;
    // The level is the floor number's low byte, so floor 30 gives level 30 and a return to floor
    // 29 gives 29.
    if (obj.Set(CharaRecord::kLevel, snapshot.currentFloor & 0xFF)) mask |= game::WriteBack::kCharaBlock;
    if (obj[CharaRecord::kMaxHp] != values->maxHp) {
        obj.Set(CharaRecord::kMaxHp, values->maxHp);
        // Current HP is only cut, never filled. With 110 HP, a maximum falling from 120 to 100
        // leaves 100 HP, while one rising to 140 leaves 110.
        if (obj[CharaRecord::kHp] > values->maxHp) obj.Set(CharaRecord::kHp, values->maxHp);
        mask |= game::WriteBack::kCharaBlock;
    }
    const auto speed = static_cast<std::int16_t>(2 * values->speedClass);
    // Waits until a turn has passed on the floor. The record's word is unsigned, hence the cast; a
    // speed class of 2 is compared and set as 4.
    if (snapshot.floorTurns >= 1 && obj[CharaRecord::kSpeeds[0]] != static_cast<std::uint16_t>(speed)) {
        game::SetCharaSpeed(obj, speed);
        mask |= game::WriteBack::kCharaBlock;
    }
    // Applied on each new turn without comparing first, which is why the look and routines are
    // always in the returned mask.
    game::ApplyMonsterToChara(obj, ndr::kNdobaMonster, game::CharaChangeMode::kRoutine476From16);
    return mask | game::WriteBack::kLookAndRoutines;
}

VeyraHackNdoba::Mask VeyraHackNdoba::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using game::ItemRecord;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    Mask mask = 0;
    // This block stands before the turn test, so a new item is adjusted on the pass that meets it.
    // It must not run every turn: the staff's number would be set back to 1 each time.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (kind == ndr::kUnbreakablePotScroll && game::SetBlessCurseState(obj, game::BlessCurse::kBlessed)) {
            mask |= game::WriteBack::kWholeRecord;
        }
        if (kind == ndr::kFukoutaneKind) {
            game::SetItemNumber(obj, ndr::kFukoutaneNumber);
            mask |= game::WriteBack::kWholeRecord;
        }
    }
    if (!hack::TurnCounterChanged()) return mask;

    const bool arm = game::IsWeaponOrShieldKind(kind);
    // An empty first slot is taken to mean no seals at all. That holds as long as the seals are
    // kept without gaps, which CompactSeals restores after a removal.
    if (arm && obj[ItemRecord::kSealIds][0] != 0) {
        bool removed = false;
        for (const std::uint8_t seal : ndr::kRemovedSeals) {
            // The |= calls RemoveSeal for each listed seal; a short-circuiting || would stop at
            // the first one found.
            removed |= game::RemoveSeal(obj, seal, ndr::kSealSearchLimit);
        }
        if (removed) {
            // Gaps are closed before the bits are rebuilt, so the bits are made from the final
            // list of seals.
            game::CompactSeals(obj);
            game::RebuildSealBits(obj);
            mask |= game::WriteBack::kWholeRecord;
        }
    }
    // Starts at floor 94 of currentFloor; floor 93 leaves the scroll alone. The text and the
    // script routine are set together, since the routine is what goes with an item's own texts.
    if (kind == ndr::kBigRoomScroll && game::TheGameSnapshot().currentFloor >= ndr::kFadedScrollFloor) {
        game::SetItemTexts(obj, objAddress, {.name = {}, .second = {}, .third = ndr::kFadedText});
        obj.Set(ndr::kScriptRoutine, game::kOwnTextsScriptRoutine);
        mask |= game::WriteBack::kWholeRecord;
    }
    // The marking call stands last in the condition because it changes the record; the hack's own
    // sword and shield must be ruled out before it.
    if (arm && kind != kSwordKind && kind != kShieldKind && game::SetItemMarkAndIdentify(obj)) {
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

// Species and level are first turned into one monster number, and the number picks at most one
// case, as the three groups do not overlap. A ninja whose level was redrawn is looked up by its
// new level next turn.
VeyraHackNdoba::Mask VeyraHackNdoba::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    if (!hack::TurnCounterChanged()) return 0;
    const std::uint32_t monster = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    if (ndr::IsShopkeeper(monster)) {
        // The bit is added to those already there: 0x40 becomes 0x41. On the next turn nothing
        // changes and the mask is 0.
        const bool set = obj.Set(CharaRecord::kFlagByte103, obj[CharaRecord::kFlagByte103] | ndr::kShopkeeperBit);
        return set ? game::WriteBack::kMainFields : 0;
    }
    if (monster == ndr::kArchDragon) return ndr::HoldLetPassCounter(obj) ? game::WriteBack::kMainFields : 0;
    if (monster >= ndr::kFirstNinja && monster <= ndr::kLastNinja) return ndr::ConvertNinja(obj);
    return 0;
}

}  // namespace hacks
