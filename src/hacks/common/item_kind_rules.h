#pragma once

// Kind rules of new or changed items as rows: for each kind a list of
// branches tried in order; the first whose guard passes applies its outcome
// (a new kind, a seal capacity, one seal added) and the rest are skipped.
// A guard's draw is made only as far as the guard gets (its order says
// whether the draw or the origin is tested first).
//
//   constexpr KindRule kRules[] = {
//       {{2}, {{DrawThen(100, 5, kKnown), To(15)}, {DrawThen(20, 5, kShopStart), To(15)}}},
//       {{6, 20}, {{If(kFresh), To(3)}}},
//   };
//   constexpr IndexedKindRules kIndexed{kRules};
//   ApplyKindRules(item, {&kIndexed});

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/records/record_field.h"

namespace hacks::kind_rules {

inline constexpr std::uint8_t kKeepCapacity = 0xFF;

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

// What a rule does: a new kind (0 none), the seal capacity, one seal added
// (then compacted, with the seal bits rebuilt).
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

constexpr Outcome Do(Action action) { return {.choices = {Choice{0, action}}}; }
constexpr Outcome To(std::uint16_t kind) { return Do(Kind(kind)); }
constexpr Outcome Capacity(std::uint8_t n) { return Do({.capacity = n}); }
constexpr Outcome AddsSeal(std::uint8_t id) { return Do({.seal = id}); }
constexpr Outcome Drawn(std::uint16_t drawOf, Choice a, Choice b, Choice c = {}) {
    return {.pick = Pick::kDrawn, .drawOf = drawOf, .choices = {a, b, c}};
}
constexpr Outcome ByKnown(Action known, Action otherwise) {
    return {.pick = Pick::kByKnown, .choices = {Choice{0, known}, Choice{0, otherwise}}};
}

// Each kind's first rule in a table, found by the kind.
inline constexpr std::size_t kRuledKindLimit = 512;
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

// The rule of the item's kind in the first table that has one.
void ApplyKindRules(game::ObjView item, std::initializer_list<const IndexedKindRules*> tables);

}  // namespace hacks::kind_rules
