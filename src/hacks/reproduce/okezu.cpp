// Okezu: carried items remember where they are and turn into gitan piles of
// 0 when moved; late on a floor monsters speed up once. The remembered-position
// rule is shared with Okezu2.

#include "hacks/reproduce/okezu.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"

namespace hacks {

namespace {

using game::ItemRecord;
using game::ObjRecord;
using game::WriteBack;

// Floor turns past which Okezu remembers new items at once and speeds monsters up.
constexpr std::uint16_t kOkezuLateTurns = 1000;
// Place-state bits: followed, and the one that keeps a followed item whole.
constexpr std::uint8_t kOkezuPlaceBits = 0x50;
constexpr std::uint16_t kOkezuKeptKind = 569;
// A family-73 monster on the floor holds the conversion while record 11's word is this.
constexpr std::uint16_t kOkezuHoldingWord = 1;

// The +442 mark of a monster already sped up.
constexpr std::uint16_t kOkezuSpedUp = 0xFFFF;
constexpr int kOkezuSpeedStep = 2;
constexpr int kOkezuSpeedCap = 8;

// The first section-4 word by dungeon type; any other type takes the last row.
struct OkezuSection4Row {
    std::uint8_t dungeonType;
    std::uint16_t firstWord;
};
constexpr OkezuSection4Row kOkezuSection4Rows[] = {{22, 0}, {18, 26}, {17, 16}};
constexpr std::uint16_t kOkezuSection4OtherFirst = 14;

bool OkezuLateOnFloor() { return game::TheGameSnapshot().floorTurns > kOkezuLateTurns; }

bool OkezuConversionHeld(game::ConstObjView item) {
    const std::uint16_t kind = item[ObjRecord::kKind];
    if (kind == kOkezuKeptKind || (kind == game::ItemKind::kGitanPile && item[ItemRecord::kNumber] == 0)) return true;
    if (hack::IsFloorStart()) return true;
    return game::TheGameSnapshot().record11Word338 == kOkezuHoldingWord && hack::TheHackContext().family73Present != 0;
}

// A single thrown item is not remembered at once.
bool IsOkezuSingleThrown(game::ConstObjView item) {
    return game::IsTouteki(item) && item[ItemRecord::kNumber] <= 1;
}

constexpr std::uint16_t OkezuSection4First(std::uint8_t dungeonType) {
    for (const OkezuSection4Row& row : kOkezuSection4Rows) {
        if (row.dungeonType == dungeonType) return row.firstWord;
    }
    return kOkezuSection4OtherFirst;
}

}  // namespace

game::WriteBackMask OkezuPositionRule(game::ObjView item, OkezuPositionStep step) {
    game::WriteBackMask mask = 0;
    const bool changed = step == OkezuPositionStep::kStamp ? game::RememberItemPosition(item)
                                                           : game::ForgetLeftItemPosition(item);
    if (changed) mask = WriteBack::kWholeRecord;
    if (OkezuConversionHeld(item)) return mask;
    if ((item[ObjRecord::kPlaceState] & kOkezuPlaceBits) == ItemRecord::kPlaceFollowed &&
        game::ItemPosition(item) != item[ItemRecord::kRememberedPosition] &&
        game::ChangeItemKind(item, game::ItemKind::kGitanPile)) {
        game::SetItemNumber(item, 0);
        mask = WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackOkezu::Mask VeyraHackOkezu::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const bool stamp = hack::IsFloorStart() || (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) &&
                                                !IsOkezuSingleThrown(obj) && OkezuLateOnFloor());
    return OkezuPositionRule(obj, stamp ? OkezuPositionStep::kStamp : OkezuPositionStep::kCheck);
}

VeyraHackOkezu::Mask VeyraHackOkezu::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    const bool handled = game::IsSpecies73To75(obj) || game::IsEnemyMonsterKind(obj) || game::IsBossChara(obj);
    if (!game::IsMonsterPlaced(obj) || !handled) return 0;
    if (!OkezuLateOnFloor() || obj[CharaRecord::kAngerCounter] == kOkezuSpedUp) return 0;
    obj.Set(CharaRecord::kAngerCounter, kOkezuSpedUp);
    game::AddCharaSpeed(obj, kOkezuSpeedStep, kOkezuSpeedCap);
    return WriteBack::kMainFields;
}

void VeyraHackOkezu::Cds1Map() {
    std::array<std::uint16_t, 17> row;
    row.fill(game::kKeepRowWord);
    row[0] = OkezuSection4First(game::TheGameSnapshot().dungeonType);
    game::FillSection4Rows(row);
}

void VeyraHackOkezu::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : {249, 250, 251}) monsterPop.Remove(game::Monster(type));
}

}  // namespace hacks
