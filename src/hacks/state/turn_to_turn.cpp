// The TurnToTurn hacks: invincibility that changes sides every `period` turns, the bracelets cursed by floor,
// the shield that draws its seals and the two special monsters.

#include "hacks/state/turn_to_turn.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/draw_chance.h"
#include "hacks/state/turn_to_turn20.h"

namespace hacks {

namespace turn_to_turn_rules {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjExtRecord;
using game::WriteBack;

using game::kCounterHeld;
constexpr auto kInvincible = CharaRecord::kInvincibleCounter;
constexpr auto kColour = CharaRecord::kByte497;

// Which side carries the status in which half.
enum class Side : std::uint8_t { kHero, kEnemy };
// One value for each half of the cycle; the first half covers remainders 0 to period - 1.
struct HalfValues {
    std::uint16_t firstHalf;
    std::uint16_t secondHalf;
};
// By Side.
constexpr HalfValues kInvincibleOf[] = {{0, kCounterHeld}, {kCounterHeld, 0}};
// 159 goes with the half in which the hero is vulnerable, 156 with the invincible one.
constexpr HalfValues kHeroColour{159, 156};
// The enum value is the index, so the rows of kInvincibleOf must stay in the order of Side.
constexpr const HalfValues& InvincibleOf(Side side) { return kInvincibleOf[static_cast<std::size_t>(side)]; }
constexpr const HalfValues& HeroInvincible() { return InvincibleOf(Side::kHero); }

// Both ends of the range are included.
struct FamilyRange {
    std::uint16_t first;
    std::uint16_t last;
    Side side;
};
constexpr FamilyRange Family(std::uint16_t family, Side side) { return {family, family, side}; }
// The ranges don't overlap, so the first match is the only one. A family in none of them, such as
// 124 to 127, keeps its invincibility counter untouched.
constexpr FamilyRange kFamilies[] = {
    Family(5, Side::kHero),  Family(7, Side::kHero),  Family(9, Side::kHero), Family(10, Side::kHero),
    {76, 123, Side::kEnemy}, {128, 132, Side::kEnemy},
};

constexpr std::uint16_t HalfValue(const HalfValues& values, bool secondHalf) {
    return secondHalf ? values.secondHalf : values.firstHalf;
}

// Bracelets cursed on most floors, with a drawn durability when new.
constexpr std::array<std::uint16_t, 2> kBracelets{99, 103};
constexpr std::uint16_t kOddFloorsOnlyFrom = 80;
constexpr std::uint16_t kFloorStep = 5;
constexpr std::uint16_t kDurabilityBase = 10;
// The draw gives 0 to 10, so with the base a new bracelet has a durability of 10 to 20.
constexpr std::uint32_t kDurabilitySpread = 11;

// A new shield of this kind: number -99 and one drawn seal per unit of its capacity.
constexpr std::uint16_t kSealedShield = 53;
constexpr std::int32_t kSealedShieldNumber = -99;
// The two chances are tried in turn and come out as nearly equal thirds: 85 of 256 give the first
// seal, and half of the other 171 go to each of the remaining two.
constexpr DrawChance kFirstSealChance = Per256(85);
constexpr std::uint8_t kFirstSeal = 93;
constexpr DrawChance kSecondSealChance = Per256(128);
constexpr std::uint8_t kSecondSeal = 85;
constexpr std::uint8_t kThirdSeal = 86;

// A changed monster of the family and level may become a special monster.
struct SpecialMonster {
    std::uint16_t family;
    std::uint16_t level;
    // The row doesn't match before this floor turn. A value of 2 leaves out monsters handled in
    // turns 0 and 1, while 0 sets no limit.
    std::uint16_t fromFloorTurn;
    DrawChance chance;
    game::FixedCharaName name;
    std::uint16_t speed;
};
// Both families lie in the enemy range 76 to 123, so special monsters follow the enemy half of the
// cycle too. The draws differ widely: 2 in 256 is under one percent, 192 in 256 is three quarters.
constexpr SpecialMonster kSpecialMonsters[] = {
    {112, 4, 2, Per256(2), game::FixedCharaName("マジ勘弁+"), 6},
    {117, 3, 0, Per256(192), game::FixedCharaName("鬼畜王ジャガール+"), 3},
};
// Only the speed comes from the row; the other values are the same for both special monsters.
constexpr game::CharaStatusValues SpecialStatus(std::uint16_t speed) {
    return {.maxHp = 100, .attack = 45, .defence = 25, .speed = speed, .exp = 666};
}
constexpr std::uint8_t kSpecialMove = 0x41;
constexpr int kSpecialRoutines = 294;
constexpr std::array kSpecialRoutineModes{game::CharaChangeMode::kRoutines468To472,
                                          game::CharaChangeMode::kRoutine476From16};
constexpr std::uint8_t kSpecialColour = 115;

// Returns null for a family outside the table, which the caller takes as "leave the counter
// alone".
const FamilyRange* FamilyOf(std::uint16_t family) {
    const auto row = std::ranges::find_if(kFamilies, [family](const FamilyRange& r) {
        return family >= r.first && family <= r.last;
    });
    return row == std::end(kFamilies) ? nullptr : row;
}

// Below floor 80 every floor but the multiples of 5 is cursed: 78 is, 75 isn't. From 80 on only
// odd floors are: 81 is, 82 isn't.
bool IsCursedFloor(std::uint16_t currentFloor) {
    return currentFloor < kOddFloorsOnlyFrom ? currentFloor % kFloorStep != 0 : currentFloor % 2 == 1;
}

std::uint8_t DrawShieldSeal() {
    if (ChanceHits(kFirstSealChance)) return kFirstSeal;
    return ChanceHits(kSecondSealChance) ? kSecondSeal : kThirdSeal;
}

// Stops at the sixteen slots whatever the count and capacity bytes claim.
void FillShieldSeals(game::ObjView obj) {
    game::SetItemNumber(obj, kSealedShieldNumber);
    game::FillFreeSeals(obj, DrawShieldSeal);
    // Comes last so that the bits take in the seals drawn just above.
    game::RebuildSealBits(obj);
}

// Invincible or not as the wanted value says: any non-zero counter holds it.
bool InvincibleAsWanted(game::ObjView obj, std::uint16_t wanted) { return (obj[kInvincible] != 0) == (wanted != 0); }

// Clears the one bit and keeps the rest of the byte. False means it was already clear, so the
// caller asks for no write-back on its account.
bool ClearExtBit(game::ObjExtView ext) {
    const std::uint8_t byte = ext[ObjExtRecord::kByte14];
    if ((byte & ObjExtRecord::kInvincibleEffectBit) == 0) return false;
    ext.Set(ObjExtRecord::kByte14, byte & ~ObjExtRecord::kInvincibleEffectBit);
    return true;
}

void MakeSpecial(game::ObjView obj, const SpecialMonster& row) {
    game::WriteCharaNameText(obj, row.name);
    game::SetCharaStatus(obj, SpecialStatus(row.speed));
    obj.Set(CharaRecord::kMove1, kSpecialMove);
    for (const game::CharaChangeMode mode : kSpecialRoutineModes) {
        game::ApplyMonsterToChara(obj, kSpecialRoutines, mode);
    }
    obj.Set(kColour, kSpecialColour);
}

}  // namespace
}  // namespace turn_to_turn_rules

namespace {
namespace ttt = turn_to_turn_rules;
}  // namespace

// Must run before any convert hook: period starts at 0, and InSecondHalf takes a remainder by
// twice its value.
int VeyraHackTurnToTurn::Init() {
    period = kPeriod;
    return 0;
}

int VeyraHackTurnToTurn20::Init() {
    // Sets the inherited member. Inside this class kPeriod means its own 20, which hides the 10 of
    // the base.
    period = kPeriod;
    return 0;
}

bool VeyraHackTurnToTurn::InSecondHalf() const {
    // With a period of 10 the cycle is 20 turns: turn 7 lies in the first half, turn 34 leaves 14
    // and lies in the second, and turn 40 leaves 0 and starts again.
    return game::TheGameSnapshot().floorTurns % (2 * period) >= period;
}

VeyraHackTurnToTurn::Mask VeyraHackTurnToTurn::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress) {
    const bool second = InSecondHalf();
    const std::uint8_t colour = static_cast<std::uint8_t>(ttt::HalfValue(ttt::kHeroColour, second));
    const std::uint16_t invincible = ttt::HalfValue(ttt::HeroInvincible(), second);
    Mask mask = 0;
    // Both fields are written when either is off, so the status and the colour change sides
    // together.
    if (!ttt::InvincibleAsWanted(obj, invincible) || obj[ttt::kColour] != colour) {
        obj.Set(ttt::kInvincible, invincible);
        obj.Set(ttt::kColour, colour);
        mask |= game::WriteBack::kCharaBlock;
    }
    if (ttt::ClearExtBit(ext)) mask |= game::WriteBack::kExtByte14;
    return mask;
}

VeyraHackTurnToTurn::Mask VeyraHackTurnToTurn::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    const bool bracelet = game::IsListed(ttt::kBracelets, kind);
    bool changed = false;
    // Stands before the test for new items, so a bracelet that has already been seen is cursed
    // again at the start of a later floor.
    if (bracelet && hack::IsFloorStart() && ttt::IsCursedFloor(game::TheGameSnapshot().currentFloor)) {
        changed = game::SetBlessCurseState(obj, game::BlessCurse::kCursed);
    }
    // An item already seen leaves here with only the curse to report. Without this exit the seals
    // and the durability would be drawn again on each pass.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? game::WriteBack::kWholeRecord : 0;
    if (kind == ttt::kSealedShield) ttt::FillShieldSeals(obj);
    if (bracelet) {
        game::SetItemDurability(obj, static_cast<std::uint16_t>(ttt::kDurabilityBase +
                                                                game::GetRandomBelow(ttt::kDurabilitySpread)));
    }
    // Returned for every new or changed item, even one that no rule above has touched.
    return game::WriteBack::kWholeRecord;
}

VeyraHackTurnToTurn::Mask VeyraHackTurnToTurn::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using game::CharaRecord;
    Mask mask = 0;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    if (const ttt::FamilyRange* row = ttt::FamilyOf(family)) {
        const bool second = InSecondHalf();
        const std::uint16_t wanted = ttt::HalfValue(ttt::InvincibleOf(row->side), second);
        if (!ttt::InvincibleAsWanted(obj, wanted)) {
            obj.Set(ttt::kInvincible, wanted);
            mask |= game::WriteBack::kMainFields;
        }
    }
    // Done for all monsters, including families without a row in the table.
    if (ttt::ClearExtBit(ext)) mask |= game::WriteBack::kExtBytes;
    // Only a changed character reaches the draw below, so a monster that missed its chance isn't
    // drawn again while it stays unchanged.
    if (!game::IsCharaChanged(obj)) return mask;
    const std::uint16_t level = obj[CharaRecord::kLevel];
    const auto special = std::ranges::find_if(ttt::kSpecialMonsters, [&](const ttt::SpecialMonster& r) {
        return r.family == family && r.level == level && game::TheGameSnapshot().floorTurns >= r.fromFloorTurn;
    });
    if (special == std::end(ttt::kSpecialMonsters)) return mask;
    if (ChanceHits(special->chance)) ttt::MakeSpecial(obj, *special);
    // A monster that matches a row asks for its main fields whether or not the draw hit.
    return mask | game::WriteBack::kMainFields;
}

}  // namespace hacks
