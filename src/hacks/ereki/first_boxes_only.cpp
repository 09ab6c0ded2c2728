// FirstBoxesOnly: the box tables, the box's texts, the monster of box 467
// and its status, and the starting boxes.

#include "hacks/ereki/first_boxes_only.h"

#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace first_boxes_rows {

namespace edits = monster_status_edits;
using edits::Copy;
using edits::Words;

// ぼうれい武者's box and its monster (family 40, level 1).
constexpr std::uint16_t kTaberareruBox = 467;
// Used both to choose the status entry to edit and to recognise the monster by family and level,
// so the two uses must keep to the same monster.
constexpr int kTaberareruMonster = 68;
constexpr std::uint16_t kEveryItem = 0;

constexpr game::ItemTexts kBoxTexts{"タベラレルー", "たべられるーのはこ", "青くない"};
constexpr game::FixedCharaName kMonsterName{"タベラレルー+"};

// コッパ's look, マムル's behaviour, ガマラ's words +14 and +16.
constexpr int kKoppa = 2;
constexpr int kMamul = 46;
constexpr int kGamara = 17;
constexpr edits::Edit kStatusEdits[] = {
    edits::Target(kTaberareruMonster), edits::Look(kKoppa), edits::S(1, 0, 0, 2, 10),
    Copy(Words::k2To12, kMamul), Copy(Words::k14, kGamara), Copy(Words::k16, kGamara),
    edits::W(edits::Rec::kWord28, 64), Copy(Words::k4, kMamul),
};
// A malformed list stops the build instead of showing up when the edits are run.
static_assert(edits::IsWellFormed(kStatusEdits));

constexpr int kErekiTablePlaces = 4;
constexpr std::uint16_t kNoPlaces = 0;
constexpr std::uint8_t kFirstErekiLevel = 1;

// The first-level boxes of the families; each starting box is one of them.
constexpr std::array<std::uint16_t, 47> kFirstLevelBoxes{
    414, 415, 416, 419, 420, 423, 426, 429, 432, 438, 441, 443, 445, 448, 450, 454,
    455, 459, 462, 463, 464, 468, 471, 474, 477, 481, 485, 488, 491, 497, 500, 504,
    507, 510, 513, 520, 523, 527, 528, 531, 534, 537, 540, 543, 550, 553, 559};
constexpr int kStartingBoxes = 5;

// Only the id changes, so whatever else the entry holds stays with it. Entries that are not boxes
// are handed back as they came, and each entry gives exactly one.
Data::Array<hack::PopData> AsTaberareruBox(hack::PopData& entry) {
    if (game::IsErekiBoxKind(entry.id)) entry.id = kTaberareruBox;
    return {entry};
}

}  // namespace first_boxes_rows

VeyraHackFirstBoxesOnly::Mask VeyraHackFirstBoxesOnly::ObjConvertItem(ObjView obj, ObjExtView,
                                                                       GameAddress objAddress) {
    namespace rows = first_boxes_rows;
    // The texts are set at most once per turn count and only for this box; all other items leave
    // here without a write-back.
    if (!hack::TurnCounterChanged() || obj[game::ItemRecord::kKind] != rows::kTaberareruBox) return 0;
    // If the texts could not be set, the record is not written back.
    return game::SetItemTexts(obj, objAddress, rows::kBoxTexts) ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackFirstBoxesOnly::Mask VeyraHackFirstBoxesOnly::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = first_boxes_rows;
    using game::CharaRecord;
    // A name that already bears the mark is left alone, which also spares the lookup below.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    // Species and level are checked together, so relatives of the same family at other levels keep
    // their names.
    if (game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]) !=
        static_cast<std::uint32_t>(rows::kTaberareruMonster)) {
        return 0;
    }
    game::WriteCharaNameText(obj, rows::kMonsterName);
    return game::WriteBack::kMainFields;
}

void VeyraHackFirstBoxesOnly::Cds1Equip() {
    namespace rows = first_boxes_rows;
    // The monster and its box are changed together: the status edits and the level go to monster
    // 68, the table word to box 467.
    monster_status_edits::RunStatusEdits(*this, rows::kStatusEdits);
    game::SetErekiTableWord(rows::kTaberareruBox, rows::kErekiTablePlaces, rows::kNoPlaces);
    monsterStatus.ChangeErekiLevel(rows::kTaberareruMonster, rows::kFirstErekiLevel);
}

void VeyraHackFirstBoxesOnly::SetItemPopControlData() {
    namespace rows = first_boxes_rows;
    // The defaults must be loaded first, since the replacement works on the entries already in the
    // tables.
    SetItemPopDataDefault(itemPop);
    itemPop.ReplaceEntries(kAllItemTables, rows::kEveryItem, rows::AsTaberareruBox);
}

int VeyraHackFirstBoxesOnly::AddHaveItem() {
    namespace rows = first_boxes_rows;
    // Each box is drawn on its own, so the same kind can come up more than once.
    for (int k = 0; k < rows::kStartingBoxes; ++k) {
        // Draws 0 to 46 for the 47 boxes. The bound follows the size of the list, so adding a box
        // needs no change here.
        const std::uint32_t drawn = game::GetRandomBelow(static_cast<std::uint32_t>(rows::kFirstLevelBoxes.size()));
        game::AddNewItemToInventory(rows::kFirstLevelBoxes[drawn], 0, 1, game::kNoSealCapacity, {}, 0, 0);
    }
    return 0;
}

}  // namespace hacks
