// SecurityPerikan: the item rules, the guards and the shopkeeper, the floor
// byte and the guards' status entry, the pop tables and the Perikan's rules.

#include "hacks/synthesis/security_perikan.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "game/data/dungeon_edits.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_profile.h"
#include "hack/item_rules.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {

namespace security_perikan_rows {

using game::ItemRecord;

constexpr std::uint16_t kFuumaStone = 567;
constexpr std::uint16_t kHigiBook = 323;
constexpr std::uint16_t kTrainedClub = 29;
constexpr std::uint16_t kTodoShield = 59;
constexpr std::uint16_t kTodoBox = 435;

// --- New items.
// At a floor start: r below 20, or on the upper floors a second draw below 15.
constexpr std::uint32_t kFuumaOdds = 20;
constexpr std::uint32_t kUpperFloorFuumaOdds = 15;
constexpr std::uint16_t kUpperFloorsLast = 14;
// One floor item of floor 2 becomes one of these shields.
constexpr std::uint16_t kShieldFloor = 2;
constexpr int kShieldItemsPerFloor = 1;
// The draw uses the size of this list, so kinds can be added or taken out without touching
// BecomeFloorShield.
constexpr std::uint16_t kFloorShields[] = {48, 49, 52, 56, 66};
constexpr std::uint32_t kClubSealOdds = 64;
constexpr std::uint8_t kClubSeals[] = {25, 26, 27, 28, 29};
constexpr std::uint32_t kHigiBookOdds = 8;
constexpr std::uint32_t kBlessingOdds = 32;

// --- Every item, every tick.
constexpr std::uint8_t kBarredSeal = 60;
constexpr int kEverySlot = game::kSealSlotCount;
constexpr std::uint16_t kGaugeCap = 1;
constexpr std::int64_t kFuumaSellPrice = 3000;
// While the ring option is off, bracelets lose their proofing.
constexpr bool kBraceletProof = false;

// --- Monsters.
constexpr std::uint16_t kShopkeeper = 73;
constexpr std::uint16_t kGuardDog = 74;
constexpr std::uint16_t kThiefGuard = 75;
constexpr std::uint16_t kPerikan = 123;
// The word a changed shopkeeper holds while the hack runs.
constexpr game::ObjField<std::uint16_t> kShopkeeperWord{390};
constexpr std::uint16_t kShopkeeperWordValue = 0x404;
constexpr std::uint16_t kKeeperInvincible = 0xFFFF;
struct GuardSpeed {
    std::uint16_t lastFloor;
    std::int16_t speed;
};
// Rows must rise by last floor, since the first one that holds the floor wins: floor 15 gives 2,
// floor 16 gives 4 and floor 31 gives 6.
constexpr GuardSpeed kGuardSpeeds[] = {{15, 2}, {30, 4}, {0xFFFF, 6}};

// --- Floor start.
constexpr std::uint16_t kFloorByte15AE = 1;
constexpr int kGuardTypes[] = {169, 170};
// The status entry of family 123 in the game data block.
constexpr std::uint32_t kPerikanStatusEntry = 0x5271C;
constexpr std::uint16_t kMorePopularLevels[] = {1, 2};
constexpr TrapKindChange kMinesToAlarms[] = {{30, 19}, {31, 19}};

// --- The Perikan's rules, its held items in any order.
using Condition = bool (*)(game::ConstObjView, const game::SynthesisArgs&);
using Action = void (*)(game::ObjView, const game::SynthesisArgs&);
struct ItemTest {
    Condition test = nullptr;  // none: no further item
    std::uint16_t kind = 0;
};
constexpr ItemTest Unblessed(std::uint16_t kind) { return {game::ItemKindInListNotBlessed, kind}; }
constexpr ItemTest Blessed(std::uint16_t kind) { return {game::ItemKindInListBlessed, kind}; }
constexpr ItemTest Any(std::uint16_t kind) { return {game::ItemKindInList, kind}; }
// A rule of two items leaves the third slot at its default null test, which InitTokushuGouseiTable
// skips.
struct PerikanRule {
    std::array<ItemTest, 3> items;
    Action action;
    std::uint16_t resultKind;
};
// Blessing keeps the rules apart: two unblessed books make a blessed book, while an unblessed book
// and an unblessed stone make the box. From unblessed items alone the shield takes three books and
// three stones: two of each for the blessed pair, and one of each for the box. A blessed and an
// unblessed book together match no row.
constexpr PerikanRule kPerikanRules[] = {
    {{Unblessed(kHigiBook), Unblessed(kHigiBook)}, game::SetKindAndValueBlessed, kHigiBook},
    {{Unblessed(kFuumaStone), Unblessed(kFuumaStone)}, game::SetKindAndValueBlessed, kFuumaStone},
    {{Unblessed(kHigiBook), Unblessed(kFuumaStone)}, game::SetKindAndValueNormal, kTodoBox},
    {{Blessed(kHigiBook), Blessed(kFuumaStone), Any(kTodoBox)}, game::SetKindAndValueNormal, kTodoShield},
};
constexpr std::uint32_t kPerikanRuleFlags = game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kAnyOrder;

std::uint16_t CurrentFloor() { return game::TheGameSnapshot().currentFloor; }

// The floor-start candidates: what IsReplaceableItem takes there, but rice balls.
bool IsFuumaCandidate(game::ConstObjView item) {
    return !game::IsOnigiri(item) && hack::IsReplaceableItem(item);
}

bool DrawsFuumaStone() {
    if (game::ByteDrawBelow(kFuumaOdds)) return true;
    // Reached only when the first draw fails. With an even byte draw the chance is 20/256, about
    // 7.8 percent, below floor 14, and 20/256 + 236/256 * 15/256, about 13.2 percent, down to
    // floor 14.
    return CurrentFloor() <= kUpperFloorsLast && game::ByteDrawBelow(kUpperFloorFuumaOdds);
}

void BecomeFuumaStone(game::ObjView item) {
    game::ChangeItemKind(item, kFuumaStone);
    item.Set(ItemRecord::kPlaceState, ItemRecord::kPlaceState80);
    game::RemoveBlessingElseCurse(item);
}

void BecomeFloorShield(game::ObjView item) {
    game::ChangeItemKind(item, kFloorShields[game::GetRandomBelow(std::size(kFloorShields))]);
    // Clears the number, so the shield does not carry over that of the item it replaces.
    game::SetItemNumber(item, 0);
    game::RemoveBlessingElseCurse(item);
}

// The club may come with one seal; other weapons and shields lose their slots.
void SetSealSlots(game::ObjView item) {
    // An even byte draw below 64 is one chance in four. A club that misses it falls through and
    // loses its slots like the other equipment.
    if (item[ItemRecord::kKind] == kTrainedClub && game::ByteDrawBelow(kClubSealOdds)) {
        game::AddSeal(item, kClubSeals[game::GetRandomBelow(std::size(kClubSeals))]);
        game::RebuildSealBits(item);
        // Leaves before the capacity is set to 0, which is meant for equipment without the drawn
        // seal.
        return;
    }
    game::SetSealCapacity(item, 0);
}

// The order matters, because each step works on the kind the earlier ones left. The first and last
// steps run only at a floor start; those between also run for items that turn up later.
void ConvertNewItem(game::ObjView item) {
    const bool floorStart = hack::IsFloorStart();
    if (floorStart && IsFuumaCandidate(item) && DrawsFuumaStone()) BecomeFuumaStone(item);
    if (CurrentFloor() == kShieldFloor && hack::IsState16ItemUnderLimit(item, kShieldItemsPerFloor)) {
        BecomeFloorShield(item);
    }
    // Reads the kind again, so a shield made just above also goes through SetSealSlots.
    if (hack::IsWeaponOrShieldKind(item[ItemRecord::kKind])) SetSealSlots(item);
    // One chance in 32 on an even byte draw, at a floor start or later.
    if (game::IsScroll(item) && game::ByteDrawBelow(kHigiBookOdds)) {
        game::ChangeItemKind(item, kHigiBook);
        game::RemoveBlessingElseCurse(item);
    }
    // Judged after all the kind changes above, so a scroll that has just become kind 323 is tested
    // as 323.
    const bool blessable = game::IsGrass(item) || game::IsStaff(item) || game::IsScroll(item);
    if (floorStart && blessable && (item[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0 &&
        game::ByteDrawBelow(kBlessingOdds)) {
        game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
    }
}

// Accepts each seal id, so RemoveLaterSealCopies leaves no kind of seal out.
bool AnySeal(std::uint8_t) { return true; }

// Each seal id once, and never the barred seal.
bool KeepSealsSingle(game::ObjView item) {
    // Both results go into locals so that both removals run. Joined directly with ||, a removed
    // copy would skip the removal of the barred seal.
    const bool copies = game::RemoveLaterSealCopies(item, AnySeal);
    const bool barred = game::RemoveSeal(item, kBarredSeal, kEverySlot);
    // Equipment that lost nothing is left as it is and reported unchanged, which matters as this
    // runs on every call.
    if (!copies && !barred) return false;
    game::NormaliseSeals(item);
    return true;
}

bool CapGauge(game::ObjView box) {
    // A gauge of 0 or 1 stays and reports no change; a gauge of 5 becomes 1.
    if (box[ItemRecord::kGauge] <= kGaugeCap) return false;
    return box.Set(ItemRecord::kGauge, kGaugeCap);
}

std::int16_t GuardSpeedOnFloor(std::uint16_t floor) {
    for (const GuardSpeed& row : kGuardSpeeds) {
        if (floor <= row.lastFloor) return row.speed;
    }
    // The 0xFFFF row already takes each 16-bit floor. This repeats the last speed for a table that
    // ends lower.
    return std::rbegin(kGuardSpeeds)->speed;
}

}  // namespace security_perikan_rows

VeyraHackSecurityPerikan::Mask VeyraHackSecurityPerikan::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = security_perikan_rows;
    using game::ItemRecord;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        rows::ConvertNewItem(obj);
        mask = game::WriteBack::kWholeRecord;
    }
    // The rules from here on run for old items as well as new ones. They are joined with |= so
    // that each helper runs whatever the earlier ones reported.
    bool changed = false;
    if (hack::IsWeaponOrShieldKind(obj[ItemRecord::kKind])) changed |= rows::KeepSealsSingle(obj);
    if (game::IsRing(obj)) changed |= hack::SetItemCorrosionProof(obj, rows::kBraceletProof);
    if (game::IsErekiBox(obj)) changed |= rows::CapGauge(obj);
    // The kind is read after ConvertNewItem, so an item that became the stone in this same call
    // gets its price at once.
    if (obj[ItemRecord::kKind] == rows::kFuumaStone) {
        changed |= game::SetItemPrices(obj, game::kKeepPrice, rows::kFuumaSellPrice, game::kKeepPrice);
    }
    // Keeps the write-back of a new item even when none of the standing rules changed it.
    return changed ? mask | game::WriteBack::kWholeRecord : mask;
}

VeyraHackSecurityPerikan::Mask VeyraHackSecurityPerikan::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = security_perikan_rows;
    using game::CharaRecord;
    if (!game::IsCharaChanged(obj)) return 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (species == rows::kShopkeeper) {
        obj.Set(rows::kShopkeeperWord, rows::kShopkeeperWordValue);
        obj.Set(CharaRecord::kInvincibleCounter, rows::kKeeperInvincible);
        return game::WriteBack::kMainFields;
    }
    if (species == rows::kGuardDog || species == rows::kThiefGuard) {
        // After this the species is 123, so a later call no longer takes this branch and the speed
        // is not set again. The speed comes from the floor the guard is converted on.
        obj.Set(CharaRecord::kSpecies, rows::kPerikan);
        game::SetCharaSpeed(obj, rows::GuardSpeedOnFloor(rows::CurrentFloor()));
        return game::WriteBack::kMainFields;
    }
    // Plain enemies are written back although nothing is set on them here; other characters are
    // left alone.
    return game::IsPlainEnemyMonster(obj) ? game::WriteBack::kMainFields : 0;
}

void VeyraHackSecurityPerikan::Cds1MonsterSetting() {
    namespace rows = security_perikan_rows;
    game::SetFloorByte15AE(rows::kFloorByte15AE);
    // Points both types at the status entry of family 123, the family that ObjConvertMonster gives
    // to the guards.
    for (const int type : rows::kGuardTypes) game::RedirectMonsterEntry(type, rows::kPerikanStatusEntry);
}

void VeyraHackSecurityPerikan::SetMonsterPopControlData() {
    namespace rows = security_perikan_rows;
    SetMonsterPopDataDefault(monsterPop);
    // Works on the counts that the default setup has just put in, so it has to come after it.
    for (const std::uint16_t level : rows::kMorePopularLevels) {
        monsterPop.ChangePopNum(game::Monster(rows::kPerikan, level), PopNumAtLeast<7>);
    }
}

void VeyraHackSecurityPerikan::SetTrapPopControlData() {
    SetTrapPopDataChangingKinds(trapPop, security_perikan_rows::kMinesToAlarms);
}

// Turns each row of kPerikanRules into one table entry, in row order: flags first, then a
// condition for each item, then the action with its result kind.
void VeyraHackSecurityPerikan::InitTokushuGouseiTable() {
    namespace rows = security_perikan_rows;
    game::TokushuGouseiEntry entry;
    for (const rows::PerikanRule& rule : rows::kPerikanRules) {
        // One entry object serves all the rules, so it is reset each time to keep the conditions
        // of the rule before out of the next.
        entry.Reset(rows::kPerikanRuleFlags);
        for (const rows::ItemTest& item : rule.items) {
            if (item.test != nullptr) entry.AddCondition(item.test, game::SynthesisArgs{item.kind});
        }
        entry.SetAction(rule.action, game::SynthesisArgs{rule.resultKind});
        // Stores a copy, so resetting the entry for the next rule leaves the stored one alone.
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks
