#include "hacks/monster/shinsou_mpi/smpi_item_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hack/tsubo_contents.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

namespace hacks::shinsou_mpi {

// Named apart from the family's other files, which share one unity batch.
namespace item_rules {

namespace {

using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::uint8_t kKeepCapacity = 0xFF;

// ---- Kind rules of new or changed items.

// How the item came to be, read when the rule runs.
enum class Origin : std::uint8_t {
    kAny,
    kShopStart,     // place state 80 at the floor start
    kKnown,         // stamped before (+492 not 0)
    kFresh,         // neither
    kShopOrKnown,
    kNotKnown,
    kNotShopStart,
    kNotForSale,    // place state other than 80
    kWetScrollOf,   // a wet scroll whose former kind is the guard's kind
};

enum class DrawOrder : std::uint8_t { kDrawFirst, kOriginFirst };

// r(drawOf) < below together with the origin; drawOf 0: no draw.
struct Guard {
    Origin origin = Origin::kAny;
    std::uint16_t drawOf = 0;
    std::uint16_t below = 0;
    DrawOrder order = DrawOrder::kOriginFirst;
    std::uint16_t formerKind = 0;
};

// What a rule does: a new kind (0 none), the seal capacity, one seal added.
struct Action {
    std::uint16_t kind = 0;
    std::uint8_t capacity = kKeepCapacity;
    std::uint8_t seal = 0;
};

enum class Pick : std::uint8_t { kFixed, kDrawn, kByKnown };
struct Choice {
    std::uint16_t below = 0;
    Action action;
};
// kFixed: the first choice; kDrawn: the first choice whose bound is above
// r(drawOf); kByKnown: the first for a known item, else the second.
struct Outcome {
    Pick pick = Pick::kFixed;
    std::uint16_t drawOf = 0;
    std::array<Choice, 3> choices{};
};

struct Branch {
    Guard guard;
    Outcome outcome;
};

// The first branch whose guard passes applies; the rest are skipped.
struct KindRule {
    constexpr KindRule(std::initializer_list<std::uint16_t> ks, std::initializer_list<Branch> bs) {
        std::copy(ks.begin(), ks.end(), kinds.begin());
        kindCount = ks.size();
        std::copy(bs.begin(), bs.end(), branches.begin());
        branchCount = bs.size();
    }
    std::array<std::uint16_t, 3> kinds{};
    std::size_t kindCount = 0;
    std::array<Branch, 9> branches{};
    std::size_t branchCount = 0;
};

constexpr Guard If(Origin origin) { return {.origin = origin}; }
// The draw is taken whatever the origin.
constexpr Guard DrawThen(std::uint16_t drawOf, std::uint16_t below, Origin origin) {
    return {.origin = origin, .drawOf = drawOf, .below = below, .order = DrawOrder::kDrawFirst};
}
// The draw is taken only for the origin.
constexpr Guard IfThenDraw(Origin origin, std::uint16_t drawOf, std::uint16_t below) {
    return {.origin = origin, .drawOf = drawOf, .below = below, .order = DrawOrder::kOriginFirst};
}
constexpr Guard WetScrollOf(std::uint16_t kind) { return {.origin = Origin::kWetScrollOf, .formerKind = kind}; }

constexpr Action Kind(std::uint16_t kind) { return {.kind = kind}; }
constexpr Action KindWithCapacity(std::uint16_t kind, std::uint8_t capacity) {
    return {.kind = kind, .capacity = capacity};
}
constexpr Action kNothing{};
constexpr std::uint8_t kRuleSeal = 25;

constexpr Outcome Do(Action action) { return {.choices = {Choice{0, action}}}; }
constexpr Outcome To(std::uint16_t kind) { return Do(Kind(kind)); }
constexpr Outcome Capacity(std::uint8_t n) { return Do({.capacity = n}); }
constexpr Outcome AddRuleSeal() { return Do({.seal = kRuleSeal}); }
constexpr Outcome Drawn(std::uint16_t drawOf, Choice a, Choice b, Choice c = {}) {
    return {.pick = Pick::kDrawn, .drawOf = drawOf, .choices = {a, b, c}};
}
constexpr Outcome ByKnown(Action known, Action otherwise) {
    return {.pick = Pick::kByKnown, .choices = {Choice{0, known}, Choice{0, otherwise}}};
}

using enum Origin;

// Normal and Hard.
constexpr KindRule kKindRules[] = {
    {{2}, {{DrawThen(100, 5, kKnown), To(15)}, {DrawThen(20, 5, kShopStart), To(15)}}},
    {{6}, {{If(kNotKnown), To(3)}}},
    {{12}, {{If(kFresh), To(2)}}},
    {{22}, {{DrawThen(60, 5, kKnown), To(16)}, {DrawThen(20, 5, kShopStart), To(16)}}},
    {{24}, {{If(kShopOrKnown), AddRuleSeal()}, {If(kFresh), To(3)}}},
    {{28}, {{IfThenDraw(kShopOrKnown, 256, 128), To(42)}, {If(kFresh), To(1)}}},
    {{34, 40}, {{If(kAny), Capacity(1)}}},
    {{39}, {{If(kAny), Capacity(3)}}},
    {{50}, {{If(kNotKnown), To(46)}}},
    {{53, 54}, {{If(kFresh), To(46)}}},
    {{61},
     {{DrawThen(50, 7, kKnown), Drawn(7, {3, kNothing}, {6, KindWithCapacity(76, 10)}, {7, Kind(63)})},
      {DrawThen(30, 11, kShopStart), Drawn(11, {5, kNothing}, {10, KindWithCapacity(76, 10)}, {11, Kind(63)})},
      {If(kAny), To(46)}}},
    {{67}, {{IfThenDraw(kShopOrKnown, 256, 128), To(77)}, {If(kFresh), To(48)}}},
    {{83}, {{DrawThen(256, 128, kShopOrKnown), To(114)}}},
    {{85}, {{If(kShopOrKnown), Drawn(256, {128, Kind(111)}, {256, Kind(93)})}, {If(kFresh), To(84)}}},
    {{86}, {{DrawThen(256, 128, kShopOrKnown), To(112)}}},
    {{95},
     {{If(kShopOrKnown), Drawn(3, {1, Kind(89)}, {2, Kind(106)}, {3, Kind(91)})},
      {If(kFresh), Drawn(256, {128, Kind(87)}, {256, Kind(95)})}}},
    {{99, 103, 105}, {{If(kFresh), To(95)}}},
    {{151}, {{If(kFresh), Drawn(256, {64, Kind(152)}, {256, Kind(153)})}}},
    {{223},
     {{DrawThen(491, 22, kKnown), Drawn(3, {2, Kind(200)}, {3, Kind(215)})},
      {DrawThen(110, 16, kShopStart), Drawn(3, {2, Kind(200)}, {3, Kind(215)})}}},
};

// Hard's further rows.
constexpr KindRule kHardKindRules[] = {
    {{214}, {{If(kFresh), To(202)}}},
    {{222}, {{If(kShopOrKnown), To(218)}}},
    {{226}, {{WetScrollOf(214), To(202)}}},
    {{363, 376}, {{IfThenDraw(kAny, 256, 32), To(377)}}},
    {{366}, {{IfThenDraw(kAny, 256, 64), To(374)}}},
    {{371}, {{IfThenDraw(kAny, 256, 128), To(375)}}},
    {{390}, {{IfThenDraw(kShopStart, 256, 128), To(401)}}},
    {{392}, {{IfThenDraw(kAny, 256, 128), To(389)}}},
    {{393}, {{IfThenDraw(kAny, 256, 128), To(403)}}},
    {{399}, {{IfThenDraw(kAny, 256, 64), To(403)}}},
};

// Easy's only rows.
constexpr KindRule kEasyKindRules[] = {
    {{6, 50}, {{If(kKnown), Capacity(8)}}},
    {{10},
     {{IfThenDraw(kShopStart, 50, 5), To(18)},
      {IfThenDraw(kShopStart, 45, 30), Do(KindWithCapacity(35, 1))},
      {IfThenDraw(kNotShopStart, 40, 10), ByKnown(Kind(18), Kind(1))},
      {IfThenDraw(kNotShopStart, 30, 10), ByKnown(KindWithCapacity(35, 1), Kind(1))}}},
    {{12}, {{If(kFresh), To(2)}}},
    {{22}, {{DrawThen(60, 5, kNotForSale), To(16)}, {DrawThen(20, 5, kShopStart), To(16)}}},
    {{24}, {{If(kAny), AddRuleSeal()}}},
    {{34, 35}, {{If(kAny), Capacity(1)}}},
    {{61},
     {{IfThenDraw(kShopStart, 40, 5), Do(kNothing)},
      {IfThenDraw(kShopStart, 35, 5), Do(KindWithCapacity(76, 10))},
      {IfThenDraw(kShopStart, 30, 15), To(63)},
      {If(kShopStart), To(78)},
      {IfThenDraw(kNotShopStart, 36, 3), Do(kNothing)},
      {IfThenDraw(kNotShopStart, 33, 3), Do(KindWithCapacity(76, 10))},
      {IfThenDraw(kNotShopStart, 30, 15), ByKnown(Kind(63), Kind(46))},
      {If(kNotShopStart), ByKnown(Kind(78), Kind(46))}}},
    {{85},
     {{IfThenDraw(kShopStart, 65, 5), To(93)},
      {IfThenDraw(kShopStart, 60, 15), To(89)},
      {IfThenDraw(kShopStart, 45, 5), To(111)},
      {IfThenDraw(kShopStart, 40, 30), To(106)},
      {If(kShopStart), To(91)},
      {IfThenDraw(kNotShopStart, 65, 20), To(89)},
      {IfThenDraw(kNotShopStart, 45, 5), ByKnown(Kind(111), Kind(96))},
      {IfThenDraw(kNotShopStart, 40, 30), To(106)},
      {If(kNotShopStart), ByKnown(Kind(91), Kind(90))}}},
    {{90}, {{If(kShopOrKnown), Drawn(256, {128, Kind(112)}, {256, Kind(114)})}}},
    {{151}, {{IfThenDraw(kFresh, 256, 192), Drawn(192, {64, Kind(152)}, {192, Kind(153)})}}},
    {{223},
     {{DrawThen(16, 6, kKnown), Drawn(6, {5, Kind(215)}, {6, Kind(200)})},
      {DrawThen(35, 25, kShopStart), Drawn(25, {20, Kind(215)}, {25, Kind(200)})}}},
};

// Each kind's first rule in a table, found by the kind.
constexpr std::size_t kRuledKindLimit = 512;
struct IndexedKindRules {
    template <std::size_t N>
    constexpr explicit IndexedKindRules(const KindRule (&table)[N]) : rules(table) {
        // Backwards, so that the first rule of a kind is the one kept.
        for (std::size_t r = N; r-- > 0;) {
            for (std::size_t k = 0; k < table[r].kindCount; ++k) {
                const std::uint16_t kind = table[r].kinds[k];
                if (kind >= kRuledKindLimit) throw "kind beyond the index";
                positions[kind] = static_cast<std::uint8_t>(r + 1);
            }
        }
    }
    const KindRule* Find(std::uint16_t kind) const {
        if (kind >= kRuledKindLimit || positions[kind] == 0) return nullptr;
        return &rules[positions[kind] - 1];
    }
    std::span<const KindRule> rules;
    std::array<std::uint8_t, kRuledKindLimit> positions{};  // the rule's position + 1, 0 for none
};

constexpr IndexedKindRules kIndexedKindRules{kKindRules};
constexpr IndexedKindRules kIndexedHardKindRules{kHardKindRules};
constexpr IndexedKindRules kIndexedEasyKindRules{kEasyKindRules};

bool IsShopStart(game::ConstObjView item) { return hack::IsState80ItemAtFloorStart(item); }
bool IsKnown(game::ConstObjView item) { return game::HasKindStampCopy(item); }

bool OriginIs(Origin origin, game::ConstObjView item, std::uint16_t formerKind) {
    switch (origin) {
    case kAny: return true;
    case kShopStart: return IsShopStart(item);
    case kKnown: return IsKnown(item);
    case kFresh: return !IsShopStart(item) && !IsKnown(item);
    case kShopOrKnown: return IsShopStart(item) || IsKnown(item);
    case kNotKnown: return !IsKnown(item);
    case kNotShopStart: return !IsShopStart(item);
    case kNotForSale: return item[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80;
    case kWetScrollOf: return item[ItemRecord::kAuxValue] == formerKind;
    }
    return false;
}

bool Drew(const Guard& guard) { return guard.drawOf == 0 || game::GetRandomBelow(guard.drawOf) < guard.below; }

bool Passes(const Guard& guard, game::ConstObjView item) {
    if (guard.order == DrawOrder::kDrawFirst) {
        const bool drew = Drew(guard);
        return drew && OriginIs(guard.origin, item, guard.formerKind);
    }
    return OriginIs(guard.origin, item, guard.formerKind) && Drew(guard);
}

Action Picked(const Outcome& outcome, game::ConstObjView item) {
    switch (outcome.pick) {
    case Pick::kFixed: return outcome.choices[0].action;
    case Pick::kByKnown: return outcome.choices[IsKnown(item) ? 0 : 1].action;
    case Pick::kDrawn: {
        const std::uint32_t r = game::GetRandomBelow(outcome.drawOf);
        for (const Choice& choice : outcome.choices) {
            if (r < choice.below) return choice.action;
        }
        return kNothing;
    }
    }
    return kNothing;
}

void Apply(game::ObjView item, const Action& action) {
    if (action.kind != 0) game::ChangeItemKind(item, action.kind);
    if (action.capacity != kKeepCapacity) game::SetSealCapacity(item, action.capacity);
    if (action.seal != 0) {
        game::AddSeal(item, action.seal);
        game::CompactSeals(item);
        game::RebuildSealBits(item);
    }
}

void ApplyKindRules(game::ObjView item, std::initializer_list<const IndexedKindRules*> tables) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const IndexedKindRules* table : tables) {
        const KindRule* rule = table->Find(kind);
        if (rule == nullptr) continue;
        for (std::size_t i = 0; i < rule->branchCount; ++i) {
            if (!Passes(rule->branches[i].guard, item)) continue;
            Apply(item, Picked(rule->branches[i].outcome, item));
            return;
        }
        return;
    }
}

// ---- The variants' numbers.

struct VariantItemValues {
    std::uint16_t bargainBelow;   // p of r(256) < p
    std::uint32_t bargainFactor;  // m
    std::int32_t recipeNumber;    // kind 19's number for the recipe
    bool recipeClearsCapacity;
    std::uint16_t riceBallShallow;  // 154 -> 155 on floors up to 50, of 256
    std::uint16_t riceBallDeep;     // from floor 51
    std::uint16_t effectBelow;      // kind 153's effect, of 100
    std::int32_t numberCap;
};

constexpr VariantItemValues kNormalValues{2, 10, -30, true, 25, 128, 10, 40};
constexpr VariantItemValues kEasyValues{4, 5, -35, false, 12, 128, 10, 45};
constexpr VariantItemValues kHardValues{2, 10, -30, true, 51, 192, 30, 30};

const VariantItemValues& ValuesOf(SmpiVariant variant) {
    if (IsEasyVariant(variant)) return kEasyValues;
    return IsHardVariant(variant) ? kHardValues : kNormalValues;
}

// ---- Turn rules.

enum class Bit20 : std::uint8_t { kKeep, kSet, kClear };
// Rows with a step of their own.
enum class TurnStep : std::uint8_t { kNone, kSeal42InSlot0, kRiceBall153, kDeepScroll197, kSixthEquipped398 };
enum class NumberOnChange : std::uint8_t { kKeep, kZero };

// In pot `pot` the item becomes `into`, identified.
struct PotChange {
    std::uint16_t pot = 0;
    std::uint16_t into = 0;
    std::uint8_t capacity = kKeepCapacity;
    NumberOnChange number = NumberOnChange::kKeep;
};

constexpr std::int32_t kKeepStrength = -1;

// Name and reading left as they are.
constexpr game::ItemTexts Description(std::string_view text) { return {{}, {}, text}; }

struct TurnRule {
    std::uint16_t kind = 0;
    std::int32_t strength = kKeepStrength;
    game::ItemTexts texts{};
    Bit20 bit20 = Bit20::kKeep;
    std::int64_t buy = game::kKeepPrice;
    std::int64_t sell = game::kKeepPrice;
    TurnStep step = TurnStep::kNone;
    PotChange pot{};
};

constexpr TurnRule Strength(std::uint16_t kind, std::int32_t n) { return {.kind = kind, .strength = n}; }
constexpr TurnRule InPot(std::uint16_t pot, std::uint16_t kind, std::uint16_t into) {
    return {.kind = kind, .pot = {.pot = pot, .into = into}};
}
constexpr std::uint16_t kStrengtheningPot = 390;
constexpr std::uint16_t kWeakeningPot = 393;

constexpr std::string_view kRiceBallName = "ミナモのおにぎり";
constexpr std::string_view kRiceBallReading = "みなものおにぎり";
constexpr std::string_view kRiceBallDescription = "食べると様々な効果があるが\nマイナス効果もある";
constexpr std::string_view kFadedScrollDescription = "邪気の力で文字が消えている";

// Every variant.
constexpr TurnRule kTurnRules[] = {
    Strength(2, 6),
    Strength(46, 6),
    Strength(3, 9),
    Strength(5, 12),
    Strength(11, 15),
    {.kind = 24, .texts = Description("爆弾タイプに有効。\nヤリ印付き")},
    Strength(29, 11),
    Strength(69, 11),
    {.kind = 34,
     .strength = 50,
     .texts = Description("この剣には意思があり、根性がある。\n合成不可"),
     .bit20 = Bit20::kSet,
     .step = TurnStep::kSeal42InSlot0},
    Strength(37, 7),
    Strength(66, 7),
    Strength(39, 14),
    {.kind = 61, .texts = Description("防御力だけでなく　攻撃力も増える。\n両手持ち"), .bit20 = Bit20::kClear},
    {.kind = 76, .strength = 0, .buy = 20000, .sell = 10000},
    {.kind = 153, .step = TurnStep::kRiceBall153, .pot = {.pot = kStrengtheningPot, .into = 152}},
    {.kind = 398, .step = TurnStep::kSixthEquipped398},
    InPot(kStrengtheningPot, 130, 132),
    InPot(kStrengtheningPot, 131, 133),
    InPot(kStrengtheningPot, 148, 149),
    InPot(kStrengtheningPot, 155, 154),
    InPot(kStrengtheningPot, 157, 158),
    InPot(kStrengtheningPot, 166, 167),
    InPot(kStrengtheningPot, 169, 170),
    InPot(kStrengtheningPot, 181, 160),
    InPot(kStrengtheningPot, 376, 377),
};

// Normal and Hard.
constexpr TurnRule kNormalTurnRules[] = {
    Strength(14, 5),
    Strength(19, 30),
    {.kind = 36, .strength = 1, .texts = Description("かなり恐ろしい武器である。\n合成不可"), .bit20 = Bit20::kSet},
    Strength(40, 1),
    {.kind = 51, .pot = {.pot = kStrengtheningPot, .into = 72, .capacity = 6, .number = NumberOnChange::kZero}},
    {.kind = 72, .strength = 5, .pot = {.pot = kWeakeningPot, .into = 51, .number = NumberOnChange::kZero}},
    InPot(kWeakeningPot, 132, 130),
    InPot(kWeakeningPot, 133, 131),
    InPot(kWeakeningPot, 149, 148),
    InPot(kWeakeningPot, 152, 153),
    InPot(kWeakeningPot, 154, 155),
    InPot(kWeakeningPot, 158, 157),
    InPot(kWeakeningPot, 160, 181),
    InPot(kWeakeningPot, 167, 166),
    InPot(kWeakeningPot, 170, 169),
    InPot(kWeakeningPot, 377, 376),
};

constexpr TurnRule kEasyTurnRules[] = {
    {.kind = 35,
     .texts = Description("メキメキと力がつくという、不思議な武器。\n合成不可"),
     .bit20 = Bit20::kSet,
     .step = TurnStep::kSeal42InSlot0},
    {.kind = 51, .pot = {.pot = kStrengtheningPot, .into = 72, .number = NumberOnChange::kZero}},
};

constexpr TurnRule kHardTurnRules[] = {
    {.kind = 197, .step = TurnStep::kDeepScroll197},
};

constexpr std::uint16_t kDeepFloor = 94;
constexpr std::uint8_t kSlot0Seal = 42;
constexpr std::uint32_t kRiceBallPrice = 200;
constexpr std::uint16_t kRiceBallEffect = 3975;
constexpr std::uint16_t kFadedScrollEffect = 3949;
constexpr std::uint16_t kPotStrengthProof = 16;
constexpr std::uint16_t kPotStrength = 5;
constexpr std::size_t kSixthEquipped = 5;

WriteBackMask Changed(bool changed) { return changed ? WriteBack::kWholeRecord : 0; }

std::uint16_t CurrentFloor() { return game::TheGameSnapshot().currentFloor; }

WriteBackMask ApplyTurnStep(game::ObjView item, game::GameAddress address, TurnStep step,
                            const VariantItemValues& values) {
    switch (step) {
    case TurnStep::kNone: return 0;
    case TurnStep::kSeal42InSlot0: {
        const auto slots = item[ItemRecord::kSealIds];
        if (slots[0] == kSlot0Seal) return 0;
        slots[0] = kSlot0Seal;
        game::CompactSeals(item);
        game::RebuildSealBits(item);
        return WriteBack::kWholeRecord;
    }
    case TurnStep::kRiceBall153:
        if (item[ItemRecord::kBuyPrice] == kRiceBallPrice) return 0;
        game::SetItemTexts(item, address, {kRiceBallName, kRiceBallReading, kRiceBallDescription});
        game::SetItemPrices(item, kRiceBallPrice, kRiceBallPrice / 2, game::kKeepPrice);
        if (game::GetRandomBelow(100) < values.effectBelow) item.Set(ItemRecord::kScriptRoutine, kRiceBallEffect);
        return WriteBack::kWholeRecord;
    case TurnStep::kDeepScroll197: {
        if (CurrentFloor() < kDeepFloor) return 0;
        WriteBackMask mask = Changed(game::SetItemTexts(item, address, Description(kFadedScrollDescription)));
        if (item[ItemRecord::kScriptRoutine] != kFadedScrollEffect) {
            item.Set(ItemRecord::kScriptRoutine, kFadedScrollEffect);
            mask |= WriteBack::kWholeRecord;
        }
        return mask;
    }
    case TurnStep::kSixthEquipped398: {
        if (address != game::TheGameSnapshot().equippedItems[kSixthEquipped]) return 0;
        const bool proof = (item[ItemRecord::kFlags] & ItemRecord::kFlagCorrosionProof) != 0;
        return Changed(game::SetItemBaseStrength(item, proof ? kPotStrengthProof : kPotStrength));
    }
    }
    return 0;
}

WriteBackMask ApplyPotChange(game::ObjView item, game::GameAddress address, const PotChange& pot) {
    if (pot.pot == 0 || !hack::IsTsuboContentOf(pot.pot, address)) return 0;
    game::ChangeItemKind(item, pot.into);
    if (pot.capacity != kKeepCapacity) game::SetSealCapacity(item, pot.capacity);
    if (pot.number == NumberOnChange::kZero) game::SetItemNumber(item, 0);
    game::SetIdentified(item);
    return WriteBack::kWholeRecord;
}

WriteBackMask ApplyTurnRule(game::ObjView item, game::GameAddress address, const TurnRule& rule,
                            const VariantItemValues& values) {
    WriteBackMask mask = 0;
    if (rule.strength != kKeepStrength) {
        mask |= Changed(game::SetItemBaseStrength(item, static_cast<std::uint16_t>(rule.strength)));
    }
    if (!rule.texts.name.empty() || !rule.texts.second.empty() || !rule.texts.third.empty()) {
        mask |= Changed(game::SetItemTexts(item, address, rule.texts));
    }
    if (rule.bit20 == Bit20::kSet) mask |= Changed(game::SetItemBit20Of450(item));
    if (rule.bit20 == Bit20::kClear) mask |= Changed(game::ClearItemBit20Of450(item));
    if (rule.buy != game::kKeepPrice || rule.sell != game::kKeepPrice) {
        mask |= Changed(game::SetItemPrices(item, rule.buy, rule.sell, game::kKeepPrice));
    }
    mask |= ApplyTurnStep(item, address, rule.step, values);
    return mask | ApplyPotChange(item, address, rule.pot);
}

WriteBackMask ApplyTurnRules(game::ObjView item, game::GameAddress address, SmpiVariant variant) {
    const VariantItemValues& values = ValuesOf(variant);
    const std::span<const TurnRule> own = IsEasyVariant(variant) ? std::span<const TurnRule>(kEasyTurnRules)
                                                                 : std::span<const TurnRule>(kNormalTurnRules);
    const std::span<const TurnRule> hard =
        IsHardVariant(variant) ? std::span<const TurnRule>(kHardTurnRules) : std::span<const TurnRule>();
    const std::uint16_t kind = item[ItemRecord::kKind];
    WriteBackMask mask = 0;
    for (const std::span<const TurnRule> table : {std::span<const TurnRule>(kTurnRules), own, hard}) {
        for (const TurnRule& rule : table) {
            if (rule.kind == kind) mask |= ApplyTurnRule(item, address, rule, values);
        }
    }
    return mask;
}

// ---- New or changed items: bargains and data slots.

// Weapons and shields that never come as a bargain.
constexpr std::uint16_t kNoBargainKinds[] = {15, 16, 18, 38, 42, 43, 76, 77};
constexpr std::uint16_t kBargainNumber = 4;
constexpr std::uint16_t kBargainNumberBig = 8;
constexpr std::uint16_t kBigBargainKinds[] = {29, 47};
constexpr std::int32_t kBargainThrowCount = 99;
constexpr std::int32_t kFewestThrown = 2;
constexpr std::int32_t kMostThrown = 15;
bool IsWeaponOrShieldKind(std::uint16_t kind) { return game::IsWeaponKind(kind) || game::IsShieldKind(kind); }

bool Contains(std::span<const std::uint16_t> kinds, std::uint16_t kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// r(256) < p, then the shop start.
bool IsBargain(game::ConstObjView item, const VariantItemValues& values) {
    const bool drew = game::GetRandomBelow(256) < values.bargainBelow;
    return drew && IsShopStart(item);
}

// Buy price times the factor, saturated to the u32 field (never the keep value).
std::uint32_t BargainPrice(std::uint32_t buy, std::uint32_t factor) {
    const std::uint64_t price = std::uint64_t{buy} * factor;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(price, std::numeric_limits<std::uint32_t>::max()));
}

void RaiseBuyPrice(game::ObjView item, const VariantItemValues& values) {
    game::SetItemPrices(item, BargainPrice(item[ItemRecord::kBuyPrice], values.bargainFactor), game::kKeepPrice,
                        game::kKeepPrice);
}

void ConvertNewItem(VeyraHackShinsouMPI& hack, game::ObjView item, SmpiVariant variant) {
    const VariantItemValues& values = ValuesOf(variant);
    if (IsEasyVariant(variant)) {
        ApplyKindRules(item, {&kIndexedEasyKindRules});
    } else if (IsHardVariant(variant)) {
        ApplyKindRules(item, {&kIndexedKindRules, &kIndexedHardKindRules});
    } else {
        ApplyKindRules(item, {&kIndexedKindRules});
    }
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (IsWeaponOrShieldKind(kind) && !Contains(kNoBargainKinds, kind) && IsBargain(item, values)) {
        RaiseBuyPrice(item, values);
        game::SetItemNumber(item, Contains(kBigBargainKinds, kind) ? kBargainNumberBig : kBargainNumber);
        game::RemoveBlessingElseCurse(item);
    }
    if (game::IsRingKind(kind)) hack.SetRingData(item, RingCheck::kNewItem);
    if (game::IsStaffKind(kind) || game::IsTsuboKind(kind)) {
        const ShopBargain bargain = IsBargain(item, values) ? ShopBargain::kGiven : ShopBargain::kNone;
        if (bargain == ShopBargain::kGiven) RaiseBuyPrice(item, values);
        if (game::IsStaffKind(kind)) hack.SetStaffData(item, bargain);
        else hack.SetTsuboData(item, bargain);
    }
    const std::int32_t number = game::GetItemNumber(item);
    if (game::IsToutekiKind(kind) && number >= kFewestThrown && number <= kMostThrown) {
        hack.SetThrowData(item);
        if (IsBargain(item, values)) {
            RaiseBuyPrice(item, values);
            game::SetItemNumber(item, kBargainThrowCount);
        }
    }
}

// ---- Every tick.

constexpr std::uint8_t kSingleSeals[] = {51, 93};
constexpr std::uint16_t kRecipeKind = 19;
constexpr std::uint16_t kRecipeResult = 36;
constexpr std::array<std::uint8_t, 3> kRecipeSeals{42, 41, 43};

bool IsEquippedWeaponOrShield(game::GameAddress address) {
    const auto& equipped = game::TheGameSnapshot().equippedItems;
    return address == equipped[0] || address == equipped[1];
}

// Later copies of seals 51 and 93 below the count (at most 16) are emptied.
bool ClearRepeatedSeals(game::ObjView item) {
    const auto slots = item[ItemRecord::kSealIds];
    const std::size_t count = std::min<std::size_t>(item[ItemRecord::kSealCount], game::kSealSlotCount);
    bool removed = false;
    for (const std::uint8_t id : kSingleSeals) {
        const auto first = std::find(slots.begin(), slots.begin() + count, id);
        for (auto it = first == slots.begin() + count ? first : first + 1; it != slots.begin() + count; ++it) {
            if (*it != id) continue;
            *it = 0;
            removed = true;
        }
    }
    return removed;
}

bool ApplySealRecipe(game::ObjView item, const VariantItemValues& values) {
    const auto slots = item[ItemRecord::kSealIds];
    if (slots[0] == 0 || item[ItemRecord::kKind] != kRecipeKind || game::GetItemNumber(item) != values.recipeNumber ||
        !std::equal(kRecipeSeals.begin(), kRecipeSeals.end(), slots.begin())) {
        return false;
    }
    game::ChangeItemKind(item, kRecipeResult);
    if (values.recipeClearsCapacity) game::SetSealCapacity(item, 0);
    game::SetItemNumber(item, 0);
    return true;
}

WriteBackMask CleanSeals(game::ObjView item, game::GameAddress address, const VariantItemValues& values) {
    if (!IsWeaponOrShieldKind(item[ItemRecord::kKind]) || IsEquippedWeaponOrShield(address)) return 0;
    const bool removed = ClearRepeatedSeals(item);
    if (!ApplySealRecipe(item, values) && !removed) return 0;
    game::CompactSeals(item);
    game::RebuildSealBits(item);
    game::SetIdentified(item);
    return WriteBack::kWholeRecord;
}

// A rice ball that spoils as it lies, the spoiled one, and the kind a
// spoiled one may become, which stays spoiled.
constexpr std::uint16_t kSpoilingRiceBall = 154;
constexpr std::uint16_t kSpoiledRiceBall = 155;
constexpr std::uint16_t kRiceBallOfSpoiled = 150;
constexpr std::uint16_t kShallowFloors = 50;
constexpr std::uint16_t kBlankScrolls[] = {215, 225};
constexpr std::uint16_t kFadedScrollKind = 197;

WriteBackMask ConvertRiceBallsAndScrolls(game::ObjView item, SmpiVariant variant) {
    const VariantItemValues& values = ValuesOf(variant);
    const std::uint16_t kind = item[ItemRecord::kKind];
    const std::uint16_t earlier = item[ItemRecord::kKindStampCopy];
    if (kind == kSpoilingRiceBall && earlier != kSpoilingRiceBall) {
        const std::uint16_t below = CurrentFloor() <= kShallowFloors ? values.riceBallShallow : values.riceBallDeep;
        if (game::GetRandomBelow(256) < below) return Changed(game::ChangeItemKind(item, kSpoiledRiceBall));
        return 0;
    }
    if (kind == kRiceBallOfSpoiled && earlier == kSpoiledRiceBall) {
        game::ChangeItemKind(item, kSpoiledRiceBall);
        return WriteBack::kWholeRecord;
    }
    if (IsHardVariant(variant) && Contains(kBlankScrolls, kind) && CurrentFloor() >= kDeepFloor &&
        item[ItemRecord::kWrittenKind] == kFadedScrollKind) {
        game::ChangeItemKind(item, kind);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

// ---- New turn: bracelets, +N cap, pots.

constexpr std::int32_t kPotTotalSize = 8;

WriteBackMask CheckOnNewTurn(VeyraHackShinsouMPI& hack, game::ObjView item, SmpiVariant variant) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    WriteBackMask mask = 0;
    if (game::IsRingKind(kind)) mask |= static_cast<WriteBackMask>(hack.SetRingData(item, RingCheck::kNewTurn));
    if (IsWeaponOrShieldKind(kind)) {
        const std::int32_t cap = ValuesOf(variant).numberCap;
        mask |= Changed(game::LowerWeaponNumber(item, cap) | game::LowerShieldNumber(item, cap));
    }
    if (IsHardVariant(variant) && game::IsTsuboKind(kind)) {
        mask |= Changed(game::LimitTsuboTotalSize(item, kPotTotalSize));
    }
    return mask;
}

constexpr std::uint16_t kClearProofKind = 216;
constexpr std::uint16_t kClearProofFirstFloor = 106;
constexpr std::uint16_t kClearProofLastFloor = 9999;
constexpr game::ItemTexts kClearProofTexts{"クリア証明の巻物", "くりあしょうめい", "これを読むと晴れてダンジョンクリアだ!"};

}  // namespace

}  // namespace item_rules

game::WriteBackMask ConvertSmpiItem(VeyraHackShinsouMPI& hack, game::ObjView item, game::GameAddress address) {
    namespace rules = item_rules;
    const SmpiVariant variant = hack.Variant();
    game::WriteBackMask mask = 0;
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        rules::ConvertNewItem(hack, item, variant);
        mask |= game::WriteBack::kWholeRecord;
    }
    mask |= rules::CleanSeals(item, address, rules::ValuesOf(variant));
    mask |= rules::ConvertRiceBallsAndScrolls(item, variant);
    if (!hack::TurnCounterChanged()) return mask;
    mask |= rules::ApplyTurnRules(item, address, variant);
    return mask | rules::CheckOnNewTurn(hack, item, variant);
}

game::WriteBackMask WriteClearProofTexts(game::ObjView item, game::GameAddress address) {
    namespace rules = item_rules;
    if (!hack::TurnCounterChanged() || item[game::ItemRecord::kKind] != rules::kClearProofKind ||
        !hack::IsFloorInRange(rules::kClearProofFirstFloor, rules::kClearProofLastFloor)) {
        return 0;
    }
    return rules::Changed(game::SetItemTexts(item, address, rules::kClearProofTexts));
}

}  // namespace hacks::shinsou_mpi
