// GoldRush's Ereki boxes, its family-89 and family-32 monsters, its monster
// and item tables, and its starting items.

#include "hacks/monster/gold_rush.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace gold_rush {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- Monsters.

// Family 89 at level 2.
constexpr std::uint16_t kGoldType = 204;
constexpr std::uint16_t kGoldFamily = 89;
constexpr std::uint16_t kGoldLevel = 2;
// A gold monster holding an item holds an Ereki box instead when
// r(256) < this.
constexpr std::uint32_t kBoxDrawOf = 256;
// Half of the draws pass: 0 to 127 of 256 swap the held item for the box, 128 to 255 leave it.
constexpr std::uint32_t kBoxChance = 128;
constexpr std::uint16_t kHeldBox = 449;
// Never at full HP.
constexpr std::uint16_t kWoundedFamily = 32;

constexpr std::uint16_t kLastFloor = 99;
// Each row gives the type, its first and last floor, and a number that climbs from 1 to 15. The
// ranges must keep meeting without gap or overlap: floor 30 reads 2, floor 31 reads 3.
constexpr MonsterPopRow kGoldRows[] = {
    {kGoldType, 1, 10, 1},  {kGoldType, 11, 20, 1}, {kGoldType, 21, 30, 2}, {kGoldType, 31, 40, 3},
    {kGoldType, 41, 50, 4}, {kGoldType, 51, 60, 5}, {kGoldType, 61, 70, 7}, {kGoldType, 71, 80, 7},
    {kGoldType, 81, 90, 10}, {kGoldType, 91, kLastFloor, 15},
};

// ---- Items.

constexpr int kFloors = kFloorItemTables;
using item_pop_rows::PopNumber;
constexpr ItemPopRow kItemWeights[] = {
    PopNumber<100>(kFloors, 73),  PopNumber<20>(kFloors, 97),  PopNumber<20>(kFloors, 169),
    PopNumber<20>(kFloors, 168),  PopNumber<20>(kFloors, 161), PopNumber<10>(kFloors, 214),
    PopNumber<100>(kFloors, 352), PopNumber<30>(kFloors, 365), PopNumber<15>(kFloors, 364),
    PopNumber<40>(kFloors, 358),  PopNumber<70>(kFloors, 389),
};

constexpr IdentifiedItem kStartingItems[] = {
    {352, 10},  // the knock-back staff, its charges
    {161, 0},   // the invincibility grass
    {389, 1},   // a pot, its free capacity
};

}  // namespace
}  // namespace gold_rush

VeyraHackGoldRush::Mask VeyraHackGoldRush::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace gold_rush;
    if (!game::IsErekiBoxKind(obj[ItemRecord::kKind])) return 0;
    // A box whose gauge equals its maximum stays a box; at 4 of 5, say, it goes on to become a
    // Gitan pile with number 0.
    if (obj[ItemRecord::kGauge] == obj[ItemRecord::kGaugeMax]) return 0;
    game::ChangeItemKind(obj, game::ItemKind::kGitanPile);
    game::SetItemNumber(obj, 0);
    return WriteBack::kWholeRecord;
}

// The two rules can't meet in one call, as they ask for different families. The box swap needs a
// changed record, while the HP rule has no such test and so acts again whenever the monster is
// back at its maximum.
VeyraHackGoldRush::Mask VeyraHackGoldRush::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace gold_rush;
    Mask mask = 0;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    // The draw stands last so that a random number is used up only for a changed gold monster that
    // holds something.
    if (game::IsCharaChanged(obj) && family == kGoldFamily && obj[CharaRecord::kLevel] == kGoldLevel &&
        !game::GetCharaHeldItemAddress(obj).IsZero() && game::GetRandomBelow(kBoxDrawOf) < kBoxChance) {
        game::SetCharaHeldItemKindMain(kHeldBox, ItemRecord::kFlagIdentified, 0, obj);
        mask = WriteBack::kMainFields;
    }
    // A maximum of 0 has nothing below it (the word would wrap to 0xFFFF).
    const std::uint16_t most = obj[CharaRecord::kMaxHp];
    // Only an exact match is lowered: 40 of 40 becomes 39, while 25 of 40 stays as it is.
    if (family == kWoundedFamily && most > 0 && obj[CharaRecord::kHp] == most) {
        obj.Set(CharaRecord::kHp, most - 1);
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

void VeyraHackGoldRush::SetMonsterPopControlData() {
    using namespace gold_rush;
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.RemoveFromFloor(kLastFloor, kLastFloor, game::Monster());
    // The type's default rows go before the new ones are appended; in the opposite order this
    // removal would hit kGoldRows too.
    monsterPop.Remove(game::Monster(int{kGoldType}));
    AppendMonsterRows(monsterPop, kGoldRows);
}

// Every edit in the list names the floor tables, so none is aimed at the shops.
void VeyraHackGoldRush::SetItemPopControlData() { SetItemPopDataEdited(itemPop, gold_rush::kItemWeights); }

int VeyraHackGoldRush::AddHaveItem() { return AddIdentifiedItemsOtherwiseZero(gold_rush::kStartingItems); }

}  // namespace hacks
