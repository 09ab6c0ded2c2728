// The MaxHPFloor hack: the hero's max HP by floor, the count pairs, the pop
// tables and the starting items.

#include "hacks/state/max_hp_floor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

// The rules, named apart from other hacks' built in the same unit.
namespace max_hp_floor_rules {

using game::CharaRecord;

constexpr std::uint16_t kLeastMaxHp = 15;

// The count-pair words from +350 by dungeon type; kKeep keeps the game's.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
using CountWords = std::array<std::uint16_t, game::DungeonStateRecord::kWords350.kCount>;
// Sets entries 2, 3, 6 and 7 of the run, which at two bytes a word from +350 are +354, +356, +362
// and +364. The other four keep the game's values.
constexpr CountWords Pairs(std::uint16_t w354, std::uint16_t w356, std::uint16_t w362, std::uint16_t w364) {
    return {kKeep, kKeep, w354, w356, kKeep, kKeep, w362, w364};
}
struct CountRow {
    game::DungeonSet types;
    CountWords words;
};
// CountWordsOf takes the first row whose set holds the type. The Ginneko row changes only +354 and
// +356 and leaves the second pair to the game.
constexpr CountRow kCountRows[] = {
    {{game::kDungeonGinneko}, Pairs(6, 5, kKeep, kKeep)},
    {{game::kDungeonYuugen, game::kDungeonKotsushin}, Pairs(6, 7, 2, 5)},
    {{game::kDungeonChouhi}, Pairs(4, 7, 2, 5)},
    {{game::kDungeonKarakuriHakuja}, Pairs(4, 5, 2, 5)},
    {{game::kDungeonIttidannketu}, Pairs(6, 9, 2, 5)},
};
// Used for a dungeon type that none of the rows above names.
constexpr CountWords kOtherCountWords = Pairs(6, 5, 2, 5);

constexpr std::uint16_t kPotMonsterLastLevel = 2;
constexpr std::uint16_t kRemovedTraps[] = {6, 7, 39, 16, 34, 36, 25, 26, 27};

namespace ipr = item_pop_rows;
constexpr ItemPopRow Pop(std::uint16_t kind, std::uint16_t (*popNumber)(std::uint16_t)) {
    return ipr::ChangePopNumber(kAllItemTables, kind, popNumber);
}
constexpr ItemPopRow kItemPopEdits[] = {
    Pop(1, PopNumFixed<10>),   Pop(2, PopNumFixed<10>),  Pop(10, PopNumFixed<70>),  Pop(45, PopNumFixed<10>),
    Pop(46, PopNumFixed<80>),  Pop(47, PopNumFixed<10>), Pop(48, PopNumFixed<100>), Pop(49, PopNumFixed<70>),
    Pop(50, PopNumFixed<1>),   Pop(51, PopNumFixed<10>), Pop(52, PopNumFixed<70>),  Pop(53, PopNumFixed<5>),
    Pop(54, PopNumFixed<3>),   Pop(55, PopNumFixed<10>), Pop(56, PopNumFixed<70>),  Pop(57, PopNumFixed<60>),
    Pop(58, PopNumFixed<100>), Pop(59, PopNumFixed<20>), Pop(61, PopNumFixed<10>),  Pop(63, PopNumFixed<10>),
    Pop(64, PopNumFixed<10>),  Pop(65, PopNumFixed<10>), Pop(66, PopNumFixed<70>),  Pop(67, PopNumFixed<30>),
    Pop(68, PopNumFixed<20>),  Pop(69, PopNumFixed<10>), Pop(71, PopNumFixed<100>), Pop(72, PopNumFixed<10>),
    Pop(73, PopNumFixed<40>),  Pop(75, PopNumFixed<10>), Pop(100, PopNumFixed<150>), Pop(373, PopNumFixed<80>),
};
// Stops the build when a row is lost or added without this count being changed too.
static_assert(std::size(kItemPopEdits) == 32);

constexpr std::uint16_t kProtectionBracelet = 100;
constexpr std::uint8_t kFirstBraceletExtraFlags = game::ItemRecord::kFlagCorrosionProof;
// Only the first of the two bracelets carries the corrosion-proof flag.
constexpr IdentifiedItem kStartingItems[] = {
    {.kind = kProtectionBracelet, .extraFlags = kFirstBraceletExtraFlags}, {.kind = kProtectionBracelet}, {.kind = 57}};

// Returns a reference into the constant tables, so nothing is copied and the result stays valid
// after the call.
const CountWords& CountWordsOf(std::uint8_t type) {
    const auto row = std::ranges::find_if(kCountRows, [type](const CountRow& r) { return r.types.Has(type); });
    return row == std::end(kCountRows) ? kOtherCountWords : row->words;
}

}  // namespace max_hp_floor_rules

namespace {
namespace max_hp = max_hp_floor_rules;
}  // namespace

// The floor is used as it is once it reaches 15: floor 7 gives 15 and floor 40 gives 40. A record
// that already holds the value returns 0, so no write-back is asked for.
VeyraHackMaxHPFloor::Mask VeyraHackMaxHPFloor::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // std::max deduces one type for both arguments, which is why kLeastMaxHp is a uint16_t like
    // the floor.
    const std::uint16_t maxHp = std::max(game::TheGameSnapshot().currentFloor, max_hp::kLeastMaxHp);
    if (obj[game::CharaRecord::kMaxHp] == maxHp) return 0;
    obj.Set(game::CharaRecord::kMaxHp, maxHp);
    return game::WriteBack::kCharaBlock;
}

// Words that hold kKeep go through to the writer unchanged, which leaves the game's own value at
// those offsets.
void VeyraHackMaxHPFloor::Cds1Map() {
    game::WriteDungeonStateWords350(max_hp::CountWordsOf(game::TheGameSnapshot().dungeonType));
}

void VeyraHackMaxHPFloor::SetMonsterPopControlData() {
    SetMonsterPopDataPotMonsters(monsterPop, max_hp::kPotMonsterLastLevel, PopNumAtLeast<6>);
}

void VeyraHackMaxHPFloor::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    // The removals work on what the default fill has just put into trapPop, so the fill has to
    // come first.
    for (const std::uint16_t kind : max_hp::kRemovedTraps) trapPop.Remove(kind);
}

void VeyraHackMaxHPFloor::SetItemPopControlData() { SetItemPopDataEdited(itemPop, max_hp::kItemPopEdits); }

int VeyraHackMaxHPFloor::AddHaveItem() { return AddIdentifiedItems(max_hp::kStartingItems); }

}  // namespace hacks
