// ChaosSynthesis's rule entries: five named items pour seal sets into a
// weapon or shield with a free slot, a blank scroll or a synthesis pot takes
// seals off, two equal grasses or scrolls bless, two different grasses,
// scrolls or staffs give a random one of their class.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "game/records/tokushu_gousei.h"
#include "hacks/synthesis/chaos_synthesis.h"

namespace hacks {
namespace chaos_synthesis_entries {
namespace {

using game::SynthesisArgs;
using game::TokushuGouseiEntry;
using Kinds = std::span<const std::uint16_t>;
using Condition = bool (*)(game::ConstObjView, const SynthesisArgs&);
using Action = void (*)(game::ObjView, const SynthesisArgs&);

constexpr std::uint32_t kEverywhere = TokushuGouseiEntry::kInPots | TokushuGouseiEntry::kInMonsters;
// Used by the rules that add seals; those that take seals off work on a full weapon or shield too
// and use kEverywhere.
constexpr std::uint32_t kWithFreeSlot = kEverywhere | TokushuGouseiEntry::kFirstHasFreeSlot;

// A function and its argument list.
template <typename Function>
struct Call {
    Function function;
    // Only a view, so the list behind it must outlive the rule; the lists used here are static
    // arrays.
    Kinds args{};

    // Copies the kinds or seal ids into a vector, so the finished entry no longer depends on the
    // view.
    SynthesisArgs Args() const { return SynthesisArgs(std::vector<std::uint16_t>(args.begin(), args.end())); }
};

// For the seal rules, first tests the weapon or shield and second the material.
struct Rule {
    std::uint32_t flags;
    Call<Condition> first;
    Call<Condition> second;
    Call<Action> action;
};

// A named array with static storage for one kind, so that a span to it stays valid; kKind<93>
// holds just 93.
template <std::uint16_t Kind>
constexpr std::array<std::uint16_t, 1> kKind{Kind};
// Repeats one id: kTimes<48, 5> is 48, 48, 48, 48, 48.
template <std::uint16_t Id, std::size_t N>
constexpr auto kTimes = [] {
    std::array<std::uint16_t, N> ids{};
    ids.fill(Id);
    return ids;
}();
constexpr std::array<std::uint16_t, 1> kAllSeals{16};
constexpr std::array<std::uint16_t, 1> kOneSeal{1};
constexpr std::array<std::uint16_t, 5> kIdentifySeals = kTimes<48, 5>;
constexpr std::array<std::uint16_t, 5> kIdentifyShieldSeals = kTimes<90, 5>;
// The weapon and shield sets differ in one place, 38 against 82, the same pair that material 157
// gives in the rows.
constexpr std::array<std::uint16_t, 4> kSpeedSeals{19, 56, 38, 71};
constexpr std::array<std::uint16_t, 4> kSpeedShieldSeals{19, 56, 82, 71};
constexpr std::array<std::uint16_t, 6> kTroubleSeals{39, 46, 51, 95, 47, 13};
constexpr std::array<std::uint16_t, 6> kTroubleShieldSeals{83, 89, 93, 95, 67, 69};
constexpr std::array<std::uint16_t, 5> kFireSeals = kTimes<37, 5>;
constexpr std::array<std::uint16_t, 5> kFireShieldSeals = kTimes<81, 5>;
// The same six seals suit both bases, so one rule for weapons and shields is enough.
constexpr std::array<std::uint16_t, 6> kAnchorSeals = kTimes<40, 6>;

constexpr Call<Condition> Kind(Kinds kind) { return {game::ItemKindInList, kind}; }
constexpr Rule SealsFrom(std::uint32_t flags, Condition base, Kinds material, Call<Action> action) {
    return {flags, {base}, Kind(material), action};
}

// Four materials with a weapon and a shield rule each, one with a shared rule and two that remove
// seals make 11. None of these seven materials has a row in ChaosSynthesisRows.
constexpr Rule kNamedRules[] = {
    SealsFrom(kWithFreeSlot, game::IsWeaponItem, kKind<93>, {game::AddSeals, kIdentifySeals}),
    SealsFrom(kWithFreeSlot, game::IsShieldItem, kKind<93>, {game::AddSeals, kIdentifyShieldSeals}),
    SealsFrom(kWithFreeSlot, game::IsWeaponItem, kKind<177>, {game::AddSeals, kSpeedSeals}),
    SealsFrom(kWithFreeSlot, game::IsShieldItem, kKind<177>, {game::AddSeals, kSpeedShieldSeals}),
    SealsFrom(kWithFreeSlot, game::IsWeaponItem, kKind<195>, {game::AddSeals, kTroubleSeals}),
    SealsFrom(kWithFreeSlot, game::IsShieldItem, kKind<195>, {game::AddSeals, kTroubleShieldSeals}),
    SealsFrom(kWithFreeSlot, game::IsWeaponItem, kKind<365>, {game::AddSeals, kFireSeals}),
    SealsFrom(kWithFreeSlot, game::IsShieldItem, kKind<365>, {game::AddSeals, kFireShieldSeals}),
    SealsFrom(kWithFreeSlot, game::IsWeaponOrShieldItem, kKind<377>, {game::AddSeals, kAnchorSeals}),
    SealsFrom(kEverywhere, game::IsWeaponOrShieldItem, kKind<215>, {game::RemoveRandomSeals, kAllSeals}),
    SealsFrom(kEverywhere, game::IsWeaponOrShieldItem, kKind<397>, {game::RemoveRandomSeals, kOneSeal}),
};
static_assert(std::size(kNamedRules) == 11);

// Kind lists: `first` to `last` without the kinds of `left out`.
template <std::uint16_t First, std::uint16_t Last, std::uint16_t... LeftOut>
constexpr auto kKindRange = [] {
    // Each kind left out must lie in the range and be named once. Otherwise the array is too short
    // for the kinds kept, and the write past its end stops compilation.
    constexpr std::size_t kCount = Last - First + 1 - sizeof...(LeftOut);
    std::array<std::uint16_t, kCount> kinds{};
    std::size_t n = 0;
    for (std::uint16_t kind = First; kind <= Last; ++kind) {
        // With no kinds left out the empty fold is true, so the whole range is kept.
        if (((kind != LeftOut) && ...)) kinds[n++] = kind;
    }
    return kinds;
}();

constexpr auto kGrasses = kKindRange<157, 182>;
// 162 is missing only as a random result; two of it still bless, as kGrasses has it.
constexpr auto kRandomGrasses = kKindRange<157, 182, 162>;
constexpr auto kScrolls = kKindRange<191, 225>;
constexpr auto kRandomScrolls = kKindRange<191, 225, 200, 207, 215, 216, 218>;
// 375 is out as material and as result; 374 may go in but never comes out.
constexpr auto kStaffs = kKindRange<352, 377, 375>;
constexpr auto kRandomStaffs = kKindRange<352, 377, 374, 375>;
static_assert(kGrasses.size() == 26 && kRandomGrasses.size() == 25 && kScrolls.size() == 35);
static_assert(kRandomScrolls.size() == 30 && kStaffs.size() == 25 && kRandomStaffs.size() == 24);

// Two of a kind become one blessed of that kind.
constexpr Rule BlessedPair(const std::uint16_t& kind) {
    // Points at the caller's list element, which is why kind is a reference; with a copy the span
    // would dangle after the return.
    const Kinds one(&kind, 1);
    return {kEverywhere, Kind(one), Kind(one), {game::SetKindAndValueBlessed, one}};
}
// Two of the class become a random plain one of the list.
constexpr Rule RandomOfClass(Condition ofClass, Kinds into) {
    // The class test also accepts two equal items, so these rules are added after the BlessedPair
    // entries of their class.
    return {kEverywhere, {ofClass}, {ofClass}, {game::SetRandomKindNormal, into}};
}

// 11 named + 26 grasses + 1 + 35 scrolls + 1 + 25 * 24 staff pairs = 674.
constexpr std::size_t kEntryCount =
    std::size(kNamedRules) + kGrasses.size() + 1 + kScrolls.size() + 1 + kStaffs.size() * (kStaffs.size() - 1);
static_assert(kEntryCount == 674);

void Append(game::TokushuGouseiEntries& entries, TokushuGouseiEntry& entry, const Rule& rule) {
    // The same entry object serves every rule, so the conditions and action of the last one must
    // go first. The list then stores a copy.
    entry.Reset(rule.flags);
    entry.AddCondition(rule.first.function, rule.first.Args());
    entry.AddCondition(rule.second.function, rule.second.Args());
    entry.SetAction(rule.action.function, rule.action.Args());
    entries.push_back(entry);
}

}  // namespace
}  // namespace chaos_synthesis_entries

game::TokushuGouseiEntries ChaosSynthesisEntries() {
    using namespace chaos_synthesis_entries;
    game::TokushuGouseiEntries entries;
    entries.reserve(kEntryCount);
    TokushuGouseiEntry entry;
    for (const Rule& rule : kNamedRules) Append(entries, entry, rule);
    // Loops by reference because BlessedPair keeps the address of the element.
    for (const std::uint16_t& grass : kGrasses) Append(entries, entry, BlessedPair(grass));
    Append(entries, entry, RandomOfClass(game::IsGrassItem, kRandomGrasses));
    for (const std::uint16_t& scroll : kScrolls) Append(entries, entry, BlessedPair(scroll));
    Append(entries, entry, RandomOfClass(game::IsScrollItem, kRandomScrolls));
    // Goes over ordered pairs, so 352 with 353 and 353 with 352 each get an entry.
    for (const std::uint16_t& a : kStaffs) {
        for (const std::uint16_t& b : kStaffs) {
            // Two equal staffs get no entry here, unlike grasses and scrolls, which have their
            // blessed pairs.
            if (a == b) continue;
            Append(entries, entry,
                   {kEverywhere, Kind(Kinds(&a, 1)), Kind(Kinds(&b, 1)), {game::SetRandomKindNormal, kRandomStaffs}});
        }
    }
    return entries;
}

}  // namespace hacks
