// The ShareItem pair (dungeon types 16 and 31) and the ShareItem-Short pair
// (type 16 with type 15's monsters and a jump to floor 99).

#include "hacks/cooperate/share_item/share_item.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_types.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_pop_rows.h"
#include "hacks/cooperate/share_item/share_item_shield.h"
#include "hacks/cooperate/share_item/share_item_short_shield.h"
#include "hacks/cooperate/share_item/share_item_short_weapon.h"
#include "hacks/cooperate/share_item/share_item_weapon.h"

namespace hacks {

namespace share_item_rows {

// Item weights of each side in dungeon types 16 and 31.
constexpr ItemWeightRows kWeaponUraWeights{{30, 0, 5, 13, 13, 30, 50, 25, 0, 20, 20, 0, 30, 0, 0},
                                           {210, 10, 0, 0, 10, 10, 10, 10, 10, 0, 0, 0, 0}};
constexpr ItemWeightRows kWeaponIttiWeights{{25, 0, 5, 5, 6, 20, 30, 30, 0, 60, 20, 0, 20, 0, 0},
                                            {180, 20, 0, 10, 10, 10, 10, 10, 10, 0, 10, 0, 0}};
// The first two weights set the sides apart: the weapon side has 30 or 25 followed by 0, the
// shield side 0 followed by 25.
constexpr ItemWeightRows kShieldUraWeights{{0, 25, 5, 0, 0, 26, 50, 50, 0, 30, 20, 0, 30, 0, 0},
                                           {200, 0, 10, 10, 10, 10, 10, 10, 0, 0, 10, 0, 0}};
constexpr ItemWeightRows kShieldIttiWeights{{0, 25, 5, 5, 6, 20, 30, 30, 0, 60, 20, 0, 20, 0, 0},
                                            {180, 0, 20, 10, 10, 10, 10, 10, 10, 0, 10, 0, 0}};

// Dungeon type 31: the kangaroos drop イカリの杖, 倍速の杖 and とうめいの杖.
constexpr RatedDrop kIttiKangarooDrops[] = {{262, 376, 0}, {263, 363, 0}, {264, 362, 0}};

// The Short pair: the fourth count pair, the floors of the jump and of the
// monster table.
constexpr std::size_t kFourthPair = 6;
// Goes into byte 6 of the count pairs, and the 9 into byte 7: at two bytes a pair, the fourth pair
// starts at index 6.
constexpr std::uint8_t kFourthPairFirst = 5;
constexpr std::uint8_t kFourthPairSecond = 9;
constexpr std::uint16_t kJumpFromCurrentFloor = 30;
constexpr std::uint16_t kJumpFloor = 99;
constexpr std::uint16_t kMonstersCutFrom = 31;
constexpr std::uint16_t kMonstersCutTo = 99;
constexpr std::uint16_t kMonstersLastFloor = 30;
constexpr std::uint16_t kMonstersStretchedTo = 99;
constexpr game::Monster kEveryMonster{0, 0};

// What the played dungeon type takes: 16 or 31; nothing in another type.
template <typename T>
const T* OfDungeon(const T& uraHakuja, const T& ittidannketu) {
    // The result points at one of the two arguments and is valid only as long as they are. Null
    // tells the callers to leave their data untouched.
    switch (game::TheGameSnapshot().dungeonType) {
    case game::kDungeonUraHakuja: return &uraHakuja;
    case game::kDungeonIttidannketu: return &ittidannketu;
    default: return nullptr;
    }
}
void WriteWeightsOf(const ItemWeightRows& uraHakuja, const ItemWeightRows& ittidannketu) {
    // In a dungeon type other than 16 and 31 no weights are written, so those already in place
    // stay.
    if (const ItemWeightRows* weights = OfDungeon(uraHakuja, ittidannketu)) WriteItemWeightRows(*weights);
}
using Rows = std::span<const ItemPopRow>;
// Spans give both lists one type, which OfDungeon's single template parameter needs even where the
// lists differ in length.
void FillItemsOf(hack::ItemPopControl& items, Rows uraHakuja, Rows ittidannketu) {
    // The pointer leads to one of this function's own parameters, so it must not be kept beyond
    // the call.
    if (const Rows* rows = OfDungeon(uraHakuja, ittidannketu)) FillItemPopData(items, *rows);
}

}  // namespace share_item_rows

void VeyraHackShareItemWeapon::Cds1Item() {
    share_item_rows::WriteWeightsOf(share_item_rows::kWeaponUraWeights, share_item_rows::kWeaponIttiWeights);
}
void VeyraHackShareItemWeapon::SetItemPopControlData() {
    share_item_rows::FillItemsOf(itemPop, kShareItemWeaponSideRows, kShareItemIttiWeaponSideRows);
}

void VeyraHackShareItemShield::Cds1Item() {
    share_item_rows::WriteWeightsOf(share_item_rows::kShieldUraWeights, share_item_rows::kShieldIttiWeights);
}
void VeyraHackShareItemShield::Cds1MonsterStatus() {
    SetNoDropRate3Types181To183And286To288(monsterStatus);
    // The kangaroo types 262 to 264 get their drops in dungeon type 31 alone; in type 16 the
    // method ends with the call above.
    if (game::TheGameSnapshot().dungeonType == game::kDungeonIttidannketu) {
        ChangeDrops(monsterStatus, share_item_rows::kIttiKangarooDrops);
    }
}
void VeyraHackShareItemShield::SetItemPopControlData() {
    share_item_rows::FillItemsOf(itemPop, kShareItemShieldSideRows, kShareItemIttiShieldSideRows);
}

// Uses the type 16 weights directly, without asking for the dungeon type. The table is shared with
// the longer ShareItem hack, so an edit to it changes both.
void VeyraHackShareItemShortWeapon::Cds1Item() { WriteItemWeightRows(share_item_rows::kWeaponUraWeights); }
void VeyraHackShareItemShortWeapon::SetItemPopControlData() { FillItemPopData(itemPop, kShareItemWeaponSideRows); }

void VeyraHackShareItemShortShield::Cds1Item() { WriteItemWeightRows(share_item_rows::kShieldUraWeights); }
void VeyraHackShareItemShortShield::SetItemPopControlData() { FillItemPopData(itemPop, kShareItemShieldSideRows); }

void VeyraHackShareItemShort::Cds1Map() {
    namespace rows = share_item_rows;
    // Only a floor with a pristine record of its own has pairs to start from.
    std::optional<std::array<std::uint8_t, game::kFloorRecordCountPairsSize>> pairs = game::FloorCountPairs::ReadOwn();
    // Without this check the two bytes would be set in an empty optional.
    if (!pairs) return;
    (*pairs)[rows::kFourthPair] = rows::kFourthPairFirst;
    (*pairs)[rows::kFourthPair + 1] = rows::kFourthPairSecond;
    // The whole array is written, with every byte except 6 and 7 as it was read.
    game::FloorCountPairs::Write(*pairs);
}

void VeyraHackShareItemShort::Cds1House() { FillSection7RowsWith10(); }

VeyraHackShareItemShort::Mask VeyraHackShareItemShort::ObjConvertDungeonState(ObjView obj, GameAddress) {
    namespace rows = share_item_rows;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Below floor 30 nothing happens. From floor 30 on the floor index is set to 99, and once the
    // snapshot shows 99 the second test stops the jump from being repeated on every call.
    if (snapshot.currentFloor < rows::kJumpFromCurrentFloor || snapshot.floorIndex >= rows::kJumpFloor) return 0;
    obj.Set(game::DungeonStateRecord::kFloorIndex, rows::kJumpFloor);
    // Setting the field changes only the record at hand; the mask returned is what reports the
    // floor change for writing back.
    return game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
}

void VeyraHackShareItemShort::SetMonsterPopControlData() {
    namespace rows = share_item_rows;
    ResetAndEnable(monsterPop);
    // Loads the table of type 15, not that of the dungeon being played.
    monsterPop.LoadDefault(game::kDungeonHakuja);
    // Floors 31 to 99 are emptied first, and then the rows that end on floor 30 are stretched to
    // 99. In the other order this removal would cut the stretched floors off again. Floor 99,
    // where the jump lands, thus has the monsters of floor 30.
    monsterPop.RemoveFromFloor(rows::kMonstersCutFrom, rows::kMonstersCutTo, rows::kEveryMonster);
    monsterPop.ExtendFloors({0}, rows::kMonstersLastFloor, rows::kMonstersStretchedTo);
}

}  // namespace hacks
