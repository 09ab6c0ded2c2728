#pragma once

// The 怪盗ペリカン's recipes over a box and the items held after it, as rows:
// what the items after the box must be, and what the box becomes.
//
//   Next(Kinds({104})).At(517)                         // X = 104: 517 at the box's level
//   Window({One(91), One(92)}).HalfChance(453, 480).Direct()

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "hacks/ereki/ereki_special_synthesis.h"

namespace hacks::ereki_recipe_rows {

struct KindSpan {
    std::uint16_t first;
    std::uint16_t last;
};

inline constexpr std::size_t kMaxSpans = 7;

// Kinds as spans of consecutive kinds.
struct KindSet {
    std::array<KindSpan, kMaxSpans> spans{};
    std::uint8_t count = 0;

    constexpr bool Empty() const { return count == 0; }
    // The index of the span holding the kind, or -1.
    constexpr int SpanOf(std::uint16_t kind) const {
        for (std::uint8_t k = 0; k < count; ++k) {
            if (kind >= spans[k].first && kind <= spans[k].last) return k;
        }
        return -1;
    }
    constexpr bool Has(std::uint16_t kind) const { return SpanOf(kind) >= 0; }
};

constexpr KindSet Spans(std::initializer_list<KindSpan> spans) {
    KindSet set;
    for (const KindSpan& span : spans) set.spans.at(set.count++) = span;
    return set;
}
constexpr KindSet Kinds(std::initializer_list<std::uint16_t> kinds) {
    KindSet set;
    for (const std::uint16_t kind : kinds) set.spans.at(set.count++) = {kind, kind};
    return set;
}
// Any held item.
inline constexpr KindSet kAnyKind = Spans({{1, 0xFFFF}});

// What an item must be beyond its kind.
enum class ItemTest : std::uint8_t {
    kAny,
    kBlessed,       // +97 bit 0x40
    kUnworn,        // 16-bit +404 is 0
    kTranscribed,   // a transcription scroll (225) recording the kind
    kPriced,        // in place state 104, its price counted
};

struct Slot {
    KindSet kinds;
    ItemTest test = ItemTest::kAny;
};
constexpr Slot One(std::uint16_t kind, ItemTest test = ItemTest::kAny) { return {Kinds({kind}), test}; }
constexpr Slot AnyOf(KindSet kinds) { return {kinds}; }

enum class Shape : std::uint8_t {
    kWindow,      // the items after the box fill the slots, in any order
    kRun,         // items after the box of the slot whose values reach a sum
    kExtraction,  // circuit extraction: the box and the new circuit change places
    kGitan,       // gitan fed to the box
};

// Whether the items of a window may share a kind.
enum class Repeats : std::uint8_t { kAllowed, kAllDifferent };

// What a run adds up.
enum class RunValue : std::uint8_t {
    kNumber,  // 16-bit +140
    kPrice,   // 32-bit +128
};

// How the result kind is taken from the row's results.
enum class Pick : std::uint8_t {
    kKind,        // results[0]
    kDrawn,       // results[r mod count]
    kHalfChance,  // results[0] when r mod 256 is below 128, else results[1]
    kByItem,      // results[s] for the span s of the first slot that the item fills
    kEvolution,   // the box's evolution
    kDevolution,  // the box's devolution
};

// Whether the result is the kind itself or its family's box at the box's level.
enum class KindAt : std::uint8_t { kListed, kBoxLevel };

inline constexpr std::size_t kMaxSlots = 4;
inline constexpr std::size_t kMaxResults = 45;

struct Row {
    Shape shape = Shape::kWindow;
    std::array<Slot, kMaxSlots> slots{};
    std::uint8_t slotCount = 0;
    Repeats repeats = Repeats::kAllowed;
    // Boxes the row is for (empty: every box).
    KindSet boxes{};
    RunValue runValue = RunValue::kNumber;
    std::int64_t runSum = 0;
    std::array<std::uint16_t, kMaxResults> results{};
    std::uint8_t resultCount = 0;
    Pick pick = Pick::kKind;
    KindAt at = KindAt::kListed;
    RecipeLevel level = RecipeLevel::kCarried;

    constexpr Row Boxes(KindSet kinds) const {
        Row row = *this;
        row.boxes = kinds;
        return row;
    }
    constexpr Row Direct() const {
        Row row = *this;
        row.level = RecipeLevel::kDirect;
        return row;
    }
    constexpr Row Results(Pick how, KindAt where, std::initializer_list<std::uint16_t> kinds) const {
        Row row = *this;
        row.pick = how;
        row.at = where;
        row.resultCount = 0;
        for (const std::uint16_t kind : kinds) row.results.at(row.resultCount++) = kind;
        return row;
    }
    // The kind itself.
    constexpr Row Into(std::uint16_t kind) const { return Results(Pick::kKind, KindAt::kListed, {kind}); }
    // The kind's family at the box's level.
    constexpr Row At(std::uint16_t kind) const { return Results(Pick::kKind, KindAt::kBoxLevel, {kind}); }
    constexpr Row DrawnAt(std::initializer_list<std::uint16_t> kinds) const {
        return Results(Pick::kDrawn, KindAt::kBoxLevel, kinds);
    }
    template <std::size_t N>
    constexpr Row Drawn(const std::array<std::uint16_t, N>& kinds) const {
        Row row = Results(Pick::kDrawn, KindAt::kListed, {});
        for (const std::uint16_t kind : kinds) row.results.at(row.resultCount++) = kind;
        return row;
    }
    constexpr Row HalfChance(std::uint16_t below, std::uint16_t otherwise) const {
        return Results(Pick::kHalfChance, KindAt::kListed, {below, otherwise});
    }
    constexpr Row HalfChanceAt(std::uint16_t below, std::uint16_t otherwise) const {
        return Results(Pick::kHalfChance, KindAt::kBoxLevel, {below, otherwise});
    }
    constexpr Row ByItem(std::initializer_list<std::uint16_t> kinds) const {
        return Results(Pick::kByItem, KindAt::kListed, kinds);
    }
    constexpr Row Evolves() const { return Results(Pick::kEvolution, KindAt::kListed, {}); }
    constexpr Row Devolves() const { return Results(Pick::kDevolution, KindAt::kListed, {}); }
};

constexpr Row Window(std::initializer_list<Slot> slots, Repeats repeats = Repeats::kAllowed) {
    Row row;
    row.repeats = repeats;
    for (const Slot& slot : slots) row.slots.at(row.slotCount++) = slot;
    return row;
}
// The item right after the box.
constexpr Row Next(Slot slot) { return Window({slot}); }
constexpr Row Next(KindSet kinds) { return Window({AnyOf(kinds)}); }
// Items of the slot right after the box, from the first on, until their
// values reach `sum`.
constexpr Row Run(Slot slot, RunValue value, std::int64_t sum) {
    Row row = Window({slot});
    row.shape = Shape::kRun;
    row.runValue = value;
    row.runSum = sum;
    return row;
}
constexpr Row Extraction(KindSet arrows) {
    Row row = Next(arrows);
    row.shape = Shape::kExtraction;
    return row;
}
constexpr Row GitanFed(KindSet gitan) {
    Row row = Next(gitan);
    row.shape = Shape::kGitan;
    return row;
}

// The box kinds of the ねがいの腕輪 recipe.
inline constexpr std::array<std::uint16_t, 45> kWishBoxes = {
    414, 415, 418, 419, 422, 425, 428, 431, 434, 440, 444, 453, 454, 458, 461,
    462, 463, 466, 467, 470, 473, 476, 480, 484, 487, 490, 493, 499, 503, 506,
    509, 512, 516, 522, 526, 527, 530, 533, 536, 539, 542, 545, 552, 555, 561,
};

inline constexpr KindSet kRiceBalls = Spans({{147, 155}});
inline constexpr KindSet kFireItems = Kinds({181, 224, 208, 365});
inline constexpr KindSet kGoldItems = Kinds({28, 67, 83, 205});
inline constexpr KindSet kDragonBoxes =
    Spans({{432, 434}, {468, 470}, {520, 522}, {528, 530}, {534, 536}, {559, 561}});
inline constexpr KindSet kKangarooBoxes = Spans({{423, 425}, {504, 509}, {543, 545}});

// Tried when the item after the box is priced.
inline constexpr Row kStolenGoods = Run(Slot{kAnyKind, ItemTest::kPriced}, RunValue::kPrice, 10000)
                                        .Boxes(Kinds({416, 417, 418, 435, 436, 437}))
                                        .HalfChanceAt(414, 415);

// Tried in order otherwise; the first that fires ends the box's turn.
inline constexpr Row kRecipes[] = {
    Extraction(Kinds({129})),
    Next(Kinds({167})).Evolves().Direct(),
    Next(Kinds({169, 170, 182})).Devolves().Direct(),
    GitanFed(Kinds({566})),
    Next(Kinds({104})).At(517),
    Next(Kinds({355})).At(553),
    Next(Kinds({389})).At(454),
    Next(Kinds({179})).At(463),
    Next(Kinds({168})).At(419),
    Next(Kinds({368})).At(474),
    Next(Kinds({222})).At(441),
    Next(Kinds({372})).At(491),
    Next(Kinds({364})).At(550),
    Next(Kinds({366, 220})).At(540),
    Next(Kinds({399})).At(523),
    Next(Kinds({352})).At(534),
    Next(One(371, ItemTest::kBlessed)).At(494),
    Next(Kinds({87})).At(500),
    Next(Kinds({171})).At(513),
    Next(Kinds({370})).At(423),
    Next(Kinds({199, 90})).At(420),
    Next(Kinds({84, 85})).At(426),
    Next(Kinds({158})).DrawnAt({464, 468, 559, 528}),
    Next(Kinds({157})).DrawnAt({543, 543, 543, 543, 543, 488, 488, 467, 467, 485}),
    Next(Kinds({86, 202, 402})).DrawnAt({471, 537}),
    Next(Kinds({212})).DrawnAt({510, 497}),
    Next(Kinds({176, 105})).DrawnAt({435, 416}),
    Next(Kinds({218, 172, 96})).DrawnAt({520, 531}),
    Next(Kinds({103})).At(438),
    Window({AnyOf(kFireItems), AnyOf(kFireItems)}, Repeats::kAllDifferent).At(462),
    Window({AnyOf(kGoldItems), AnyOf(kGoldItems), AnyOf(kGoldItems)}).At(481),
    Window({One(109, ItemTest::kUnworn), One(109, ItemTest::kUnworn), One(109, ItemTest::kUnworn)})
        .Drawn(kWishBoxes),
    Run(One(392), RunValue::kNumber, 10).At(527),
    Run(One(397), RunValue::kNumber, 6).At(546),
    Window({One(92, ItemTest::kUnworn), AnyOf(kRiceBalls)}, Repeats::kAllDifferent).At(477),
    Window({One(91), AnyOf(kRiceBalls)}, Repeats::kAllDifferent).At(450),
    Window({One(91), One(92)}).HalfChance(453, 480).Direct(),
    Window({One(30), AnyOf(Spans({{485, 487}}))}, Repeats::kAllDifferent).At(445),
    Window({One(95), One(94)}).At(429),
    Window({One(98), One(163)}).Into(527),
    Window({One(394), One(393), One(398)}, Repeats::kAllDifferent).Into(512).Direct(),
    Window({One(195), One(223), One(200)}, Repeats::kAllDifferent).Into(499).Direct(),
    Window({One(362), One(214), One(226), One(161)}, Repeats::kAllDifferent).Boxes(Spans({{438, 440}})).At(455),
    Window({One(160), One(377), One(198, ItemTest::kTranscribed), One(197, ItemTest::kTranscribed)},
           Repeats::kAllDifferent)
        .Boxes(kDragonBoxes)
        .At(432),
    Next(Kinds({173, 174, 175})).ByItem({459, 460, 461}).Direct(),
    Next(Kinds({376, 363, 377, 357, 360, 361})).Boxes(kKangarooBoxes).ByItem({507, 508, 509, 504, 505, 506}).Direct(),
};

}  // namespace hacks::ereki_recipe_rows
