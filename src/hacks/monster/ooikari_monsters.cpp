#include "hacks/monster/ooikari.h"

#include "game/records/chara_record.h"

namespace hacks {

namespace ooikari {

namespace {
constexpr std::uint16_t kFirstHeldFamily = 76;
constexpr std::uint16_t kLastHeldFamily = 132;
constexpr std::uint16_t kHeldFromMaxHp = 10;
}  // namespace

game::WriteBackMask HoldAtOneHp(game::ObjView record) {
    using game::CharaRecord;
    const std::uint16_t family = record[CharaRecord::kSpecies];
    if (family < kFirstHeldFamily || family > kLastHeldFamily || record[CharaRecord::kMaxHp] < kHeldFromMaxHp) return 0;
    record.Set(CharaRecord::kHp, 1);
    record.Set(CharaRecord::kMaxHp, 1);
    return game::WriteBack::kMainFields;
}

}  // namespace ooikari

VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertMonster(obj, ext, objAddress);
}

}  // namespace hacks
