// ChangeLoop: new carried items and shop goods turn into ンドゥバ, and what a
// former ンドゥバ becomes is drawn again.

#include "hacks/item/change_loop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hack/monster_status_rows.h"
#include "hack/tsubo_contents.h"

namespace hacks {

namespace change_loop_rows {

using game::ItemRecord;
using game::WeightedValue;

inline constexpr std::uint16_t kNdoba = 569;
inline constexpr std::uint16_t kChangePot = 396;
inline constexpr std::uint16_t kWoodenArrow = 129;
inline constexpr std::uint16_t kFuumaStone = 567;
inline constexpr std::uint16_t kBadRiceBall = 150;
inline constexpr std::uint16_t kMinotaurAxe = 11;
inline constexpr std::uint16_t kIronheadHead = 23;

// A kind with the number it is given.
struct NumberedKind {
    // What the number means depends on the kind: 6 goes with the pot, 10 with the wooden arrows.
    std::uint16_t kind;
    std::int32_t number;
};
inline constexpr NumberedKind kChangePotItem{kChangePot, 6};
inline constexpr NumberedKind kWoodenArrows{kWoodenArrow, 10};

// A starting item: identified, every other value 0, no random id.
constexpr game::ItemData StartingItem(NumberedKind item) {
    return {.kind = item.kind, .flags = ItemRecord::kFlagIdentified, .number = item.number,
            .randomId = game::ItemData::kNoRandomId};
}
inline constexpr std::array<game::ItemData, 2> kStartingItems{StartingItem(kChangePotItem),
                                                              StartingItem(kWoodenArrows)};

// The change-pot chance (of 256) by the tens digit of the current floor.
inline constexpr std::array<std::uint32_t, 10> kChangePotOdds{64, 64, 70, 64, 64, 77, 84, 93, 99, 128};
inline constexpr std::uint32_t kArrowOdds = 64;
inline constexpr std::uint32_t kRedrawOdds = 25;
inline constexpr std::uint32_t kAxeOdds = 2;
inline constexpr std::uint32_t kHalf = 128;
inline constexpr std::uint32_t kBadRiceBallOdds = 8;
inline constexpr std::uint32_t kContentBadRiceBallOdds = 4;
// The shop condition: this word of record 11 with a shopkeeper on the floor.
inline constexpr std::uint16_t kShopWord = 1;

// Dungeon type 17.
inline constexpr WeightedValue kGinnekoRows[] = {
    {10, 69}, {10, 81}, {10, 100}, {10, 101}, {10, 103}, {10, 106},
    {10, 157}, {30, 158}, {10, 163}, {20, 171}, {10, 160}, {20, 567},
};
// Dungeon type 20 (all but the first two are Ereki boxes).
inline constexpr WeightedValue kKotsushinRows[] = {
    {10, 388}, {10, 352}, {5, 414}, {5, 415}, {10, 455}, {5, 494}, {5, 527}, {10, 432}, {10, 467}, {10, 546},
};
// Dungeon type 18.
inline constexpr WeightedValue kSarukiRows[] = {
    {10, 4},   {10, 5},   {5, 6},    {20, 7},   {1, 10},   {20, 12},  {20, 13},  {20, 14},  {10, 24},  {20, 27},
    {20, 28},  {50, 8},   {20, 31},  {10, 32},  {10, 45},  {10, 49},  {20, 51},  {20, 52},  {20, 53},  {20, 54},
    {20, 58},  {20, 59},  {20, 65},  {20, 66},  {20, 67},  {10, 69},  {10, 72},  {5, 75},   {10, 84},  {20, 87},
    {20, 95},  {30, 96},  {30, 100}, {15, 108}, {20, 195}, {20, 196}, {20, 199}, {20, 203}, {20, 204}, {20, 205},
    {20, 208}, {20, 209}, {20, 202}, {30, 214}, {20, 219}, {20, 220}, {30, 352}, {30, 355}, {30, 356}, {30, 357},
    {30, 358}, {30, 359}, {10, 360}, {30, 361}, {30, 364}, {30, 365}, {30, 366}, {30, 369}, {10, 371}, {30, 372},
    {20, 160}, {5, 161},  {30, 163}, {30, 164}, {20, 171}, {20, 177}, {20, 180}, {50, 388}, {20, 389}, {50, 392},
    {10, 393}, {20, 396}, {30, 397}, {10, 398}, {10, 400}, {10, 130}, {10, 131}, {10, 132}, {10, 133},
};

// Evaluated at compile time for the checks below. A row's chance is its weight over this total:
// kind 567 with weight 20 in the first table comes up in 20 of 160 redraws, one in eight.
constexpr std::int32_t TotalWeight(std::span<const WeightedValue> rows) {
    std::int32_t total = 0;
    for (const WeightedValue& row : rows) total += row.weight;
    return total;
}
// These totals pin the tables down: changing, adding or dropping a row stops the build until the
// figure here is adjusted too.
static_assert(TotalWeight(kGinnekoRows) == 160);
static_assert(TotalWeight(kKotsushinRows) == 80);
static_assert(std::size(kSarukiRows) == 79 && TotalWeight(kSarukiRows) == 1601);

// The redraw table of a dungeon type; empty for the others.
struct RedrawTable {
    std::uint8_t dungeonType;
    // A view of one of the constant arrays above, which it does not own.
    std::span<const WeightedValue> rows;
};
inline constexpr RedrawTable kRedrawTables[] = {
    {game::kDungeonGinneko, kGinnekoRows},
    {game::kDungeonSaruki, kSarukiRows},
    {game::kDungeonKotsushin, kKotsushinRows},
};

// Monster ids (inclusive ranges) that drop nothing.
struct IdRange {
    int first, last;
};
// Ids in the gaps, such as 196, 197 and 209, are not touched by the loop that reads this. The
// first range starts right after 171 to 173, which have rows of their own below.
inline constexpr IdRange kNoDropIds[] = {
    {174, 195}, {198, 208}, {210, 216}, {218, 221}, {223, 235}, {240, 251}, {255, 300}, {314, 328},
};

// ガマラ, ガマグッチ and ガマゴン: no drop, the gitan words and マムル's word 0.
constexpr hack::PristineStatusRow GamaRow(int type) {
    return {.type = type,
            .drop = hack::StatusDrop{0, 0},
            .words = hack::kGitanWords,
            .borrows = {{{&game::MonsterStatusAll::CopyRoutine0From, hack::kMamulType}}}};
}
inline constexpr hack::PristineStatusRow kGamaRows[] = {GamaRow(171), GamaRow(172), GamaRow(173)};

bool ShopCondition() {
    // Both must hold: the word must equal 1 and the shopkeeper's family must be present on the
    // floor.
    return game::TheGameSnapshot().record11Word338 == kShopWord && hack::TheHackContext().family73Present != 0;
}

// The number is set after the change of kind, so that change cannot replace it.
void Become(game::ObjView item, NumberedKind to) {
    game::ChangeItemKind(item, to.kind);
    game::SetItemNumber(item, to.number);
}

// True for a difference of at most 1 in either direction: 5 and 6 pass, 5 and 7 do not. Used on x
// and y together it covers the tile itself and the eight around it.
bool WithinOne(int a, int b) { return a - b <= 1 && b - a <= 1; }

}  // namespace change_loop_rows

int VeyraHackChangeLoop::AddHaveItem() {
    namespace rows = change_loop_rows;
    for (const game::ItemData& item : rows::kStartingItems) game::AddItemToInventory(item);
    return 1;
}

void VeyraHackChangeLoop::Cds1MonsterStatus() {
    namespace rows = change_loop_rows;
    hack::StorePristineStatusRows(monsterStatus, rows::kGamaRows);
    // Both ends of a range belong to it. None of these ids is among the three stored above, so the
    // two steps do not undo each other.
    for (const rows::IdRange& range : rows::kNoDropIds) {
        for (int id = range.first; id <= range.last; ++id) monsterStatus.ChangeDropItem(id, 0, 0);
    }
}

// Replaces the item with a weighted draw from the table of the current dungeon type. The state is
// rerolled after the kind is known, and the place state is written last, so the item ends up as
// shop goods. Both callers check ShopCondition first; this method does not check it itself.
void VeyraHackChangeLoop::RedrawItem(ObjView item) {
    namespace rows = change_loop_rows;
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    const auto table = std::ranges::find(rows::kRedrawTables, type, &rows::RedrawTable::dungeonType);
    // In a dungeon type without a table the item stays exactly as it was, although the caller has
    // already used up its draw.
    if (table == std::end(rows::kRedrawTables)) return;
    game::ChangeItemKind(item, static_cast<std::uint16_t>(game::ChooseWeightedValue(table->rows)));
    game::RerollItemState(item);
    item.Set(game::ItemRecord::kPlaceState, game::ItemRecord::kPlaceState80);
}

// The cases are tried in a fixed order and the first that applies returns: items spared at the
// start of one dungeon, items that become ンドゥバ, items that were ンドゥバ until now, and contents of
// the change pot. Moving a case up would take items away from the ones after it.
VeyraHackChangeLoop::Mask VeyraHackChangeLoop::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rows = change_loop_rows;
    using game::ItemRecord;
    constexpr Mask kChanged = game::WriteBack::kWholeRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint8_t type = snapshot.dungeonType;
    // Kind and place are read once, before anything changes, so the tests below see the item as it
    // came in.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const std::uint8_t place = obj[ItemRecord::kPlaceState];

    // Applies only before the first turn has passed. The item on the hero's own tile is spared
    // whatever its kind, and kind 567 is also spared on the eight tiles around it; without the
    // early return both would become ンドゥバ in the next step.
    if (place == ItemRecord::kPlaceState16 && type == game::kDungeonMeien && snapshot.floorTurns == 0) {
        const int x = obj[ItemRecord::kX];
        const int y = obj[ItemRecord::kY];
        if (x == snapshot.hero.x && y == snapshot.hero.y) return kChanged;
        if (kind == rows::kFuumaStone && rows::WithinOne(x, snapshot.hero.x) && rows::WithinOne(y, snapshot.hero.y)) {
            return kChanged;
        }
    }
    // Special weapons and shields are exempt and go on to the later cases, as do items in any
    // other place state.
    if ((place == ItemRecord::kPlaceState16 || place == ItemRecord::kPlaceState80) && !game::IsSpecialWeapon(kind) &&
        !game::IsSpecialShield(kind)) {
        game::ChangeItemKind(obj, rows::kNdoba);
        return kChanged;
    }

    // The stamp copy still holds the earlier kind, so this finds an item that was ンドゥバ and has
    // since become something else.
    if (obj[ItemRecord::kKindStampCopy] == rows::kNdoba && kind != rows::kNdoba) {
        // The last % 10 keeps the index inside the ten entries on floors above 99: floor 57 gives
        // 5 and odds of 77, floor 105 gives 10 % 10 = 0 and odds of 64.
        const std::uint32_t changePotOdds = rows::kChangePotOdds[snapshot.currentFloor / 10 % 10];
        // Each later branch is reached only when the ones before it fail, so its real chance is
        // smaller than its constant. With odds of 64 the pot gets 25 percent, and the arrows get a
        // quarter of the other 75, about 19 percent.
        if (game::ByteDrawBelow(changePotOdds)) {
            rows::Become(obj, rows::kChangePotItem);
        } else if (game::ByteDrawBelow(rows::kArrowOdds)) {
            rows::Become(obj, rows::kWoodenArrows);
        } else if (game::ByteDrawBelow(rows::kRedrawOdds) && rows::ShopCondition()) {
            // Ends the chain even if the dungeon type has no redraw table; the item then keeps the
            // kind it had changed into.
            RedrawItem(obj);
        } else if ((type == game::kDungeonSaruki || type == game::kDungeonFei || type < game::kDungeonGinneko ||
                    type > game::kDungeonChouhi) &&
                   game::ByteDrawBelow(rows::kAxeOdds)) {
            // Reached with 2 of 256 draws and then split in half, so each of the two weapons gets
            // at most one in 256. Unlike the pot and the arrows they have no fixed number and get
            // a rerolled state.
            game::ChangeItemKind(obj, game::ByteDrawBelow(rows::kHalf) ? rows::kMinotaurAxe : rows::kIronheadHead);
            game::RerollItemState(obj);
        } else if (type == game::kDungeonKotsushin) {
            // Half of the boxes are replaced, by the pot or the arrows with equal chance, which
            // leaves a quarter for each. Other items in this dungeon stay what they became.
            if (game::IsErekiBox(obj) && game::ByteDrawBelow(rows::kHalf)) {
                rows::Become(obj, game::ByteDrawBelow(rows::kHalf) ? rows::kChangePotItem : rows::kWoodenArrows);
            }
        } else if (type == game::kDungeonGinneko && game::ByteDrawBelow(rows::kBadRiceBallOdds)) {
            // 8 of 256 is one in 32, twice the chance used for pot contents below.
            game::ChangeItemKind(obj, rows::kBadRiceBall);
        }
        return kChanged;
    }

    // Identifies the contents by the address of the record. Items that are not inside a change pot
    // need no further change, but are still written back.
    if (!hack::IsTsuboContentOf(rows::kChangePot, objAddress)) return kChanged;
    // The byte draw comes before the shop test, so it is spent even when there is no shopkeeper.
    // An item that fails either test can still become the bad rice ball below.
    if (game::ByteDrawBelow(rows::kRedrawOdds) && rows::ShopCondition()) {
        RedrawItem(obj);
    } else if (type == game::kDungeonGinneko && game::ByteDrawBelow(rows::kContentBadRiceBallOdds)) {
        game::ChangeItemKind(obj, rows::kBadRiceBall);
    }
    return kChanged;
}

}  // namespace hacks
