// The Crossing hacks' hooks: custom items, seal evolution and item texts,
// the monster of id 383, and the floor-start map, monster and house rows.
// What the three classes do differently at a floor start is a row of
// rules each, written by one applier.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/crossing_ghosts.h"
#include "hacks/monster/crossing_monsters.h"
#include "hacks/monster/crossing_monsters2.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace crossing_hooks {
namespace {

using game::CharaRecord;
using game::FloorRange;
using game::ItemRecord;
using game::WriteBack;
using Floors = std::span<const FloorRange>;

// Marks a word to be left as it is. Rows are filled with K first, then only the words that matter
// are set.
constexpr std::uint16_t K = game::kKeepRowWord;

// The snapshot's floorIndex is compared directly with the floor bands below, with no offset added.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// ---- Seal evolution and item texts.

// An unequipped item of the class and kind with at least `count` seals of
// the id becomes the new kind; the first row that holds applies.
struct SealEvolution {
    game::ItemClass itemClass;
    std::uint16_t kind;
    std::uint8_t sealId;
    std::uint16_t count;
    std::uint16_t newKind;
};
// For example, a weapon of kind 3 with five seals of id 37 becomes kind 15; with four it stays as
// it is. The new kinds 38 and 74 are the ones Init registers items for, so change both places
// together.
constexpr SealEvolution kSealEvolutions[] = {
    {game::ItemClass::kWeapon, 3, 37, 5, 15},
    {game::ItemClass::kWeapon, 6, 23, 1, 38},
    {game::ItemClass::kShield, 50, 76, 1, 74},
};

struct KindText {
    std::uint16_t kind;
    std::string_view description;
};
constexpr KindText kKindTexts[] = {
    {20, "敵をぶっ叩くと、\n相手を弾き飛ばすことができる。"},
    {22, "2マス分、攻撃がつらぬける。"},
    {23, "3マスはなれた敵まで攻撃できる。"},
    {25, "まわり8方向のすべての敵を\n1度に攻撃できる。"},
    {26, "相手に当たると勝手に伸びて、\n自分は1歩あとずさる。"},
    {61, "防御力だけでなく　攻撃力も増える。"},
};

bool IsEquipment(std::uint16_t kind) { return game::IsWeaponKind(kind) || game::IsShieldKind(kind); }

// Returns 0 when the item is left alone, so the caller has nothing to write back. Items in use as
// weapon or shield are skipped; they can change once they are taken off.
game::WriteBackMask EvolveBySeals(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!IsEquipment(kind) || game::IsEquippedWeaponOrShield(address)) return 0;
    // An empty first slot is taken as no seals at all, which saves the count.
    if (item[ItemRecord::kSealIds][0] == 0) return 0;
    // Indexed by seal id and zeroed for each item, so an id the item lacks compares as 0 against
    // the row's count.
    game::SealCounts counts{};
    game::CountSealsById(item, counts);
    const auto row = std::ranges::find_if(kSealEvolutions, [&](const SealEvolution& r) {
        return game::IsItemClassKind(r.itemClass, kind) && game::IsItemKind(item, r.kind) &&
               counts[r.sealId] >= r.count;
    });
    if (row == std::end(kSealEvolutions)) return 0;
    // The kind changes first, so the number is reset and the seals are normalised on the item as
    // its new kind.
    game::ChangeItemKind(item, row->newKind);
    game::SetItemNumber(item, 0);
    game::NormaliseSeals(item);
    // Or-ed in, so the other flag bits survive; the cast is needed because the operation yields an
    // int.
    item.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(item[ItemRecord::kFlags] | ItemRecord::kFlagIdentified));
    // Kind, number, seals and flags have all been touched, so the whole record goes back rather
    // than a part.
    return WriteBack::kWholeRecord;
}

// Looks the item up by kind alone, equipped or not. Kinds without a row return 0, otherwise
// ApplyProperties supplies the mask of what has to be written.
game::WriteBackMask RewriteKindText(game::ObjView item, game::GameAddress address) {
    const auto row = std::ranges::find(kKindTexts, item[ItemRecord::kKind], &KindText::kind);
    if (row == std::end(kKindTexts)) return 0;
    return item_properties::ApplyProperties(
        item, address, {.texts = item_properties::Description(row->description), .bit20 = item_properties::Bit20::kClear});
}

// ---- The monster of id 383: the special routines of id 171.

constexpr std::uint32_t kRoutineTakerId = 383;
// The monster whose routines are copied; it is only a source here and its own records are not
// touched.
constexpr int kRoutineGiverId = 171;
constexpr auto kStatusCounters = std::to_array({CharaRecord::kKiguniCounter, CharaRecord::kStaggerCounter,
                                                CharaRecord::kMissCounter});
constexpr std::uint16_t kCounterValue = 1;
constexpr game::CharaChangeMode kTakenRoutines[] = {game::CharaChangeMode::kRoutine474From14,
                                                     game::CharaChangeMode::kRoutine476From16};

// ---- Item categories.

constexpr std::array<std::uint16_t, 15> kCategoryWeights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};

// ---- Map rows.

using SectionRow = std::array<std::uint16_t, 17>;

// Section 3 on the band's floors: every row 200 at the band's word, 0
// elsewhere. The first band that holds the floor counts; on other floors
// every row is the floor's own.
struct Section3Band {
    // A view of one of the constant floor arrays below. An empty span holds no floor, so a band
    // left as {} never applies.
    Floors floors;
    std::uint16_t word;
};

// Section 4: the first word, and the two words of open or usual floors.
constexpr std::size_t kRoomsWord = 0;
// The two words are written on each floor start, as 31 and 0 or as 2 and 16, never kept. That way
// the words of an open floor don't carry over to a usual one.
constexpr std::size_t kOpenWordA = 7;
constexpr std::size_t kOpenWordB = 11;
struct OpenWords {
    std::uint16_t a, b;
};
constexpr OpenWords kOpenFloorWords{31, 0};
constexpr OpenWords kUsualFloorWords{2, 16};

// The dungeon state's eight words at +350: two fixed, two by floor band.
constexpr std::size_t kCountWordA = 2;
constexpr std::size_t kCountWordB = 3;
constexpr std::size_t kBandWordA = 6;
constexpr std::size_t kBandWordB = 7;
constexpr std::uint16_t kCountA = 4;
constexpr std::uint16_t kCountB = 3;
// Outside the bands the two words are kept as they are instead of being set to a default.
struct CountWordBand {
    FloorRange floors;
    std::uint16_t a, b;
};

// Floor records 1 to 99: byte 0 marked on the variant floors.
constexpr int kFloorRecords = 99;
constexpr std::uint8_t kVariantFloorKind = 84;
constexpr std::uint8_t kPlainFloorKind = 83;
constexpr std::uint8_t kSection9HeadOnOpenFloors = 24;

// Where the variants of sections 9 and 14 come from.
enum class MapVariants : std::uint8_t {
    kDrawnBytes,      // marked floors listed; a drawn byte for section 14
    kIdsByFloor,      // marked where the floor has an id; that id for section 14
    kSection9Switch,  // section 9's switch on the open floors, nothing else
};

// Which fields count depends on variants. kSection9Switch ends the work before countWordBands,
// markedFloors and section9HeadFloors are read, so they can stay empty. markedFloors is used with
// kDrawnBytes only, and kIdsByFloor needs a function for the ids as well.
struct MapRules {
    std::array<Section3Band, 2> section3;
    std::uint16_t roomsWord;
    Floors openFloors;
    MapVariants variants;
    std::span<const CountWordBand> countWordBands{};
    Floors markedFloors{};
    Floors section9HeadFloors{};
};

constexpr FloorRange kCmSingle9[] = {{29, 34}, {77, 79}, {84, 86}};
// Used twice: for the section 3 word 1 in two of the map rules, and in Cds1House_ to choose the
// floors with the house row. Sharing the table keeps the map and the house on the same floors.
constexpr FloorRange kHouseFloors[] = {{38, 39}, {71, 72}, {89, 90}};
constexpr FloorRange kCmOpen[] = {{25, 30}, {77, 80}};
constexpr FloorRange kCm2Open[] = {{25, 30}, {77, 79}};
constexpr CountWordBand kCmCountWords[] = {{{61, 70}, 40, 22}, {{99, 99}, 51, 20}};
constexpr CountWordBand kCm2CountWords[] = {{{65, 70}, 20, 21}};
constexpr FloorRange kCmMarked[] = {{40, 41}, {44, 45}, {80, 81}, {87, 88}};

constexpr FloorRange kCgSingle9[] = {{31, 40}, {79, 85}, {91, 93}};
constexpr FloorRange kCgSingle1[] = {{41, 42}, {72, 72}, {96, 96}, {99, 99}};
constexpr FloorRange kCgOpen[] = {{38, 40}, {79, 82}};

// Floor 30 as an example: it lies in 29-34, so section 3 gets 9, and in 25-30, so section 4 gets
// 31 and 0. Floor 38 is a house floor: section 3 gets 1 and section 4 the usual 2 and 16.
constexpr MapRules kCmMap{.section3 = {{{kCmSingle9, 9}, {kHouseFloors, 1}}},
                          .roomsWord = 9,
                          .openFloors = kCmOpen,
                          .variants = MapVariants::kDrawnBytes,
                          .countWordBands = kCmCountWords,
                          .markedFloors = kCmMarked,
                          .section9HeadFloors = kCmOpen};
// The second section 3 band is empty, and its word 0 is therefore never written. K as roomsWord
// leaves the first word of section 4 alone.
constexpr MapRules kCm2Map{.section3 = {{{kHouseFloors, 1}, {}}},
                           .roomsWord = K,
                           .openFloors = kCm2Open,
                           .variants = MapVariants::kIdsByFloor,
                           .countWordBands = kCm2CountWords,
                           .section9HeadFloors = kCmOpen};
constexpr MapRules kCgMap{.section3 = {{{kCgSingle9, 9}, {kCgSingle1, 1}}},
                          .roomsWord = 9,
                          .openFloors = kCgOpen,
                          .variants = MapVariants::kSection9Switch};

using VariantIdOfFloor = std::uint16_t (*)(std::uint16_t floor);

// Writes sections 3 and 4 for one floor. Both get a value whichever band holds, so nothing set for
// an earlier floor is left behind.
void WriteSectionRows(const MapRules& rules, std::uint16_t floor) {
    const auto band = std::ranges::find_if(rules.section3, [floor](const Section3Band& b) {
        return OnAnyOf(b.floors, floor);
    });
    if (band != rules.section3.end()) {
        game::SetSection3RowsSingle(band->word);
    } else {
        // Needed on floors without a band: it puts the rows back to the floor's own instead of
        // leaving the single word of a previous band.
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
    }
    SectionRow section4;
    // All 17 words start as K; only words 0, 7 and 11 are then given values, and word 0 may itself
    // be K.
    section4.fill(K);
    const OpenWords open = OnAnyOf(rules.openFloors, floor) ? kOpenFloorWords : kUsualFloorWords;
    section4[kRoomsWord] = rules.roomsWord;
    section4[kOpenWordA] = open.a;
    section4[kOpenWordB] = open.b;
    game::FillSection4Rows(section4);
}

// On floor 65 with kCmCountWords, words 2 and 3 become 4 and 3, words 6 and 7 become 40 and 22,
// and the other four are kept. On floor 71 only words 2 and 3 change.
void WriteCountWords(std::span<const CountWordBand> bands, std::uint16_t floor) {
    std::array<std::uint16_t, 8> words;
    words.fill(K);
    words[kCountWordA] = kCountA;
    words[kCountWordB] = kCountB;
    const auto band = std::ranges::find_if(bands, [floor](const CountWordBand& b) { return b.floors.Holds(floor); });
    if (band != bands.end()) {
        words[kBandWordA] = band->a;
        words[kBandWordB] = band->b;
    }
    game::WriteDungeonStateWords350(words);
}

// `variantIdOf` serves MapVariants::kIdsByFloor.
void ApplyMapRules(const MapRules& rules, VariantIdOfFloor variantIdOf = nullptr) {
    const std::uint16_t floor = FloorNumber();
    WriteSectionRows(rules, floor);
    if (rules.variants == MapVariants::kSection9Switch) {
        // Passes false on the other floors too, which turns the switch off again after an open
        // floor.
        game::SetSection9Variant(OnAnyOf(rules.openFloors, floor));
        return;
    }
    WriteCountWords(rules.countWordBands, floor);
    // variantIdOf is called only when this is true, so its null default is fine for the other
    // rules. Rules with kIdsByFloor must come with a function.
    const bool byFloor = rules.variants == MapVariants::kIdsByFloor;
    // Goes over the records of floors 1 to 99, not just the current floor, so the marks are
    // complete at each floor start. With ids by floor the id is only compared with 0 here; the one
    // for section 14 is fetched separately below.
    game::SetFloorRecordKinds(kFloorRecords, [&](int n) {
        const auto at = static_cast<std::uint16_t>(n);
        const bool marked = byFloor ? variantIdOf(at) != 0 : OnAnyOf(rules.markedFloors, at);
        return marked ? kVariantFloorKind : kPlainFloorKind;
    });
    game::WriteSection9Head(OnAnyOf(rules.section9HeadFloors, floor)
                                ? kSection9HeadOnOpenFloors
                                : game::PickMapVariantByte(game::ExtraVariants::kWith));
    game::RedirectSection14();
    // With drawn bytes this is a draw of its own, independent of the one for section 9's head.
    // With ids by floor, a floor outside the bands writes 0.
    game::WriteSection14Record(byFloor ? variantIdOf(floor) : game::PickMapVariantByte(game::ExtraVariants::kWith));
}

// CrossingMonsters2's map variant ids by floor.
struct VariantIdBand {
    FloorRange floors;
    std::uint16_t (*pick)();
};
constexpr VariantIdBand kVariantIdBands[] = {
    {{40, 41}, game::PickMapVariantIdD}, {{44, 45}, game::PickMapVariantIdB}, {{80, 81}, game::PickMapVariantIdA},
    {{84, 86}, game::PickMapVariantIdC}, {{87, 88}, game::PickMapVariantIdE},
};

// ---- The floor's monster bytes a (15C2) and b (15C0).

constexpr std::uint16_t kOtherFloorsByte = 1;

// Floors in no band get kOtherFloorsByte, so a band with value 1 gives the same result as no band.
// Floor 29 has 20 here, floor 31 has 1.
constexpr FloorBand kCmBytesA[] = {
    {{13, 14}, 1}, {{29, 30}, 20}, {{40, 41}, 30}, {{61, 64}, 40}, {{65, 68}, 50}, {{69, 72}, 60},
    {{89, 90}, 90}, {{93, 93}, 30}, {{95, 95}, 80}, {{96, 96}, 70}, {{97, 97}, 50}, {{98, 99}, 90},
};
constexpr FloorBand kCmBytesB[] = {
    {{17, 19}, 1}, {{27, 28}, 1}, {{56, 58}, 20}, {{87, 88}, 30}, {{89, 90}, 90}, {{93, 93}, 40},
    {{94, 94}, 80}, {{95, 95}, 50}, {{96, 96}, 70}, {{97, 97}, 60}, {{98, 98}, 90},
};
constexpr FloorBand kCgBytesA[] = {
    {{13, 14}, 1}, {{31, 33}, 20}, {{36, 37}, 30}, {{61, 64}, 40}, {{65, 68}, 50},
    {{69, 70}, 60}, {{71, 72}, 70}, {{83, 85}, 80}, {{97, 99}, 90},
};
constexpr FloorBand kCgBytesB[] = {
    {{17, 19}, 1}, {{34, 35}, 20}, {{43, 45}, 30}, {{73, 75}, 40}, {{76, 78}, 50},
    {{79, 82}, 60}, {{83, 85}, 70}, {{91, 93}, 80}, {{97, 99}, 90},
};

// Writes both bytes at each call, so a floor without a band goes back to 1 instead of keeping the
// last value. In CrossingMonsters floor 93 gets 30 for a and 40 for b, while floor 94 gets 1 and
// 80.
void WriteMonsterBytes(std::span<const FloorBand> a, std::span<const FloorBand> b) {
    const std::uint16_t floor = FloorNumber();
    game::SetFloorByte15C2(ValueOnFloor(a, floor, kOtherFloorsByte));
    game::SetFloorByte15C0(ValueOnFloor(b, floor, kOtherFloorsByte));
}

// ---- Bosses that neither sleep nor wait.

constexpr hack::SleepWakeRow kSleeplessBosses[] = {
    hack::Always(332, hack::kAllFF), hack::Always(334, hack::kAllFF), hack::Always(336, hack::kAllFF),
    hack::Always(338, hack::kAllFF), hack::Always(342, hack::kAllFF), hack::Always(344, hack::kAllFF),
    hack::Always(346, hack::kAllFF), hack::Always(348, hack::kAllFF), hack::Always(350, hack::kAllFF),
    hack::Always(352, hack::kAllFF), hack::Always(354, hack::kAllFF), hack::Always(356, hack::kAllFF),
    hack::Always(358, hack::kAllFF), hack::Always(359, hack::kAllFF), hack::Always(360, hack::kAllFF),
    hack::Always(362, hack::kAllFF), hack::Always(363, hack::kAllFF), hack::Always(365, hack::kAllFF),
};

// ---- Monster houses: every section-7 row the all-monster house.

constexpr FloorRange kDeepHouseFloors{91, 99};
// Has no K in it: all nine words are overwritten, the first with 10 and the rest with 0.
constexpr std::array<std::uint16_t, 9> kHouseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace
}  // namespace crossing_hooks

int VeyraHackCrossingMonsters::Init() {
    static constexpr ItemRegistrationRow kItems[] = {
        {MakeItem<items::OriginalItemWeaponNormalAmanokagura>, 38},
        {MakeItem<items::OriginalItemWeaponNormalHoshinomikoshi>, 74},
    };
    RegisterItems(*this, kItems);
    return 0;
}

game::WriteBackMask VeyraHackCrossingMonsters::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace crossing_hooks;
    game::WriteBackMask mask = EvolveBySeals(obj, objAddress);
    // The seal check runs for each item passed in, but the texts are rewritten only when the turn
    // counter has moved. Or-ing the masks keeps what either step needs written back.
    if (hack::TurnCounterChanged()) mask |= RewriteKindText(obj, objAddress);
    return mask;
}

game::WriteBackMask VeyraHackCrossingMonsters::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace crossing_hooks;
    // Two gates before any write: the record must have changed, and its species and level must
    // give id 383. Other monsters return 0 and stay untouched.
    if (!game::IsCharaChanged(obj)) return 0;
    if (game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]) != kRoutineTakerId) {
        return 0;
    }
    for (const auto counter : kStatusCounters) obj.Set(counter, kCounterValue);
    // Each mode is applied from monster 171 in a call of its own, so 383 takes over just the two
    // routines and otherwise remains itself.
    for (const game::CharaChangeMode mode : kTakenRoutines) game::ApplyMonsterToChara(obj, kRoutineGiverId, mode);
    return WriteBack::kMainFields;
}

// Uses the same fifteen weights throughout; unlike the map and house hooks it never looks at the
// floor.
void VeyraHackCrossingMonsters::Cds1Item() { game::SetSection1WeightRows(crossing_hooks::kCategoryWeights); }

void VeyraHackCrossingMonsters::Cds1Map() { crossing_hooks::ApplyMapRules(crossing_hooks::kCmMap); }

void VeyraHackCrossingMonsters::Cds1MonsterSetting() {
    crossing_hooks::WriteMonsterBytes(crossing_hooks::kCmBytesA, crossing_hooks::kCmBytesB);
}

void VeyraHackCrossingMonsters::Cds1House() { Cds1House_(crossing::HouseFloors::kBase); }

// Floors 38-39, 71-72 and 89-90 have the house row under either argument; 91-99 join only with
// kWithDeepFloors. So floor 95 is a house floor there and an ordinary one with kBase.
void VeyraHackCrossingMonsters::Cds1House_(crossing::HouseFloors floors) {
    using namespace crossing_hooks;
    const std::uint16_t floor = FloorNumber();
    const bool deep = floors == crossing::HouseFloors::kWithDeepFloors && kDeepHouseFloors.Holds(floor);
    if (OnAnyOf(kHouseFloors, floor) || deep) {
        game::FillSection7Rows(kHouseRow);
    } else {
        // Gives the rows back to the floor, so the house row doesn't last beyond its floors.
        game::SetSection7Rows(game::RowSource::kFloorsOwn);
    }
}

// kCm2Map uses kIdsByFloor, so the lookup function has to be passed along.
void VeyraHackCrossingMonsters2::Cds1Map() {
    crossing_hooks::ApplyMapRules(crossing_hooks::kCm2Map, &MapVariantIdOfFloor_);
}

void VeyraHackCrossingMonsters2::Cds1MonsterStatus() {
    hack::ChangeSleepWakeRows(monsterStatus, crossing_hooks::kSleeplessBosses);
}

// Returns 0 for a floor in no band, and ApplyMapRules reads 0 as no variant. Floor 82 gives 0, so
// its record gets the plain kind 83; floor 44 asks PickMapVariantIdB and is marked with 84 if the
// id is not 0.
std::uint16_t VeyraHackCrossingMonsters2::MapVariantIdOfFloor_(std::uint16_t floor) {
    using namespace crossing_hooks;
    const auto band =
        std::ranges::find_if(kVariantIdBands, [floor](const VariantIdBand& b) { return b.floors.Holds(floor); });
    return band == std::end(kVariantIdBands) ? 0 : band->pick();
}

// With kCgMap only sections 3, 4 and 9 are written; the state words, floor records and section 14
// are not touched.
void VeyraHackCrossingGhosts::Cds1Map() { crossing_hooks::ApplyMapRules(crossing_hooks::kCgMap); }

void VeyraHackCrossingGhosts::Cds1MonsterSetting() {
    crossing_hooks::WriteMonsterBytes(crossing_hooks::kCgBytesA, crossing_hooks::kCgBytesB);
}

}  // namespace hacks
