// MoneyNoTora: registrations, the hero's gitan, items, pots and shops.

#include "hacks/shop/money_no_tora.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/memory/patch_writers.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "game/script/script_bytes.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "items/original_item_kairo.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"

namespace hacks {
namespace money_no_tora_items {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjRecord;
using game::WriteBack;
using Money = VeyraHackMoneyNoTora;

constexpr std::uint16_t kGitanPile = game::ItemKind::kGitanPile;

// ---- The two pots sold as "マネーの虎の壺": the storage pot's words, no price step.

constexpr items::DefinitionField kMoneyPotFields[] = {
    {items::RecordKey(ItemRecord::kLook), 14},
    {items::RecordKey(ItemRecord::kScriptRoutine), 4052},
    {items::RecordKey(ItemRecord::kDefinitionWords[6]), 4084},
    {items::RecordKey(ItemRecord::kDefinitionWords[10]), 4073},
    {items::RecordKey(ItemRecord::kPriceStep), 0},
};
// Both pots share every field and the name, so the description is the one difference between their
// definitions. A field changed here changes both.
constexpr items::FixedDefinition MoneyPot(std::string_view description) {
    return {kMoneyPotFields, 2, 1, "マネーの虎の壺", "まねーのとら", description, {}};
}
constexpr items::FixedDefinition kMoneyPot = MoneyPot("マネー成立です。");
constexpr items::FixedDefinition kMoneyPot2 = MoneyPot("ノーマネーでフィニッシュです。");

// ---- Init: the custom items and traps in registration order.

struct MoneyRegistration;
using MoneyRegistrar = void (*)(Money& hack, const MoneyRegistration& row);
// One row is one registration call. The defaults cover all floors with no routine, so plain items
// need to give just the function and the kind.
struct MoneyRegistration {
    // The template instance stored here fixes the class to be created, which lets Init treat every
    // row alike.
    MoneyRegistrar add;
    std::uint16_t kind;
    std::int32_t firstFloor = 1;
    std::int32_t lastFloor = hack::kToLastFloor;
    // The staffs' ITEM routine or the traps' TRAP routine, and its amount.
    std::uint16_t routineId = 0;
    // Kept in 32 bits for the traps; AddGitanStaff narrows it to 16 bits, so a staff's amount must
    // not exceed 65535.
    std::uint32_t amount = 0;
};

// Uses the class as it is and ignores the routine and amount of the row.
template <typename Item>
void AddPlainItem(Money& hack, const MoneyRegistration& row) {
    hack.AddOriginalItem(std::make_unique<Item>(), row.kind, row.firstFloor, row.lastFloor);
}
// The routine and amount are set before the staff is moved into the hack, because the local
// pointer is empty afterwards.
template <typename Staff>
void AddGitanStaff(Money& hack, const MoneyRegistration& row) {
    auto staff = std::make_unique<Staff>();
    staff->routineId = row.routineId;
    staff->amount = static_cast<std::uint16_t>(row.amount);
    hack.AddOriginalItem(std::move(staff), row.kind, row.firstFloor, row.lastFloor);
}
// Goes through the hack's own factory, since a pot made directly would lack the content function
// that turns items into prizes.
void AddTreasurePot(Money& hack, const MoneyRegistration& row) {
    hack.AddOriginalItem(hack.CreateOriginalItemTsuboTakara(), row.kind, row.firstFloor, row.lastFloor);
}
// The high half of the traps' routine word.
constexpr std::uint16_t kGitanTrapDataValue = 25;
// Works like AddGitanStaff but keeps the full 32-bit amount and adds the shared data value.
template <typename Trap>
void AddGitanTrap(Money& hack, const MoneyRegistration& row) {
    auto trap = std::make_unique<Trap>();
    trap->routineId = row.routineId;
    trap->trapDataValue = kGitanTrapDataValue;
    trap->gitanAmount = row.amount;
    hack.AddOriginalTrap(std::move(trap), row.kind, row.firstFloor, row.lastFloor);
}

// All three traps use this one kind. Their floors, 1-49, 50-79 and 80-99, do not overlap, so a
// floor has at most one of them.
constexpr std::uint16_t kGitanTrapKind = 5;
constexpr std::uint16_t kGitanTrapRoutine = 4944;
// The staff kinds 375, 378 and 379 are also named in Cds3MonsterAttack, and 404 and 406 in
// FillMoneyPot and ConvertNewItem. Change a kind here and those places must follow.
constexpr MoneyRegistration kRegistrations[] = {
    {AddPlainItem<items::OriginalItemStaffTakatobi>, 382},
    {AddGitanStaff<items::OriginalItemStaffGitan1>, 375, 1, hack::kToLastFloor, 4064, 3000},
    {AddGitanStaff<items::OriginalItemStaffGitan2>, 378, 1, hack::kToLastFloor, 4063, 5000},
    {AddGitanStaff<items::OriginalItemStaffGitan3>, 379, 1, hack::kToLastFloor, 4076, 10000},
    {AddPlainItem<items::OriginalItemTsuboNormal>, 393},
    {AddTreasurePot, 403},
    {AddPlainItem<Money::OriginalItemTsuboMoney>, 404},
    {AddPlainItem<Money::OriginalItemTsuboMoney2>, 406},
    {AddGitanTrap<items::OriginalTrapGamara>, kGitanTrapKind, 1, 49, kGitanTrapRoutine, 5000},
    {AddGitanTrap<items::OriginalTrapGamaguchi>, kGitanTrapKind, 50, 79, kGitanTrapRoutine, 10000},
    {AddGitanTrap<items::OriginalTrapGamagon>, kGitanTrapKind, 80, 99, kGitanTrapRoutine, 30000},
};
// Stops the build when a row is added or lost, so the count has to be changed together with the
// table.
static_assert(std::size(kRegistrations) == 11);

// ---- The treasure pot: what is put in becomes one of four prizes.

constexpr std::array<std::uint16_t, 4> kPrizes{400, 397, 323, kGitanPile};
// A gitan pile is a prize at exactly this amount.
constexpr std::int32_t kPrizePile = 50000;

// The pile is tested before the list because kGitanPile is itself in kPrizes; otherwise a pile of
// any size would pass. A pile of 300 gitan is not a prize, one of 50,000 is, and an item of kind
// 397 is one whatever its number.
bool IsPrize(game::ConstObjView item) {
    const std::uint16_t kind = item[ObjRecord::kKind];
    if (kind == kGitanPile) return game::GetItemNumber(item) == kPrizePile;
    return std::ranges::find(kPrizes, kind) != kPrizes.end();
}

// Used as the content function of the treasure pot, which is why it takes raw record bytes. It
// returns 1 when the item was changed and 0 when it was left alone.
int TurnIntoPrize(unsigned char* bytes) {
    const game::ObjView item(bytes);
    // An item that is already a prize keeps its kind, so running this again on the same contents
    // does not draw a second time.
    if (IsPrize(item)) return 0;
    // Each of the four prizes has the same chance, one in four.
    const std::uint16_t prize = kPrizes[game::GetRandomBelow(kPrizes.size())];
    game::ChangeItemKind(item, prize);
    if (prize == kGitanPile) {
        // Must be the amount IsPrize tests for, or the new pile would be drawn again on the next
        // call.
        game::SetItemNumber(item, kPrizePile);
    } else {
        game::RerollItemState(item);
    }
    game::RemoveBlessingElseCurse(item);
    // Done last, when the kind is final. It is the same stamp that ObjConvertItem tests to find
    // new or changed items.
    game::StampItemKind(item, game::KindStamp::kFirst);
    return 1;
}

// ---- The hero.

constexpr std::uint32_t kStartingGitan = 30000;
// With kGitanPerBonus at 10,000, a hero at this cap has weapons and shields of +50. Raising the
// cap raises that bonus too.
constexpr std::uint32_t kMostGitan = 500000;
constexpr std::uint8_t kEffectWord = 8;
// Marks the effect word as not yet set; ObjConvertVeyra leaves a word with any other value alone.
constexpr std::uint16_t kEffectWordUnset = 0xFFFF;
constexpr std::uint16_t kEffectWordValue = 300;

// ---- Items.

constexpr std::uint16_t kChargedStaffs[] = {352, 364};
// Added to a draw of 0 to 4 below, this gives 4 to 8 charges.
constexpr std::int32_t kFewestCharges = 4;
constexpr std::uint32_t kChargeDraws = 5;

// A pot gets this kind in FillMoneyPot after a winning draw.
constexpr std::uint16_t kMoneyPotKind = 404;
// New pots of this kind are the ones that ConvertNewItem fills, and they keep the kind when the
// draw loses.
constexpr std::uint16_t kMoneyPot2Kind = 406;
// In 256: the pot holds 100,000 gitan, else a pile of nothing.
constexpr std::uint32_t kMoneyPotOdds = 32;
constexpr std::int32_t kMoneyPotGitan = 100000;
constexpr std::int32_t kMoneyPotSize = 1;

// In 32 by current floor: a shop item's price at a floor start is ten times higher.
constexpr FloorBand kPriceUpOdds[] = {{{20, 50}, 2}, {{51, 9999}, 4}};
// Covers the floors outside both bands, such as 1-19: one chance in 32, against 2 in 32 on floor
// 30 and 4 in 32 on floor 60.
constexpr std::uint16_t kOtherPriceUpOdds = 1;
constexpr std::uint32_t kPriceUpDraws = 32;
constexpr std::uint32_t kPriceUpFactor = 10;

constexpr std::uint16_t kFixedPriceKind = 173;
constexpr std::int64_t kFixedBuyPrice = 1500;
constexpr std::int64_t kFixedSellPrice = 50;

constexpr std::uint16_t kTreasurePotKind = 403;
constexpr std::int32_t kTreasurePotSize = 1;

// Weapons and shields carry +1 per this much of the hero's gitan.
constexpr std::uint32_t kGitanPerBonus = 10000;
// A weapon's gold seal loses its corrosion proofing, one per turn.
constexpr std::uint8_t kGoldSeal = 12;
constexpr std::uint8_t kPlainGoldSeal = 11;

// Turns the "something changed" result of the item helpers into a write-back mask, so an untouched
// record is not written.
Money::Mask AsRecordMask(bool changed) { return changed ? WriteBack::kWholeRecord : 0; }

// Decides the contents of a new pot with one draw: 32 in 256, or one in eight, gives 100,000 gitan
// and the other kind. A pile is put in either way, with amount 0 after a losing draw.
void FillMoneyPot(game::ObjView pot) {
    // The size is set first so that the pot has room for the pile added below.
    game::SetItemNumber(pot, kMoneyPotSize);
    std::int32_t gitan = 0;
    if (game::ByteDrawBelow(kMoneyPotOdds)) {
        // ConvertNewItem does not fill kind 404, so a winning pot that is met again as a changed
        // item is not filled twice.
        game::ChangeItemKind(pot, kMoneyPotKind);
        gitan = kMoneyPotGitan;
    }
    game::AddNewItemIntoTsubo(kGitanPile, ItemRecord::kFlagIdentified, gitan, pot);
    pot.Set(ObjRecord::kFlags, pot[ObjRecord::kFlags] | ItemRecord::kFlagIdentified);
}

// Runs for an item that is new or whose kind has changed. The kind is read once at the start,
// before FillMoneyPot can alter it.
void ConvertNewItem(game::ObjView item) {
    const std::uint16_t kind = item[ObjRecord::kKind];
    if (std::ranges::find(kChargedStaffs, kind) != std::end(kChargedStaffs)) {
        game::SetItemNumber(item, kFewestCharges + static_cast<std::int32_t>(game::GetRandomBelow(kChargeDraws)));
    } else if (kind == kMoneyPot2Kind) {
        FillMoneyPot(item);
    }
    // Both conditions are needed: an item in this place state that turns up later in the floor
    // keeps its normal price.
    if (item[ObjRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart()) {
        const std::uint16_t odds =
            ValueOnFloor(kPriceUpOdds, game::TheGameSnapshot().currentFloor, kOtherPriceUpOdds);
        // The draw is 0 to 31, so on floor 30, where the odds are 2, the results 0 and 1 raise the
        // price.
        if (game::GetRandomBelow(kPriceUpDraws) < odds) game::MultiplyBuyPrice(item, kPriceUpFactor);
    }
}

// On a new turn: the bonus follows the hero's gitan, the corrosion proofing
// goes, and a weapon's first gold seal becomes a plain one.
bool MatchArmsToGitan(game::ObjView item) {
    // Kept for the seal step below, which applies to weapons and not to shields.
    const bool weapon = game::IsWeapon(item);
    if (!weapon && !game::IsShield(item)) return false;
    // Whole division drops the rest: 123,456 gitan gives +12 and 9,999 gives +0.
    const auto bonus = static_cast<std::int32_t>(game::TheGameSnapshot().hero.gitan / kGitanPerBonus);
    // The same value as lower and upper limit forces the number to equal the bonus, so it falls as
    // well as rises when the hero's gitan changes.
    bool changed = game::ClampItemNumberIf(item, true, bonus, bonus);
    // Uses |= and not ||, so that the flag is cleared even when the bonus has already changed the
    // record.
    changed |= game::ClearRecordByteBits(item, ObjRecord::kFlags, ItemRecord::kFlagCorrosionProof);
    // One seal is replaced per call, so a weapon with three gold seals needs three new turns.
    if (weapon && game::ReplaceFirstSeal(item, kGoldSeal, kPlainGoldSeal)) {
        // The seal bits are derived from the seals, so they must be rebuilt after a replacement.
        game::RebuildSealBits(item);
        changed = true;
    }
    return changed;
}

// ---- Floor start.

constexpr std::uint8_t kCampVarF10B = 255;

// Every shop of the dungeon block the normal shop.
constexpr std::array<std::uint16_t, 13> kShopWeights{100};

constexpr int kGoldSeals[] = {62, 63};
// 32767, about twice the sell word, which is 16383.
constexpr std::uint16_t kGoldSealBuyWord = 0x7FFF;
constexpr std::uint16_t kGoldSealSellWord = 0x3FFF;

constexpr std::uint8_t kNop = game::kScriptNop;
// Five no-ops, exactly the length of the two sites they overwrite, so the script around them does
// not move.
constexpr std::uint8_t kNopRun[] = {kNop, kNop, kNop, kNop, kNop};
constexpr std::uint8_t kByte0B[] = {0x0B};
// Each row is an offset, a length in bytes and the new bytes, and the length must match the bytes.
// The texts have four characters of two bytes each, which makes 8; 高価 is padded with two wide
// spaces to reach that length.
constexpr game::SiteText kItemTexts[] = {
    {0x665EF, 8, "金持特効"},  {0x665F8, 8, "金持特効"}, {0x66AF7, 8, "高価　　"}, {0x66B00, 8, "高価　　"},
    {0x7E223, 5, kNopRun},     {0x7E3F3, 5, kNopRun},   {0x5A2C, 1, kByte0B},    {0x82139, 1, kByte0B},
};

// Section rows by floor number: words kept but those named.
using MapRow = std::array<std::uint16_t, 17>;
// One word of a map row to be changed, by its index from 0 to 16.
struct MapWord {
    std::size_t index;
    std::uint16_t value;
};
// Fills the row with the keep marker first and then sets the named words. {{0, 10}, {5, 1}} sets
// words 0 and 5 and keeps the other fifteen. Without the fill, the unnamed words would be written
// as 0.
template <std::size_t N>
constexpr MapRow KeptRowWith(const MapWord (&words)[N]) {
    MapRow row{};
    row.fill(game::kKeepRowWord);
    for (const MapWord& word : words) row[word.index] = word.value;
    return row;
}
struct MapRows {
    MapRow section4;
    MapRow section3;
};
constexpr game::FloorRange kShallowFloors{1, 50};
// Both maps name the same words, 0 and 5 in section 4 and 9 in section 3, so choosing one replaces
// whatever the other wrote. A word added to one map should be added to the other too.
constexpr MapRows kShallowMap{KeptRowWith({{0, 10}, {5, 1}}), KeptRowWith({{9, 0}})};
constexpr MapRows kDeepMap{KeptRowWith({{0, 6}, {5, 0}}), KeptRowWith({{9, 3}})};

// ---- Item tables.

using item_pop_rows::ChangeKind;
using item_pop_rows::PopPercent;
using item_pop_rows::Remove;
constexpr int kAll = kAllItemTables;
// The two ChangeKind rows bring the registered kinds 403 and 382 into the tables in place of 59
// and 83. PopPercent scales a kind's share, so 130 raises kind 397 and 30 lowers kind 358.
constexpr ItemPopRow kItemPopRows[] = {
    Remove(kAll, 27),  Remove(kAll, 18),        Remove(kAll, 19),         Remove(kAll, 32),
    Remove(kAll, 40),  Remove(kAll, 24),        Remove(kAll, 64),         ChangeKind(kAll, 59, 403),
    Remove(kAll, 57),  Remove(kAll, 73),        Remove(kAll, 82),         ChangeKind(kAll, 83, 382),
    Remove(kAll, 103), Remove(kAll, 99),        Remove(kAll, 203),        Remove(kAll, 204),
    Remove(kAll, 390), PopPercent<130>(kAll, 397), PopPercent<50>(kAll, 28), PopPercent<50>(kAll, 67),
    PopPercent<50>(kAll, 205), PopPercent<30>(kAll, 358),
};

// ---- Special synthesis, by synthesis monsters only.

constexpr std::uint32_t kInMonsters = game::TokushuGouseiRow::kInMonsters;
// An item of kind 323 merged into the weapon or shield before it.
constexpr game::TokushuGouseiRow kSealRow{kInMonsters, 323, {13, 0, 0}, {69, 0, 0}, 0};

// A weapon (or shield), a pile of at least 50,000 gitan and an item of the
// material kind: the first gains the seal.
constexpr std::uint16_t kSealFee = 50000;
// The part that differs between the seal recipes: the test for the first item, the kind of the
// third item and the seal gained. The gitan pile in between is the same for all.
struct GitanSealRule {
    bool (*base)(game::ConstObjView item, const game::SynthesisArgs& args);
    std::uint16_t material;
    std::uint16_t seal;
};
// For example, a weapon, a pile of 50,000 gitan and an item of kind 25 give the weapon seal 26.
// The last rule is the one for shields.
constexpr GitanSealRule kGitanSealRules[] = {
    {game::IsWeaponItem, 25, 26}, {game::IsWeaponItem, 26, 28}, {game::IsWeaponItem, 23, 27},
    {game::IsWeaponItem, 20, 29}, {game::IsWeaponItem, 22, 25}, {game::IsShieldItem, 61, 72},
};

// ---- Starting items.

constexpr std::uint16_t kStartingPick = 8;
constexpr std::uint16_t kStartingPot = 400;
constexpr std::int32_t kStartingPotSize = 4;
// The meaning of the number depends on the kind: for the pot it is the size, 4, and for the pick
// it is 0.
struct StartingItem {
    std::uint16_t kind;
    std::int32_t number;
};
constexpr StartingItem kStartingItems[] = {{kStartingPick, 0}, {kStartingPot, kStartingPotSize}};

}  // namespace
}  // namespace money_no_tora_items

namespace mni = money_no_tora_items;

void VeyraHackMoneyNoTora::OriginalItemTsuboMoney::SetItemInfo() { items::ApplyFixedDefinition(*this, mni::kMoneyPot); }
void VeyraHackMoneyNoTora::OriginalItemTsuboMoney2::SetItemInfo() {
    items::ApplyFixedDefinition(*this, mni::kMoneyPot2);
}

// Passes each row to its own add function, so a new item or trap needs a table row and no change
// here.
int VeyraHackMoneyNoTora::Init() {
    for (const mni::MoneyRegistration& row : mni::kRegistrations) row.add(*this, row);
    return 0;
}

// The pot class itself is general; the content function set here is what makes it give this hack's
// prizes.
std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackMoneyNoTora::CreateOriginalItemTsuboTakara() {
    auto pot = std::make_unique<items::OriginalItemTsuboTakara>();
    pot->contentFunction = mni::TurnIntoPrize;
    return pot;
}

// Starts from the mask of KeepGitanAsLife and adds the cap, so a change made by either is written
// back.
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = KeepGitanAsLife(obj, mni::kStartingGitan);
    // Applied after KeepGitanAsLife so that its result is capped too: 620,000 gitan becomes
    // 500,000. At or below the cap nothing is written.
    if (obj[game::CharaRecord::kGitan] > mni::kMostGitan) {
        obj.Set(game::CharaRecord::kGitan, mni::kMostGitan);
        mask |= game::WriteBack::kCharaBlock;
    }
    // The word has its own setter and is not part of the hero's record, so the mask stays as it
    // is.
    if (game::WorkEffectWord(mni::kEffectWord) == mni::kEffectWordUnset) {
        game::SetWorkEffectWord(mni::kEffectWord, mni::kEffectWordValue);
    }
    return mask;
}

// Works in three stages: new or changed items are converted, the fixed price and pot size are
// enforced on every pass, and weapons and shields are matched to the hero's gitan on a new turn.
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ObjRecord;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        mni::ConvertNewItem(obj);
        mask = game::WriteBack::kWholeRecord;
    }
    // The kind is read from the record again here and below, because the conversion above may have
    // changed it.
    if (obj[ObjRecord::kKind] == mni::kFixedPriceKind) {
        mask |= mni::AsRecordMask(
            game::SetItemPrices(obj, mni::kFixedBuyPrice, mni::kFixedSellPrice, game::kKeepPrice));
    }
    if (obj[ObjRecord::kKind] == mni::kTreasurePotKind) {
        mask |= mni::AsRecordMask(game::LimitTsuboTotalSize(obj, mni::kTreasurePotSize));
    }
    // Waiting for a new turn is also what limits the gold seals to one replacement per turn.
    if (hack::TurnCounterChanged()) mask |= mni::AsRecordMask(mni::MatchArmsToGitan(obj));
    return mask;
}

void VeyraHackMoneyNoTora::Cds1Higi() { game::SetCampVarF10B(mni::kCampVarF10B); }

void VeyraHackMoneyNoTora::Cds1Item() {
    // kShopWeights gives its first entry 100, and the other twelve are zero because the array has
    // no values for them.
    game::FillSection5Rows(mni::kShopWeights);
    for (const int seal : mni::kGoldSeals) {
        game::SetSealTableWord(seal, game::SealPriceField::kBuy, mni::kGoldSealBuyWord);
        game::SetSealTableWord(seal, game::SealPriceField::kSell, mni::kGoldSealSellWord);
    }
    game::WriteSiteTexts(mni::kItemTexts);
}

// Floors 1-50 take the shallow map. Every other floor number takes the deep one, including 0,
// since the range starts at 1.
void VeyraHackMoneyNoTora::Cds1Map() {
    const mni::MapRows& rows =
        mni::kShallowFloors.Holds(game::TheGameSnapshot().floorIndex) ? mni::kShallowMap : mni::kDeepMap;
    game::FillSection4Rows(rows.section4);
    game::FillSection3Rows(rows.section3);
}

void VeyraHackMoneyNoTora::SetItemPopControlData() { SetItemPopDataEdited(itemPop, mni::kItemPopRows); }

// Builds two kinds of recipe: a plain row for the material of kind 323, and entries with
// conditions for the recipes that need gitan.
void VeyraHackMoneyNoTora::InitTokushuGouseiTable() {
    tokushuGouseiRows_ = game::TokushuGouseiRows(std::vector<game::TokushuGouseiRow>{mni::kSealRow});
    game::TokushuGouseiEntry entry;
    for (const mni::GitanSealRule& rule : mni::kGitanSealRules) {
        // The one entry object is used for all rules, so it is reset each time; otherwise the
        // conditions of earlier rules would pile up in later ones.
        entry.Reset(mni::kInMonsters);
        // The three conditions are added in the order of the items: base, pile, material.
        entry.AddCondition(rule.base, {});
        entry.AddCondition(game::IsGitanAtLeast, {mni::kSealFee});
        entry.AddCondition(game::ItemKindInList, {rule.material});
        entry.SetAction(game::AddSeals, {rule.seal});
        tokushuGouseiEntries_.push_back(entry);
    }
}

// Gives the hero the starting items already identified, each through a fresh ItemData so that
// nothing carries over from the one before.
int VeyraHackMoneyNoTora::AddHaveItem() {
    for (const mni::StartingItem& item : mni::kStartingItems) {
        game::ItemData data;
        data.SetEquip(item.kind, game::ItemRecord::kFlagIdentified, item.number, 0, {});
        game::AddItemToInventory(data);
    }
    return 1;
}

}  // namespace hacks
