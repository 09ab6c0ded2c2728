// KuronNoKobushi: new items turned by chance into the strength seed and a
// few other kinds, kind 1 the healing branch, eight trap kinds gone.
// OugiSaishokuShugi keeps its hero rule and arrows in a grass-only game.

#include "hacks/reproduce/kuron_no_kobushi.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/ougi_saishoku_shugi.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- The hero.
constexpr std::uint16_t kKuronFightCounterOff = 0xFFFF;
// ORed into the flag byte, so the byte's other bits keep their values.
constexpr std::uint8_t kKuronHeroFlag102 = 0x20;

// ---- Arrows: item-data fields of each kind, in order.
constexpr std::uint16_t kKuronArrowKinds[] = {129, 130, 131, 134};
struct KuronItemDataField {
    int offset;
    std::uint16_t value;
};
constexpr KuronItemDataField kKuronArrowFields[] = {{22, 238}, {23, 15}};

// Called from both hacks' Cds1Item. It writes constants and reads nothing first, so a repeated
// call writes the same values again.
void SetKuronArrowData() {
    for (const std::uint16_t kind : kKuronArrowKinds) {
        for (const KuronItemDataField& field : kKuronArrowFields) game::SetItemDataField(kind, field.offset, field.value);
    }
}

// ---- New items.
constexpr std::uint16_t kKuronBranchKind = 1;
// kKuronBranch uses the same constant, so the kind a pot can roll is the kind this factory is
// registered for. Change the number in kKuronBranchKind alone and the two stay in step.
constexpr ItemRegistrationRow kKuronItems[] = {{MakeItem<items::OriginalItemWeaponKaifukueda>, kKuronBranchKind}};

// The hero is strong at exactly this strength.
constexpr std::uint16_t kKuronStrongStrength = 99;

// Kinds 84, 85 and 89 are not in this list: they come from outcomes of their own, with their own
// odds. In the same way 388 is not among the pots, nor 195, 200 and 218 among the scrolls.
constexpr std::uint16_t kKuronBraceletKinds[] = {81, 82, 86, 88, 90, 96, 97, 98, 99, 100, 101, 104, 105, 107, 108};
constexpr std::uint16_t kKuronPotKinds[] = {389, 390, 391, 393, 394, 396, 397, 398, 399};
constexpr std::uint16_t kKuronScrollKinds[] = {191, 192, 193, 196, 197, 198, 199, 201, 202, 208, 209, 210,
                                               211, 212, 213, 214, 217, 219, 220, 222, 223, 224, 225};

enum class KuronHow : std::uint8_t { kStay, kInto, kPick };

// A roll's outcome: a further roll (odds not 0: below them `below`, from them
// `from`) or what the item becomes.
struct KuronOutcome {
    // 0 ends the walk in ApplyKuronOutcome. Only there are the fields from `how` on read; on a
    // roll they are ignored.
    std::uint32_t odds = 0;
    const KuronOutcome* below = nullptr;
    const KuronOutcome* from = nullptr;
    KuronHow how = KuronHow::kStay;
    std::uint16_t kind = 0;
    std::uint16_t strongKind = 0;           // the kind for a strong hero, when not 0
    std::span<const std::uint16_t> picked{};  // kPick: the entry GetRandom() mod its size
    std::int32_t firstNumber = 0;           // with numberSpread: first + GetRandom() mod spread
    // 0 skips the number step altogether. A spread of 3 with firstNumber 4 gives 4, 5 or 6.
    std::uint32_t numberSpread = 0;
    bool losesBlessingElseCurse = false;
};

constexpr KuronOutcome KuronInto(std::uint16_t kind) { return {.how = KuronHow::kInto, .kind = kind}; }
// Keeps the addresses of both arguments, so they must be objects that last as long as the table,
// like the namespace-scope constants below. A temporary would leave a dangling pointer.
constexpr KuronOutcome KuronRoll(std::uint32_t odds, const KuronOutcome& below, const KuronOutcome& from) {
    return {.odds = odds, .below = &below, .from = &from};
}

constexpr KuronOutcome kKuronStays{};
constexpr KuronOutcome kKuronSeed = KuronInto(172);
// A strong hero's staff becomes kind 392 instead of the seed. The IsTsubo row comes later in
// kKuronSteps and then tests that new kind.
constexpr KuronOutcome kKuronStaffSeed{.how = KuronHow::kInto, .kind = 172, .strongKind = 392};
constexpr KuronOutcome kKuronCritical = KuronInto(84);
constexpr KuronOutcome kKuronPain = KuronInto(85);
constexpr KuronOutcome kKuronSight = KuronInto(89);
constexpr KuronOutcome kKuronFight = KuronInto(218);
constexpr KuronOutcome kKuronUproot = KuronInto(200);
constexpr KuronOutcome kKuronTrouble = KuronInto(195);
constexpr KuronOutcome kKuronKeepingPot{.how = KuronHow::kInto, .kind = 388, .firstNumber = 4, .numberSpread = 3};
constexpr KuronOutcome kKuronBranch{.how = KuronHow::kInto, .kind = kKuronBranchKind, .firstNumber = 4,
                                    .numberSpread = 3, .losesBlessingElseCurse = true};
constexpr KuronOutcome kKuronPickedBracelet{.how = KuronHow::kPick, .picked = kKuronBraceletKinds};
constexpr KuronOutcome kKuronPickedPot{.how = KuronHow::kPick, .picked = kKuronPotKinds, .firstNumber = 3,
                                       .numberSpread = 3};
constexpr KuronOutcome kKuronPickedScroll{.how = KuronHow::kPick, .picked = kKuronScrollKinds};

constexpr KuronOutcome kKuronCriticalOrFight = KuronRoll(128, kKuronCritical, kKuronFight);
constexpr KuronOutcome kKuronPainOrCritical = KuronRoll(20, kKuronPain, kKuronCritical);
// Taking the draw as 0 to 255, 16 in 256 go to the picked bracelets. The other 240 draw again: 20
// in 256 of them become kind 85, the rest kind 84, which is about 7% and 86% of all items reaching
// this roll.
constexpr KuronOutcome kKuronBraceletRoll = KuronRoll(240, kKuronPainOrCritical, kKuronPickedBracelet);
constexpr KuronOutcome kKuronPotRoll = KuronRoll(240, kKuronBranch, kKuronPickedPot);
constexpr KuronOutcome kKuronShopScroll = KuronRoll(128, kKuronUproot, kKuronStays);
constexpr KuronOutcome kKuronTroubleOrFight = KuronRoll(128, kKuronTrouble, kKuronFight);
// Below 200 a second draw splits evenly between kinds 195 and 218; from 200 on, one of the 23
// listed scrolls is picked.
constexpr KuronOutcome kKuronScrollRoll = KuronRoll(200, kKuronTroubleOrFight, kKuronPickedScroll);

// What else the first outcome of a step asks besides its roll.
enum class KuronFirstWhen : std::uint8_t { kAlways, kNotStrong, kShopStart };

// A step: items it meets roll once; below the odds (and when) `first`,
// otherwise `otherwise`.
struct KuronStep {
    // Tested against the item as it is when the step is reached, not as it was before the first
    // step.
    bool (*meets)(game::ConstObjView item);
    // Drawn even when `when` does not hold, in which case the item gets `otherwise` whatever the
    // draw.
    std::uint32_t odds;
    KuronFirstWhen when;
    const KuronOutcome* first;
    const KuronOutcome* otherwise;
};

bool KuronArmsOrThrown(game::ConstObjView item) {
    // A thrown item whose number is exactly 1 does not count: a bundle of 5 is rolled, a single
    // one is left alone.
    return game::IsWeapon(item) || game::IsShield(item) || (game::IsTouteki(item) && game::GetItemNumber(item) != 1);
}
// Status grasses only at the floor start.
bool KuronGrass(game::ConstObjView item) {
    return game::IsGrass(item) && (hack::IsFloorStart() || !game::IsStatusGrass(item[ItemRecord::kKind]));
}

// The order matters, since an item can meet several rows in one pass. A weapon turned into kind 84
// or 218 by the first row is still tested by the bracelet and scroll rows. A pot turned into kind
// 1 is not rolled as a weapon, because the first row has already passed; moving that row down
// would change this.
constexpr KuronStep kKuronSteps[] = {
    {KuronArmsOrThrown, 128, KuronFirstWhen::kNotStrong, &kKuronSeed, &kKuronCriticalOrFight},
    {game::IsStaff, 160, KuronFirstWhen::kAlways, &kKuronStaffSeed, &kKuronStays},
    {game::IsRing, 8, KuronFirstWhen::kShopStart, &kKuronSight, &kKuronBraceletRoll},
    {game::IsTsubo, 32, KuronFirstWhen::kShopStart, &kKuronKeepingPot, &kKuronPotRoll},
    {KuronGrass, 240, KuronFirstWhen::kNotStrong, &kKuronSeed, &kKuronStays},
    {game::IsScroll, 32, KuronFirstWhen::kShopStart, &kKuronShopScroll, &kKuronScrollRoll},
};

// False does not end the step; it sends the item to `otherwise`.
bool KuronFirstApplies(KuronFirstWhen when, game::ConstObjView item, bool strong) {
    switch (when) {
        case KuronFirstWhen::kAlways: return true;
        case KuronFirstWhen::kNotStrong: return !strong;
        case KuronFirstWhen::kShopStart: return hack::IsState80ItemAtFloorStart(item);
    }
    return false;
}

// Follows rolls until an outcome without odds, with a fresh draw at each. A bracelet sent to
// kKuronBraceletRoll that draws 100 goes to kKuronPainOrCritical (100 is below 240), and a second
// draw of 50 is not below 20, so it becomes kind 84.
void ApplyKuronOutcome(game::ObjView item, const KuronOutcome* outcome, bool strong) {
    while (outcome->odds != 0) outcome = game::ByteDrawBelow(outcome->odds) ? outcome->below : outcome->from;
    switch (outcome->how) {
        // Returns before the number and blessing steps, so a stay leaves the record untouched.
        case KuronHow::kStay: return;
        case KuronHow::kInto:
            game::ChangeItemKind(item, strong && outcome->strongKind != 0 ? outcome->strongKind : outcome->kind);
            break;
        case KuronHow::kPick:
            // The index stays below the list's size. A kPick outcome needs a list that is not
            // empty, as the three here have.
            game::ChangeItemKind(
                item, outcome->picked[game::GetRandomBelow(static_cast<std::uint32_t>(outcome->picked.size()))]);
            break;
    }
    // Comes after the kind change, so the number is set on the item in its new kind.
    if (outcome->numberSpread != 0) {
        game::SetItemNumber(item, outcome->firstNumber +
                                      static_cast<std::int32_t>(game::GetRandomBelow(outcome->numberSpread)));
    }
    if (outcome->losesBlessingElseCurse) game::RemoveBlessingElseCurse(item);
}

// Each step sees the kind the steps before it left.
void ApplyKuronSteps(game::ObjView item) {
    // Read once, so every step of one item judges the hero by the same strength. The test is for
    // equality: 98 and 100 both count as not strong.
    const bool strong = game::TheGameSnapshot().hero.strength == kKuronStrongStrength;
    for (const KuronStep& step : kKuronSteps) {
        // An item the step does not meet uses up no random draw.
        if (!step.meets(item)) continue;
        // A strong hero's weapon that draws 50 is below 128 but fails kNotStrong, so it takes
        // `otherwise`, where another draw decides between kinds 84 and 218.
        const bool below = game::ByteDrawBelow(step.odds);
        ApplyKuronOutcome(item, below && KuronFirstApplies(step.when, item, strong) ? step.first : step.otherwise,
                          strong);
    }
}

constexpr std::uint16_t kKuronRemovedTraps[] = {7, 31, 39, 25, 26, 27, 5, 21};

// ---- OugiSaishokuShugi's tables.
constexpr std::array<std::uint16_t, 15> kOugiCategoryWeights{0, 0, 0, 0, 0, 0, 20};
// Only index 5 has a weight; the entries not written out are zero as well.
constexpr std::array<std::uint16_t, 13> kOugiSection5Row{0, 0, 0, 0, 0, 20};
using item_pop_tables::kGrassFloorTable;
using item_pop_tables::kGrassShop;
// Floor tables of weapons, shields and bracelets written empty.
constexpr std::size_t kOugiEmptiedItemTables = 3;

namespace ougi_rows = item_pop_rows;
// clang-format off
constexpr ItemPopRow kOugiGrassEdits[] = {
    ougi_rows::Remove(kAllItemTables, 162), ougi_rows::Remove(kAllItemTables, 164),
    ougi_rows::Remove(kAllItemTables, 165), ougi_rows::Remove(kAllItemTables, 170),
    ougi_rows::Remove(kAllItemTables, 171), ougi_rows::Remove(kAllItemTables, 178),
    ougi_rows::Remove(kAllItemTables, 182),
    ougi_rows::PopNumber<4>(kAllItemTables, 157), ougi_rows::PopNumber<4>(kAllItemTables, 158),
    ougi_rows::PopNumber<2>(kAllItemTables, 159), ougi_rows::PopNumber<2>(kAllItemTables, 160),
    ougi_rows::PopNumber<1>(kAllItemTables, 161), ougi_rows::PopNumber<1>(kAllItemTables, 163),
    ougi_rows::PopNumber<1>(kAllItemTables, 166), ougi_rows::PopNumber<1>(kAllItemTables, 167),
    ougi_rows::PopNumber<1>(kAllItemTables, 168), ougi_rows::PopNumber<1>(kAllItemTables, 169),
    ougi_rows::PopNumber<1>(kAllItemTables, 173), ougi_rows::PopNumber<1>(kAllItemTables, 174),
    ougi_rows::PopNumber<1>(kAllItemTables, 175), ougi_rows::PopNumber<2>(kAllItemTables, 176),
    ougi_rows::PopNumber<3>(kAllItemTables, 177), ougi_rows::PopNumber<1>(kAllItemTables, 179),
    ougi_rows::PopNumber<1>(kAllItemTables, 180), ougi_rows::PopNumber<4>(kAllItemTables, 181),
    ougi_rows::Remove(kAllItemTables, 172),
};
// clang-format on

}  // namespace

int VeyraHackKuronNoKobushi::Init() {
    RegisterItems(*this, kKuronItems);
    return 0;
}

// The mask stays 0 when both fields already hold their values, so nothing is reported for writing
// back. Both branches assign the same block, so the second assignment loses nothing from the
// first.
VeyraHackKuronNoKobushi::Mask VeyraHackKuronNoKobushi::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // A counter of 0 is left at 0; any other value, say 30, becomes 0xFFFF, and the second test
    // stops it being set again.
    if (const std::uint16_t fight = obj[CharaRecord::kFightCounter]; fight != 0 && fight != kKuronFightCounterOff) {
        obj.Set(CharaRecord::kFightCounter, kKuronFightCounterOff);
        mask = WriteBack::kCharaBlock;
    }
    if (const std::uint8_t flags = obj[CharaRecord::kFlagByte102]; (flags & kKuronHeroFlag102) == 0) {
        obj.Set(CharaRecord::kFlagByte102, flags | kKuronHeroFlag102);
        mask = WriteBack::kCharaBlock;
    }
    return mask;
}

VeyraHackKuronNoKobushi::Mask VeyraHackKuronNoKobushi::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // The steps are random, so this check keeps an item that was already handled from being rolled
    // again on later calls.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    ApplyKuronSteps(obj);
    // Returned even when every step left the item as it was.
    return WriteBack::kWholeRecord;
}

void VeyraHackKuronNoKobushi::Cds1Item() { SetKuronArrowData(); }

// The default rows must be in place before the removals, which work on them.
void VeyraHackKuronNoKobushi::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : kKuronRemovedTraps) trapPop.Remove(kind);
}

void VeyraHackOugiSaishokuShugi::Cds1Item() {
    game::SetSection1WeightRows(kOugiCategoryWeights);
    game::FillSection5Rows(kOugiSection5Row);
    SetKuronArrowData();
    SetItemPopControlData();
}

// The reset comes first and the edits last, because the removals and number changes act on the
// rows the two loads bring in. The tables loaded are those of the current dungeon type.
void VeyraHackOugiSaishokuShugi::SetItemPopControlData() {
    ResetItemPopData(itemPop);
    for (std::size_t table = 0; table < kOugiEmptiedItemTables; ++table) itemPop.forceEmpty[table] = true;
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    itemPop.LoadDefaultTable(type, kGrassFloorTable);
    itemPop.LoadDefaultTable(type, kGrassShop);
    ApplyItemPopEdits(itemPop, kOugiGrassEdits);
}

}  // namespace hacks
