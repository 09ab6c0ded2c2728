// The Mission hack's shopkeepers: checkpoint, golden and disguised
// shopkeepers by the floor's mode, and the checkpoint's toll.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/floor/mission/mission.h"

namespace hacks::mission {

namespace shop_rows {

using game::CharaChangeMode;
using game::CharaRecord;

// The floor's rule by shopkeeperMode; modes 5 to 9 do nothing.
enum ShopMode : std::int32_t {
    // ConvertShopkeeper tests 0 together with 1, and 3 together with 4, so the paired values
    // behave alike there. A shopkeeperMode left at its default of 0 selects the checkpoint rule.
    kCheckpoint = 0,
    kCheckpointToo = 1,
    kGolden = 2,
    kDisguised = 3,
    kDisguisedToo = 4,
};

constexpr std::uint16_t kShopkeeperSpecies = 73;
// Levels 1 to 3 index the name and colour arrays as level - 1. kHighestLevel is also the size of
// those arrays, so raising it calls for a new entry in both.
constexpr std::uint16_t kLowestLevel = 1;
constexpr std::uint16_t kHighestLevel = 3;

// A status grade a shopkeeper is moved to: its values, the bits of +343 and
// +103 set and cleared, its new level.
struct KeeperGrade {
    game::CharaStatusValues status;
    // Set bits go in before cleared ones are masked out, so a bit named in both masks would end up
    // cleared.
    std::uint8_t move2Set;
    std::uint8_t move2Cleared;
    std::uint8_t flag103Set;
    std::uint8_t flag103Cleared;
    std::uint16_t level;
};
// The two grades' masks mirror each other, so moving to one undoes the other's bits: a +343 byte
// of 0x40 becomes (0x40 | 0x02) & ~0x40 = 0x02 when lowered.
constexpr KeeperGrade kLowered{{700, 300, 70, 2, 0}, 0x02, 0x40, 0x04, 0x01, 2};
constexpr KeeperGrade kRaised{{900, 400, 90, 2, 0}, 0x40, 0x02, 0x01, 0x04, 3};

// Checkpoint shopkeepers look like species 185 through monster 379; the
// golden ones like おうごんマムル (species 89).
constexpr int kCheckpointLookMonster = 379;
constexpr std::uint16_t kCheckpointLook = 185;
constexpr int kGoldenMonster = 204;
constexpr std::uint16_t kGoldenLook = 89;
// By level 1 to 3.
constexpr std::array<game::FixedCharaName, kHighestLevel> kCheckpointNames{
    game::FixedCharaName("関所店主+"), game::FixedCharaName("関所店長+"), game::FixedCharaName("関所大店長+")};
constexpr std::array<std::uint8_t, kHighestLevel> kDisguiseColours{152, 137, 161};

// プチフェニックス, ギガヘッド, タイガーウホーン, パコレプキング, by a draw of four.
constexpr std::array<int, 4> kDisguises{282, 288, 267, 195};
// The disguise's routines on a turn change, in this order.
constexpr std::array<CharaChangeMode, 4> kDisguiseRoutines{
    CharaChangeMode::kRoutine474From14, CharaChangeMode::kRoutine476From16, CharaChangeMode::kRoutine466,
    CharaChangeMode::kRoutines468To472};
// The disguise acts when its byte +60 holds this.
constexpr std::uint8_t kDisguiseActsByte60 = 4;

// The toll: while record 11's +338 is 1, the hero owes this at its +128.
constexpr std::uint32_t kTollRecord = 11;
constexpr std::uint16_t kTollDue = 1;
constexpr std::uint32_t kToll = 5000;
// A bit in shopkeeperWork. The disguised modes keep a monster number in that same field, so it has
// to be 0 again before the mode changes.
constexpr std::int32_t kTollWritten = 0x01;

// Guards the level - 1 lookups: level 0 would index before the first entry, level 4 past the last.
bool LevelKnown(std::uint16_t level) { return level >= kLowestLevel && level <= kHighestLevel; }

void ChangeBits(game::ObjView r, game::ObjField<std::uint8_t> byte, std::uint8_t set, std::uint8_t cleared) {
    r.Set(byte, static_cast<std::uint8_t>((r[byte] | set) & ~cleared));
}

// The level is written along with the status, so a level 3 keeper moved to kLowered reads as level
// 2 on the next call and isn't lowered again.
void MoveToGrade(game::ObjView r, const KeeperGrade& grade) {
    game::SetCharaStatusMarked(r, grade.status);
    ChangeBits(r, CharaRecord::kMove2, grade.move2Set, grade.move2Cleared);
    ChangeBits(r, CharaRecord::kFlagByte103, grade.flag103Set, grade.flag103Cleared);
    r.Set(CharaRecord::kLevel, grade.level);
}

}  // namespace shop_rows

// Works in steps over repeated calls: a keeper without the mode's look gets it and the call
// returns, and later calls find the look in place and do the rest. The result names the record
// parts to write back, 0 when the record is unchanged.
MissionControl::Mask MissionControl::ConvertShopkeeper(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    namespace rows = shop_rows;
    using game::CharaChangeMode;
    using game::CharaRecord;
    constexpr Mask kChanged = game::WriteBack::kMainFields;
    const bool checkpoint = shopkeeperMode == rows::kCheckpoint || shopkeeperMode == rows::kCheckpointToo;
    const bool golden = shopkeeperMode == rows::kGolden;
    const bool disguised = shopkeeperMode == rows::kDisguised || shopkeeperMode == rows::kDisguisedToo;

    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Stands ahead of the record checks because the toll concerns record 11, not obj: whichever
    // record is passed first while the toll is due triggers it. The bit then keeps later calls
    // from charging again until shopkeeperWork is cleared.
    if (checkpoint && snapshot.record11Word338 == rows::kTollDue && (shopkeeperWork & rows::kTollWritten) == 0) {
        shopkeeperWork |= rows::kTollWritten;
        game::WriteGameValue(game::ObjRecordAddress(rows::kTollRecord) + game::Record11::kWord128, rows::kToll);
        // Keeps the snapshot in step with the value just written to the game.
        snapshot.record11Word128 = rows::kToll;
    }

    if (!(checkpoint || golden || disguised) || !game::IsMonsterPlaced(obj) ||
        obj[CharaRecord::kSpecies] != rows::kShopkeeperSpecies) {
        return 0;
    }
    const std::uint16_t level = obj[CharaRecord::kLevel];
    const std::uint16_t look = obj[CharaRecord::kMimicKind];
    if (checkpoint) {
        // Level 2, for example, takes the second name. A name that is no longer unmarked ends the
        // work, so it isn't set again on each call.
        if (look == rows::kCheckpointLook) {
            if (!game::IsCharaNameUnmarked(obj)) return 0;
            if (rows::LevelKnown(level)) game::SetCharaName(obj, rows::kCheckpointNames[level - 1].Text());
            return kChanged;
        }
        if (level == rows::kHighestLevel) rows::MoveToGrade(obj, rows::kLowered);
        game::ApplyMonsterToChara(obj, rows::kCheckpointLookMonster, CharaChangeMode::kLookAndMimic);
        return kChanged;
    }
    if (golden) {
        if (look == rows::kGoldenLook) return 0;
        // Levels 1 and 2 are raised to level 3 status; a keeper already at 3 keeps its own values.
        if (level != rows::kHighestLevel && rows::LevelKnown(level)) rows::MoveToGrade(obj, rows::kRaised);
        game::ApplyMonsterToChara(obj, rows::kGoldenMonster, CharaChangeMode::kLookAndMimic);
        return kChanged;
    }
    // Drawn once, at the first shopkeeper met, then shared by all that follow while the field
    // stands. 0 can mean "not drawn" because no entry of kDisguises is 0.
    if (shopkeeperWork == 0) {
        shopkeeperWork = rows::kDisguises[game::GetRandomBelow(rows::kDisguises.size())];
    }
    if (look != game::Monster(shopkeeperWork).kind) {
        if (level == rows::kHighestLevel) rows::MoveToGrade(obj, rows::kLowered);
        game::ApplyMonsterToChara(obj, shopkeeperWork, CharaChangeMode::kLookAndMimic);
        return kChanged;
    }
    Mask mask = 0;
    // The turn check limits the routines to calls where the turn counter has changed, instead of
    // running them on every call.
    if (obj[game::ObjRecord::kByte60] == rows::kDisguiseActsByte60 && hack::TurnCounterChanged()) {
        for (const CharaChangeMode mode : rows::kDisguiseRoutines) game::ApplyMonsterToChara(obj, shopkeeperWork, mode);
        mask |= kChanged;
    }
    // Only a zero byte is filled, so a colour already present stays. Level 1 gives 152, level 2
    // gives 137 and level 3 gives 161.
    if (obj[CharaRecord::kByte497] == 0 && rows::LevelKnown(level)) {
        obj.Set(CharaRecord::kByte497, rows::kDisguiseColours[level - 1]);
        mask |= kChanged;
    }
    return mask;
}

}  // namespace hacks::mission
