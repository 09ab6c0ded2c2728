// Ooikari's custom items, its floor-start, tick and new-turn hooks, the
// hero, the gitan piles and Easy's starting items. What Easy does otherwise
// is a column of kVariantRules.

#include "hacks/common/floor_bands.h"
#include "hacks/monster/ooikari.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/chara_record.h"
#include "game/records/data_array.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/house_pop_support.h"
#include "hack/monster_pop_control.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/ooikari_easy.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace ooikari_core {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using ooikari::OoikariVariant;

// Marks a column that the row writers leave as it is, so a row can change one column and keep the
// others. A 0 is a real value and overwrites.
constexpr std::uint16_t K = game::kKeepRowWord;
constexpr auto kLastFloor = static_cast<std::uint16_t>(hack::kToLastFloor);

std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// ---- The custom items.

// The self-filling pot's contents, drawn uniformly: rice balls, grass and
// seeds, then two runs of scrolls (only the second holds 208).
constexpr std::uint16_t kGaibaraContents[] = {
    147, 147, 148, 148, 149, 149, 150, 151, 157, 158, 158, 158, 158, 158, 159, 159, 160, 160, 161,
    161, 163, 164, 164, 165, 165, 166, 166, 171, 171, 171, 172, 172, 173, 174, 175, 176, 176, 177,
    177, 177, 179, 180, 181, 181, 181, 191, 192, 193, 195, 196, 197, 199, 201, 202, 203, 204, 205,
    209, 210, 211, 212, 213, 217, 221, 222, 223, 224, 225, 191, 192, 193, 195, 196, 197, 199, 201,
    202, 203, 204, 205, 208, 209, 210, 211, 212, 213, 217, 221, 222, 223, 224, 225,
};
// Guards the odds: adding or dropping an entry changes every kind's share, and this check makes
// such an edit deliberate.
static_assert(std::size(kGaibaraContents) == 92);

// The argument is not used, since the draw does not depend on the pot. Repeated entries act as
// weights: kind 158 stands in the list five times and so comes up 5 times in 92, while 208 comes
// up once in 92.
int DrawGaibaraContent(unsigned char*) {
    return kGaibaraContents[game::GetRandomBelow(static_cast<std::uint32_t>(std::size(kGaibaraContents)))];
}

// What the treasure pot turns its contents into, drawn by the low two bits.
constexpr std::array<std::uint16_t, 4> kTreasures{258, 161, 220, 144};
constexpr std::uint16_t kThrownTreasure = 144;
constexpr std::int32_t kThrownTreasureNumber = 3;

// Returns 0 for content that is already one of the treasures, so a converted item is not drawn
// again, and 1 after a conversion. Kind 144 gets a fixed number of 3; the other three have their
// state rerolled for the new kind.
int ConvertToTreasure(unsigned char* bytes) {
    const game::ObjView content(bytes);
    if (std::ranges::find(kTreasures, content[ItemRecord::kKind]) != kTreasures.end()) return 0;
    // The mask 3 yields 0 to 3 and fits the table's four entries exactly; a low-bit value of 2
    // picks 220. A table of another length needs another way to draw.
    const std::uint16_t kind = kTreasures[static_cast<std::size_t>(game::GetRandom() & 3)];
    game::ChangeItemKind(content, kind);
    if (kind == kThrownTreasure) {
        game::SetItemNumber(content, kThrownTreasureNumber);
    } else {
        game::RerollItemState(content);
    }
    // Comes last, once kind and number are final, and uses the same stamp that
    // ObjConvertItemTagged8 tests for new or changed items.
    game::StampItemKind(content, game::KindStamp::kFirst);
    return 1;
}

// ---- Easy's starting items: plain ones, or equipment with a seal capacity.

struct StartingItem {
    std::uint16_t kind;
    std::int32_t number;
    std::optional<std::uint16_t> sealCapacity{};
};
// The first two rows have no seal capacity and become plain items with numbers 20 and 1. The
// third, with capacity 5, is built as equipment whose number is 0.
constexpr StartingItem kEasyStartingItems[] = {{131, 20}, {405, 1}, {2, 0, 5}};

// The optional decides the kind of record: without a value the row becomes a plain item, with one
// it becomes equipment with that seal capacity and no seals. A capacity of 0 would still count as
// equipment.
game::ItemData ItemDataOf(const StartingItem& row) {
    if (!row.sealCapacity) return game::ItemData::Plain(row.kind, ItemRecord::kFlagIdentified, row.number);
    game::ItemData item;
    item.SetEquip(row.kind, ItemRecord::kFlagIdentified, row.number, *row.sealCapacity, {});
    return item;
}

// ---- Floor start: items and map.

constexpr std::array<std::uint16_t, 13> kSection5Row{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

using SectionRow = std::array<std::uint16_t, 17>;
constexpr std::size_t kSection4WideColumn = 0;
constexpr std::uint16_t kWideRooms = 8;
constexpr std::uint16_t kUsualRooms = 6;
constexpr game::FloorRange kWideFloors[] = {{41, 45}, {66, 75}, {81, 87}};
// Clears column 5 and keeps the rest. SetMapSections_ works on a copy, in which it may also fill
// column 0.
constexpr SectionRow kSection4Row{K, K, K, K, K, 0, K, K, K, K, K, K, K, K, K, K, K};
constexpr SectionRow kSection3Row{K, K, K, K, K, K, K, K, 0, K, K, K, K, K, K, K, K};
constexpr SectionRow kSecondSection4Row{K, K, 2, K, K, K, K, K, K, K, K, K, K, K, K, K, K};

// The third of the dungeon state's eight floor count words.
constexpr std::size_t kCountWord = 2;
// Each step holds up to and including its floor, and the last must reach the final floor. Floor 49
// gives 4, floor 50 gives 3, floor 66 gives 1 and floor 81 gives 2.
constexpr FloorStep kOoikariCountWord[] = {{49, 4}, {65, 3}, {80, 1}, {kLastFloor, 2}};
constexpr FloorStep kEasyCountWord[] = {{kLastFloor, 8}};

// ---- Floor start: monster settings and statuses.

constexpr std::uint32_t kFloorByteSpread = 99;
constexpr std::uint32_t kFloorByte15AESpread = 3;

// 271's status with the look of 268 + 3, stored as the new type 311.
constexpr hack::PristineStatusRow kNewMonsterRows[] = {{.type = 271,
                                                       .drop = hack::StatusDrop{178, 0x3F},
                                                       .storedAs = 311,
                                                       .look = hack::LookCopy{268, 3},
                                                       .values = hack::StatusValues{120, 4, 15, 6, 4},
                                                       .sleep = hack::kAllFF}};

constexpr hack::SleepBytes k183Below90{0xE6, 0x80, 0x80};
constexpr hack::SleepBytes k259Below90{0xC0, 0x80, 0xCC};
// The first eight types get their bytes on every floor. Types 183 and 259 get the all-FF bytes
// from floor 90 down to the last, and their own set on the floors above that.
constexpr hack::SleepWakeRow kSleepRows[] = {
    hack::Always(268, hack::kAllFF), hack::Always(269, hack::kAllFF),
    hack::Always(270, hack::kAllFF), hack::Always(271, hack::kAllFF),
    hack::Always(291, hack::kAllFF), hack::Always(317, hack::kAllFF),
    hack::Always(318, hack::kAllFF), hack::Always(319, hack::kAllFF),
    {183, 90, kLastFloor, hack::kAllFF, k183Below90},
    {259, 90, kLastFloor, hack::kAllFF, k259Below90},
};

using hack::FixedDrop;
// 209 and 218 stand for levels 1 to 99 of their families.
constexpr hack::TypeDrop kDropRows[] = {
    {210, FixedDrop(595, 255)}, {211, FixedDrop(595, 255)}, {212, FixedDrop(595, 255)},
    {213, FixedDrop(595, 255)}, {259, FixedDrop(357, 10)},  {260, FixedDrop(360, 10)},
    {261, FixedDrop(361, 10)},  {209, FixedDrop(0, 84)},    {232, FixedDrop(147, 3)},
    {233, FixedDrop(147, 3)},   {234, FixedDrop(147, 3)},   {235, FixedDrop(147, 3)},
    {218, FixedDrop(179, 63)},  {298, FixedDrop(191, 10)},  {299, FixedDrop(191, 10)},
    {300, FixedDrop(191, 10)},
};
constexpr hack::TypeDrop kEasyDropRows[] = {{297, FixedDrop(162, 16)}};

// ---- Floor start: houses.

constexpr game::DungeonSet kNoHouseTypes{game::kDungeonSaruki, game::kDungeonChouhi};
constexpr FloorStep kHouseRowHead[] = {{30, 37}, {69, 23}, {kLastFloor, 15}};
constexpr int kOwnHouseKind = 7;
constexpr int kReplacedHouseKind = 1;
// The support table written over house kind 1, by floor number modulo the
// cycle's length.
constexpr int kOoikariHouseCycle[] = {1, 10, 11};
// Ten entries, so the pattern repeats every ten floors, with table 11 on six of them and tables 10
// and 1 on two each. Floor 23 has remainder 3 and gets table 10.
constexpr int kEasyHouseCycle[] = {11, 11, 11, 10, 1, 11, 11, 11, 1, 10};

// ---- Every tick and every new turn.

// Type 169's family takes family 126's entry data (where the new type 311
// lives) with this chance out of 256, else its own.
constexpr int kRedirectedType = 169;
constexpr std::uint32_t kRedirectOutOf = 256;
// 64 out of 256 is one chance in four.
constexpr std::uint32_t kRedirectChance = 64;
constexpr std::uint32_t kFamily126EntryData = 0x529F2;
constexpr std::uint32_t kFamily74EntryData = 0x501DB;

constexpr int kTurnSleeper = 174;
constexpr std::uint8_t kAwakeOnNewTurn = 0xFF;
constexpr std::uint8_t kAsleepBetweenTurns = 0;
constexpr std::uint8_t kTurnSleeperWake47 = 0xFF;

constexpr std::uint32_t kHerbOutOf = 256;
constexpr std::uint32_t kHerbChance = 128;
constexpr std::uint16_t kHerb = 157;
constexpr std::uint16_t kWeed = 178;
constexpr std::uint8_t kTurnDropRate = 63;
// Type 311 starts the floor with drop 178 at 0x3F, which is 63, the same pair that the weed
// outcome writes here. The tick hook then sets all five types together.
constexpr int kTurnDropTypes[] = {268, 269, 270, 271, 311};

// The late monsters of dungeon type 16 (the table's extra-1 entries).
constexpr game::FloorRange kLateMonsterFloors[] = {{41, 45}, {61, kLastFloor}};
constexpr std::uint16_t kLateMonsterTurn = 750;

// A function-local static: the list is built on the first call and the same object is handed out
// by reference after that. The other two staff lists work the same way.
const Data::Array<int>& Level2Staffs() {
    static const Data::Array<int> kinds{353, 354, 373, 360};
    return kinds;
}
const Data::Array<int>& DeepLevel3Staffs() {
    static const Data::Array<int> kinds{356, 363, 360, 361};
    return kinds;
}
const Data::Array<int>& Level3Staffs() {
    static const Data::Array<int> kinds{361};
    return kinds;
}
constexpr game::FloorRange kDeepStaffFloors{90, kLastFloor};

// ---- The hero.

constexpr auto kInvincible = CharaRecord::kInvincibleCounter;
constexpr auto kStaggering = CharaRecord::kStaggerCounter;
// Floors up to 50 give 50 turns and deeper ones 20. The 0xFFFF step catches whatever floor number
// remains.
constexpr FloorStep kInvincibleTurns[] = {{50, 50}, {0xFFFF, 20}};
constexpr std::uint16_t kStaggerOn = 0xFFFF;

// The disposable sword and shield, worn together.
constexpr std::uint16_t kWornPair[] = {19, 57};
constexpr std::uint8_t kPairEffectWord = 12;
constexpr std::uint16_t kEffectOn = 0xFFFF;
constexpr std::uint16_t kEffectOff = 0;

enum class WornPairRule : std::uint8_t {
    kSavesAndRestores,  // the word's own value comes back
    kOnOrOff,           // 0xFFFF while worn, 0 after
};

// ---- Gitan piles.

enum class Reroll : std::uint8_t { kNo, kYes };
struct GitanPile {
    std::int32_t amount;
    std::array<std::uint16_t, 4> kinds;
    Reroll reroll;
};
// The amounts are matched exactly, so a pile of 5001 stays gitan. Each kinds list has four entries
// because the draw uses two random bits.
constexpr GitanPile kGitanPiles[] = {
    {5000, {178, 164, 165, 169}, Reroll::kNo},
    {10000, {180, 205, 28, 67}, Reroll::kYes},
};

// ---- What Easy does otherwise.

struct VariantRules {
    std::array<std::uint16_t, 15> itemWeights;
    std::optional<SectionRow> secondSection4Row;
    std::span<const FloorStep> countWord;
    std::span<const hack::TypeDrop> extraDrops;
    std::uint16_t houseRowSecond;
    std::span<const int> houseCycle;
    WornPairRule wornPair;
};
// The rows are picked by ooikari::Column, so their order must follow it: the usual variant first,
// Easy second. The item weights differ only in column 12, which the usual variant sets to 0 and
// Easy keeps.
constexpr ooikari::ByVariant<VariantRules> kVariantRules{{
    {.itemWeights = {K, K, K, 0, 0, K, K, K, K, K, K, K, 0, K, K},
     .secondSection4Row = kSecondSection4Row,
     .countWord = kOoikariCountWord,
     .extraDrops = {},
     .houseRowSecond = 3,
     .houseCycle = kOoikariHouseCycle,
     .wornPair = WornPairRule::kSavesAndRestores},
    {.itemWeights = {K, K, K, 0, 0, K, K, K, K, K, K, K, K, K, K},
     .secondSection4Row = std::nullopt,
     .countWord = kEasyCountWord,
     .extraDrops = kEasyDropRows,
     .houseRowSecond = 5,
     .houseCycle = kEasyHouseCycle,
     .wornPair = WornPairRule::kOnOrOff},
}};
const VariantRules& RulesOf(OoikariVariant variant) { return kVariantRules[ooikari::Column(variant)]; }

// The stagger counter doubles as a latch. A running invincibility with no stagger is set to the
// floor's length and the stagger to 0xFFFF; later calls then find the stagger set and do not
// refill the counter. When the counter is back at 0, the second test clears the stagger, which
// readies the latch for the next time. The mask stays 0 when neither test applies.
game::WriteBackMask ApplyInvincibility(game::ObjView hero) {
    game::WriteBackMask mask = 0;
    if (hero[kInvincible] >= 1 && hero[kStaggering] == 0) {
        hero.Set(kInvincible, ValueOnFloor(kInvincibleTurns, game::TheGameSnapshot().currentFloor));
        hero.Set(kStaggering, kStaggerOn);
        mask = WriteBack::kCharaBlock;
    }
    if (hero[kInvincible] == 0 && hero[kStaggering] != 0) {
        hero.Set(kStaggering, 0);
        mask = WriteBack::kCharaBlock;
    }
    return mask;
}

// Called on every hero conversion, so it has to cope with an unchanged state. The first rule
// leaves saving and restoring to SwitchWorkEffectWord, with saved holding the value between calls;
// the caller must therefore pass storage that outlives the call.
void ApplyWornPair(WornPairRule rule, std::int32_t& saved) {
    const bool worn = game::AreAllKindsEquipped(kWornPair);
    if (rule == WornPairRule::kSavesAndRestores) {
        game::SwitchWorkEffectWord(worn ? game::StatusSwitch::kOn : game::StatusSwitch::kOff, &saved,
                                   kPairEffectWord);
        return;
    }
    const std::uint16_t word = game::WorkEffectWord(kPairEffectWord);
    // Both writes happen only on a change. Without the pair, a word other than 0xFFFF is left
    // alone, so a value set by something else survives; a 0xFFFF is cleared to 0 whoever set it.
    if (worn && word != kEffectOn) game::SetWorkEffectWord(kPairEffectWord, kEffectOn);
    if (!worn && word == kEffectOn) game::SetWorkEffectWord(kPairEffectWord, kEffectOff);
}

}  // namespace
}  // namespace ooikari_core

int VeyraHackOoikari::Init() {
    using namespace ooikari_core;
    // The two pots go through lambdas because their factories also attach a content function. The
    // lambdas capture nothing, so those factories must be callable without an object, and the
    // spelled-out return type turns the derived pointer into the base one.
    static constexpr ItemRegistrationRow kItems[] = {
        {MakeItem<items::OriginalItemTsuboNormal>, 403},
        {[]() -> std::unique_ptr<items::OriginalItem> { return CreateOriginalItemTsuboGaibara(); }, 404},
        {[]() -> std::unique_ptr<items::OriginalItem> { return CreateOriginalItemTsuboTakara(); }, 405},
        {MakeItem<items::OriginalItemStaffSuimin>, 378},
        {MakeItem<items::OriginalItemStaffYarisugo2>, 379},
        {MakeItem<items::OriginalItemStaffTakatobi>, 380},
    };
    RegisterItems(*this, kItems);
    return 0;
}

std::unique_ptr<items::OriginalItemTsuboGaibara> VeyraHackOoikari::CreateOriginalItemTsuboGaibara() {
    auto pot = std::make_unique<items::OriginalItemTsuboGaibara>();
    pot->contentFunction = ooikari_core::DrawGaibaraContent;
    return pot;
}

std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackOoikari::CreateOriginalItemTsuboTakara() {
    auto pot = std::make_unique<items::OriginalItemTsuboTakara>();
    pot->contentFunction = ooikari_core::ConvertToTreasure;
    return pot;
}

// The mask reports only the counters in the hero's record. The effect word is written by
// ApplyWornPair itself and needs no write-back from here.
VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace ooikari_core;
    const Mask mask = ApplyInvincibility(obj);
    ApplyWornPair(RulesOf(Variant()).wornPair, savedEffectWord);
    return mask;
}

// Only a new or changed gitan pile is considered, so a pile gets its test once rather than on each
// call. For 5000 gitan and low random bits of 1 the pile becomes kind 164; a pile of 10000 also
// has its state rerolled, since its kinds include equipment.
VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    using namespace ooikari_core;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[ItemRecord::kKind] != game::ItemKind::kGitanPile) return 0;
    // Read before the kind changes, while the number still means an amount of gitan.
    const std::int32_t amount = game::GetItemNumber(obj);
    for (const GitanPile& pile : kGitanPiles) {
        if (amount != pile.amount) continue;
        game::ChangeItemKind(obj, pile.kinds[static_cast<std::size_t>(game::GetRandom() & 3)]);
        if (pile.reroll == Reroll::kYes) game::RerollItemState(obj);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

void VeyraHackOoikari::Cds1Item() {
    using namespace ooikari_core;
    if (game::TheGameSnapshot().dungeonType != game::kDungeonYuugen) game::FillSection5Rows(kSection5Row);
    game::SetSection1WeightRows(RulesOf(Variant()).itemWeights);
}

// SetMapSections_ writes the common section 4 row first. The second row, which Easy lacks, changes
// column 2 only, and its keep words leave the columns just written untouched.
void VeyraHackOoikari::Cds1Map() {
    using namespace ooikari_core;
    const VariantRules& rules = RulesOf(Variant());
    SetMapSections_();
    if (rules.secondSection4Row) game::FillSection4Rows(*rules.secondSection4Row);
    std::array<std::uint16_t, 8> words;
    // The array starts without values, so this fill is needed: it marks all eight words as kept
    // before the third is replaced.
    words.fill(K);
    words[kCountWord] = ValueOnFloor(rules.countWord, FloorNumber());
    game::WriteDungeonStateWords350(words);
}

void VeyraHackOoikari::SetMapSections_() {
    using namespace ooikari_core;
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    SectionRow section4 = kSection4Row;
    // Outside group A column 0 stays a keep word, so those dungeons hold on to their own value.
    // Within the group, floor 45 gets 8 and floor 46 gets 6.
    if (game::kDungeonGroupA.Has(type)) {
        section4[kSection4WideColumn] = OnAnyOf(kWideFloors, FloorNumber()) ? kWideRooms : kUsualRooms;
    }
    game::FillSection4Rows(section4);
    if (type != game::kDungeonSaruki) game::FillSection3Rows(kSection3Row);
}

void VeyraHackOoikari::Cds1MonsterSetting() {
    using namespace ooikari_core;
    // The draw gives 0 to 98, and the added 1 shifts it to 1 to 99, so 0 does not occur. The last
    // setting below gets 1 to 3 in the same way.
    game::SetFloorByte15C0(static_cast<std::uint16_t>(game::GetRandomBelow(kFloorByteSpread) + 1));
    game::SetFloorByte15C2(static_cast<std::uint16_t>(game::GetRandomBelow(kFloorByteSpread) + 1));
    game::SetFloorByte15BC(0);
    game::SetFloorByte15AE(static_cast<std::uint16_t>(game::GetRandomBelow(kFloorByte15AESpread) + 1));
}

// The new type 311 is stored before the sleep and drop edits, which work on the same status table.
// Easy's extra row is for type 297, which the shared drop rows do not mention, so the two lists do
// not compete.
void VeyraHackOoikari::Cds1MonsterStatus() {
    using namespace ooikari_core;
    hack::StorePristineStatusRows(monsterStatus, kNewMonsterRows);
    hack::ChangeSleepWakeRows(monsterStatus, kSleepRows);
    hack::ChangeDropRows(monsterStatus, kDropRows);
    hack::ChangeDropRows(monsterStatus, RulesOf(Variant()).extraDrops);
}

void VeyraHackOoikari::Cds1House() { Cds1House_(Variant()); }

void VeyraHackOoikari::Cds1House_(ooikari::OoikariVariant variant) {
    using namespace ooikari_core;
    if (kNoHouseTypes.Has(game::TheGameSnapshot().dungeonType)) return;
    const VariantRules& rules = RulesOf(variant);
    const std::uint16_t floor = FloorNumber();
    const std::array<std::uint16_t, 9> row{ValueOnFloor(kHouseRowHead, floor), rules.houseRowSecond, 1, 1, 1, 0, 1, 1,
                                           1};
    game::FillSection7Rows(row);
    housePop.WriteHouse(kOwnHouseKind, kOwnHouseKind, hack::HouseLastFloor::kDeepRunsToTheEnd);
    // The remainder is below the cycle's length, so the index stays in range as long as the cycle
    // is not empty. Floor 23 gives remainder 2 in the usual cycle of three, hence table 11.
    const int table = rules.houseCycle[floor % rules.houseCycle.size()];
    housePop.WriteHouse(kReplacedHouseKind, table, hack::HouseLastFloor::kDeepRunsToTheEnd);
}

void VeyraHackOoikari::Cds2MonsterSetting() {
    using namespace ooikari_core;
    const game::StagedWrites staged;
    const bool redirected = game::GetRandomBelow(kRedirectOutOf) < kRedirectChance;
    // One of the two addresses is written on each call, so a draw that fails also takes back an
    // earlier redirect. Monsters of this family can therefore change their source from tick to
    // tick.
    game::RedirectMonsterEntry(kRedirectedType, redirected ? kFamily126EntryData : kFamily74EntryData);
}

// Type 174 gets the awake bytes only on the tick where the turn counter has changed, and 0 on the
// ticks between. The drop is drawn once per call and shared by all five types, with an even chance
// of 157 or 178.
void VeyraHackOoikari::Cds2MonsterStatus() {
    using namespace ooikari_core;
    const std::uint8_t sleep = hack::TurnCounterChanged() ? kAwakeOnNewTurn : kAsleepBetweenTurns;
    monsterStatus.ChangeSleepWake(kTurnSleeper, sleep, sleep, kTurnSleeperWake47);
    const std::uint16_t drop = game::GetRandomBelow(kHerbOutOf) < kHerbChance ? kHerb : kWeed;
    for (const int type : kTurnDropTypes) monsterStatus.ChangeDropItem(type, drop, kTurnDropRate);
}

void VeyraHackOoikari::Cds3MonsterSetting() {
    using namespace ooikari_core;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.dungeonType != game::kDungeonUraHakuja) return;
    // Both conditions are needed: on floor 45 the switch comes at turn 750, while floors 46 to 60
    // stay in the normal mode however long the hero waits. The mode is set either way, so it falls
    // back on leaving such a floor.
    const bool late = OnAnyOf(kLateMonsterFloors, s.floorIndex) && s.floorTurns >= kLateMonsterTurn;
    monsterPop.SwitchMode(late ? hack::kMonsterPopAll : hack::kMonsterPopVariant0);
}

void VeyraHackOoikari::Cds3MonsterAttack() {
    using namespace ooikari_core;
    const game::StagedWrites staged;
    game::PatchChr27540Level2(Level2Staffs());
    // Floors 90 and deeper draw from four staffs; above that the list has a single entry, so the
    // result is 361.
    game::PatchChr27551Level3(kDeepStaffFloors.Holds(FloorNumber()) ? DeepLevel3Staffs() : Level3Staffs());
}

// Goes through the rows in table order, building each item and adding it at once.
int VeyraHackOoikariEasy::AddHaveItem() {
    for (const ooikari_core::StartingItem& row : ooikari_core::kEasyStartingItems) {
        game::AddItemToInventory(ooikari_core::ItemDataOf(row));
    }
    return 1;
}

}  // namespace hacks
