// YarukaYarareruka's items, hero and floors: a synthesis pot on every
// floor's first turn when none is carried or waiting, items identified and
// weapons blessed, three weapon descriptions, the floor-start script values,
// curse chances and map words, the item and trap tables, the starting items
// and the technique reset.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/pop_control.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/yaruka_yarareruka.h"

namespace hacks {

namespace yaruka_items {
namespace {

using game::ItemData;
using game::ItemRecord;

// --- The synthesis pot.

constexpr std::uint16_t kSynthesisPot = 397;
// Given both to the starting pot and to each refill, so a replacement matches the original.
constexpr std::uint16_t kPotCapacity = 10;
constexpr std::uint16_t kFirstTurnOfFloor = 1;

// --- Items.

struct KindText {
    std::uint16_t kind;
    std::string_view description;
};
// The kinds are distinct, so an item matches at most one row. The lookup runs from top to bottom
// and stops at the first match.
constexpr KindText kKindTexts[] = {
    {22, "2マス分、攻撃がつらぬける。"},
    {23, "3マスはなれた敵まで攻撃できる。"},
    {25, "まわり8方向のすべての敵を\n1度に攻撃できる。"},
};

// A weapon not yet blessed loses its curse and is blessed.
game::WriteBackMask BlessWeapon(game::ObjView item) {
    const std::uint8_t flags = item[ItemRecord::kFlags];
    // The blessed test comes before any change, so a weapon is rewritten once and later passes
    // return 0 for it. A weapon that is already blessed is left exactly as it is, other flags
    // included.
    if (!game::IsWeaponKind(item[ItemRecord::kKind]) || (flags & ItemRecord::kFlagBlessed) != 0) return 0;
    // The curse bit is masked out and the blessed bit set in a single write, so the other flag
    // bits keep their values.
    item.Set(ItemRecord::kFlags,
             static_cast<std::uint8_t>((flags & ~ItemRecord::kFlagCursed) | ItemRecord::kFlagBlessed));
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask RewriteKindText(game::ObjView item, game::GameAddress address) {
    for (const KindText& row : kKindTexts) {
        if (row.kind != item[ItemRecord::kKind]) continue;
        // The mask from ApplyProperties goes straight back to the caller, which must merge it with
        // the masks of the earlier changes.
        return item_properties::ApplyProperties(
            item, address,
            {.texts = item_properties::Description(row.description), .bit20 = item_properties::Bit20::kClear});
    }
    return 0;
}

// --- Floor start.

// The two copies of the 0x52 command into variable 0xB001 and of the 0x20
// operation on it after them.
constexpr int kB001Command = 10;
// PatchChr309AD takes this value first and the command second, the reverse of the order in which
// the two are declared.
constexpr int kB001Operation = 0;

constexpr std::uint8_t kHealingOperand = 24;
constexpr std::uint8_t kPlainOperand = 22;

// Per item category: blessing chance 0 in 256, curse chance 100%.
constexpr std::size_t kItemCategories = 15;
// First byte of each category's pair; the curse chance is the second. The two use different
// scales, so they can't be compared or swapped.
constexpr std::uint8_t kNeverBlessed = 0;
constexpr std::uint8_t kAlwaysCursed = 100;

// Only weapons (category 0) and grasses (category 6) on the floor.
constexpr std::array<std::uint16_t, kItemCategories> kCategoryWeights{20, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0};

// Dungeon-state words +350 to +364; the fifth and sixth by pop floor.
constexpr std::uint16_t K = game::kKeepRowWord;
// Both bounds are inclusive.
struct FloorWords {
    std::uint16_t first, last;
    std::uint16_t word358, word360;
};
// The ranges neither overlap nor leave a gap between 51 and 99, so a floor matches at most one
// row. Floors outside them match none.
constexpr FloorWords kFloorWords[] = {{51, 85, 25, 0}, {86, 93, 30, 0}, {94, 99, 50, 0}};
// Index into the eight words that begin at +350, two bytes each: (358 - 350) / 2 = 4, and likewise
// 5 for +360.
constexpr std::size_t kWord358 = 4;
constexpr std::size_t kWord360 = 5;
// Entries 4 and 5 start as K, which is what a floor without a row in kFloorWords ends up with.
// Entry 2 (+354) is 6 on every floor, and the last two (+362 and +364) are 0.
constexpr std::array<std::uint16_t, 8> kStateWords{K, K, 6, K, K, K, 0, 0};
constexpr std::array<std::uint16_t, 17> kSection4Row{0, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K};

// --- Tables.

constexpr std::uint16_t kOnlyTrap = 36;
constexpr TrapRow kTraps[] = {{kOnlyTrap, 1, hack::kLastFloorOfAll, 10}};

using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kGrassFloorTable;
// The fields stand in the order in which AddWithPopNum takes them.
struct ItemRow {
    int table;
    std::uint16_t popNumber;
    std::uint16_t kind;
};
constexpr ItemRow Weapon(std::uint16_t kind) { return {kWeaponFloorTable, 1, kind}; }
// clang-format off
constexpr ItemRow kItems[] = {
    Weapon(1), Weapon(2), Weapon(3), Weapon(4), Weapon(5), Weapon(6), Weapon(7), Weapon(9), Weapon(11),
    Weapon(12), Weapon(13), Weapon(14), Weapon(15), Weapon(16), Weapon(17), Weapon(21), Weapon(22), Weapon(23),
    Weapon(24), Weapon(25), Weapon(27), Weapon(28), Weapon(29), Weapon(30), Weapon(31), Weapon(32), Weapon(34),
    Weapon(35), Weapon(36), Weapon(40),
    {kGrassFloorTable, 1, 167}, {kGrassFloorTable, 5, 172}, {kGrassFloorTable, 4, 162},
};
// clang-format on
static_assert(std::size(kItems) == 30 + 3);

// --- Starting items.

// The sword, with 16 seal slots.
ItemData Sword() {
    ItemData item;
    item.kind = 16;
    item.flags = ItemRecord::kFlagIdentified;
    // Independent of the kind above, which merely happens to be 16 as well. The other starting
    // items come from ItemData::Plain, whose arguments here carry no seal capacity.
    item.sealCapacity = 16;
    item.word404 = ItemData::kKeep;
    item.word406 = ItemData::kKeep;
    item.randomId = 0;
    return item;
}
constexpr std::uint16_t kCriticalBracelet = 84;
constexpr std::uint8_t kBraceletFlags = ItemRecord::kFlagIdentified | ItemRecord::kFlagCorrosionProof;
constexpr std::uint16_t kRevivalGrass = 162;
constexpr std::uint8_t kBlessedIdentified = ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed;

std::array<ItemData, 9> StartingItems() {
    const ItemData bracelet = ItemData::Plain(kCriticalBracelet, kBraceletFlags, 0);
    const ItemData grass = ItemData::Plain(kRevivalGrass, kBlessedIdentified, 0);
    // One sword, one pot, two bracelets and five grasses make the nine of the return type. The
    // size must follow the list: with a larger size the remaining elements would be
    // value-initialized items, and AddHaveItem would add those too.
    return {Sword(), ItemData::Plain(kSynthesisPot, ItemRecord::kFlagIdentified, kPotCapacity), bracelet, bracelet,
            grass,   grass,  grass,  grass,  grass};
}

// The technique every adventure starts with.
constexpr std::uint16_t kStartingHigi[] = {278};

}  // namespace
}  // namespace yaruka_items

// Works only through the request queue: no argument is used and no record is changed, so every
// path returns 0.
VeyraHackYarukaYarareruka::Mask VeyraHackYarukaYarareruka::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) {
    using namespace yaruka_items;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // The floor's turn count must be exactly 1, so a pot lost later on a floor is not replaced
    // until the first turn of another floor.
    if (!hack::TurnCounterChanged() || s.floorTurns != kFirstTurnOfFloor || s.currentFloor < 1) return 0;
    // A requested pot may not be in the inventory yet, so the queue is checked as well; otherwise
    // another call could ask for a second one.
    if (game::HasInventoryItemOfKind(kSynthesisPot) || addItemSystem.HasRequestOfKind(kSynthesisPot)) return 0;
    addItemSystem.Add(kSynthesisPot, ItemRecord::kFlagIdentified, kPotCapacity);
    return 0;
}

VeyraHackYarukaYarareruka::Mask VeyraHackYarukaYarareruka::ObjConvertItem(ObjView obj, ObjExtView,
                                                                          GameAddress objAddress) {
    using namespace yaruka_items;
    // Identification comes before the turn test and so runs on every call, while blessing and
    // descriptions wait for a changed turn counter.
    Mask mask = IdentifyNewItem(obj);
    // Returns the mask rather than 0, so that a change made by the identification is still
    // reported.
    if (!hack::TurnCounterChanged()) return mask;
    // Masks are joined with OR, since one item can be identified, blessed and given a new
    // description in the same call; kinds 22, 23 and 25 are also in the weapon list of kItems.
    mask |= BlessWeapon(obj);
    return mask | RewriteKindText(obj, objAddress);
}

void VeyraHackYarukaYarareruka::Cds1Veyra() {
    using namespace yaruka_items;
    game::PatchChr309AD(kB001Operation, kB001Command);
}

void VeyraHackYarukaYarareruka::Cds1Higi() {
    using namespace yaruka_items;
    const game::HeroValues& hero = game::TheGameSnapshot().hero;
    // Chosen from the snapshot at the time of the call: 50 of 100 HP gives 24, 100 of 100 gives
    // 22.
    game::PatchMainAEBCOp22(hero.hp < hero.maxHp ? kHealingOperand : kPlainOperand);
    game::PatchCampB8DA8(1, 0);
}

void VeyraHackYarukaYarareruka::Cds1Trap() { game::WriteGameByteList(game::DataOffsets{0x12FFA}, {0}); }

void VeyraHackYarukaYarareruka::Cds1Item() {
    using namespace yaruka_items;
    // Weapons hold 20 of the total weight of 30 and grasses 10, in step with the two tables that
    // SetItemPopControlData fills.
    game::SetSection1WeightRows(kCategoryWeights);
    Data::Array<std::uint8_t> chances(static_cast<std::uint32_t>(2 * kItemCategories));
    // Category c occupies bytes 2c and 2c + 1, so grasses (6) use bytes 12 and 13. Weapons get the
    // full curse chance too, but ObjConvertItem later lifts the curse and blesses them.
    for (std::size_t c = 0; c < kItemCategories; ++c) {
        chances[2 * c] = kNeverBlessed;
        chances[2 * c + 1] = kAlwaysCursed;
    }
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // The target is a live record, so its address is worked out at run time and passed as a
    // GameAddress, unlike the fixed data offsets below.
    game::WriteGameByteList(game::GameAddresses{state + game::DungeonStateRecord::kBlessCurseChances.Offset()},
                            chances);
    game::WriteGameByteList(game::DataOffsets{0x9532, 0x9538}, {2, 0});
}

void VeyraHackYarukaYarareruka::Cds1Map() {
    using namespace yaruka_items;
    // A copy, because the shared row is constant and two of its words depend on the floor.
    std::array<std::uint16_t, 8> words = kStateWords;
    // The ranges are compared with floorIndex, not with the currentFloor that the pot check uses.
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    for (const FloorWords& row : kFloorWords) {
        // Floor 90 skips the first row, takes 30 and 0 from the second and skips the third.
        if (floor < row.first || floor > row.last) continue;
        words[kWord358] = row.word358;
        words[kWord360] = row.word360;
    }
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), words);
    game::FillSection4Rows(kSection4Row);
}

void VeyraHackYarukaYarareruka::Cds1MonsterSetting() { game::PatchMainFF79(50); }

void VeyraHackYarukaYarareruka::SetTrapPopControlData() {
    // The reset has to come first, because the row is appended to whatever the table holds.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, yaruka_items::kTraps);
}

void VeyraHackYarukaYarareruka::SetItemPopControlData() {
    using namespace yaruka_items;
    // Must precede the additions, which would otherwise join the entries already there.
    ResetItemPopData(itemPop);
    for (const ItemRow& row : kItems) itemPop.AddWithPopNum(row.table, row.popNumber, row.kind);
}

int VeyraHackYarukaYarareruka::AddHaveItem() {
    // The returned array is a temporary, but the range-for keeps it alive for the whole loop.
    // Items are added in array order, so the sword comes first.
    for (const game::ItemData& item : yaruka_items::StartingItems()) game::AddItemToInventory(item);
    return 1;
}

void VeyraHackYarukaYarareruka::ChangeHigi() { ClearAllHigiAtStartThenSet(yaruka_items::kStartingHigi); }

}  // namespace hacks
