// Gamble: its custom items, the pot grant, the floor-start patches, the
// monster-script staffs by floor and the appearance tables.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/gamble.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace gamble_rows {

// Init registers the custom pot under this kind, and the grant, ObjConvertItem and the item tables
// all go by it, so the number has to stay one shared constant.
constexpr std::uint16_t kGamblePot = 403;

// ---- The pot grant: floor numbers, and the item as queued (identified, one).
constexpr std::uint16_t kGrantFloors[] = {7, 17, 27, 37, 47};
constexpr std::uint8_t kGrantFlags = game::ItemRecord::kFlagIdentified;
constexpr std::int16_t kGrantNumber = 1;

// ---- Cds1Map.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
constexpr std::uint16_t kMapWidth = 32;
constexpr std::uint16_t kSpecialMapFloor = 7;
constexpr game::FloorRange kShallowFloors{1, 7};
// Words +354 and +356 of the dungeon state, in the run from +350.
constexpr std::size_t kRoomWord = 2;
constexpr std::size_t kSizeWord = 3;
struct RoomCounts {
    std::uint16_t rooms;
    std::uint16_t size;
};
constexpr RoomCounts kShallowRooms{5, 4};
constexpr RoomCounts kDeepRooms{3, 3};
constexpr std::array<std::uint16_t, 17> kSpecialLayout{200, 0, 0, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 4, 0};
// The first word becomes 31 and the last 0; the ten between hold the keep word, so they ask for no
// change.
constexpr std::array<std::uint16_t, 12> kSpecialMap{31, kKeep, kKeep, kKeep, kKeep, kKeep,
                                                    kKeep, kKeep, kKeep, kKeep, kKeep, 0};
constexpr std::array<std::uint16_t, 1> kMap{6};

// ---- Cds1MonsterStatus.
constexpr int kKeepValue = game::KeepValue;
constexpr int kChr46A05Value = 198;
constexpr int kChr46A08Value = 246;
constexpr std::uint32_t kMaxHpTextAt = 0x46A1C;
constexpr std::uint32_t kHpTextAt = 0x46A6C;
// Both texts are written without a closing NUL, so their length, trailing wide spaces included,
// decides how many bytes are overwritten; a longer text would run into the data behind it.
constexpr const char* kMaxHpText = "最大HPが減ってしまった！ 　　　　　";
constexpr const char* kHpText = "HPが減ってしまった！ 　　　　　";
// Three sites go out in one call, but just the middle one takes a number; the outer two are passed
// kKeepValue.
constexpr std::uint32_t kValueSites[] = {0x1F413, 0x1F42A, 0x1F432};
constexpr FloorBand kSiteValues[] = {{{94, 99}, 50}};
constexpr std::uint16_t kSiteValue = 30;
constexpr std::uint32_t kAttackByteAt = 0x2246E;
constexpr FloorBand kAttackBytes[] = {{{76, 99}, 170}};
constexpr std::uint16_t kAttackByte = 174;
// Floors outside both bands fall back to 20: floor 52 gives 3, floor 53 gives 1, floor 63 gives 20
// again.
constexpr FloorBand kChr39299Values[] = {{{41, 52}, 3}, {{53, 62}, 1}};
constexpr std::uint16_t kChr39299Value = 20;
constexpr FloorBand kChr26199Values[] = {{{53, 99}, 20}};
constexpr std::uint16_t kChr26199Value = 6;
constexpr std::uint32_t kScriptByteAt = 0x3B21E;
constexpr std::uint8_t kScriptByte = 50;

// ---- Cds1House: from this floor number on (and on 0), the default rows.
constexpr std::uint16_t kDefaultHousesFrom = 60;

// ---- Cds3MonsterAttack: each site's staff list by floor number.
struct StaffBand {
    game::FloorRange floors;
    std::span<const int> kinds;
};
struct StaffSite {
    void (*patch)(const Data::Array<int>& kinds);
    std::span<const StaffBand> bands;
    std::span<const int> otherwise;
};
// Of the kinds in these lists, 378, 381, 382, 385 and 386 are custom staffs registered by Init, so
// a number changed there has to be changed here too.
constexpr int kLevel1Shallow[] = {382, 381};
constexpr int kLevel1Deep[] = {378};
constexpr int kLevel1Other[] = {357};
constexpr StaffBand kLevel1Bands[] = {{{17, 24}, kLevel1Shallow}, {{66, 99}, kLevel1Deep}};
constexpr int kLevel2Deep[] = {386, 377};
constexpr int kLevel2Other[] = {363};
constexpr StaffBand kLevel2Bands[] = {{{63, 99}, kLevel2Deep}};
constexpr int kLevel3Middle[] = {385, 363};
constexpr int kLevel3Other[] = {377};
constexpr StaffBand kLevel3Bands[] = {{{50, 52}, kLevel3Middle}};
const StaffSite kStaffSites[] = {
    {game::PatchChr27525Level1, kLevel1Bands, kLevel1Other},
    {game::PatchChr27AB9Level2, kLevel2Bands, kLevel2Other},
    {game::PatchChr27ACALevel3, kLevel3Bands, kLevel3Other},
};
// The first band that holds the floor wins. At the level 1 site floor 20 gives 382 and 381, floor
// 70 gives 378, and floor 30, in neither band, gives 357.
std::span<const int> StaffsOnFloor(const StaffSite& site, std::uint16_t floor) {
    for (const StaffBand& band : site.bands) {
        if (band.floors.Holds(floor)) return band.kinds;
    }
    return site.otherwise;
}

// ---- Monster table: each family's level removed, then its rows by type id.
constexpr MonsterPopRow Row(std::uint16_t first, std::uint16_t count, std::uint8_t popNumber, std::uint16_t type) {
    // The last floor is counted in, hence the -1: Row(36, 5, 5, 263) covers floors 36 to 40 with
    // weight 5. A count of 0 would put the last floor before the first. The cast is needed because
    // the sum is an int, which the braces would refuse to narrow.
    return {.typeId = type, .firstFloor = first, .lastFloor = static_cast<std::uint16_t>(first + count - 1),
            .weight = popNumber};
}
constexpr MonsterPopRow kPelicanRows[] = {Row(7, 1, 8, 301), Row(8, 2, 2, 301)};
constexpr MonsterPopRow kKangarooRows[] = {Row(36, 5, 5, 263), Row(50, 3, 5, 263)};
struct MonsterSwap {
    std::uint16_t family;
    std::uint16_t level;
    std::span<const MonsterPopRow> rows;
};
constexpr MonsterSwap kMonsterSwaps[] = {{123, 1, kPelicanRows}, {110, 2, kKangarooRows}};

// ---- House tables: type ids removed, in order.
constexpr std::uint16_t kHouseRemovals[] = {214, 215, 216, 292, 293, 294, 187, 188, 189,
                                            178, 179, 180, 259, 260, 261, 262, 263, 264};

// ---- Item tables.
constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;
constexpr int kAll = kAllItemTables;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kPotShop;
using item_pop_rows::AddOnAllFloors;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;
// The custom pot needs rows of its own wherever it can turn up: 40 in the floor table for pots,
// 200 in the normal shop and in the pot shop. The Remove rows pass kAll, so those kinds leave the
// floor and the shop tables together.
constexpr ItemPopRow kItemEdits[] = {
    PopNumber<150>(kFloors, 2), PopNumber<100>(kFloors, 3),
    Remove(kAll, 4), Remove(kAll, 5), Remove(kAll, 6), Remove(kAll, 12), Remove(kAll, 28),
    PopNumber<250>(kFloors, 46), PopNumber<150>(kFloors, 48), PopNumber<80>(kFloors, 56), PopNumber<90>(kFloors, 66),
    Remove(kAll, 49), Remove(kAll, 50), Remove(kAll, 53), Remove(kAll, 54), Remove(kAll, 63),
    Remove(kAll, 67), Remove(kAll, 81), Remove(kAll, 99), Remove(kAll, 103), Remove(kAll, 105),
    PopNumber<30>(kPotFloorTable, 389), PopNumber<7>(kPotFloorTable, 398),
    AddOnAllFloors(kPotFloorTable, kGamblePot, 40),
    PopNumber<25>(kShops, 389), PopNumber<10>(kShops, 398), PopNumber<400>(kShops, 388),
    // Chosen: the pot is sold in the normal shop and the pot shop.
    AddOnAllFloors(kNormalShop, kGamblePot, 200), AddOnAllFloors(kPotShop, kGamblePot, 200),
};

}  // namespace gamble_rows

// Ties each custom item to a kind number, from floor 1 to the last. The pot has to be registered
// under the kind that the grant queues, or the queued item would not be this one.
int VeyraHackGamble::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemStaffNedayashi>(), 378, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemStaffSuimin>(), 382, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemStaffDragon>(), 381, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemStaffMuteki>(), 386, 1, hack::kToLastFloor);
    // Held in a local so that two fields can be set first; after std::move the pointer is empty.
    auto toumei = std::make_unique<items::OriginalItemStaffToumei>();
    toumei->routineId = 4076;
    toumei->stateValue = 10;
    AddOriginalItem(std::move(toumei), 385, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<OriginalItemTsuboGamble_l>(), gamble_rows::kGamblePot, 1, hack::kToLastFloor);
    return 0;
}

// Queues the pot through addItemSystem instead of writing to the record it was called with, so 0
// is returned and no write-back is asked for.
hack::VeyraHack::Mask VeyraHackGamble::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) {
    namespace rows = gamble_rows;
    // Without this gate each call made while the hero is on floor 7 would queue another pot.
    if (!hack::IsNewFloor()) return 0;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    for (const std::uint16_t grant : rows::kGrantFloors) {
        if (floor == grant) addItemSystem.Add(rows::kGamblePot, rows::kGrantFlags, rows::kGrantNumber);
    }
    return 0;
}

// Acts on an item when it is new or has changed, so a pot already handled is not set back to 1 at
// each call. The whole record is reported for other kinds too, though just the pot's number is set
// here.
hack::VeyraHack::Mask VeyraHackGamble::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[game::ItemRecord::kKind] == gamble_rows::kGamblePot) game::SetItemNumber(obj, 1);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackGamble::Cds1Map() {
    namespace rows = gamble_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    std::array<std::uint16_t, 8> words;
    // Starts from keep words, so the write of eight words asks for a change in just the two set
    // below.
    words.fill(rows::kKeep);
    const rows::RoomCounts rooms = rows::kShallowFloors.Holds(floor) ? rows::kShallowRooms : rows::kDeepRooms;
    words[rows::kRoomWord] = rooms.rooms;
    words[rows::kSizeWord] = rooms.size;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), words);
    if (floor == rows::kSpecialMapFloor) {
        game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, rows::kMapWidth, rows::kSpecialLayout);
        game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kMapWidth, rows::kSpecialMap);
    } else {
        // Puts the floor's own rows back, or the layout filled in on floor 7 could still stand on
        // the next floor.
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
        game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kMapWidth, rows::kMap);
    }
}

// The first two patches, the texts and the last byte are the same on every floor; the values
// between are looked up by floor. They are written on every call, so leaving a band brings the
// default back: the middle site gets 30 on floor 93 and 50 on floor 94.
void VeyraHackGamble::Cds1MonsterStatus() {
    namespace rows = gamble_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    game::PatchChr46A05(rows::kChr46A05Value);
    game::PatchChr46A08(rows::kChr46A08Value);
    game::WriteGameStrings(game::DataOffsets{rows::kMaxHpTextAt, rows::kHpTextAt}, {rows::kMaxHpText, rows::kHpText},
                           game::NulByte::kOmit);
    const int siteValue = ValueOnFloor(rows::kSiteValues, floor, rows::kSiteValue);
    game::WriteDataValues(game::DataOffsets{rows::kValueSites[0], rows::kValueSites[1], rows::kValueSites[2]},
                          {rows::kKeepValue, siteValue, rows::kKeepValue}, 1, game::ByteOrder::kLittleEndian);
    const auto attackByte = static_cast<std::uint8_t>(ValueOnFloor(rows::kAttackBytes, floor, rows::kAttackByte));
    game::WriteGameByteList(game::DataOffsets{rows::kAttackByteAt}, {attackByte});
    game::PatchChr39299(rows::kKeepValue, ValueOnFloor(rows::kChr39299Values, floor, rows::kChr39299Value),
                        rows::kKeepValue);
    game::PatchChr26199(rows::kKeepValue, ValueOnFloor(rows::kChr26199Values, floor, rows::kChr26199Value),
                        rows::kKeepValue);
    game::WriteGameByteList(game::DataOffsets{rows::kScriptByteAt}, {rows::kScriptByte});
}

void VeyraHackGamble::Cds1House() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // Floor 59 still takes the floor's own rows, floor 60 and up the default ones; floor 0 counts
    // with the deep floors.
    const bool defaultRows = floor == 0 || floor >= gamble_rows::kDefaultHousesFrom;
    game::SetSection7Rows(defaultRows ? game::RowSource::kDefault : game::RowSource::kFloorsOwn);
    housePop.WriteHouses();
}

void VeyraHackGamble::Cds3MonsterAttack() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    // Each site is patched on every call, so a site whose band has ended gets its default list
    // back. The staged writes stay alive until the method ends, after the last patch.
    for (const gamble_rows::StaffSite& site : gamble_rows::kStaffSites) {
        const std::span<const int> kinds = gamble_rows::StaffsOnFloor(site, floor);
        site.patch(Data::Array<int>(std::vector<int>(kinds.begin(), kinds.end())));
    }
}

// Order matters: the default table is filled first, as Remove works on what is already in it, and
// the new rows come last so that the removal cannot take them out again.
void VeyraHackGamble::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const gamble_rows::MonsterSwap& swap : gamble_rows::kMonsterSwaps) {
        monsterPop.Remove(game::Monster(swap.family, swap.level));
        AppendMonsterRows(monsterPop, swap.rows);
    }
}

void VeyraHackGamble::SetItemPopControlData() { SetItemPopDataEdited(itemPop, gamble_rows::kItemEdits); }

void VeyraHackGamble::SetMonsterHousePopData() {
    SetHousePopDataDefault(housePop);
    // The braces widen the type id to int for the form of game::Monster that takes one id;
    // SetMonsterPopControlData uses the form with family and level.
    for (const std::uint16_t type : gamble_rows::kHouseRemovals) housePop.Remove(game::Monster(int{type}));
}

}  // namespace hacks
