// VeyraLoid: the box of abilities, the techniques it grants, the hero and
// item hooks, the custom items and the special synthesis.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/higi.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/skill/veyra_loid.h"
#include "hacks/skill/veyra_loid_box_rows.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"

namespace hacks {

namespace veyra_loid_rows {

// The circuit kinds a draw picks from, in draw order.
inline constexpr std::array<std::uint16_t, 19> kDrawnCircuits{607, 608, 609, 610, 611, 612, 613, 614, 615, 616,
                                                              617, 618, 619, 620, 621, 623, 624, 625, 628};

}  // namespace veyra_loid_rows

// The staff of kind 375: the common staff words, routine 4076 and its own texts.
class VeyraHackVeyraLoid::OriginalItemStaffTorabasami_l : public items::OriginalItemStaff {
public:
    // The shared staff setup runs first, so the routine, price step, prices and texts assigned
    // after it stand over whatever it left in the same fields.
    void SetItemInfo() override {
        SetCommonInfo();
        recordFields[static_cast<std::int32_t>(game::ItemRecord::kScriptRoutine.Offset())] = kRoutine;
        recordFields[static_cast<std::int32_t>(game::ItemRecord::kPriceStep.Offset())] = kPriceStep;
        values[items::ItemValue::kBuyPrice] = kBuyPrice;
        values[items::ItemValue::kSellPrice] = kSellPrice;
        texts[items::TextId::kName] = "ケロケロの杖";
        texts[items::TextId::kReading] = "けろけろのつえ";
        texts[items::TextId::kDescription] = "けろけろ。";
        // The short name as the name form of its length.
        texts[items::TextId::NameForm(static_cast<int>(kShortName.size()))] = std::string(kShortName);
    }

private:
    static constexpr std::uint16_t kRoutine = 4076;
    static constexpr std::uint16_t kPriceStep = 5;
    static constexpr std::int32_t kBuyPrice = 2000;
    static constexpr std::int32_t kSellPrice = 1000;
    // The byte count of this string, not its character count, picks the name form it is stored
    // under, so editing it can also move the text to another form.
    static constexpr std::string_view kShortName = "ケロケロ";
};

namespace {

namespace vlr = veyra_loid_rows;
using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint16_t kFuuinbasamiTrap = 10;
constexpr std::uint16_t kFuuinbasamiValue = 5;
constexpr std::uint8_t kFuuinbasamiParameter = 255;
constexpr std::uint16_t kFakeStairsTrap = 24;
constexpr std::uint16_t kFakeStairsValue = 100;

// Init hands this table to RegisterItems. Each row pairs a factory with the kind its item is
// registered under; the summon staff lists in the monster code name several of these kinds, so a
// number changed here has to change there too.
const ItemRegistrationRow kVeyraLoidItems[] = {
    {MakeItem<items::OriginalItemStaffDokusou>, 378},
    {MakeItem<items::OriginalItemStaffDragon>, 382},
    {MakeItem<items::OriginalItemStaffMuteki>, 383},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},
    {MakeItem<items::OriginalItemStaffFukoutane>, 384},
    {MakeItem<VeyraHackVeyraLoid::OriginalItemStaffTorabasami_l>, 375},
};

// The rules of a new or changed item, each reading the kind anew.
void VeyraLoidSettleNewItem(game::ObjView item) {
    // Taken before the kind can change, because it steers two later steps in opposite ways: a kept
    // item skips the kind conversion, while the circuit draw at the end requires one.
    const bool kept = hack::IsState80ItemAtFloorStart(item) || game::HasKindStampCopy(item);
    // Kind 10 becomes 2, 61 becomes 46 and 105 becomes 96. None of the targets 2, 46 and 96
    // appears in the from column, so an item settled a second time is not converted again. A new
    // row should keep that property.
    const auto change = std::ranges::find(vlr::kKindChanges, item[ItemRecord::kKind], &vlr::KindChangeRow::from);
    if (change != std::end(vlr::kKindChanges) && !kept) game::ChangeItemKind(item, change->to);

    // Read after the conversion, so the rules below judge the item by its resulting kind: a former
    // 22 is treated as 2 from here on.
    const std::uint16_t kind = item[ItemRecord::kKind];
    // A scroll of kind 226 counts as a blessing scroll when its aux value holds 203.
    const bool wetBlessing = kind == vlr::kWetScroll && item[ItemRecord::kAuxValue] == vlr::kBlessingScroll;
    if (kind == vlr::kBlessingScroll || wetBlessing) {
        // The draw stands before the flag test, so a random value is used up even when the scroll
        // is blessed already.
        if (game::ByteDrawBelow(vlr::kBlessingOdds) && (item[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0) {
            game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
        }
    }
    const auto number = std::ranges::find(vlr::kNumbers, kind, &vlr::NumberRow::kind);
    if (number != std::end(vlr::kNumbers)) {
        // The draw gives 0, 1 or 2, so kind 388 with base 3 ends at 3 to 5 and kind 354 with base
        // 2 at 2 to 4.
        game::SetItemNumber(item, number->base + static_cast<std::int32_t>(game::GetRandomBelow(vlr::kNumberSpread)));
    }
    // Kinds 128 to 145 are replaced by a random circuit, provided the item was kept and its number
    // lies in the tested range. The number is read from the record at this point, after the steps
    // above.
    if (kind >= vlr::kFirstCountedKind && kind <= vlr::kLastCountedKind && game::IsItemNumber2To15(item) && kept) {
        game::ChangeItemKind(item, static_cast<std::uint16_t>(VeyraHackVeyraLoid::PickRandomCircuitKind()));
    }
}

// The box's slots re-sorted after a change.
void VeyraLoidResortBox(game::ObjView box) {
    game::SortSealsById(box);
    game::RebuildSealBitsAndSort(box);
}

// The capacity follows the hero's level; true when it changed.
bool VeyraLoidFitCapacity(game::ObjView box) {
    // One slot to begin with and one more per ten levels: level 9 gives 1, level 10 gives 2, level
    // 35 gives 4. The cap holds a high level to the number of slots a record has.
    const int slots = std::min<int>(game::TheGameSnapshot().hero.level / vlr::kLevelsPerSlot + 1, game::kSealSlotCount);
    // The whole word: a high byte from the game would differ every tick.
    if (!box.Set(ItemRecord::kSealCapacity, slots)) return false;
    // Abilities beyond the new capacity are erased, not hidden. A hero falling from level 30 to 29
    // goes from four slots to three and loses what the fourth held; regaining the level brings
    // back an empty slot.
    const auto ids = box[ItemRecord::kSealIds];
    std::fill(ids.begin() + slots, ids.end(), std::uint8_t{0});
    VeyraLoidResortBox(box);
    return true;
}

// Kind 22's texts, circuit prices and the equipment number cap.
bool VeyraLoidTurnRules(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // The edits below are joined with |=, which still runs the later ones after an earlier one has
    // reported a change. A short-circuiting || would leave them undone until another turn.
    bool changed = false;
    if (kind == vlr::kSpearKind) {
        changed |= game::SetItemTexts(item, address,
                                      {.name = "", .second = "", .third = "2マス分、攻撃がつらぬける。"});
        changed |= game::ClearItemBit20Of450(item);
    }
    // The two ranges leave out kind 626, which therefore keeps its own price.
    if (std::ranges::any_of(vlr::kPricedCircuits, [kind](const vlr::KindRange& r) {
            return kind >= r.first && kind <= r.last;
        })) {
        changed |= game::SetItemPrices(item, vlr::kCircuitBuyPrice, vlr::kCircuitSellPrice, game::kKeepPrice);
    }
    changed |= game::LowerWeaponNumber(item, vlr::kHighestEquipNumber);
    changed |= game::LowerShieldNumber(item, vlr::kHighestEquipNumber);
    return changed;
}

// Decides one row from the ability counts. Rows are judged independently, so two abilities 9 grant
// both 278, which needs one, and 312, which needs two; 294 needs one ability 19 together with one
// ability 15.
bool VeyraLoidGrants(const vlr::TechniqueRow& row, const game::ErekiAbilityCounts& counts) {
    switch (row.grant) {
        case vlr::Grant::kNever: return false;
        case vlr::Grant::kOne: return counts[row.ability] >= 1;
        case vlr::Grant::kTwoOrMore: return counts[row.ability] >= 2;
        case vlr::Grant::kWithSecond: return counts[row.ability] >= 1 && counts[row.secondAbility] >= 1;
    }
    // Reached only by a value outside the four enumerators, since the cases above return for all
    // of them.
    return false;
}

// Writes the complete on or off form at each site, so the same call that switches a technique up
// also takes it back. The cost goes with the form: 322 costs 8 when on and 6 when off, 321 costs 3
// and 2.
void VeyraLoidApplySwitch(const vlr::TechniqueSwitch& technique, std::uint8_t mode) {
    const bool on = mode != 0;
    for (const vlr::SwitchedSite& site : technique.sites) game::WriteSiteTexts({on ? &site.on : &site.off, 1});
    game::SetHigiField({technique.technique, vlr::kCostField, on ? technique.costOn : technique.costOff});
}

}  // namespace

// The bound comes from the array's size, so the index stays within 0 to 18 and follows the table
// if it grows. Both the item hook and the monster table's PickCircuit draw through here.
int VeyraHackVeyraLoid::PickRandomCircuitKind() {
    const auto& kinds = vlr::kDrawnCircuits;
    return kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))];
}

// Registers the custom items and two traps, both from floor 1 to the last. Each trap's fields are
// filled in before std::move hands the object over, because the local pointer must not be used
// afterwards.
int VeyraHackVeyraLoid::Init() {
    RegisterItems(*this, kVeyraLoidItems);
    auto sealTrap = std::make_unique<items::OriginalTrapFuuinbasami>();
    sealTrap->trapDataValue = kFuuinbasamiValue;
    sealTrap->parameter = kFuuinbasamiParameter;
    AddOriginalTrap(std::move(sealTrap), kFuuinbasamiTrap, 1, hack::kToLastFloor);
    auto fakeStairs = std::make_unique<items::OriginalTrapNiseKaidan>();
    fakeStairs->trapDataValue = kFakeStairsValue;
    AddOriginalTrap(std::move(fakeStairs), kFakeStairsTrap, 1, hack::kToLastFloor);
    return 0;
}

int VeyraHackVeyraLoid::AddHaveItem() {
    const game::GameAddress entry = game::FindFreeInventorySlot();
    // With no free slot the box is not placed, yet the result is still 1. ObjConvertVeyra can hand
    // one out later, from floor 2 on.
    if (!entry.IsZero()) {
        game::PutItemRecord({.kind = vlr::kBoxKind, .flags = vlr::kBoxFlags}, game::GameValueAt<std::uint32_t>{entry});
    }
    return 1;
}

// The fixed recipes are assigned, replacing earlier rows, while the weapon and kind 22 entry is
// appended behind any entries already present. That entry carries no fixed result; its action,
// TryAddSeal25, decides by a draw.
void VeyraHackVeyraLoid::InitTokushuGouseiTable() {
    tokushuGouseiRows_ = game::TokushuGouseiRows(std::vector(std::begin(vlr::kSealRows), std::end(vlr::kSealRows)));
    game::TokushuGouseiEntry entry;
    entry.Reset(vlr::kSynthesisIn);
    entry.AddCondition(game::IsWeaponItem, {});
    entry.AddCondition(game::ItemKindInList, {vlr::kSpearKind});
    entry.SetAction(TryAddSeal25, {});
    tokushuGouseiEntries_.push_back(entry);
}

// Rebuilding the seal bits and identifying the item happen whether or not the draw succeeds; only
// the seal itself depends on it.
void VeyraHackVeyraLoid::TryAddSeal25(game::ObjView item, const game::SynthesisArgs&) {
    if (game::ByteDrawBelow(vlr::kSeal25Odds)) game::AddSealIfRoom(item, vlr::kSeal25);
    game::RebuildSealBits(item);
    game::SetIdentified(item);
}

// Collects in mask which parts of the hero's record must be written back. Apart from the box grant
// and the trapped counter, which wait for a new turn, the steps run on each call. The work words
// are written directly and add nothing to the mask.
VeyraHackVeyraLoid::Mask VeyraHackVeyraLoid::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool newTurn = hack::TurnCounterChanged();
    Mask mask = 0;
    // Tested on turn 1 of a floor, so a hero who has lost the box gets another on reaching the
    // next floor, from floor 2 up.
    if (newTurn && s.floorTurns == vlr::kBoxGrantTurn && s.currentFloor >= vlr::kFirstBoxGrantFloor &&
        !game::HasInventoryItemOfKind(vlr::kBoxKind)) {
        addItemSystem.Add(vlr::kBoxKind, vlr::kBoxFlags, 0);
    }
    if (game::WorkEffectWord(vlr::kWordHeldFull) != vlr::kWordHeld) {
        game::SetWorkEffectWord(vlr::kWordHeldFull, vlr::kWordHeld);
    }
    const std::uint8_t flags102 = obj[CharaRecord::kFlagByte102];
    // The bit is set here but not cleared when the work word returns to zero.
    if (game::WorkEffectWord(vlr::kWordSetsBit102) != 0 && (flags102 & vlr::kHeroBit102) == 0) {
        obj.Set(CharaRecord::kFlagByte102, flags102 | vlr::kHeroBit102);
        mask |= game::WriteBack::kCharaBlock;
    }
    if (game::WorkEffectWord(vlr::kWordHoldsCounter434) != 0) {
        // Set reports whether the value changed, so a counter already at 0xFFFF causes no
        // write-back.
        if (obj.Set(CharaRecord::kFightCounter, vlr::kWordHeld)) mask |= game::WriteBack::kCharaBlock;
    } else {
        obj.Set(CharaRecord::kFightCounter, 0);
        mask |= game::WriteBack::kCharaBlock;
    }
    const std::uint8_t move2 = obj[CharaRecord::kMove2];
    // Bit 0x02 alone follows the work word and the other bits survive: 0x05 becomes 0x07 while the
    // word is nonzero, and 0x07 goes back to 0x05 when it is zero.
    const std::uint8_t wantMove2 =
        game::WorkEffectWord(vlr::kWordSwitchesBit343) != 0 ? move2 | vlr::kHeroBit343 : move2 & ~vlr::kHeroBit343;
    if (obj.Set(CharaRecord::kMove2, wantMove2)) mask |= game::WriteBack::kCharaBlock;
    const std::uint16_t sealed = obj[CharaRecord::kSealedCounter];
    // On floors 80 to 99 a running counter is raised to 0xFFFF, so 5 becomes 0xFFFF; zero stays
    // zero, and a counter already raised is not written again.
    if (s.currentFloor >= vlr::kFirstSealedFloor && s.currentFloor <= vlr::kLastSealedFloor && sealed != 0 &&
        sealed != vlr::kWordHeld) {
        obj.Set(CharaRecord::kSealedCounter, vlr::kWordHeld);
        mask |= game::WriteBack::kCharaBlock;
    }
    // The trapped counter is traded for an ability: it is cleared, and breakAbility asks
    // ObjConvertItem to break one in the box. A request no box has taken by the next turn change
    // is dropped by the reset below.
    if (newTurn) {
        if (obj[CharaRecord::kTrappedCounter] != 0) {
            obj.Set(CharaRecord::kTrappedCounter, 0);
            breakAbility = 1;
            // Returning early loses nothing, because kCharaBlock is the only flag the steps above
            // can put in mask. A step that adds another flag would need mask joined in here.
            return game::WriteBack::kCharaBlock;
        }
        breakAbility = 0;
    }
    return mask;
}

VeyraHackVeyraLoid::Mask VeyraHackVeyraLoid::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    Mask result = 0;
    // Settling comes first because it may change the kind that the box test and the turn rules
    // read.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        VeyraLoidSettleNewItem(obj);
        result = game::WriteBack::kWholeRecord;
    }
    if (obj[ItemRecord::kKind] == vlr::kBoxKind) {
        if (game::SetItemTexts(obj, objAddress,
                               {.name = "ケルナ", .second = "けるなのはこ", .third = "ケルナを組み立てよう！"})) {
            result = game::WriteBack::kWholeRecord;
        }
        // Capacity is fitted before the abilities are mirrored, so erased slots do not reach
        // boxAbilities and grant nothing.
        if (VeyraLoidFitCapacity(obj)) result = game::WriteBack::kWholeRecord;
        const std::uint8_t place = obj[ItemRecord::kPlaceState];
        // A box whose place state carries the shop bit loses all its abilities.
        if ((place & vlr::kShopBit) != 0 && game::RemoveSeal(obj, game::kAllSeals, game::kSealSlotCount)) {
            VeyraLoidResortBox(obj);
            result = game::WriteBack::kWholeRecord;
        }
        const auto ids = obj[ItemRecord::kSealIds];
        // The length comes from the record's slot array, which the 16 bytes of boxAbilities must
        // cover. The mirror is shared by all boxes: with several, the last one visited decides
        // what ChangeHigi sees.
        std::copy(ids.begin(), ids.end(), boxAbilities.begin());
        boxCursed = (obj[ItemRecord::kFlags] & ItemRecord::kFlagCursed) != 0 ? 1 : 0;
        boxReady = place == ItemRecord::kPlaceState0 || place == ItemRecord::kPlaceState72 ? 1 : 0;
        if (breakAbility != 0) {
            // The request is cleared before the attempt, so it is spent on the first box visited,
            // even an empty one, and costs at most one ability.
            breakAbility = 0;
            if (game::RemoveRandomSeal(obj)) {
                VeyraLoidResortBox(obj);
                result = game::WriteBack::kWholeRecord;
            }
        }
    }
    if (hack::TurnCounterChanged() && VeyraLoidTurnRules(obj, objAddress)) result = game::WriteBack::kWholeRecord;
    return result;
}

// Rebuilds the technique flags from nothing: clear the whole range, set what the mirrored box
// grants, then write the result out once. Without the clearing, a technique would outlast the
// ability that gave it.
void VeyraHackVeyraLoid::ChangeHigi() {
    game::GameSnapshot& s = game::TheGameSnapshot();
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        game::ChangeHigiFlag(s.higiFlags, id, game::HigiFlagOp::kClear);
    }
    shinsokuMode = 0;
    kiaiMode = 0;
    game::ErekiAbilityCounts counts{};
    game::CountErekiAbilities(boxAbilities, counts);
    // A cursed box, or one in another place state, grants nothing and leaves both modes at 0,
    // which sends 321 and 322 back to their off forms.
    if (boxReady == 1 && boxCursed == 0) {
        for (const vlr::TechniqueRow& row : vlr::kTechniques) {
            if (VeyraLoidGrants(row, counts)) game::ChangeHigiFlag(s.higiFlags, row.technique, game::HigiFlagOp::kSet);
        }
        // One ability 8 already grants 322; the second changes its form. The mode is only recorded
        // here, and Cds3Higi writes the texts, scripts and cost from it.
        shinsokuMode = counts[vlr::kShinsokuAbility] >= 2 ? 1 : 0;
        kiaiMode = counts[vlr::kKiaiAbility] >= 2 ? 1 : 0;
    }
    game::WriteHigiFlags();
}

void VeyraHackVeyraLoid::Cds1Higi() {
    game::PatchMainA7E0();
    game::PatchMainAEBC(vlr::kMainAEBC);
    game::PatchCampB8DA8(1, 0);
    game::SetCampVarF10A(vlr::kCampF10A);
    game::SetCampVarF10B(vlr::kCampF10B);
    game::SetCampVarF109(vlr::kCampF109);
    game::SetCampVarF107(vlr::kCampF107);
    for (const vlr::ByteSite& site : vlr::kFloorStartBytes) {
        game::WriteGameByteList(game::DataOffsets{site.offset}, {site.value});
    }
    game::WriteSiteTexts(vlr::kFloorStartSites);
    for (const vlr::TechniqueRow& row : vlr::kTechniques) {
        // Rows 321 and 322 carry the marker 0 in place of a cost. Writing it would overwrite the
        // cost Cds3Higi sets with zero.
        if (row.cost != vlr::kCostBySwitch) game::SetHigiField({row.technique, vlr::kCostField, row.cost});
    }
}

// Both techniques are rewritten from the modes ChangeHigi last left, in either direction, so a box
// that drops from two abilities 10 to one returns 321 to its off form.
void VeyraHackVeyraLoid::Cds3Higi() {
    VeyraLoidApplySwitch(vlr::kShinsoku, shinsokuMode);
    VeyraLoidApplySwitch(vlr::kKiai, kiaiMode);
}

}  // namespace hacks
