#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/monster/shinsou_mpi/smpi_species_table.h"

namespace hacks::shinsou_mpi {

// Named apart from the family's other files, which share one unity batch.
namespace monster_rules {

namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr game::ObjField<std::uint16_t> kCounter442 = CharaRecord::kStatusCounters[21];
constexpr std::uint16_t kCounterRunsOut = 65535;
constexpr std::uint8_t kVariantByteDone = 99;
constexpr std::uint8_t kSpecialVariant = 1;
constexpr std::uint8_t kFirstTierByte = 11;
constexpr std::uint8_t kLastTierByte = 49;

// The deep-floor counter starts on this current floor.
constexpr std::uint16_t CounterFloorOf(SmpiVariant variant) {
    if (IsEasyVariant(variant)) return 94;
    return IsHardVariant(variant) ? 51 : 67;
}

constexpr std::uint16_t kDeepFloor = 94;
constexpr std::uint8_t kDeepFloorBit99 = 0x02;

bool SpeedsAre(game::ConstObjView r, std::uint16_t speed) {
    return r[CharaRecord::kSpeeds[0]] == speed && r[CharaRecord::kSpeeds[1]] == speed;
}

// Speed `speed` unless both words already have it.
WriteBackMask SpeedUnlessSet(game::ObjView r, std::int16_t speed) {
    if (SpeedsAre(r, static_cast<std::uint16_t>(speed))) return 0;
    game::SetCharaSpeed(r, speed);
    return WriteBack::kMainFields;
}

// Species 76 level 3 while it holds its first item: fastest speed and the
// routines of monster type 173.
constexpr int kType76Routines = 173;
WriteBackMask Hurry76(game::ObjView r) {
    if (SpeedsAre(r, 8)) return 0;
    game::SetCharaSpeed(r, 8);
    for (const CharaChangeMode mode :
         {CharaChangeMode::kRoutine474From14, CharaChangeMode::kRoutine466, CharaChangeMode::kRoutines468To472}) {
        game::ApplyMonsterToChara(r, kType76Routines, mode);
    }
    return WriteBack::kMainFields;
}

WriteBackMask Species76(game::ObjView r, std::uint16_t level, std::uint16_t floor) {
    if (level == 1) {
        return r[CharaRecord::kPairByte504] == 0 ? game::SetCharaPair148On(r) : 0;
    }
    if (level != 3) return 0;
    const bool holdsFirst = r[CharaRecord::kHeldItems[0]] != 0;
    if (floor <= 43) return holdsFirst ? Hurry76(r) : 0;
    if (floor <= 65) {
        if (!holdsFirst) return 0;
        r.Set(CharaRecord::kRoutineWord478, 2830);
        return WriteBack::kMainFields | Hurry76(r);
    }
    if (r[CharaRecord::kRoutineWord478] != 2320) return 0;
    game::SetCharaRoutineByIndex(r, 4);
    return WriteBack::kMainFields;
}

WriteBackMask Species115(game::ObjView r) {
    if (r[CharaRecord::kHp] < r[CharaRecord::kMaxHp] / 4) return SpeedUnlessSet(r, 8);
    if (r[CharaRecord::kSpeeds[0]] != 8) return 0;
    game::SetCharaSpeed(r, 2);
    return WriteBack::kMainFields;
}

// Species 120 level 3 deep down: the monster the hero faces takes the
// routine of type 294 and loses bit 0x80 of both movement bytes; any other
// moves as Pakorepu.
WriteBackMask Species120(game::ObjView r, game::GameAddress address) {
    if (game::TheGameSnapshot().hero.word208 == address.Value()) {
        game::ApplyMonsterToChara(r, 294, CharaChangeMode::kRoutine466);
        r.Set(CharaRecord::kMove1, r[CharaRecord::kMove1] & ~0x80);
        r.Set(CharaRecord::kMove2, r[CharaRecord::kMove2] & ~0x80);
    } else {
        game::SetCharaMovePakorepu(r);
    }
    return WriteBack::kMainFields;
}

WriteBackMask PerTickRules(game::ObjView r, std::uint16_t level, std::uint16_t floor, bool newTurn,
                           game::GameAddress address) {
    const std::uint8_t variantByte = r[CharaRecord::kTierByte498];
    switch (r[CharaRecord::kSpecies]) {
    case 76: return newTurn ? Species76(r, level, floor) : 0;
    case 83:
        if (!newTurn || level != 3 || floor < 66 || game::GetCharaHeldItemAddress(r).IsZero()) return 0;
        return SpeedUnlessSet(r, 8);
    case 89: return variantByte == kSpecialVariant ? SpeedUnlessSet(r, 2) : 0;
    case 108: return level == 4 && variantByte == kSpecialVariant ? SpeedUnlessSet(r, 2) : 0;
    case 115: return newTurn && level == 4 ? Species115(r) : 0;
    case 120: return newTurn && level == 3 && floor >= kDeepFloor ? Species120(r, address) : 0;
    default: return 0;
    }
}

WriteBackMask DeepFloorCounter(game::ObjView r, SmpiVariant variant, std::uint16_t floor, bool newTurn) {
    const std::uint16_t counter = r[kCounter442];
    if (!newTurn || floor < CounterFloorOf(variant) || counter == 0 || counter == kCounterRunsOut) return 0;
    r.Set(kCounter442, kCounterRunsOut);
    return WriteBack::kMainFields;
}

}  // namespace

}  // namespace monster_rules

int SelectByDifficulty(SmpiVariant variant, int normal, int easy, int hardRare, int hardUsual) {
    if (IsHardVariant(variant)) return game::GetRandomBelow(8) < 7 ? hardUsual : hardRare;
    return IsEasyVariant(variant) ? easy : normal;
}

int SelectByDifficulty2(SmpiVariant variant, int normal, int hard) {
    return SelectByDifficulty(variant, normal, normal, normal, hard);
}

int SelectByDifficulty3(SmpiVariant variant, int normal, int easy, int hard) {
    return SelectByDifficulty(variant, normal, easy, normal, hard);
}

std::uint16_t SmpiRuleLevel(game::ConstObjView record) {
    const std::uint8_t tierByte = record[game::CharaRecord::kTierByte498];
    if (tierByte >= monster_rules::kFirstTierByte && tierByte <= monster_rules::kLastTierByte) return tierByte / 10;
    return record[game::CharaRecord::kLevel];
}

game::WriteBackMask ObjConvertMonsterCommon(game::ObjView record, game::ObjExtView ext, game::GameAddress address,
                                            SmpiVariant variant) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    const bool newTurn = hack::TurnCounterChanged();
    const std::uint16_t level = SmpiRuleLevel(record);
    game::WriteBackMask mask = 0;
    if (game::IsCharaNameUnmarked(record)) {
        const FirstVisit visit{.level = level,
                               .variantByte = record[game::CharaRecord::kTierByte498],
                               .variant = variant,
                               .currentFloor = floor};
        record.Set(game::CharaRecord::kTierByte498, monster_rules::kVariantByteDone);
        mask |= ApplySpeciesRows(record, ext, visit);
        mask |= game::AppendCharaNameText(record, "", true);
    }
    mask |= monster_rules::DeepFloorCounter(record, variant, floor, newTurn);
    return mask | monster_rules::PerTickRules(record, level, floor, newTurn, address);
}

game::WriteBackMask ApplyDeepFloorRule(game::ObjView record, game::ObjExtView ext) {
    if (game::TheGameSnapshot().currentFloor < monster_rules::kDeepFloor || !hack::TurnCounterChanged()) return 0;
    const std::uint16_t species = record[game::CharaRecord::kSpecies];
    if (species == 120 || species == 101) return 0;
    const std::uint8_t flags = record[game::CharaRecord::kFlagByte99];
    if ((flags & monster_rules::kDeepFloorBit99) == 0) return 0;
    record.Set(game::CharaRecord::kFlagByte99, flags & ~monster_rules::kDeepFloorBit99);
    if (record[game::CharaRecord::kExtAddress] == 0 || ext.data() == nullptr) return game::WriteBack::kMainFields;
    for (std::uint8_t& byte : ext[game::ObjExtRecord::kBytes16]) byte = 1;
    return game::WriteBack::kMainFields | game::WriteBack::kExtBytes;
}

game::WriteBackMask ObjConvertMonsterHard(game::ObjView record, game::ObjExtView ext, game::GameAddress address,
                                          SmpiVariant variant) {
    const game::WriteBackMask mask = ObjConvertMonsterCommon(record, ext, address, variant);
    return mask | ApplyDeepFloorRule(record, ext);
}

}  // namespace hacks::shinsou_mpi
