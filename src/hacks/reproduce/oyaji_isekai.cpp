// OyajiIsekai's custom bracelet, item and monster hooks, monster statuses and
// floor-start patches.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/patches/work_area_routines.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_classify.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/reproduce/oyaji_isekai.h"
#include "items/original_item_ring_effects.h"

namespace hacks {

namespace oyaji_isekai {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// ---- The bracelet.

constexpr std::uint16_t kSakihosoriKind = 112;
constexpr std::uint32_t kSakihosoriBuyPrice = 3000;
// Half the buying price.
constexpr std::uint32_t kSakihosoriSellPrice = 1500;

// The kinds whose own seal (+444) the bracelet takes away while both are worn.
struct OyajiOwnSeal {
    // The kind of the other worn item, not of the bracelet.
    std::uint16_t kind;
    std::uint8_t seal;
};
// Read {19, 16} as: an item of kind 19 loses seal 16 while the bracelet is worn with it.
constexpr OyajiOwnSeal kOyajiOwnSeals[] = {{19, 16}, {57, 57}, {52, 59}};

// ---- Items.

constexpr std::array<std::uint16_t, 4> kOyajiPrizeFloors{10, 30, 50, 60};
// A gitan pile becomes a prize at a draw of 0 in 6; the prize by a second draw.
constexpr std::uint32_t kOyajiPrizeChance = 6;
// The second draw picks evenly among six, so a pile on a prize floor has a 1 in 36 chance of
// becoming a given kind.
constexpr std::array<std::uint16_t, 6> kOyajiGitanPrizes{162, 142, 149, 151, 388, 391};

// New items of these kinds get no seal capacity.
constexpr std::uint16_t kOyajiNoCapacityKinds[] = {19, 57};
// A new synthesis pot holds 3 + r(4).
constexpr std::int32_t kOyajiSynthesisPotLeast = 3;
// The draw gives 0 to 3, so a pot holds 3 to 6.
constexpr std::uint32_t kOyajiSynthesisPotSpread = 4;
// At a turn change a bracelet at this durability or less gets kOyajiRingDurability.
constexpr std::uint16_t kOyajiRingWornOut = 20;
// A bracelet at 20 goes to 60, while one at 21 is left alone until it wears further.
constexpr std::uint16_t kOyajiRingDurability = 60;

// ---- Monsters.

// Written with the mark over the name field, by the record's own type.
struct OyajiMonsterName {
    // Either of the two types gets the name.
    std::array<std::uint32_t, 2> types;
    std::string_view name;
};
constexpr OyajiMonsterName kOyajiMonsterNames[] = {
    {{317, 320}, "影ぼうし+"},          {{318, 321}, "黒ぼうし+"},       {{319, 322}, "闇ぼうし+"},
    {{323, 326}, "とげドラゴン+"},      {{324, 327}, "アースニードル+"}, {{325, 328}, "サンダーランス+"},
};

// The largest 16-bit value, so a band ending here has no upper limit.
constexpr std::uint16_t kOyajiHighestFloor = 0xFFFF;
// Colour codes by the type a record shows and the current floor.
struct OyajiColour {
    // Matched against the look of a record, not its own type. Both floor limits are included, and
    // an empty name leaves the name as it is.
    std::uint32_t shownType;
    std::uint16_t first, last;
    std::uint8_t colour;
    std::string_view name{};
};
// The code most rows give, and the one of "タイガーウホホ2+".
constexpr std::uint8_t kOyajiCommonColour = 141;
constexpr std::uint8_t kOyajiUhoho2Colour = 117;
// The bands follow the floor cuts in kOyajiStatusEdits, such as 56 to 69 and 70 upwards for 266,
// so that a look goes with its statuses. Change both tables together. Bands of the same type must
// not overlap, as the loop that reads them doesn't stop at a match.
constexpr OyajiColour kOyajiColours[] = {
    {215, 71, kOyajiHighestFloor, kOyajiCommonColour},
    {216, 71, kOyajiHighestFloor, kOyajiCommonColour},
    {246, 0, 80, kOyajiCommonColour},
    {266, 56, 69, kOyajiCommonColour},
    {266, 70, kOyajiHighestFloor, kOyajiUhoho2Colour, "タイガーウホホ2+"},
    {276, 0, 20, kOyajiCommonColour},
};

// Checked at compile time. size() counts bytes, not characters: in UTF-8 "タイガーウホホ2+" takes 23,
// seven characters of three bytes and two of one. Empty names pass.
consteval bool OyajiNamesFit() {
    for (const OyajiMonsterName& row : kOyajiMonsterNames)
        if (row.name.size() > game::kCharaNameMax) return false;
    for (const OyajiColour& row : kOyajiColours)
        if (row.name.size() > game::kCharaNameMax) return false;
    return true;
}
static_assert(OyajiNamesFit(), "a name longer than the name field");

// Species that are handled (and marked): the ordinary monsters and the bosses.
constexpr std::uint16_t kOyajiFirstSpecies = 73;
// Both ends are included, and bosses are let through whatever their species.
constexpr std::uint16_t kOyajiLastSpecies = 132;
// Current floors of double experience.
constexpr std::uint16_t kOyajiFirstDoubleExpFloor = 60;
constexpr std::uint16_t kOyajiLastDoubleExpFloor = 65;

// Joins kind and level into the single type number that the name and colour tables use.
std::uint32_t OyajiTypeOf(const game::Monster& monster) {
    return game::MonsterIdOfFamilyLevel(monster.kind, monster.level);
}

// ---- Statuses, in the status edits' notation; bands on the floor number.
namespace mse = monster_status_edits;
using mse::A2;
using mse::AtLeast;
using mse::In;
using mse::S;
using mse::Target;
using OyajiRec = game::MonsterStatusRecord;

// clang-format off
constexpr mse::Edit kOyajiStatusEdits[] = {
    Target(182), S(120, 55, 15, 2, 5500),
    Target(196), S(40, 25, 10, 2, 180), A2(25),
    Target(197), S(50, 28, 15, 4, 700), A2(28),
    Target(240), S(12, 10, 6, 2, 10),
    Target(241), S(75, 45, 10, 2, 450),
    Target(248), S(150, 58, 25, 2, 750),
    Target(298), S(2, 7, 99, 2, 15),
    Target(315), S(82, 40, 12, 2, 121),
    Target(316), S(120, 58, 15, 2, 250),
    Target(266), In(0, 55), S(80, 35, 12, 2, 420), In(56, 69), S(120, 45, 15, 2, 400),
                 AtLeast(70), S(160, 55, 15, 2, 600),
    Target(276), In(0, 20), S(23, 32, 5, 2, 220), mse::Else(), S(86, 30, 15, 2, 300),
    Target(246), In(0, 80), S(150, 30, 25, 2, 150), mse::Else(), S(50, 31, 25, 2, 150),
    Target(282), In(0, 10), mse::B(OyajiRec::kSleep, 0), mse::Else(), mse::B(OyajiRec::kSleep, 192),
                 mse::Always(), mse::B(OyajiRec::kWake46, 128), mse::B(OyajiRec::kWake47, 128),
    Target(215), In(0, 70), S(64, 23, 13, 2, 105), mse::Else(), S(64, 45, 13, 2, 105),
    Target(216), In(0, 70), S(150, 45, 10, 2, 1500), mse::Else(), S(150, 23, 10, 2, 1500),
};
// clang-format on
static_assert(mse::IsWellFormed(kOyajiStatusEdits));

// ---- Floor-start patches.

// Pairs {blessing chance out of 256, curse chance in percent}, as one run.
constexpr std::array<std::uint8_t, 30> kOyajiBlessCurse{
    10, 10, 10, 10, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Item-category weights of floor tables 0 to 14; gitan (12) none on the prize floors.
constexpr std::array<std::uint16_t, 15> kOyajiCategoryWeights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
// Index into the weights above, where it finds 20.
constexpr std::size_t kOyajiGitanWeight = 12;

struct OyajiFloors {
    std::uint16_t first, last;
    // Both ends count: {46, 50} holds 46 and 50 but not 51.
    constexpr bool Holds(std::uint16_t floor) const { return floor >= first && floor <= last; }
};

constexpr std::array<std::uint16_t, 17> kOyajiSection4Row{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0};
constexpr OyajiFloors kOyajiVariantFloors{46, 50};
constexpr std::size_t kOyajiSection4VariantWord = 7;
// Floor 50 is both a prize floor and in the variant band, so there words 5 and 7 are both raised
// to 31.
constexpr std::size_t kOyajiSection4PrizeWord = 5;
constexpr std::uint16_t kOyajiSection4Raised = 31;

constexpr std::array<std::uint16_t, 17> kOyajiSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
// Floors whose section-3 rows hold one weight of 100, and those of three.
constexpr std::array<std::uint16_t, 4> kOyajiSingleWeightFloors{20, 40, 70, 81};
constexpr std::array<std::size_t, 1> kOyajiSingleWeightWords{1};
constexpr OyajiFloors kOyajiTripleWeightFloors{41, 45};
// Indexes into the 17 words of a section-3 row, so each must stay below 17.
constexpr std::array<std::size_t, 3> kOyajiTripleWeightWords{10, 11, 12};
constexpr std::uint16_t kOyajiFullWeight = 100;

constexpr std::uint16_t kOyajiFloorByte446 = 1;
constexpr std::uint16_t kOyajiFloorByte448 = 1;
constexpr std::uint16_t kOyajiFloorByte450 = 20;
constexpr std::uint16_t kOyajiFloorByte444 = 0;

// The floors of the one-weight and three-weight section-3 rows: one house
// row of 10 with no monster.
constexpr bool IsOyajiHallFloor(std::uint16_t floor) {
    // Gives floors 20, 40 to 45, 70 and 81. It uses the same tables as Cds1Map, which keeps the
    // house rows in step with the section-3 rows.
    return std::ranges::find(kOyajiSingleWeightFloors, floor) != kOyajiSingleWeightFloors.end() ||
           kOyajiTripleWeightFloors.Holds(floor);
}

// Used by the floor-start patches and the prize test. The monster hook reads currentFloor instead.
std::uint16_t OyajiFloorNumber() { return game::TheGameSnapshot().floorIndex; }

// A section-3 row of zeros with kOyajiFullWeight at the words.
template <std::size_t N>
std::array<std::uint16_t, 17> OyajiFullWeightRow(const std::array<std::size_t, N>& words) {
    // The empty braces zero the row, so words not listed weigh nothing. Words 10, 11 and 12 give
    // three equal weights of 100.
    std::array<std::uint16_t, 17> row{};
    for (const std::size_t word : words) row[word] = kOyajiFullWeight;
    return row;
}

}  // namespace
}  // namespace oyaji_isekai

namespace oyaji = oyaji_isekai;

void VeyraHackOyajiIsekai::OriginalItemRingSakihosori::SetItemInfo() {
    using items::TextId;
    // Called first so that the prices and texts set below are the ones that stand.
    SetCommonInfo();
    values[items::ItemValue::kBuyPrice] = oyaji::kSakihosoriBuyPrice;
    values[items::ItemValue::kSellPrice] = oyaji::kSakihosoriSellPrice;
    texts[TextId::kName] = "さきほそりの腕輪";
    texts[TextId::kReading] = "さきほそりのうでわ";
    texts[TextId::kDescription] = "呪われた腕輪。";
}

// Called with item records of other kinds too: the bracelet itself is cursed, and the listed items
// lose their seals. The returned mask says what to write back, with 0 for nothing.
game::WriteBackMask VeyraHackOyajiIsekai::OriginalItemRingSakihosori::ObjConvert(std::uint16_t kind,
                                                                                game::ObjView record,
                                                                                game::ObjExtView,
                                                                                game::GameAddress) {
    if (!game::IsItemObject(record)) return 0;
    game::WriteBackMask mask = 0;
    // The kind test comes first, so other items are never cursed here. The record is marked for
    // writing only when the call returns true.
    if (record[game::ItemRecord::kKind] == kind && game::SetBlessCurseState(record, game::BlessCurse::kCursed)) {
        mask = game::WriteBack::kWholeRecord;
    }
    // Runs whatever the kind of the record, because the seals to remove sit on other items than
    // the bracelet.
    for (const oyaji::OyajiOwnSeal& row : oyaji::kOyajiOwnSeals) {
        // Results are joined with OR, so a row that changes nothing doesn't wipe out an earlier
        // change.
        mask |= items::RemoveByEquip(row.kind, row.seal, kind, record);
    }
    return mask;
}

int VeyraHackOyajiIsekai::Init() {
    // Hands ownership of the bracelet to the hack and ties it to kind 112, with a floor range
    // starting at 1.
    AddOriginalItem(std::make_unique<OriginalItemRingSakihosori>(), oyaji::kSakihosoriKind, 1, hack::kToLastFloor);
    return 0;
}

// Shared by the item hook, the category weights and the map rows, so a change to the floor list
// moves all three.
bool VeyraHackOyajiIsekai::IsPrizeFloor() {
    return std::ranges::find(oyaji::kOyajiPrizeFloors, oyaji::OyajiFloorNumber()) != oyaji::kOyajiPrizeFloors.end();
}

// Works in two independent steps: one sets up items that are new or have changed, the other renews
// worn-out bracelets at a turn change. An item can pass through both in one call.
VeyraHackOyajiIsekai::Mask VeyraHackOyajiIsekai::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace oyaji;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // The draw stands last, so a random number is used only for a gitan pile at the start of a
        // prize floor.
        if (obj[ItemRecord::kKind] == game::ItemKind::kGitanPile && hack::IsFloorStart() && IsPrizeFloor() &&
            game::GetRandomBelow(kOyajiPrizeChance) == 0) {
            // A gitan pile keeps its amount when the prize has no definition.
            if (game::ChangeItemKind(obj, kOyajiGitanPrizes[game::GetRandomBelow(kOyajiGitanPrizes.size())])) {
                // Done only after the kind has really changed, so a pile that stays a pile keeps
                // its state.
                game::RerollItemState(obj);
            }
        }
        // Read again after the possible swap, so that a prize gets the rules of its new kind and
        // not those of gitan.
        const std::uint16_t kind = obj[ItemRecord::kKind];
        if (std::ranges::find(kOyajiNoCapacityKinds, kind) != std::end(kOyajiNoCapacityKinds)) {
            obj.Set(ItemRecord::kSealCapacity, 0);
        } else if (kind == game::ItemKind::kSynthesisPot) {
            game::SetItemNumber(obj, kOyajiSynthesisPotLeast +
                                         static_cast<std::int32_t>(game::GetRandomBelow(kOyajiSynthesisPotSpread)));
        }
        // Set for any new or changed item, even if none of the branches above applied.
        mask = WriteBack::kWholeRecord;
    }
    // Stands outside the new-item test, so bracelets already carried are renewed too.
    if (hack::TurnCounterChanged() && game::IsRing(obj) && obj[ItemRecord::kDurability] <= kOyajiRingWornOut) {
        obj.Set(ItemRecord::kDurability, kOyajiRingDurability);
        // Nothing from the first step is lost: its mask is either 0 or this same value.
        return WriteBack::kWholeRecord;
    }
    return mask;
}

// Edits a monster once and then marks its name, so later calls leave it alone. Names go by the
// record's own type and colours by the type it shows.
VeyraHackOyajiIsekai::Mask VeyraHackOyajiIsekai::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace oyaji;
    // Without this check a marked monster would be changed again on later calls, its experience
    // flag included.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    // Only these are written back: the others are left as they are.
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    // Being outside the species range is not enough to be skipped; the record must also not be a
    // boss.
    if ((species < kOyajiFirstSpecies || species > kOyajiLastSpecies) && !game::IsBossChara(obj)) return 0;

    const std::uint32_t type = OyajiTypeOf(game::MonsterOfChara(obj));
    for (const OyajiMonsterName& row : kOyajiMonsterNames) {
        if (std::ranges::find(row.types, type) != row.types.end()) game::SetCharaName(obj, row.name);
    }
    // Taken from the look, which can differ from the type computed above.
    const std::uint32_t shown = OyajiTypeOf(game::MonsterOfCharaLook(obj));
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    for (const OyajiColour& row : kOyajiColours) {
        // Keeps going after a match, but at most one row fits a type on a given floor: 266 on
        // floor 69 takes the first of its rows, on floor 70 the second.
        if (row.shownType != shown || floor < row.first || floor > row.last) continue;
        obj.Set(CharaRecord::kByte497, row.colour);
        // Comes after the names by own type, so a name given here replaces one set there.
        if (!row.name.empty()) game::SetCharaName(obj, row.name);
    }
    if (floor >= kOyajiFirstDoubleExpFloor && floor <= kOyajiLastDoubleExpFloor) {
        game::EnhanceCharaByFlags(obj, game::EnhanceFlag::kExpDouble);
    }
    // Must stay last: SetCharaName writes over the name field, and the mark has to be on the final
    // name.
    return game::AppendCharaNameText(obj, {}, true);
}

void VeyraHackOyajiIsekai::Cds1Item() {
    using namespace oyaji;
    // The 30 bytes are 15 pairs, copied into a vector because the writer takes a data array.
    game::WriteDungeonStateBytes158E(
        Data::Array<std::uint8_t>(std::vector<std::uint8_t>(kOyajiBlessCurse.begin(), kOyajiBlessCurse.end())));
    // A copy, so that a prize floor changes only its own weights and not the shared table.
    std::array<std::uint16_t, 15> weights = kOyajiCategoryWeights;
    if (IsPrizeFloor()) weights[kOyajiGitanWeight] = 0;
    game::SetSection1WeightRows(weights);
}

// Builds each row in full before writing it. Section 4 starts from its usual row and has single
// words raised, while on some floors section 3 is replaced outright.
void VeyraHackOyajiIsekai::Cds1Map() {
    using namespace oyaji;
    const std::uint16_t floor = OyajiFloorNumber();
    const bool variant = kOyajiVariantFloors.Holds(floor);

    std::array<std::uint16_t, 17> section4 = kOyajiSection4Row;
    // Raises word 7 from 2 to 31. The prize test below is separate and not an else, since floor 50
    // meets both.
    if (variant) section4[kOyajiSection4VariantWord] = kOyajiSection4Raised;
    if (IsPrizeFloor()) section4[kOyajiSection4PrizeWord] = kOyajiSection4Raised;
    game::FillSection4Rows(section4);

    std::array<std::uint16_t, 17> section3 = kOyajiSection3Row;
    // The single floors 20, 40, 70 and 81 lie outside 41 to 45, so the order of the two tests
    // doesn't matter.
    if (std::ranges::find(kOyajiSingleWeightFloors, floor) != kOyajiSingleWeightFloors.end()) {
        section3 = OyajiFullWeightRow(kOyajiSingleWeightWords);
    } else if (kOyajiTripleWeightFloors.Holds(floor)) {
        section3 = OyajiFullWeightRow(kOyajiTripleWeightWords);
    }
    game::FillSection3Rows(section3);

    // Called with false on the other floors as well, so the variant is set explicitly either way.
    game::SetSection9Variant(variant);
}

void VeyraHackOyajiIsekai::Cds1MonsterSetting() {
    using namespace oyaji;
    game::SetFloorByte15BE(kOyajiFloorByte446);
    game::SetFloorByte15C0(kOyajiFloorByte448);
    game::SetFloorByte15C2(kOyajiFloorByte450);
    game::SetFloorByte15BC(kOyajiFloorByte444);
}

// Runs the edit table, whose bands choose the values by floor. For target 266, floor 55 still
// gives S(80, 35, 12, 2, 420), floor 56 gives S(120, 45, 15, 2, 400) and floor 70 gives S(160, 55,
// 15, 2, 600).
void VeyraHackOyajiIsekai::Cds1MonsterStatus() { monster_status_edits::RunStatusEdits(*this, oyaji::kOyajiStatusEdits); }

void VeyraHackOyajiIsekai::Cds1House() {
    // Floor 45 takes the rows of 10. Floor 46 is in the variant band but is not a hall floor, so
    // it takes the other branch.
    if (oyaji::IsOyajiHallFloor(oyaji::OyajiFloorNumber())) {
        FillSection7RowsWith10();
    } else {
        game::SetSection7Rows(game::RowSource::kFloorsOwn);
    }
}

}  // namespace hacks
