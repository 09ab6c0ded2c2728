// StayFloor: the hero's maxima after a stay floor, the hunger-stop bit on
// it, the thieves and lasting status effects at 1300 turns on a floor, the
// sealed wooden sword and the staffs' charges.

#include "hacks/floor/stay_floor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace stay_floor_rows {

using game::CharaRecord;

// Stay floors: from this floor on, every multiple of the step.
constexpr std::uint16_t kFirstStayFloor = 40;
constexpr std::uint16_t kStayFloorStep = 5;
// Turns on a stay floor that earn the reward.
constexpr std::uint16_t kRewardTurns = 1000;
// The reward and the penalty on the maxima.
constexpr int kStrengthReward = 1;
constexpr int kStrengthRewardCap = 99;
constexpr int kHpReward = 5;
constexpr int kHpRewardCap = 999;
constexpr int kStrengthPenalty = 1;
constexpr int kLeastMaxStrength = 0;
constexpr int kHpPenalty = 10;
constexpr int kLeastMaxHp = 1;
// The hero does not get hungry while this bit of +101 is set.
constexpr std::uint8_t kHungerStopBit = 0x02;

// A new weapon becomes 鍛えた木刀 at 8/256, with one of five seals.
constexpr std::uint32_t kWoodenSwordOdds = 8;
constexpr std::uint16_t kWoodenSword = 29;
constexpr std::array<std::uint16_t, 5> kWoodenSwordSeals{25, 26, 27, 28, 29};
// Staffs with charges get kLeastCharges + GetRandom() % kChargeSpread.
constexpr std::int32_t kLeastCharges = 2;
constexpr std::uint32_t kChargeSpread = 4;

// The floor-turn counter crossing this turns plain monsters into thieves
// at 64/256: 怪盗ペリカン２世 at 51/256, else デビルカンガルー.
constexpr std::uint16_t kThiefTurns = 1300;
constexpr std::uint32_t kThiefOdds = 64;
constexpr std::uint32_t kPelicanOdds = 51;
constexpr int kPelicanThief = 302;
constexpr int kKangarooThief = 264;
// Status counters +400 to +444 from 2 on last; 0xFFFF is a lasting one.
constexpr std::size_t kLastingCounters = 23;
constexpr std::uint16_t kLeastLastingValue = 2;
constexpr std::uint16_t kLasting = 0xFFFF;

constexpr bool IsStayFloor(std::uint16_t floor) { return floor >= kFirstStayFloor && floor % kStayFloorStep == 0; }

// The previous tick was on a stay floor and this one begins the next floor;
// not on the first snapshot after attaching, which saw no floor before.
bool HasLeftStayFloor(const game::GameSnapshot& s) {
    return s.previousFloorTurns != game::kUnknownFloorTurns && s.floorTurns < s.previousFloorTurns &&
           s.currentFloor >= kFirstStayFloor &&
           IsStayFloor(static_cast<std::uint16_t>(s.currentFloor - 1));
}

}  // namespace stay_floor_rows

VeyraHackStayFloor::Mask VeyraHackStayFloor::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = stay_floor_rows;
    using game::CharaRecord;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    if (rows::HasLeftStayFloor(s)) {
        if (s.previousFloorTurns >= rows::kRewardTurns) {
            obj.Set(CharaRecord::kMaxStrength,
                    std::min(obj[CharaRecord::kMaxStrength] + rows::kStrengthReward, rows::kStrengthRewardCap));
            obj.Set(CharaRecord::kMaxHp, std::min(obj[CharaRecord::kMaxHp] + rows::kHpReward, rows::kHpRewardCap));
        } else {
            const int maxStrength = std::max(obj[CharaRecord::kMaxStrength] - rows::kStrengthPenalty,
                                             rows::kLeastMaxStrength);
            const int maxHp = std::max(obj[CharaRecord::kMaxHp] - rows::kHpPenalty, rows::kLeastMaxHp);
            game::CapHeroMaxStrength(obj, static_cast<std::uint16_t>(maxStrength));
            game::CapHeroMaxHp(obj, static_cast<std::uint16_t>(maxHp));
        }
        mask |= game::WriteBack::kCharaBlock;
    }
    const std::uint8_t flags = obj[CharaRecord::kFlagByte101];
    if (hack::TurnCounterChanged() && rows::IsStayFloor(s.currentFloor) && (flags & rows::kHungerStopBit) == 0) {
        obj.Set(CharaRecord::kFlagByte101, flags | rows::kHungerStopBit);
        mask |= game::WriteBack::kCharaBlock;
    }
    return mask;
}

VeyraHackStayFloor::Mask VeyraHackStayFloor::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = stay_floor_rows;
    using game::ItemRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    Mask mask = 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (hack::TurnCounterChanged() && game::IsWeaponKind(kind) && !game::IsSpecialWeapon(kind) &&
        game::ByteDrawBelow(rows::kWoodenSwordOdds)) {
        game::ChangeItemKind(obj, rows::kWoodenSword);
        game::AddSeal(obj, rows::kWoodenSwordSeals[game::GetRandomBelow(rows::kWoodenSwordSeals.size())]);
        game::RebuildSealBits(obj);
        mask = game::WriteBack::kWholeRecord;
    }
    if (game::IsStaffKind(obj[ItemRecord::kKind]) && game::GetItemNumber(obj) != 0) {
        const auto spread = static_cast<std::int32_t>(game::GetRandomBelow(rows::kChargeSpread));
        game::SetItemNumber(obj, rows::kLeastCharges + spread);
        return game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackStayFloor::Mask VeyraHackStayFloor::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = stay_floor_rows;
    using game::CharaRecord;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    if (s.previousFloorTurns < rows::kThiefTurns && s.floorTurns >= rows::kThiefTurns && game::IsCharaChanged(obj) &&
        game::IsPlainEnemyMonster(obj) && game::ByteDrawBelow(rows::kThiefOdds)) {
        const int thief = game::ByteDrawBelow(rows::kPelicanOdds) ? rows::kPelicanThief : rows::kKangarooThief;
        game::ApplyMonsterToCharaAndDropItem(obj, thief, game::CharaChangeMode::kFull);
        mask = game::WriteBack::kMainFields;
    }
    if (!game::IsEnemyMonsterKind(obj) || !hack::TurnCounterChanged()) return mask;
    for (std::size_t k = 0; k < rows::kLastingCounters; ++k) {
        const std::uint16_t value = obj[CharaRecord::kStatusCounters[k]];
        if (value < rows::kLeastLastingValue || value == rows::kLasting) continue;
        obj.Set(CharaRecord::kStatusCounters[k], rows::kLasting);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace hacks
