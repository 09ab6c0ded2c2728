// Chintara's custom items, its item and monster hooks, the floor start's
// item sections and the monster statuses.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/chintara.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace chintara {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::MonsterStatusAll;
using game::WriteBack;
using game::WriteBackMask;
using hack::kHighestFloor;

// ---- The custom items.

constexpr std::uint16_t kBusterKind = 15;
constexpr std::uint16_t kSpearKind = 38;
constexpr std::uint16_t kShieldKind = 60;

// Stored under kind 15 and built on that kind's own words, whereas kSpear below is stored under
// kind 38 but takes the words of kind 22.
constexpr items::WeaponDefinition kBuster{
    .sealCapacity = 8,
    .weaponClass = 3,
    .word354 = items::WordOfKind(15),
    .word356 = items::WordOfKind(15),
    .word358 = 0,
    .ownSeal = 0,
    .baseStrength = 20,
    .flags = 0,
    .buyPrice = 15000,
    .sellPrice = 6000,
    .priceStep = items::kWeaponPriceStep,
    .sealRule = {},
    .name = "チンタラバスター",
    .reading = "ちんたらばすたー",
    .description = "チン",
};
// On the strengths of the game's spear, kind 22.
constexpr items::WeaponDefinition kSpear{
    .sealCapacity = 3,
    .weaponClass = 10,
    .word354 = items::WordOfKind(22),
    .word356 = items::WordOfKind(22),
    .word358 = 3,
    .ownSeal = 25,
    .baseStrength = 5,
    .flags = 32,
    .buyPrice = 3500,
    .sellPrice = 1200,
    .priceStep = items::kWeaponPriceStep,
    .sealRule = {},
    .name = "チンタラスピア",
    .reading = "ちんたらすぴあ",
    .description = "ヤリ",
};
// No class code and no second or third weapon word.
constexpr items::WeaponDefinition kShield{
    .sealCapacity = 6,
    .weaponClass = items::kUnset,
    .word354 = items::WordOfKind(60),
    .word356 = items::kUnset,
    .word358 = items::kUnset,
    .ownSeal = 0,
    .baseStrength = 15,
    .flags = 0,
    .buyPrice = 15000,
    .sellPrice = 6000,
    .priceStep = items::kWeaponPriceStep,
    .sealRule = {},
    .name = "チンタラシールド",
    .reading = "ちんたらしーるど",
    .description = "タラ",
};

// Pairs each item class with the kind it is registered under. kSealConversions uses the same
// constants, so an item converted by seals lands on one of these registered kinds.
constexpr ItemRegistrationRow kItemRows[] = {
    {MakeItem<VeyraHackChintara::OriginalItemWeaponChintara>, kBusterKind},
    {MakeItem<VeyraHackChintara::OriginalItemWeaponChintara2>, kSpearKind},
    {MakeItem<VeyraHackChintara::OriginalItemShieldChintara>, kShieldKind},
};

// ---- Items.

// A bracelet that came into play after the floor began becomes a pile of
// kGitanBase + r(kGitanDraw) gitan.
constexpr std::uint32_t kGitanDraw = 700;
constexpr std::int32_t kGitanBase = 100;
// Pots that always hold one.
constexpr std::uint16_t kSizeOnePots[] = {389, 390, 401};
constexpr std::int32_t kPotSize = 1;

// Leaves the item alone unless it is a bracelet, has no kind stamp copy and was not already there
// at the floor start. Failing one of the three is enough to keep it.
void TurnBraceletIntoGitan(game::ObjView item) {
    if (!game::IsRingKind(item[ItemRecord::kKind]) || game::HasKindStampCopy(item) ||
        hack::IsState80ItemAtFloorStart(item)) {
        return;
    }
    game::ChangeItemKind(item, game::ItemKind::kGitanPile);
    // For a gitan pile the item number is the amount: a draw of 0 gives 100 gitan, a draw of 699
    // gives 799.
    game::SetItemNumber(item, kGitanBase + static_cast<std::int32_t>(game::GetRandomBelow(kGitanDraw)));
}

// Compares the kind with each listed pot and overwrites the item number, which for a pot is its
// room. Items of other kinds pass through unchanged, including a bracelet that has just become
// gitan.
void SizePot(game::ObjView item) {
    for (const std::uint16_t pot : kSizeOnePots) {
        if (item[ItemRecord::kKind] == pot) game::SetItemNumber(item, kPotSize);
    }
}

// Five seals of one id make the item one of the hack's own; the first
// conversion that the counts allow applies.
constexpr std::uint16_t kSealsToConvert = 5;
// The kind whose words kSpear borrows; in ConvertBySeals it is the one starting kind that can have
// an outcome of its own.
constexpr std::uint16_t kGameSpearKind = 22;

// One conversion: the seal to count, then a kind and capacity for the game's spear and another
// pair for other weapons and shields.
struct SealConversion {
    std::uint8_t sealId;
    // The spear's own outcome (0: as any other item).
    std::uint16_t spearKind;
    // Read only when spearKind is not 0 and the item is the game's spear; otherwise the general
    // capacity below applies.
    std::uint8_t spearCapacity;
    std::uint16_t kind;
    std::uint8_t capacity;
};
// Order is priority: an item with five seals of both ids takes the first row. The capacities 3, 8
// and 6 equal the sealCapacity values in kSpear, kBuster and kShield, so change them together.
constexpr SealConversion kSealConversions[] = {
    {50, kSpearKind, 3, kBusterKind, 8},  // '2'
    {92, 0, 0, kShieldKind, 6},           // '\'
};

// Turns an unequipped weapon or shield into a custom item when it carries enough seals of one id.
// Returns 0 if nothing was changed, so the caller's mask stays as it was.
WriteBackMask ConvertBySeals(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // Whether the item is equipped is asked by its game address, not by the record, so the caller
    // has to pass the address belonging to this item. An empty first seal slot ends the work
    // before the counting.
    if ((!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) || game::IsEquippedWeaponOrShield(address) ||
        item[ItemRecord::kSealIds][0] == 0) {
        return 0;
    }
    game::SealCounts counts{};
    game::CountSealsById(item, counts);
    for (const SealConversion& conversion : kSealConversions) {
        // Five is a minimum, not an exact count: 4 seals skip the row, 5 or 6 convert.
        if (counts[conversion.sealId] < kSealsToConvert) continue;
        // With five seals of id 50, kind 22 becomes kind 38 and another weapon or shield becomes
        // kind 15. With five of id 92, spearKind is 0, so kind 22 becomes kind 60 like the rest.
        const bool spear = kind == kGameSpearKind && conversion.spearKind != 0;
        game::ChangeItemKind(item, spear ? conversion.spearKind : conversion.kind);
        game::SetSealCapacity(item, spear ? conversion.spearCapacity : conversion.capacity);
        // The old item number is dropped, so the converted item starts from 0.
        game::SetItemNumber(item, 0);
        // Runs after the new kind and capacity are in place, so the seals are normalised on the
        // converted item and not on the old one.
        game::NormaliseSeals(item);
        game::SetIdentified(item);
        // Leaving here keeps a second row from converting the item again in the same call.
        return WriteBack::kWholeRecord;
    }
    return 0;
}

// ---- Monster tints.

constexpr std::uint16_t kUntintedFamily = 123;
constexpr std::uint8_t kLevel1Colour = 168;
constexpr std::uint8_t kLevel2Colour = 170;
constexpr std::uint8_t kOtherLevelsColour = 173;
// おうごんマムル on the deep floors.
constexpr std::uint16_t kGoldenMamulFamily = 89;
constexpr std::uint16_t kGoldenMamulLevel = 2;
constexpr std::uint16_t kGoldenFirstFloor = 94;
constexpr std::uint8_t kGoldenColour = 176;

// Three separate ways to qualify. The exception for family 123 belongs to the enemy monster test
// alone, so it does not hold back a character accepted by one of the other two.
bool IsTinted(game::ConstObjView monster) {
    return game::IsSpecies73To75(monster) ||
           (game::IsEnemyMonsterKind(monster) && monster[game::ObjRecord::kSpecies] != kUntintedFamily) ||
           game::IsBossChara(monster);
}

// The golden case comes first because it is also a level 2 monster: family 89 at level 2 gets 176
// from floor 94 on and the usual 170 above that depth.
std::uint8_t ColourOf(game::ConstObjView monster) {
    const std::uint16_t level = monster[CharaRecord::kLevel];
    if (monster[game::ObjRecord::kSpecies] == kGoldenMamulFamily && level == kGoldenMamulLevel &&
        hack::IsFloorInRange(kGoldenFirstFloor, kHighestFloor)) {
        return kGoldenColour;
    }
    if (level == 1) return kLevel1Colour;
    // Any level other than 1 and 2 ends up here with 173, so level 3 and level 4 share a colour.
    return level == 2 ? kLevel2Colour : kOtherLevelsColour;
}

// ---- The floor start's item sections.

constexpr std::array<std::uint16_t, 15> kCategoryWeights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
constexpr std::uint16_t kSection5Row[] = {190, 10, 10, 10, 10, 10, 0, 10, 10, 0, 10, 0, 0};
constexpr std::uint16_t kFloorByte15BE = 1;

// ---- Monster statuses.

// What a row does to a pristine status, in this order: routine words
// borrowed, the look, the values, words +18 and +28 (the fields differ, so
// the order changes nothing).
struct StatusEdit {
    // Room for up to four routine copies. A row that needs fewer leaves the other slots empty, and
    // ApplyStatusEdit skips those with a null copy function.
    std::array<hack::Borrow, 4> borrows{};
    std::optional<hack::LookCopy> look{};
    std::optional<hack::StatusValues> values{};
    std::optional<std::uint16_t> word18{};
    std::optional<std::uint16_t> word28{};
};

// A type's pristine status with `inRange` applied on floor numbers first to
// last, `outside` on the others, stored under the type's key.
struct StatusRow {
    // Used twice: it names the pristine status to start from and the key the result is stored
    // under.
    int type;
    std::uint16_t first = 0;
    std::uint16_t last = kHighestFloor;
    StatusEdit inRange{};
    StatusEdit outside{};
};

constexpr int kChintaraType = 240;
constexpr int kMamulType = hack::kMamulType;
constexpr int kBoureiMushaType = 222;
constexpr hack::LookCopy kChintaraLook{kChintaraType, 0};
// The same source type as kChintaraLook, with -1 added to the copied look.
constexpr hack::LookCopy kChintaraLookLess1{kChintaraType, -1};
constexpr std::uint16_t kWord18 = 2348;

// Pairs a MonsterStatusAll member function with the type to copy from; the call itself happens in
// ApplyStatusEdit.
constexpr hack::Borrow From(hack::CopyRoutines copy, int type) { return {copy, type}; }
using Status = MonsterStatusAll;

// Keeps the default floor range and leaves `outside` empty, so on a floor number beyond that range
// the type would be stored with its pristine status.
constexpr StatusRow Always(int type, StatusEdit edit) { return {.type = type, .inRange = edit}; }
constexpr StatusRow Look(int type) { return Always(type, {.look = kChintaraLook}); }
constexpr StatusRow Shopkeeper(int type, hack::StatusValues values) { return Always(type, {.values = values}); }
constexpr StatusRow LookAndMamulRoutines(int type) {
    return Always(type, {.borrows = {From(&Status::CopyRoutines8To12From, kMamulType),
                                     From(&Status::CopyRoutine14From, kMamulType),
                                     From(&Status::CopyRoutine16From, kMamulType)},
                         .look = kChintaraLook});
}
// The look of チンタラ below the floor, one less from it on; word +18 both ways.
constexpr StatusRow LookUntil(int type, std::uint16_t floor) {
    // LookUntil(205, 41) gives the plain look on floor 40 and the look less 1 on floor 41. The
    // floor passed in is the first one with the changed look.
    return {.type = type,
            .first = floor,
            .inRange = {.look = kChintaraLookLess1, .word18 = kWord18},
            .outside = {.look = kChintaraLook, .word18 = kWord18}};
}
constexpr StatusRow Word18(int type) { return Always(type, {.word18 = kWord18}); }
constexpr StatusRow LookAndWord18(int type) { return Always(type, {.look = kChintaraLook, .word18 = kWord18}); }

// The later of two rows of a type replaces the earlier.
// clang-format off
constexpr StatusRow kStatusRows[] = {
    // The look of チンタラ.
    Look(166), Look(169), Look(170), Look(171), Look(174), Look(175), Look(181), Look(184), Look(187), Look(190),
    Look(193), Look(196), Look(197), Look(198), Look(200), Look(203), Look(214), Look(219), Look(222), Look(226),
    Look(229), Look(240), Look(243), Look(246), Look(249), Look(252), Look(259), Look(262), Look(265), Look(272),
    Look(275), Look(282), Look(283), Look(286), Look(289), Look(292), Look(295), Look(298), Look(314), Look(320),
    Look(323), Look(326),
    // The shopkeepers.
    Shopkeeper(166, {500, 200, 50, 4, 0}), Shopkeeper(167, {700, 300, 70, 4, 0}),
    Shopkeeper(168, {900, 400, 90, 4, 0}),
    LookAndMamulRoutines(223), LookAndMamulRoutines(224), LookAndMamulRoutines(225),
    LookAndMamulRoutines(317), LookAndMamulRoutines(318), LookAndMamulRoutines(319),
    // シューベル takes マムル's words +14 and +16 from floor 41.
    {.type = 178, .first = 41,
     .inRange = {.borrows = {From(&Status::CopyRoutine14From, kMamulType),
                             From(&Status::CopyRoutine16From, kMamulType)},
                 .look = kChintaraLook},
     .outside = {.look = kChintaraLook}},
    LookUntil(232, 68), LookUntil(236, 66), LookUntil(210, 68), LookUntil(205, 41), LookUntil(268, 56),
    LookUntil(255, 87), LookUntil(278, 41),
    Word18(233), Word18(234), Word18(235), Word18(237), Word18(238), Word18(239), Word18(206), Word18(207),
    Word18(208), Word18(211), Word18(212), Word18(213), Word18(269), Word18(270), Word18(271), Word18(279),
    Word18(280), Word18(281), Word18(256), Word18(257), Word18(258),
    LookAndWord18(217), LookAndWord18(218), LookAndWord18(209),
    // ンドゥバ afresh: from floor 9 the routines of ぼうれい武者 and
    // attribute word 0x1041, else 0x0040.
    {.type = 209, .first = 9, .last = 9999,
     .inRange = {.borrows = {From(&Status::CopyRoutines2To12From, kBoureiMushaType),
                             From(&Status::CopyRoutine14From, kBoureiMushaType),
                             From(&Status::CopyRoutine16From, kBoureiMushaType),
                             From(&Status::CopyRoutine4From, kBoureiMushaType)},
                 .word28 = 0x1041},
     .outside = {.word28 = 0x0040}},
};
// clang-format on
static_assert(std::size(kStatusRows) == 42 + 3 + 6 + 1 + 7 + 21 + 3 + 1);

// Writes only what the edit names: an empty optional leaves the value that the status already
// holds, which for these rows is the pristine one.
void ApplyStatusEdit(MonsterStatusAll& status, const StatusEdit& edit) {
    for (const hack::Borrow& borrow : edit.borrows) {
        // The copy is a pointer to a member function, called on the status being built with the
        // source monster as its argument.
        if (borrow.copy != nullptr) (status.*borrow.copy)(game::Monster(borrow.sourceType));
    }
    if (edit.look) status.CopyLookFromWithOffset(game::Monster(edit.look->sourceType), edit.look->add);
    if (edit.values) {
        const hack::StatusValues& v = *edit.values;
        // The five values are set together, so a row cannot change one and keep the type's own for
        // the others.
        status.SetStatus(v.maxHp, v.attack, v.defence, v.speed, v.exp);
    }
    if (edit.word18) status.Status().Set(game::MonsterStatusRecord::kRoutine18, *edit.word18);
    if (edit.word28) status.Status().Set(game::MonsterStatusRecord::kWord28, *edit.word28);
}

}  // namespace
}  // namespace chintara

// The three item classes share this pattern and differ only in the definition they apply, so an
// item's figures and texts are edited in the constants above.
void VeyraHackChintara::OriginalItemWeaponChintara::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, chintara::kBuster);
}
void VeyraHackChintara::OriginalItemWeaponChintara2::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, chintara::kSpear);
}
void VeyraHackChintara::OriginalItemShieldChintara::SetItemInfo() {
    items::ApplyWeaponDefinition(*this, chintara::kShield);
}

int VeyraHackChintara::Init() {
    RegisterItems(*this, chintara::kItemRows);
    return 0;
}

// New or changed items get the bracelet and pot rules at once; the seal rule instead waits for the
// turn counter to move and then looks at items whether new or not.
VeyraHackChintara::Mask VeyraHackChintara::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        chintara::TurnBraceletIntoGitan(obj);
        chintara::SizePot(obj);
        // Set even if neither rule touched the item, so a new or changed item asks for a
        // whole-record write-back in every case.
        mask = game::WriteBack::kWholeRecord;
    }
    // Added with |= so that a 0 from the seal rule does not wipe out the write-back already asked
    // for above.
    if (hack::TurnCounterChanged()) mask |= chintara::ConvertBySeals(obj, objAddress);
    return mask;
}

VeyraHackChintara::Mask VeyraHackChintara::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Colours are worked out again on each new turn, so a monster whose level has changed gets its
    // new colour then.
    if (!hack::TurnCounterChanged() || !chintara::IsTinted(obj)) return 0;
    const std::uint8_t colour = chintara::ColourOf(obj);
    // A monster that already has its colour returns 0, which spares a write-back on each turn for
    // each monster.
    if (obj[game::CharaRecord::kByte497] == colour) return 0;
    obj.Set(game::CharaRecord::kByte497, colour);
    return game::WriteBack::kMainFields;
}

void VeyraHackChintara::Cds1Item() {
    game::SetSection1WeightRows(chintara::kCategoryWeights);
    game::FillSection5Rows(chintara::kSection5Row);
}

void VeyraHackChintara::Cds1MonsterStatus() {
    game::SetFloorByte15BE(chintara::kFloorByte15BE);
    // Table order matters: type 166 has a look row and later a shopkeeper row, and only the later
    // one lasts, so it ends with the new values but without the look.
    for (const chintara::StatusRow& row : chintara::kStatusRows) {
        const game::Monster key(row.type);
        // Starting from the pristine status keeps edits from piling up, both between two rows of
        // one type and when this hook runs again on another floor.
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        const bool inRange = hack::IsFloorNumberInRange(row.first, row.last);
        // The floor is tested for each row as the hook runs, so a row with two outcomes stores
        // just the one for the current floor number.
        chintara::ApplyStatusEdit(status, inRange ? row.inRange : row.outside);
        ChangeMonsterStatusAll(key, status);
    }
}

}  // namespace hacks
