// JiyuKeizai and JiyuKeizaiHard: gitan floors, the 変化の壺's tools, and the
// Hard shops and keepers.

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/jiyu_keizai.h"
#include "hacks/reproduce/jiyu_keizai_hard.h"

namespace hacks {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// Kind tested by both item hooks: the base one turns gitan in the changing pot into tools, the
// Hard one cuts large piles.
constexpr std::uint16_t kJiyuGitan = 566;

// ---- The 変化の壺's tools.

constexpr std::uint16_t kJiyuChangingPot = 396;
constexpr std::uint32_t kJiyuChangeBelow = 100;
// つるはし, ぶっとびハンマー, デブータの石, 大砲の弾, 大部屋の巻物, トンネルの杖.
constexpr std::array<std::uint16_t, 6> kJiyuToolKinds{8, 20, 142, 145, 197, 368};

// ---- Floor start.

// Gitan alone among the item categories.
constexpr std::array<std::uint16_t, 15> kJiyuCategoryWeights{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100};
// An entry with this word leaves the game's own value in place. Both rows below must therefore
// spell out all 17 entries: one left off the end would be initialized to 0 and written as 0.
constexpr std::uint16_t kJiyuKeep = game::kKeepRowWord;
// Changes three entries only: index 0 becomes 32, and indexes 10 and 11 become 0.
constexpr std::array<std::uint16_t, 17> kJiyuSection4Row{32,        kJiyuKeep, kJiyuKeep, kJiyuKeep, kJiyuKeep,
                                                         kJiyuKeep, kJiyuKeep, kJiyuKeep, kJiyuKeep, kJiyuKeep,
                                                         0,         0,         kJiyuKeep, kJiyuKeep, kJiyuKeep,
                                                         kJiyuKeep, kJiyuKeep};
// Sets indexes 1-3 and 9-13 to 0 and keeps the rest. Cds1Map uses it in one dungeon only.
constexpr std::array<std::uint16_t, 17> kJiyuSection3Row{kJiyuKeep, 0,         0,         0, kJiyuKeep, kJiyuKeep,
                                                         kJiyuKeep, kJiyuKeep, kJiyuKeep, 0, 0,         0,
                                                         0,         0,         kJiyuKeep, kJiyuKeep, kJiyuKeep};

// ---- Tables.

// Families 83 (ぬすっトド, みどりトド, アイアントド) and 107 (ひまガッパ,
// いやすぎガッパ, たまらんガッパ) by type id.
constexpr std::array<int, 6> kJiyuRemovedMonsterTypes{190, 191, 192, 252, 253, 254};
// Counted from table 0, so tables 0, 1 and 2 are the ones forced empty.
constexpr std::size_t kJiyuEmptiedItemTables = 3;

namespace jiyu_shop {

using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

// Kinds 364 and 352 both turn into 11. No row touches a kind that another row produces, so the
// order does not matter.
constexpr ItemPopRow kJiyuHardShopRows[] = {
    Remove(kShopItemTables, 81),           Remove(kShopItemTables, 103),
    Remove(kShopItemTables, 358),          ChangeKind(kShopItemTables, 364, 11),
    ChangeKind(kShopItemTables, 352, 11),  PopNumber<100>(kShopItemTables, 172),
    PopNumber<100>(kShopItemTables, 388),  PopNumber<50>(kShopItemTables, 109),
};
}  // namespace jiyu_shop

// ---- Starting items: ガマラのムチ and ガマラの盾.

constexpr std::array<std::uint16_t, 2> kJiyuStartingKinds{27, 64};

// ---- JiyuKeizaiHard's keepers: {species, level (0: any), status}.

constexpr SpeciesStatusRow kJiyuKeeperRows[] = {
    {73, 3, {900, 900, 90, 8, 0}},
    {74, kAnyLevel, {100, 100, 40, 6, 0}},
    {75, kAnyLevel, {200, 150, 40, 4, 0}},
};
// Shopkeepers of the other levels keep their status.
constexpr std::uint16_t kJiyuShopkeeper = 73;
constexpr std::uint8_t kJiyuBigKeeperByte482 = 44;

// ---- JiyuKeizaiHard's gitan piles: {amount, cut to}.

constexpr GitanCut kJiyuGitanCuts[] = {{5000, 1500}, {10000, 3000}};

// ---- JiyuKeizaiHard's drops: family 80 (タウロス, ミノタウロス, メガタウロス).

constexpr std::array<int, 3> kJiyuNoDropTypes{181, 182, 183};

}  // namespace

// The tests run from left to right and stop at the first failure, so the random draw is made only
// for new or changed gitan inside the changing pot. None of the tool kinds is gitan, so an item
// that has been changed fails the kind test on a later pass and is not changed again.
VeyraHackJiyuKeizai::Mask VeyraHackJiyuKeizai::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) || obj[ItemRecord::kKind] != kJiyuGitan ||
        !hack::IsTsuboContentOf(kJiyuChangingPot, objAddress) ||
        !game::ByteDrawBelow(kJiyuChangeBelow)) {
        return 0;
    }
    // The draw is an index from 0 to 5; a 3, for example, picks kind 145. The bound comes from the
    // array's size, so adding a tool needs no change here.
    game::ChangeItemKind(obj, kJiyuToolKinds[game::GetRandomBelow(kJiyuToolKinds.size())]);
    // Comes after the kind change, so that the state is rolled for the tool and not for the gitan
    // it was.
    game::RerollItemState(obj);
    return WriteBack::kWholeRecord;
}

// The row lists 13 of its 15 weights; the last two are zero by initialization, leaving index 12 as
// the only category with any weight.
void VeyraHackJiyuKeizai::Cds1Item() { game::SetSection1WeightRows(kJiyuCategoryWeights); }

// The section 4 row goes in for any dungeon of the hack, the section 3 row only when the snapshot
// shows Ura Hakuja.
void VeyraHackJiyuKeizai::Cds1Map() {
    game::FillSection4Rows(kJiyuSection4Row);
    if (game::TheGameSnapshot().dungeonType == game::kDungeonUraHakuja) game::FillSection3Rows(kJiyuSection3Row);
}

// The default table is loaded first, since the removals need its rows to act on.
void VeyraHackJiyuKeizai::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : kJiyuRemovedMonsterTypes) monsterPop.Remove(game::Monster(type));
}

void VeyraHackJiyuKeizai::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    for (std::size_t table = 0; table < kJiyuEmptiedItemTables; ++table) itemPop.forceEmpty[table] = true;
}

// No number is given for either item, so the field keeps the default of ItemData. The return value
// is 1 whether or not the items were added.
int VeyraHackJiyuKeizai::AddHaveItem() {
    for (const std::uint16_t kind : kJiyuStartingKinds) {
        game::AddItemToInventory({.kind = kind,
                                  .flags = ItemRecord::kFlagIdentified,
                                  .secondGauge = game::ItemData::kKeep,
                                  .randomId = game::ItemData::kNoRandomId});
    }
    return 1;
}

// Works only on characters whose name is still unmarked, and sets the status through the marking
// call, so a keeper is not given full HP again on each pass. A level 3 shopkeeper gets the 900 HP
// row; species 74 and 75 match at any level.
VeyraHackJiyuKeizaiHard::Mask VeyraHackJiyuKeizaiHard::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (const SpeciesStatusRow* row = FindSpeciesStatusRow(kJiyuKeeperRows, obj)) {
        game::SetCharaStatusMarked(obj, row->status);
        // Only the shopkeeper row reaches this; the other two species keep their byte.
        if (species == kJiyuShopkeeper) obj.Set(CharaRecord::kByte482, kJiyuBigKeeperByte482);
        return WriteBack::kMainFields;
    }
    return species == kJiyuShopkeeper ? WriteBack::kMainFields : 0;
}

// The same gate as in the base class's item hook limits the cut to new or changed gitan, so a pile
// is not looked at on every pass. Write-back is asked for only when CutGitanPile reports a cut.
VeyraHackJiyuKeizaiHard::Mask VeyraHackJiyuKeizaiHard::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) || obj[ItemRecord::kKind] != kJiyuGitan) return 0;
    return CutGitanPile(kJiyuGitanCuts, obj) ? WriteBack::kWholeRecord : 0;
}

void VeyraHackJiyuKeizaiHard::Cds1MonsterStatus() {
    for (const int type : kJiyuNoDropTypes) monsterStatus.ChangeDropItem(type, 0, 0);
}

// The base call must come first: it reloads the default tables, which would undo shop edits made
// before it.
void VeyraHackJiyuKeizaiHard::SetItemPopControlData() {
    VeyraHackJiyuKeizai::SetItemPopControlData();
    ApplyItemPopEdits(itemPop, jiyu_shop::kJiyuHardShopRows);
}

}  // namespace hacks
