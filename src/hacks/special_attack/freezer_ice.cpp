// The Freezer hacks' ice monsters: their statuses at a floor start and the
// per-monster hook.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "hacks/special_attack/freezer_ice_rows.h"

namespace hacks {

namespace {

namespace ice_rows = freezer_ice_rows;
using game::CharaChangeMode;
using game::CharaRecord;
using game::WriteBack;

// Each monster carries its ice state in its own record: fresh until a change is decided, then
// formed or thawed. The state keeps one-time steps, such as Freezer's HP doubling, from running
// twice.
constexpr auto kIceState = CharaRecord::kTierByte498;
constexpr std::uint8_t kIceFresh = 0;
constexpr std::uint8_t kIceFormed = 1;
constexpr std::uint8_t kIceThawed = 2;
// Set in two bytes of the record. In +101 it is the same bit that makes the hero immune.
constexpr std::uint8_t kIceMarkBit = 0x01;
constexpr auto kIceRoutine474 = CharaRecord::kRoutineWords[5];
constexpr auto kIceRoutine476 = CharaRecord::kRoutineWords[6];
constexpr auto kIceWord480 = CharaRecord::kRoutineWords[8];
constexpr auto kIceWord482 = CharaRecord::kRoutineWords[9];
constexpr std::uint16_t kIceWord480Value = 2561;
constexpr std::uint16_t kIceWord482Value = 44;
constexpr auto kIceLevelByte = game::ObjField<std::uint8_t>{354};
constexpr std::uint8_t kIceLevelByteValue = 3;
constexpr std::uint16_t kIceLasting = 0xFFFF;

enum class IceVariant : std::uint8_t { kFreezer, kFreezer2 };

// Kind and level together give the single type id that the lists and comparisons below use.
std::uint16_t IceTypeOf(const game::Monster& monster) {
    return static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(monster.kind, monster.level));
}
std::uint16_t IceTypeOf(game::ConstObjView obj) { return IceTypeOf(game::MonsterOfChara(obj)); }

// Both bytes are needed: IceFrozen spares a monster by the bit in +101, IceChangedMonster picks
// its HP factor by the one in kMove2. The OR keeps the other bits.
void IceSetMarks(game::ObjView obj) {
    obj.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(obj[CharaRecord::kMove2] | kIceMarkBit));
    obj.Set(CharaRecord::kFlagByte101, static_cast<std::uint8_t>(obj[CharaRecord::kFlagByte101] | kIceMarkBit));
}

void IceSetHpAndMax(game::ObjView obj, std::uint16_t hp) {
    obj.Set(CharaRecord::kHp, hp);
    obj.Set(CharaRecord::kMaxHp, hp);
}

bool IceTypeIn(std::uint16_t type, std::span<const std::uint16_t> types) {
    return std::ranges::find(types, type) != types.end();
}

constexpr std::uint16_t kFreezerMarkedTypes[] = {216, 260, 261, 332, 336, 342, 344, 346, 352, 362};
constexpr std::uint16_t kFreezer2MarkedTypes[] = {166, 167, 168, 195, 216, 260, 332, 336,
                                                  342, 344, 346, 352, 354, 362, 363, 365};
constexpr std::uint16_t kIceLevelThreeTypes[] = {334, 338, 348, 350};
constexpr std::uint16_t kIceNeedleTypes[] = {324, 327};

// Only replaces: a monster that holds nothing gets nothing. Kind 178 comes when the first draw
// fails, 181 when both succeed, and 160 otherwise.
void IceReplaceHeldItem(game::ObjView obj) {
    if (game::GetCharaHeldItemAddress(obj).IsZero()) return;
    std::uint16_t kind = 160;
    if (!game::ByteDrawBelow(240)) {
        kind = 178;
    } else if (game::ByteDrawBelow(128)) {
        kind = 181;
    }
    const game::ItemData item = game::ItemData::Plain(kind, 0, 0);
    game::SetCharaHeldItem(&item, game::HeldMark::kNone, 0, obj);
}

// Freezer goes through PrepareIceMonster_, which may double the HP. Freezer2 only marks, because
// IceChangedMonster scales its HP later.
void IceMark(const VeyraHackFreezer& hack, game::ObjView obj, IceVariant variant) {
    if (variant == IceVariant::kFreezer) {
        hack.PrepareIceMonster_(obj);
        return;
    }
    IceSetMarks(obj);
    obj.Set(kIceState, kIceFormed);
}

// Step 2 for the pelican.
void IcePelican(const VeyraHackFreezer& hack, game::ObjView obj, IceVariant variant) {
    if (variant == IceVariant::kFreezer2 && hack::IsFloorInRange(47, 49)) return;
    const std::uint8_t state = obj[kIceState];
    // A fresh pelican goes on in 2 of 32 cases and otherwise stays fresh. One already formed or
    // thawed passes regardless of the draw.
    const bool early = game::GetRandomBelow(32) < 2;
    if (early == false && state == kIceFresh) return;
    // The choice between thawed and formed is drawn only for a fresh pelican. Later calls repeat
    // the form it already has.
    if (state == kIceThawed || (state == kIceFresh && game::ByteDrawBelow(128))) {
        // Here state is still the value read before the change, so the speed is set only when the
        // pelican first thaws.
        if (variant == IceVariant::kFreezer2 && state == kIceFresh) game::SetCharaSpeed(obj, 2);
        obj.Set(kIceState, kIceThawed);
        game::ApplyMonsterToChara(obj, 189, CharaChangeMode::kRoutine466);
        game::ApplyMonsterToChara(obj, 189, CharaChangeMode::kRoutines468To472);
        game::ApplyMonsterToChara(obj, 189, CharaChangeMode::kRoutine476From16);
        obj.Set(kIceWord482, kIceWord482Value);
        return;
    }
    IceMark(hack, obj, variant);
    obj.Set(kIceRoutine476, ice_rows::kFreezeAttackRoutine);
    obj.Set(kIceWord482, kIceWord482Value);
}

// Step 2: the type's own change.
void IceChangeByType(const VeyraHackFreezer& hack, game::ObjView obj, std::uint16_t type, IceVariant variant) {
    const bool second = variant == IceVariant::kFreezer2;
    if (type == 304) {
        IcePelican(hack, obj, variant);
    } else if (type == 170) {
        if (game::ByteDrawBelow(128) && obj[kIceState] == kIceFresh) {
            game::ApplyMonsterToChara(obj, 268, CharaChangeMode::kRoutine466);
            game::ApplyMonsterToChara(obj, 268, CharaChangeMode::kRoutines468To472);
            obj.Set(kIceRoutine476, ice_rows::kFreezeAttackRoutine);
            obj.Set(kIceWord480, kIceWord480Value);
            // Has to come before the state is set to formed below, since Freezer doubles the HP
            // only of a fresh monster.
            IceMark(hack, obj, variant);
            obj.Set(CharaRecord::kSpecies, second ? game::Monster(352).kind : std::uint16_t{157});
        }
        // Set even when the draw was lost, so a monster of type 170 gets a single chance to turn
        // into an ice monster.
        obj.Set(kIceState, kIceFormed);
    } else if (IceTypeIn(type, kIceLevelThreeTypes)) {
        obj.Set(kIceLevelByte, kIceLevelByteValue);
        IceMark(hack, obj, variant);
    } else if (IceTypeIn(type, second ? std::span<const std::uint16_t>(kFreezer2MarkedTypes)
                                      : std::span<const std::uint16_t>(kFreezerMarkedTypes))) {
        IceMark(hack, obj, variant);
    } else if (second && type == 261) {
        game::SetCharaSpeed(obj, 3);
        IceMark(hack, obj, variant);
    } else if (second && IceTypeIn(type, kIceNeedleTypes)) {
        // Outside floors 41-99 these types stay unmarked and so can still be made helpless by
        // IceFrozen.
        if (hack::IsFloorInRange(41, 99)) IceMark(hack, obj, variant);
    } else if (type == 360) {
        IceReplaceHeldItem(obj);
    }
}

// Freezer2: held items and HP by the current floor of a changed monster.
void IceChangedMonster(game::ObjView obj, std::uint16_t type) {
    if (!game::IsCharaChanged(obj) ||
        !(game::IsSpecies73To75(obj) || game::IsEnemyMonsterKind(obj) || game::IsBossChara(obj))) {
        return;
    }
    // Gives item 403 with the number 3 or 4 and tells whether it did, so that the caller can hand
    // out something else instead.
    const auto holdBars = [&](std::uint32_t odds) {
        if (!game::ByteDrawBelow(odds)) return false;
        const auto number = static_cast<std::int32_t>(game::GetRandomBelow(2) + 3);
        game::SetCharaHeldItemKindMain(403, 0, number, obj);
        return true;
    };
    if (type == 166) {
        holdBars(64);
    } else if (type == 167) {
        holdBars(128);
    } else if (type == 168) {
        if (!holdBars(128)) game::SetCharaHeldItemKindMain(567, 0, 0, obj);
    } else if (type == 360) {
        IceReplaceHeldItem(obj);
    }
    // Relies on IceChangeByType having run before, as that is where the mark is set.
    const bool marked = (obj[CharaRecord::kMove2] & kIceMarkBit) != 0;
    std::uint32_t factor = 0;
    // The factors are tenths, and the two floor ranges do not overlap. With a maximum of 200 on
    // floor 60, a marked monster gets 200 * 15 / 10 = 300 and an unmarked one 240; results too
    // large for 16 bits are capped.
    if (hack::IsFloorInRange(50, 79)) factor = marked ? 15 : 12;
    if (hack::IsFloorInRange(80, 99)) factor = marked ? 20 : 15;
    if (factor != 0) IceSetHpAndMax(obj, game::SaturateToU16(obj[CharaRecord::kMaxHp] * factor / 10));
}

// The first fitting row wins, so a narrow row must stand before a broader one of the same type. A
// row of neither the ice nor the thawed form fits every state; null means that no row fits.
const ice_rows::IceName* IceNameOf(std::uint16_t type, std::uint8_t state, std::span<const ice_rows::IceName> names) {
    for (const ice_rows::IceName& row : names) {
        if (row.type != type || !hack::IsFloorInRange(row.first, row.last)) continue;
        if (row.form == ice_rows::IceForm::kIce && state != kIceFormed) continue;
        if (row.form == ice_rows::IceForm::kThawed && state != kIceThawed) continue;
        return &row;
    }
    return nullptr;
}

game::WriteBackMask IceRename(game::ObjView obj, IceVariant variant) {
    // The name follows the monster's look, which is read separately from its actual kind.
    const std::uint16_t look = IceTypeOf(game::MonsterOfCharaLook(obj));
    const std::uint8_t state = obj[kIceState];
    const ice_rows::IceName* row = IceNameOf(look, state, ice_rows::kFreezerNames);
    // Freezer2 uses Freezer's names first and turns to its own table only where those have no
    // fitting row.
    if (row == nullptr && variant == IceVariant::kFreezer2) row = IceNameOf(look, state, ice_rows::kFreezer2Names);
    if (row != nullptr) {
        game::SetCharaName(obj, row->name);
        if (row->colour != ice_rows::kKeepColour) obj.Set(CharaRecord::kByte497, row->colour);
    }
    return game::AppendCharaNameText(obj, "", true);
}

// Step 4: a new turn's routine draw.
game::WriteBackMask IceTurnRoutines(game::ObjView obj, IceVariant variant) {
    // Without this test the routines would be drawn again on each call within the same turn.
    if (!hack::TurnCounterChanged()) return 0;
    const std::uint16_t type = IceTypeOf(obj);
    // The monster whose ordinary routine is the alternative to the freezing attack; 0 means the
    // type takes no part, and its record is left alone.
    int source = 0;
    if (type == 332) source = 239;
    if (type == 344) source = 208;
    if (type == 362) source = 272;
    if (source == 0) return 0;
    // For Freezer2, type 362 varies word 474 with a draw of 192; the other cases vary word 476
    // with a draw of 128. A successful draw takes the source's routine, a failed one the freezing
    // attack.
    if (variant == IceVariant::kFreezer2 && type == 362) {
        if (game::ByteDrawBelow(192)) {
            game::ApplyMonsterToChara(obj, source, CharaChangeMode::kRoutine474From14);
        } else {
            obj.Set(kIceRoutine474, ice_rows::kFreezeAttackRoutine);
        }
    } else if (game::ByteDrawBelow(128)) {
        game::ApplyMonsterToChara(obj, source, CharaChangeMode::kRoutine476From16);
    } else {
        obj.Set(kIceRoutine476, ice_rows::kFreezeAttackRoutine);
    }
    return WriteBack::kMainFields;
}

// Step 5: a frozen monster is made helpless, an ice monster never.
game::WriteBackMask IceFrozen(game::ObjView obj) {
    // The counters first: most monsters are neither asleep nor sealed.
    if (obj[CharaRecord::kHp] == 0 || (obj[CharaRecord::kFlagByte101] & kIceMarkBit) != 0) return 0;
    // A seal counts only while the status counter at 410 is 0; with that counter running, the
    // monster must be asleep to go on.
    const bool sealed = obj[CharaRecord::kSealedCounter] != 0 && obj[CharaRecord::StatusCounterAt(410)] == 0;
    if (obj[CharaRecord::kSleepCounter] == 0 && !sealed) return 0;
    if (!(game::IsSpecies74To75(obj) || game::IsEnemyMonsterKind(obj) || game::IsBossChara(obj))) return 0;
    // HP 0 was ruled out above, so a dead monster is not brought back with 1 HP.
    obj.Set(CharaRecord::kHp, std::uint16_t{1});
    obj.Set(CharaRecord::kExperienceGiven, std::uint16_t{0});
    // Either cause ends in both counters at their highest value. As they are then not 0, later
    // calls land here again and renew them, so the state does not run out while the hook keeps
    // running.
    obj.Set(CharaRecord::kSealedCounter, kIceLasting);
    obj.Set(CharaRecord::kSleepCounter, kIceLasting);
    return WriteBack::kMainFields;
}

// The change, the held items and the name are handled only while the name is unmarked; the turn's
// routines and the freezing are handled on each call. The masks are joined, so that the caller
// learns of every part to write back.
game::WriteBackMask IceMonsterHook(const VeyraHackFreezer& hack, game::ObjView obj, IceVariant variant,
                                   std::uint16_t experienceMark) {
    game::WriteBackMask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        // Type 169 is recognised by the experience value that Cds1MonsterStatus put into the
        // status table. The swap must precede the reading of the type below, so that the monster
        // is then treated as its new type.
        if (variant == IceVariant::kFreezer2 && IceTypeOf(obj) == 169 &&
            obj[CharaRecord::kExperienceGiven] == experienceMark) {
            obj.Set(CharaRecord::kSpecies, game::Monster(342).kind);
            obj.Set(CharaRecord::kLevel, std::uint16_t{1});
        }
        // Read once, before the change: IceChangedMonster still goes by this type even if
        // IceChangeByType gives the monster another species.
        const std::uint16_t type = IceTypeOf(obj);
        IceChangeByType(hack, obj, type, variant);
        if (variant == IceVariant::kFreezer2) IceChangedMonster(obj, type);
        mask |= IceRename(obj, variant);
    }
    mask |= IceTurnRoutines(obj, variant);
    // Comes after the marking, so a monster that became ice in this same call is already spared.
    mask |= IceFrozen(obj);
    return mask;
}

// Every enemy loses its flag and gets its routine, then the table's rows.
void RunIceStatusTable(hack::VeyraHack& hack, std::span<const ice_rows::Rows> table,
                       std::span<const monster_status_edits::Edit> markedRow, std::size_t markedAt) {
    // The edits for all enemies run first, so that the table's rows, applied afterwards, have the
    // last word where both touch the same value.
    const Data::Array<int> types = game::GetEnemyMonsterIds();
    std::vector<monster_status_edits::Edit> enemies;
    enemies.reserve(types.size());
    for (const int type : types) {
        enemies.push_back(monster_status_edits::Target(static_cast<std::uint16_t>(type)));
    }
    monster_status_edits::RunStatusEdits(hack, enemies, ice_rows::kEnemyEdits);
    for (std::size_t at = 0; at < table.size(); ++at) {
        // One row can be swapped for a version filled in at run time. A markedAt equal to the
        // table's size matches no index, and the table runs unchanged.
        monster_status_edits::RunStatusEdits(hack, at == markedAt ? markedRow : table[at]);
    }
}

}  // namespace

void VeyraHackFreezer::PrepareIceMonster_(ObjView obj) const {
    IceSetMarks(obj);
    // The state is still fresh only on the first pass, and it is set to formed right after, so the
    // HP cannot double again. A maximum of 300 becomes 600, and 40000 is capped at 65535.
    if (hack::IsFloorInRange(50, 99) && obj[kIceState] == kIceFresh) {
        IceSetHpAndMax(obj, game::SaturateToU16(2u * obj[CharaRecord::kMaxHp]));
    }
    obj.Set(kIceState, kIceFormed);
}

void VeyraHackFreezer::Cds1MonsterStatus() {
    // The size as index means that no row is replaced.
    RunIceStatusTable(*this, ice_rows::kFreezerTable, {}, ice_rows::kFreezerTable.size());
}

void VeyraHackFreezer2::Cds1MonsterStatus() {
    // The row is a constant, so a copy takes the mark. Writing the same experienceMark that
    // ObjConvertMonster hands to the hook keeps the table and the recognition in step.
    auto marked = std::to_array(ice_rows::kF2Row342);
    marked[ice_rows::kF2MarkedStatusAt].v[4] = experienceMark;
    RunIceStatusTable(*this, ice_rows::kFreezer2Table, marked, ice_rows::kF2MarkedRowAt);
}

game::WriteBackMask VeyraHackFreezer::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // The 0 is not compared with anything: the hook looks at the mark for Freezer2 alone.
    return IceMonsterHook(*this, obj, IceVariant::kFreezer, 0);
}

game::WriteBackMask VeyraHackFreezer2::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    return IceMonsterHook(*this, obj, IceVariant::kFreezer2, experienceMark);
}

}  // namespace hacks
