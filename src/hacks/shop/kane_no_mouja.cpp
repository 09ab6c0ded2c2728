// KaneNoMouja: gitan as life, the shop conversions, the weed's lottery,
// trap kind 28, seal 37, the floor-start rows and the item and trap tables.

#include "hacks/shop/kane_no_mouja.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks::kane {
namespace {

using game::ItemRecord;
using game::WriteBack;

// ---- The lottery: runs of one kind, in table order.

struct KindRun {
    std::uint16_t kind;
    // A run written without a count, such as {4}, stands for a single entry.
    std::uint16_t count = 1;
};

// A longer run means better odds, since each entry is equally likely to be picked: {1, 5} fills
// entries 0 to 4 and {2, 4} entries 5 to 8. The runs here add up to 234 entries.
constexpr KindRun kLotteryHead[] = {
    {1, 5},   {2, 4},   {3, 3},   {4},      {5, 3},   {7, 3},   {8, 3},   {10},     {13, 3},  {14, 3},  {17},
    {19, 4},  {20},     {22, 3},  {24, 3},  {25, 3},  {26, 2},  {27, 2},  {28, 2},  {29},     {31, 3},  {32},
    {34, 2},  {37, 4},  {39, 3},  {40, 3},  {45, 2},  {46, 5},  {47},     {48, 3},  {49, 2},  {51, 2},  {52, 3},
    {55, 2},  {56, 3},  {57, 3},  {58, 3},  {59, 2},  {61, 3},  {64, 3},  {65, 3},  {66, 3},  {67, 2},  {68, 2},
    {69, 2},  {71, 2},  {73, 2},  {75, 3},  {81},     {83, 4},  {84},     {85},     {86, 4},  {87, 2},  {88, 2},
    {90, 4},  {94, 2},  {95, 3},  {96, 4},  {97},     {98},     {100},    {101, 4}, {104, 4}, {107, 2}, {108, 2},
    {109, 4}, {129, 3}, {130, 3}, {131, 2}, {132},    {133},    {142, 3}, {145, 2}, {147, 2}, {148, 2}, {149, 2},
    {150},    {151},    {157, 5}, {158, 5}, {159, 2}, {160, 2}, {161, 2}, {163},    {164, 2}, {165, 2}, {166, 2},
    {171, 3}, {172, 2}, {173},    {174},    {175},    {176, 2}, {177, 3}, {179},    {180},    {181, 3},
};
// Taken twice in a row.
constexpr KindRun kLotteryScrolls[] = {
    {191}, {192}, {193}, {195}, {196}, {197}, {199}, {201}, {202}, {203}, {204}, {205}, {208},
    {209}, {210}, {211}, {212}, {213}, {217}, {219}, {220}, {221}, {222}, {223}, {224}, {225},
};
constexpr KindRun kLotteryStaffs[] = {
    {352}, {353}, {354}, {355}, {356}, {357}, {358}, {359}, {360}, {361}, {362}, {363},
    {364}, {365}, {366}, {367}, {368}, {369}, {370}, {371}, {372}, {373}, {376},
};
constexpr KindRun kLotteryTail[] = {
    {388}, {389, 4}, {391, 3}, {392, 3}, {393, 3}, {394}, {396, 2}, {397}, {398}, {399}, {400},
};
// The order fixes which index gives which kind. Scrolls and staffs are listed twice to double
// their share: 234 head entries, 2 x 26 scrolls, 2 x 23 staffs and 21 tail entries make 353.
constexpr std::span<const KindRun> kLotteryParts[] = {
    kLotteryHead, kLotteryScrolls, kLotteryScrolls, kLotteryStaffs, kLotteryStaffs, kLotteryTail,
};

consteval std::size_t RunsSize() {
    std::size_t size = 0;
    for (const std::span<const KindRun> part : kLotteryParts) {
        for (const KindRun& run : part) size += run.count;
    }
    return size;
}
// Ties the runs to the size used for the draw. Without it, a list that came out short would leave
// entries of kind 0 at the end of the table. Adding or dropping an entry means changing
// kLotterySize as well.
static_assert(RunsSize() == VeyraHackKaneNoMouja::kLotterySize);

// Runs at compile time. The index carries on across runs and parts, so each part starts where the
// one before it ended.
consteval std::array<std::uint16_t, VeyraHackKaneNoMouja::kLotterySize> ExpandRuns() {
    std::array<std::uint16_t, VeyraHackKaneNoMouja::kLotterySize> kinds{};
    std::size_t at = 0;
    for (const std::span<const KindRun> part : kLotteryParts) {
        for (const KindRun& run : part) {
            for (std::uint16_t k = 0; k < run.count; ++k) kinds[at++] = run.kind;
        }
    }
    return kinds;
}

// Kinds the lottery draws again; after kLotteryDraws of them the weed stays.
constexpr std::uint16_t kLotteryRedrawn[] = {27, 59, 64};
// Kinds 27, 59 and 64 fill 2, 2 and 3 entries, so 7 of 353 draws are repeated. The cap keeps the
// loop finite; reaching it is next to impossible.
constexpr int kLotteryDraws = 99;

// ---- Item conversions.

constexpr std::uint16_t kWeed = 178;
constexpr std::uint16_t kChangingPot = 396;
constexpr std::uint16_t kWeedJackpot = 400;
constexpr std::uint32_t kWeedJackpotChance = 2;
constexpr std::uint32_t kWeedLotteryChance = 170;
constexpr std::uint16_t kDroppedWeaponSeal = 37;

// r mod `of` below `below`, a draw each; `of` 0: always, without a draw.
struct Chance {
    std::uint16_t below = 0;
    std::uint16_t of = 0;
};
enum class NumberTest : std::uint8_t { kAny, k2To15 };
// An item of `kind` passing its number test and `gate` becomes `hit` when
// `pick` holds, else `miss`; then, with `numberSpread`, its number becomes
// numberBase + r mod numberSpread.
struct KindConversion {
    // Rows are looked up by kind and the first match is used, so a second row for the same kind
    // would have no effect.
    std::uint16_t kind;
    NumberTest number = NumberTest::kAny;
    Chance gate{};
    // Left at its default, pick always holds, so rows that name only hit never use miss.
    Chance pick{};
    std::uint16_t hit = 0;
    std::uint16_t miss = 0;
    std::int32_t numberBase = 0;
    // Zero leaves the item's number alone. With base 4 and spread 4 the new number is 4 to 7.
    std::uint16_t numberSpread = 0;
};

// Shop goods (place 80): the shares of the shop weights of these kinds.
constexpr KindConversion kShopConversions[] = {
    {.kind = 352, .gate = {5, 55}, .hit = 368},
    {.kind = 191, .gate = {60, 260}, .hit = 197},
    {.kind = 27, .pick = {2, 22}, .hit = 20, .miss = 8},
    {.kind = 131, .number = NumberTest::k2To15, .gate = {80, 230}, .pick = {50, 80}, .hit = 142, .miss = 145},
};
// Any new or changed item, after the shop conversions.
constexpr KindConversion kStoneConversions[] = {
    {.kind = 142, .number = NumberTest::k2To15, .gate = {85, 256}, .hit = 145, .numberBase = 4, .numberSpread = 4},
};

// The test for 0 must come first, as it keeps a modulus of 0 away from the random call. For {5,
// 55} the draws 0 to 4 out of 0 to 54 pass, one in eleven.
bool Drawn(Chance chance) { return chance.of == 0 || game::GetRandomBelow(chance.of) < chance.below; }

// The row of the item's kind; true when it changed the kind.
bool ApplyConversion(std::span<const KindConversion> rows, game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto row = std::ranges::find(rows, kind, &KindConversion::kind);
    // One lookup on the kind the item came in with, so a result is not converted again by the same
    // table.
    if (row == rows.end()) return false;
    // Tested before the gate, so an item with an unsuitable number uses up no random draw.
    if (row->number == NumberTest::k2To15 && !game::IsItemNumber2To15(item)) return false;
    if (!Drawn(row->gate)) return false;
    // The second draw happens only once the gate has passed, so its odds apply to the converted
    // share alone. For kind 131, 80 of 230 pass the gate; 50 of those 80 become 142 and 30 become
    // 145, leaving 150 of 230 as they were.
    game::ChangeItemKind(item, Drawn(row->pick) ? row->hit : row->miss);
    if (row->numberSpread != 0) {
        game::SetItemNumber(item, row->numberBase + static_cast<std::int32_t>(game::GetRandomBelow(row->numberSpread)));
    }
    return true;
}

// Redrawing removes the three unwanted kinds while the other kinds keep their odds relative to
// each other. When all draws are used up, the result is the weed's own kind.
std::uint16_t DrawLotteryKind() {
    for (int draw = 0; draw < kLotteryDraws; ++draw) {
        const std::uint16_t kind =
            VeyraHackKaneNoMouja::kLotteryKinds[game::GetRandomBelow(VeyraHackKaneNoMouja::kLotterySize)];
        if (std::ranges::find(kLotteryRedrawn, kind) == std::end(kLotteryRedrawn)) return kind;
    }
    return kWeed;
}

// A weed in a 変化の壺 becomes kind 400, or else the lottery's kind.
bool ChangeWeedInPot(game::ObjView item, game::GameAddress itemAddress) {
    // The kind is compared first, so the pot lookup by address is made for weeds only.
    if (item[ItemRecord::kKind] != kWeed || !hack::IsTsuboContentOf(kChangingPot, itemAddress)) return false;
    std::uint16_t kind = kWeedJackpot;
    // Two separate draws: the jackpot is tried first, and the lottery draw is made only when that
    // fails. If both fail, the weed stays as it is and nothing is reported as changed.
    if (!game::ByteDrawBelow(kWeedJackpotChance)) {
        if (!game::ByteDrawBelow(kWeedLotteryChance)) return false;
        kind = DrawLotteryKind();
    }
    game::ChangeItemKind(item, kind);
    // Follows the change of kind, so the state is rolled for the new item and not for the weed.
    // This path returns true even when the lottery fell back to the weed's kind.
    game::RerollItemState(item);
    return true;
}

// Every seal 37 off a weapon; true when one was there.
bool DropWeaponSeal(game::ObjView item) {
    // The weapon test comes first and guards the removal, so seal 37 stays on items of other
    // classes. The slot count as limit lets every copy on the weapon go.
    if (!game::IsWeaponKind(item[ItemRecord::kKind]) ||
        !game::RemoveSeal(item, kDroppedWeaponSeal, game::kSealSlotCount)) {
        return false;
    }
    // Done only after a removal, so weapons without the seal are not touched.
    game::NormaliseSeals(item);
    return true;
}

// ---- Traps.

constexpr std::uint16_t kReplacedTrap = 28;
constexpr std::uint16_t kReplacingTrap = 9;

// ---- Floor start.

constexpr std::uint32_t kGitanAsLife = 50000;
// All fifteen words are given outright; unlike the section-4 rows below, none is marked kKeep.
constexpr std::array<std::uint16_t, 15> kCategoryWeights{3, 3, 1, 1, 61, 4, 10, 10, 0, 6, 4, 0, 0, 0, 0};
constexpr std::uint16_t kNinthFloors = 9;

// True on floors 9, 18, 27 and so on; a floor number of 0 would count as well. Cds1Item and
// Cds1Map both ask this, so the shop weight and the map rows switch on the same floors.
bool OnNinthFloor() { return game::TheGameSnapshot().currentFloor % kNinthFloors == 0; }

// Section-5 word 0 (the normal shop's weight) on other floors and on every ninth.
constexpr std::uint16_t kShopWeight[] = {180};
// One word long like the row above, so only word 0 is named: 50 here against 180 on other floors.
constexpr std::uint16_t kNinthShopWeight[] = {50};

// The second count pair of the floor's own record.
constexpr std::size_t kPairByte = 2;
constexpr std::uint8_t kPairFirst = 2;
constexpr std::uint8_t kPairSecond = 1;

constexpr std::uint16_t kKeep = game::kKeepRowWord;
// Sets words 0 and 8 and marks those between them to be kept; the row for ninth floors sets words
// 0 and 11 instead.
constexpr std::uint16_t kSection4Row[] = {21, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 16};
constexpr std::uint16_t kNinthSection4Row[] = {32,    kKeep, kKeep, kKeep, kKeep, kKeep,
                                               kKeep, kKeep, kKeep, kKeep, kKeep, 0};
// Groups what changes together on a ninth floor, so that one choice in Cds1Map selects both. The
// span only points at a row and relies on the constant arrays above.
struct MapRows {
    std::span<const std::uint16_t> section4;
    game::RowSource section3;
};
constexpr MapRows kMapRows{kSection4Row, game::RowSource::kFloorsOwn};
constexpr MapRows kNinthMapRows{kNinthSection4Row, game::RowSource::kDefault};

// ---- Tables.

constexpr TrapPopNumChange kTrapPopNums[] = {{28, PopNumFixed<3>}, {20, PopNumFixed<1>}};

using item_pop_rows::AddOnAllFloors;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

using item_pop_tables::kStoneFloorTable;

// Some shop numbers pair with the draws in kShopConversions: 22 for kind 27, 230 for 131, 260 for
// 191 and 55 for 352 equal the moduli there. Of the 55 for kind 352, 5 turn into 368 and 50
// remain. Changing a number here without its modulus would shift those shares.
constexpr ItemPopRow kItemPopRows[] = {
    PopNumber<3>(kAllItemTables, 142),
    Remove(kFloorItemTables, 145),
    AddOnAllFloors(kStoneFloorTable, kWeed, 180),
    Remove(kFloorItemTables, 27),
    Remove(kAllItemTables, 64),
    Remove(kAllItemTables, 59),
    Remove(kAllItemTables, 400),
    PopNumber<22>(kShopItemTables, 27),
    PopNumber<230>(kShopItemTables, 131),
    PopNumber<260>(kShopItemTables, 191),
    PopNumber<55>(kShopItemTables, 352),
    PopNumber<5>(kShopItemTables, 81),
    PopNumber<15>(kShopItemTables, 83),
    PopNumber<5>(kShopItemTables, 84),
    PopNumber<5>(kShopItemTables, 85),
    PopNumber<15>(kShopItemTables, 86),
    PopNumber<15>(kShopItemTables, 87),
    PopNumber<5>(kShopItemTables, 88),
    PopNumber<15>(kShopItemTables, 90),
    PopNumber<5>(kShopItemTables, 92),
    PopNumber<7>(kShopItemTables, 94),
    PopNumber<10>(kShopItemTables, 95),
    PopNumber<15>(kShopItemTables, 96),
    PopNumber<2>(kShopItemTables, 97),
    PopNumber<2>(kShopItemTables, 98),
    PopNumber<5>(kShopItemTables, 99),
    PopNumber<15>(kShopItemTables, 100),
    PopNumber<7>(kShopItemTables, 101),
    PopNumber<2>(kShopItemTables, 103),
    PopNumber<15>(kShopItemTables, 104),
    PopNumber<7>(kShopItemTables, 105),
    PopNumber<15>(kShopItemTables, 107),
    PopNumber<25>(kShopItemTables, 108),
    PopNumber<50>(kShopItemTables, 109),
};

}  // namespace
}  // namespace hacks::kane

namespace hacks {

// Filled at compile time from the runs, so drawing a kind is a plain index into the table.
constexpr std::array<std::uint16_t, VeyraHackKaneNoMouja::kLotterySize> VeyraHackKaneNoMouja::kLotteryKinds =
    kane::ExpandRuns();

// The shared helper does the work and its mask is returned unchanged; only the amount is set here.
VeyraHackKaneNoMouja::Mask VeyraHackKaneNoMouja::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return KeepGitanAsLife(obj, kane::kGitanAsLife);
}

VeyraHackKaneNoMouja::Mask VeyraHackKaneNoMouja::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    Mask mask = 0;
    // The random conversions must stay behind this test. Repeated on every pass, they would give
    // an unconverted item a fresh chance each time and the odds would no longer hold.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        const bool forSale = obj[game::ItemRecord::kPlaceState] == game::ItemRecord::kPlaceState80;
        if (forSale && kane::ApplyConversion(kane::kShopConversions, obj)) mask = game::WriteBack::kWholeRecord;
        // Runs after the shop conversions and sees their result: a kind 131 that has just become
        // 142 can go on to 145 here if its number is 2 to 15. The weed is tried only when no stone
        // changed, which loses nothing as the kinds differ.
        if (kane::ApplyConversion(kane::kStoneConversions, obj) || kane::ChangeWeedInPot(obj, objAddress)) {
            mask = game::WriteBack::kWholeRecord;
        }
    }
    // Outside the test for new items, so a weapon that gains seal 37 later loses it as well. The
    // mask is only ever raised, so a conversion made above is still written back.
    if (kane::DropWeaponSeal(obj)) mask = game::WriteBack::kWholeRecord;
    return mask;
}

VeyraHackKaneNoMouja::Mask VeyraHackKaneNoMouja::ObjConvertTrap(ObjView obj, ObjExtView, GameAddress) {
    using game::TrapRecord;
    // Traps to be left alone, and those whose two kind words already agree, are skipped without a
    // write-back.
    if (game::IsTrapLeftAlone(obj) || obj[TrapRecord::kKind] == obj[TrapRecord::kKindWord492]) return 0;
    // Only kind 28 is replaced, but any trap that gets this far is written back, whatever its
    // kind.
    if (obj[TrapRecord::kKind] == kane::kReplacedTrap) obj.Set(TrapRecord::kKind, kane::kReplacingTrap);
    return game::WriteBack::kTrapObject;
}

void VeyraHackKaneNoMouja::Cds1Item() {
    game::SetSection1WeightRows(kane::kCategoryWeights);
    // Picks the weight by floor, so the ninth-floor test has to be made at each floor start.
    game::FillSection5Rows(kane::OnNinthFloor() ? kane::kNinthShopWeight : kane::kShopWeight);
}

// A floor number without a pristine record of its own keeps the game's
// count pairs.
void VeyraHackKaneNoMouja::Cds1Map() {
    // Reads all the count pairs, changes bytes 2 and 3 and writes the whole set back, so the other
    // pairs keep the values of the floor's own record.
    if (std::optional<std::array<std::uint8_t, game::kFloorRecordCountPairsSize>> own =
                game::FloorCountPairs::ReadOwn()) {
        // A reference into the optional, so the edits below land in the array that is written.
        std::array<std::uint8_t, game::kFloorRecordCountPairsSize>& pairs = *own;
        pairs[kane::kPairByte] = kane::kPairFirst;
        pairs[kane::kPairByte + 1] = kane::kPairSecond;
        game::FloorCountPairs::Write(pairs);
    }
    // One choice supplies both calls below: ninth floors take section 3 from the default source,
    // other floors from their own.
    const kane::MapRows& rows = kane::OnNinthFloor() ? kane::kNinthMapRows : kane::kMapRows;
    game::FillSection4Rows(rows.section4);
    game::RestoreSection3Rows(rows.section3);
}

// Loads the defaults before changing them, as a later load would overwrite the new numbers. The
// number 3 for kind 28 in effect serves kind 9, because ObjConvertTrap replaces the trap once it
// is placed.
void VeyraHackKaneNoMouja::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    ChangeTrapPopNums(trapPop, kane::kTrapPopNums);
}

// Starts from the dungeon's own items and applies the rows; the conversions in ObjConvertItem then
// act on what these tables produce.
void VeyraHackKaneNoMouja::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kane::kItemPopRows); }

}  // namespace hacks
