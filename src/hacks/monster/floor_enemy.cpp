#include "hacks/monster/floor_enemy.h"

#include <array>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"

namespace hacks {

namespace floor_enemy {

using game::CharaChangeMode;
using game::CharaRecord;

namespace {

struct ShortMimicRow {
    std::uint16_t routine476From = 0;
    std::uint16_t level = 0;
    std::uint16_t routines468From = 0;
};

enum class MimicKind : std::uint8_t { kPlain, kOwnRoutine466, kRoutine478 };

struct LongMimicRow {
    std::uint16_t routine476From = 0;
    std::uint16_t routine474From = 0;
    std::uint16_t level = 0;
    std::uint16_t routines468From = 0;
    MimicKind kind = MimicKind::kPlain;
};

constexpr auto kPlain = MimicKind::kPlain;
constexpr auto kOwn466 = MimicKind::kOwnRoutine466;
constexpr auto k478 = MimicKind::kRoutine478;

constexpr std::array<ShortMimicRow, 8> kShortMimics{{
    {179, 2, 179}, {190, 1, 190}, {226, 1, 226}, {233, 2, 233},
    {248, 3, 236}, {250, 2, 250}, {267, 3, 267}, {334, 1, 334},
}};

constexpr std::array<LongMimicRow, 13> kLongMimics{{
    {179, 250, 2, 179, kPlain}, {178, 295, 1, 295, kPlain}, {248, 251, 3, 248, k478},
    {293, 250, 2, 293, kPlain}, {265, 292, 1, 265, kPlain}, {265, 289, 1, 265, kPlain},
    {249, 289, 1, 249, kPlain}, {273, 293, 2, 273, kPlain}, {316, 267, 3, 316, kOwn466},
    {316, 248, 3, 316, kOwn466}, {316, 251, 3, 316, kOwn466}, {293, 311, 1, 293, kPlain},
    {289, 311, 1, 289, kOwn466},
}};

constexpr game::FixedCharaName kMimicName{"ものまね天狗+"};
constexpr int kLookalikeRoutineType = 193;
constexpr int kOwnRoutine466Type = 289;
constexpr std::uint16_t kRoutine478 = 3210;
constexpr std::uint8_t kByte482 = 44;
constexpr game::CharaStatusValues kMimicStatus{.maxHp = 3, .attack = 1, .defence = 999, .speed = 3, .exp = 100};
constexpr auto kWord442 = CharaRecord::StatusCounterAt(442);

void SetBits(game::ObjView record, game::ObjField<std::uint8_t> field, std::uint8_t bits) {
    record.Set(field, record[field] | bits);
}

}  // namespace

bool FloorUndecided() {
    return hack::TheHackContext().floorEvent == 0 || game::TheGameSnapshot().floorTurns == 0;
}

void MimicTenguChange(game::ObjView record) {
    game::SetCharaStatusMarked(record, kMimicStatus);
    game::SetCharaName(record, kMimicName.Text());
    if (game::GetRandomBelow(2) == 1) {
        const ShortMimicRow& row = kShortMimics[game::GetRandomBelow(kShortMimics.size())];
        game::ApplyMonsterToChara(record, kLookalikeRoutineType, CharaChangeMode::kRoutine466);
        game::ApplyMonsterToChara(record, row.routines468From, CharaChangeMode::kRoutines468To472);
        game::ApplyMonsterToChara(record, row.routine476From, CharaChangeMode::kRoutine476From16);
        record.Set(CharaRecord::kLevel, row.level);
        SetBits(record, CharaRecord::kMove1, 0x80);
        SetBits(record, CharaRecord::kMove2, 0x90);
        record.Set(kWord442, 0xFFFF);
    } else {
        const LongMimicRow& row = kLongMimics[game::GetRandomBelow(kLongMimics.size())];
        if (row.kind == kOwn466) {
            game::ApplyMonsterToChara(record, kOwnRoutine466Type, CharaChangeMode::kRoutine466);
        } else {
            game::ApplyMonsterToChara(record, kLookalikeRoutineType, CharaChangeMode::kRoutine466);
            SetBits(record, CharaRecord::kMove1, 0x80);
            SetBits(record, CharaRecord::kMove2, 0x80);
            if (row.kind == k478) {
                SetBits(record, CharaRecord::kFlagByte102, 0x08);
                record.Set(CharaRecord::kRoutineWord478, kRoutine478);
            }
        }
        SetBits(record, CharaRecord::kMove2, 0x10);
        game::ApplyMonsterToChara(record, row.routines468From, CharaChangeMode::kRoutines468To472);
        game::ApplyMonsterToChara(record, row.routine476From, CharaChangeMode::kRoutine476From16);
        game::ApplyMonsterToChara(record, row.routine474From, CharaChangeMode::kRoutine474From16);
        record.Set(CharaRecord::kLevel, row.level);
    }
    record.Set(CharaRecord::kByte482, kByte482);
}

}  // namespace floor_enemy

}  // namespace hacks
