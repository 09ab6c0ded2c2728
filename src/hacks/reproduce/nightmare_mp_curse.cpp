// NightmareMP's curse and bells: the hero's record draws a curse from 1000
// total turns on; the equipped weapon and shield and the monsters (later
// records) take it on the tick of the draw, the hero on the next tick.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/floor/turn_counters.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hacks/common/misfortune_wards.h"
#include "hacks/reproduce/nightmare_mp.h"

namespace hacks {

namespace nightmare_curse {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using Mask = game::WriteBackMask;

// ---- The hero's housekeeping.

constexpr std::uint16_t kCurseFightCounterOff = 0xFFFF;
// Inclusive: the hero's pass still sets the flag bit on floor 30 and stops doing so from 31.
constexpr std::uint16_t kCurseShallowFloorsLast = 30;
// Shares kFlagByte102 with kCurseExplosionBit, so both are added with OR and neither wipes the
// other.
constexpr std::uint8_t kCurseShallowFloorBit = 0x20;
constexpr std::uint16_t kCurseFirstFloor = 1;
constexpr std::uint16_t kCurseAdventureStartTurns = 1;
constexpr std::string_view kCurseAdventureText = "NightmareMP";

// From these total turns on the hero's pass draws a curse; afterwards the
// count stays there (another curse at once) or starts over.
constexpr std::uint16_t kCurseTurns = 1000;
// The count restarts at 1, so the next draw is 999 turns away.
constexpr std::uint16_t kCurseCountStartsOver = 1;
constexpr std::uint32_t kAgainOutOf = 256;
// GetRandomBelow(256) must fall below 85, which is about one draw in three.
constexpr std::uint32_t kAgainChance = 85;

// ---- The curses, numbered from 1 in row order.

enum class Curse : std::int32_t {
    // Has to stay 0, the value NightmareCurse::effect uses for no curse. The names after it then
    // run from 1 to 12.
    kNone,
    kExplosion,
    kDamage,
    kMissing,
    kSlow,
    kSealed,
    kLevelLoss,
    kSleep,
    kStrengthLoss,
    kFullnessLoss,
    kEquipmentLoss,
    kEverythingLoss,
    kAngerAll,
};

// The order must follow the enum, since a drawn row index plus 1 is taken as the Curse. The
// leading numbers are the draw weights; they add up to 34, so the last row comes up 4 times in 34.
constexpr MisfortuneRow kCurseRows[] = {
    {3, "ケルナが爆発した。"},
    {3, "50のダメージを受けた。"},
    {2, "からぶり状態(100T)になった。"},
    {3, "鈍足状態(100T)になった。"},
    {2, "封印状態(100T)になった。"},
    {3, "レベルが下がった。"},
    {3, "睡眠状態(10T)になった。"},
    {3, "ちからが3下がった。"},
    {3, "満腹度が100下がった。"},
    {3, "装備品の修正値が1下がった。"},
    {2, "レベル、ちから、装備品の修正値が1下がった。"},
    {4, "モンスターがイカリ状態になった。"},
};
constexpr std::size_t kCurseCount = std::size(kCurseRows);
// Catches a row added or dropped without its enum name, but not two rows that changed places.
static_assert(kCurseCount == static_cast<std::size_t>(Curse::kAngerAll));
constexpr auto kCurseWeights = MisfortuneWeights(kCurseRows);

// ---- The bells.

constexpr MisfortuneBell kCurseBells[] = {
    {900, "遠くで不気味な鐘の音が鳴った。"},
    {925, "遠くで鐘が二回鳴った。"},
    {950, "遠くで鐘が三回鳴った。"},
    {975, "遠くで鐘が四回鳴った。"},
    {kCurseTurns, "遠くで鐘が何回も鳴り、死んだような静けさの中へ消えていった。", 2000},
};

// ---- Protections.

namespace wards = misfortune_wards;

// The default of 0 for heroBits serves the wards that are checked without the hero's flag byte:
// maximum strength, level, weapon and shield.
bool CurseWardedOff(NightmareCurse& curse, const MisfortuneWard& ward, std::uint8_t heroBits = 0) {
    return MisfortuneWardedOff(curse.lines, ward, heroBits);
}

// ---- The curses on the hero.

constexpr std::uint8_t kCurseExplosionBit = 0x08;
constexpr auto kCurseExplosionCounter = CharaRecord::StatusCounterAt(404);
constexpr std::uint16_t kCurseExplosionValue = 0x0201;

// The damage from a current floor on; each step shows the message once more.
struct CurseDamageStep {
    std::uint16_t fromFloor;
    int damage;
};
// The steps add up on top of the base 50: floor 39 takes 50, floor 40 takes 100 and floor 70 takes
// 150.
constexpr CurseDamageStep kCurseDamageSteps[] = {{40, 50}, {70, 50}};
constexpr int kCurseBaseDamage = 50;
// The damage stops at 1 HP, so this curse alone does not bring the hero down.
constexpr int kCurseLowestHp = 1;

constexpr std::uint16_t kCurseStatusTurns = 100;
constexpr auto kCurseSlowCounter = CharaRecord::StatusCounterAt(418);
constexpr auto kCurseSpeedWord = CharaRecord::kSpeeds[1];
constexpr std::uint16_t kCurseSlowSpeed = 1;
constexpr std::uint16_t kCurseSleepTurns = 10;
constexpr int kCurseStrengthLoss = 3;
constexpr int kCurseFullnessLoss = 100;
// One, two or three levels.
constexpr std::array<std::uint32_t, 3> kCurseLevelLossWeights{7, 2, 1};
constexpr std::uint16_t kCurseAngerTurns = 50;

// The masks of each level lost; stops when a level cannot go down.
Mask LoseCurseLevels(game::ObjView hero, int count) {
    Mask mask = 0;
    for (int k = 0; k < count; ++k) {
        const Mask lost = game::LevelDown(hero);
        if (lost == 0) break;
        mask |= lost;
    }
    return mask;
}

// Applies the hero's share of a curse and returns what must be written back. Each protected loss
// asks its own ward first, and the cases with no ward always take effect.
Mask CurseHero(NightmareCurse& curse, game::ObjView hero, Curse kind) {
    const std::uint8_t bits = hero[CharaRecord::kFlagByte101];
    switch (kind) {
    case Curse::kStrengthLoss:
        if (CurseWardedOff(curse, wards::kStrength, bits)) return 0;
        LowerFieldToAtLeast(hero, CharaRecord::kStrength, kCurseStrengthLoss, 0);
        return WriteBack::kCharaBlock;
    // The two losses are guarded separately, so a ward against one does not stop the other. The
    // equipment's share is taken when ApplyEffect meets the weapon and shield records.
    case Curse::kEverythingLoss: {
        Mask mask = 0;
        if (!CurseWardedOff(curse, wards::kMaxStrength)) {
            // Lowers the maximum here, whereas kStrengthLoss lowers current strength.
            LowerFieldToAtLeast(hero, CharaRecord::kMaxStrength, 1, 0);
            mask = WriteBack::kCharaBlock;
        }
        if (!CurseWardedOff(curse, wards::kLevel)) mask |= LoseCurseLevels(hero, 1);
        return mask;
    }
    case Curse::kLevelLoss:
        if (CurseWardedOff(curse, wards::kLevel)) return 0;
        // The index runs from 0 to 2, hence the 1 added. With weights 7, 2 and 1, one level is
        // lost in 7 draws of 10, two in 2 and three in 1.
        return LoseCurseLevels(hero, game::ChooseWeightedIndex(kCurseLevelLossWeights) + 1);
    case Curse::kFullnessLoss:
        if (!CurseWardedOff(curse, wards::kFullness, bits)) {
            // Stops at 0: a fullness of 60 becomes 0 and does not wrap below it.
            LowerFieldToAtLeast(hero, CharaRecord::kFullness, kCurseFullnessLoss, 0);
        }
        return WriteBack::kCharaBlock;
    case Curse::kExplosion:
        hero.Set(CharaRecord::kFlagByte102, hero[CharaRecord::kFlagByte102] | kCurseExplosionBit);
        hero.Set(kCurseExplosionCounter, kCurseExplosionValue);
        return WriteBack::kCharaBlock;
    case Curse::kDamage: {
        const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
        int damage = kCurseBaseDamage;
        for (const CurseDamageStep& step : kCurseDamageSteps) {
            // A floor past several steps takes each of them. On floor 75 the damage is 150 and the
            // message is pushed twice here, after the one already shown at the draw.
            if (floor < step.fromFloor) continue;
            damage += step.damage;
            curse.ShowEffectMessage();
        }
        LowerFieldToAtLeast(hero, CharaRecord::kHp, damage, kCurseLowestHp);
        return WriteBack::kCharaBlock;
    }
    case Curse::kMissing:
        hero.Set(CharaRecord::kMissCounter, kCurseStatusTurns);
        return WriteBack::kCharaBlock;
    case Curse::kSlow:
        hero.Set(kCurseSlowCounter, kCurseStatusTurns);
        // The counter and the speed word are set together: one holds how long the slowness lasts,
        // the other the speed itself.
        hero.Set(kCurseSpeedWord, kCurseSlowSpeed);
        return WriteBack::kCharaBlock;
    case Curse::kSealed:
        hero.Set(CharaRecord::kSealedCounter, kCurseStatusTurns);
        return WriteBack::kCharaBlock;
    case Curse::kSleep:
        if (!CurseWardedOff(curse, wards::kSleep, bits)) hero.Set(CharaRecord::kSleepCounter, kCurseSleepTurns);
        return WriteBack::kCharaBlock;
    // These need nothing from the hero's record; the last two act on items and monsters through
    // ApplyEffect.
    case Curse::kNone:
    case Curse::kEquipmentLoss:
    case Curse::kAngerAll:
        return 0;
    }
    return 0;
}

// ---- The curses on the equipped weapon and shield.

// One number lower while it stays above minus the item's base strength
// (signed: a base strength above 99 still bounds it).
Mask LowerCursedNumber(NightmareCurse& curse, game::ObjView item, const MisfortuneWard& ward) {
    if (CurseWardedOff(curse, ward)) return 0;
    const std::int32_t number = game::GetItemNumber(item);
    // With a base strength of 8, a number of -7 still drops to -8, and -8 stays. The base is
    // widened to a signed value before the minus sign is applied.
    if (number <= -std::int32_t{item[ItemRecord::kBaseStrength]}) return 0;
    game::SetItemNumber(item, number - 1);
    return WriteBack::kWholeRecord;
}

// Equipped items are recognised by record address, so an identical weapon lying in the pack is
// passed over. Weapon and shield each have their own ward.
Mask CurseEquipment(NightmareCurse& curse, game::ObjView item, game::GameAddress address) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (address == s.equippedItems[static_cast<std::size_t>(game::EquipSlot::kWeapon)]) {
        return LowerCursedNumber(curse, item, wards::kWeapon);
    }
    if (address == s.equippedItems[static_cast<std::size_t>(game::EquipSlot::kShield)]) {
        return LowerCursedNumber(curse, item, wards::kShield);
    }
    return 0;
}

}  // namespace
}  // namespace nightmare_curse

void NightmareCurse::RingBells() {
    using namespace nightmare_curse;
    const auto totalTurns = static_cast<std::int32_t>(game::TheGameSnapshot().totalTurns);
    RingMisfortuneBells(kCurseBells, lastTurnCount, totalTurns, lines, BellClears::kBelowFirst,
                        [](std::uint32_t ms) { hack::TheHackContext().tick.HoldFrozenFor(ms); });
    // Stored only after the bells were checked, because the check needs the span between the
    // previous count and this one.
    lastTurnCount = totalTurns;
}

// Picks the row from effect, so effect has to be set before the call.
void NightmareCurse::ShowEffectMessage() {
    PushMisfortuneMessage(lines, nightmare_curse::kCurseRows, effect);
}

// Runs for every record of a pass by way of ObjConvertAll and reads effect without clearing it.
// Clearing is left to ObjConvertVeyra, so one draw reaches the later records of its own tick and
// then the hero's record on the next.
game::WriteBackMask NightmareCurse::ApplyEffect(game::ObjView obj, game::ObjExtView, game::GameAddress objAddress) {
    using namespace nightmare_curse;
    if (effect == 0) return 0;
    const auto kind = static_cast<Curse>(effect);
    if (game::IsHeroRecord(obj)) return CurseHero(*this, obj, kind);
    // kEverythingLoss is both here and in CurseHero, so a single draw hits the hero, the weapon
    // and the shield.
    const bool onEquipment = kind == Curse::kEquipmentLoss || kind == Curse::kEverythingLoss;
    if (onEquipment && game::IsItemObject(obj)) return CurseEquipment(*this, obj, objAddress);
    if (kind == Curse::kAngerAll && game::IsMonsterPlaced(obj)) {
        obj.Set(CharaRecord::kAngerCounter, kCurseAngerTurns);
        return WriteBack::kMainFields;
    }
    return 0;
}

VeyraHackNightmareMP::Mask VeyraHackNightmareMP::ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return curse.ApplyEffect(obj, ext, objAddress);
}

VeyraHackNightmareMP::Mask VeyraHackNightmareMP::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace nightmare_curse;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    // Only a running counter is switched off: 0 is left alone, and 0xFFFF is already the value
    // wanted.
    if (const std::uint16_t fight = obj[CharaRecord::kFightCounter]; fight != 0 && fight != kCurseFightCounterOff) {
        obj.Set(CharaRecord::kFightCounter, kCurseFightCounterOff);
        mask |= WriteBack::kCharaBlock;
    }
    if (const std::uint8_t flags = obj[CharaRecord::kFlagByte102];
        s.currentFloor <= kCurseShallowFloorsLast && (flags & kCurseShallowFloorBit) == 0) {
        obj.Set(CharaRecord::kFlagByte102, flags | kCurseShallowFloorBit);
        mask |= WriteBack::kCharaBlock;
    }

    hack::HackContext& context = hack::TheHackContext();
    // The second condition catches an arrival from another floor, while the context still holds
    // the old floor number, even if more than one turn has passed on floor 1.
    if (s.currentFloor == kCurseFirstFloor && (s.floorTurns <= kCurseAdventureStartTurns || context.floor != kCurseFirstFloor)) {
        // Clears the lines, the last turn count and the curse together, so nothing from an earlier
        // adventure carries over.
        curse = NightmareCurse{};
        context.SetInfoText(std::string(kCurseAdventureText));
    }
    // Has to come before the count is set back below; otherwise the bell at 1000 turns could be
    // missed.
    curse.RingBells();
    // Ends the previous curse even when no new one follows. Without this the same curse would
    // strike every record again on each tick.
    curse.effect = 0;
    if (s.totalTurns < kCurseTurns) return mask;
    // Turns the row index into a Curse number, as 0 is taken for no curse: row 0 becomes
    // kExplosion.
    curse.effect = game::ChooseWeightedIndex(kCurseWeights) + 1;
    curse.ShowEffectMessage();
    // The count must be set back on every draw, or it would stay past 1000 and each later pass
    // would draw again. Left at 1000 it does so on purpose for the next pass, which then has the
    // same one-in-three chance to go on.
    game::SetAdventureCounter(game::GetRandomBelow(kAgainOutOf) < kAgainChance ? kCurseTurns : kCurseCountStartsOver);
    return mask;
}

}  // namespace hacks
