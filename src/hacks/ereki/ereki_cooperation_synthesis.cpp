// ErekiCooperation's special synthesis: three seal rows and 39 rules over the
// items a synthesis monster holds (never inside a synthesis pot).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "game/records/ereki_box.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/tokushu_gousei.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "hacks/ereki/ereki_shared_rules.h"

namespace hacks {
namespace ereki_cooperation_synthesis {
namespace {

using game::ItemRecord;
using game::SynthesisArgs;
using game::TokushuGouseiEntry;
using game::TokushuGouseiRow;

constexpr std::uint32_t kErekiCoopInMonsters = TokushuGouseiRow::kInMonsters;

// Material, weapon seals, shield seals.
constexpr TokushuGouseiRow kErekiCoopSealRows[] = {
    {kErekiCoopInMonsters, 108, {39, 0, 0}, {0, 0, 0}, 0},
    {kErekiCoopInMonsters, 628, {39, 0, 0}, {0, 0, 0}, 0},
    {kErekiCoopInMonsters, 97, {26, 0, 0}, {0, 0, 0}, 0},
};

using ErekiCoopCondition = bool (*)(game::ConstObjView, const SynthesisArgs&);
using ErekiCoopAction = void (*)(game::ObjView, const SynthesisArgs&);

// At most seven argument values.
struct ErekiCoopValues {
    std::array<std::uint16_t, 7> values{};
    std::size_t count = 0;

    constexpr ErekiCoopValues() = default;
    // The rule table is constexpr, so reaching this throw with an eighth value stops compilation
    // instead of raising an exception at run time. The list for material 176 already uses all
    // seven places.
    constexpr ErekiCoopValues(std::initializer_list<std::uint16_t> list) : count(list.size()) {
        if (list.size() > values.size()) throw "at most seven values";
        std::copy(list.begin(), list.end(), values.begin());
    }
    // Copies the first count values and leaves out the unused zeros. Otherwise a list such as {3}
    // would also pass 0 as a kind.
    SynthesisArgs Args() const {
        return SynthesisArgs(std::vector<std::uint16_t>(values.begin(), values.begin() + count));
    }
};

struct ErekiCoopItemTest {
    ErekiCoopCondition function;
    ErekiCoopValues values;
};
constexpr ErekiCoopItemTest ErekiCoopKinds(std::initializer_list<std::uint16_t> kinds) {
    return {game::ItemKindInList, kinds};
}
constexpr ErekiCoopItemTest kErekiCoopBox{game::IsErekiItem, {}};
constexpr ErekiCoopItemTest kErekiCoopWeapon{game::IsWeaponItem, {}};

// What a rule does to its base: a plain action, or the hack's kind change.
enum class ErekiCoopDoes : std::uint8_t { kAction, kChangeBoxKind };
// The action is null when does is kChangeBoxKind, so does has to be checked first. The kind change
// needs the hack object, which a plain function pointer cannot carry; InitTokushuGouseiTable
// supplies a lambda for it instead.
struct ErekiCoopDeed {
    ErekiCoopDoes does;
    ErekiCoopAction action;
    ErekiCoopValues values;
};
constexpr ErekiCoopDeed AddSeal(std::uint16_t seal) {
    return {ErekiCoopDoes::kAction, game::AddSealsWithinCapacity, {seal}};
}
constexpr ErekiCoopDeed SetKind(std::uint16_t kind) { return {ErekiCoopDoes::kAction, game::SetKindAndValue, {kind}}; }
constexpr ErekiCoopDeed ChangeTo(std::initializer_list<std::uint16_t> kinds) {
    return {ErekiCoopDoes::kChangeBoxKind, nullptr, kinds};
}
constexpr ErekiCoopDeed Do(ErekiCoopAction action) { return {ErekiCoopDoes::kAction, action, {}}; }

// The two jars' free places and water, kept by the condition for the action.
constexpr std::size_t kJarCapacityAt = 0;
constexpr std::size_t kJarWaterAt = 1;
// Limit for free places and water together in a merged jar.
constexpr std::int32_t kJarTotal = 10;
constexpr std::uint16_t kWaterJar = 399;

// A condition with a side effect: when the item is a water jar, it stores the jar's free places
// and water in the shared synthesisScratch. MergeErekiCoopWaterJar receives the base but not this
// second jar, so it depends on this test having run just before it. Another kind returns early and
// leaves the scratch as it was.
bool IsErekiCoopWaterJar(game::ConstObjView item, const SynthesisArgs&) {
    if (item[ItemRecord::kKind] != kWaterJar) return false;
    auto& scratch = hack::TheHackContext().synthesisScratch;
    scratch[kJarCapacityAt] = static_cast<std::uint8_t>(item[ItemRecord::kNumber]);
    scratch[kJarWaterAt] = static_cast<std::uint8_t>(game::GetTsuboContentCount(item));
    return true;
}

// Water first, at most ten places in all.
void MergeErekiCoopWaterJar(game::ObjView base, const SynthesisArgs&) {
    const auto& scratch = hack::TheHackContext().synthesisScratch;
    // Adds in 64 bits, so the sum cannot overflow before it is cut to ten.
    const auto capacity = static_cast<std::int32_t>(
        std::min<std::int64_t>(kJarTotal, std::int64_t{base[ItemRecord::kNumber]} + scratch[kJarCapacityAt]));
    const std::int32_t water = std::min(kJarTotal, base[ItemRecord::kDurability] + scratch[kJarWaterAt]);
    // Water takes precedence and free places get what remains. Jars with 4 free and 5 water, and 6
    // free and 3 water, give capacity 10 and water 8; 18 exceeds 10, so 2 free places remain. With
    // 2 free and 3 water, and 1 free and 2 water, 3 + 5 = 8 fits and all 3 places stay.
    game::SetItemNumber(base, capacity + water <= kJarTotal ? capacity : kJarTotal - water);
    base.Set(ItemRecord::kDurability, static_cast<std::uint16_t>(water));
    // Comes last, once both the free places and the water of the merged jar are set.
    game::UpdateWaterJarLook(base);
}

struct ErekiCoopRule {
    ErekiCoopItemTest first;
    ErekiCoopItemTest second;
    ErekiCoopDeed deed;
};

// Entries are made in this order. Some kinds have two roles: 86 is a material that gives a box
// seal 15 and also the base of eight kind changes, while 106 gives a box seal 6 but turns a weapon
// into kind 2. One value of a ChangeTo list is drawn at random, so repeating a kind in a list
// would raise its share.
constexpr ErekiCoopRule kErekiCoopRules[] = {
    {kErekiCoopBox, ErekiCoopKinds({86}), AddSeal(15)},
    {kErekiCoopBox, ErekiCoopKinds({106}), AddSeal(6)},
    {kErekiCoopBox, ErekiCoopKinds({108}), AddSeal(22)},
    {kErekiCoopBox, ErekiCoopKinds({97}), AddSeal(18)},
    {kErekiCoopBox, ErekiCoopKinds({172}), AddSeal(10)},
    {kErekiCoopBox, ErekiCoopKinds({166, 167, 353}), AddSeal(21)},
    {kErekiCoopBox, ErekiCoopKinds({354, 352, 364, 356, 212}), AddSeal(19)},
    {kErekiCoopBox, ErekiCoopKinds({373}), AddSeal(9)},
    {kErekiCoopBox, ErekiCoopKinds({367}), AddSeal(9)},
    {kErekiCoopBox, ErekiCoopKinds({372}), AddSeal(14)},
    {kErekiCoopBox, ErekiCoopKinds({381}), AddSeal(13)},
    {kErekiCoopBox, {IsErekiGitan, {}}, Do(AddGitanAsErekiExperience)},
    {kErekiCoopBox, ErekiCoopKinds({111}), Do(game::AddSealSlot)},
    {kErekiCoopBox, ErekiCoopKinds({3}), ChangeTo({445, 485, 494, 540, 488})},
    {kErekiCoopBox, ErekiCoopKinds({6}), ChangeTo({517, 426, 464, 474, 523, 416})},
    {kErekiCoopBox, ErekiCoopKinds({32}), ChangeTo({500, 510, 429, 416, 497, 459})},
    {kErekiCoopBox, ErekiCoopKinds({24}), ChangeTo({441, 491})},
    {kErekiCoopBox, ErekiCoopKinds({14}), ChangeTo({419, 477, 481, 513})},
    {kErekiCoopBox, ErekiCoopKinds({13}), ChangeTo({420, 531, 553})},
    {kErekiCoopBox, ErekiCoopKinds({31}), ChangeTo({497, 523, 550})},
    {kErekiCoopBox, ErekiCoopKinds({7}), ChangeTo({435, 438, 455, 528, 459, 537})},
    {kErekiCoopBox, ErekiCoopKinds({4}), ChangeTo({432, 468, 520, 528, 534, 559})},
    {kErekiCoopBox, ErekiCoopKinds({11}), ChangeTo({517, 426, 520, 510, 531})},
    {kErekiCoopBox, ErekiCoopKinds({377}), ChangeTo({423, 543, 504, 507, 537})},
    {kErekiCoopBox, ErekiCoopKinds({176}), ChangeTo({527, 534, 438, 553, 455, 540, 435})},
    {kErekiCoopBox, ErekiCoopKinds({170}), ChangeTo({454, 462, 463})},
    {kErekiCoopBox, ErekiCoopKinds({396}), ChangeTo({450, 471, 546})},
    {kErekiCoopBox, ErekiCoopKinds({567}), ChangeTo({414, 415, 448})},
    {kErekiCoopWeapon, ErekiCoopKinds({106}), SetKind(2)},
    {kErekiCoopWeapon, ErekiCoopKinds({385}), SetKind(15)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({628}), SetKind(108)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({612}), SetKind(116)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({618}), SetKind(122)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({615}), SetKind(114)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({620}), SetKind(113)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({621}), SetKind(115)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({622}), SetKind(117)},
    {ErekiCoopKinds({86}), ErekiCoopKinds({619}), SetKind(112)},
    {ErekiCoopKinds({kWaterJar}), {IsErekiCoopWaterJar, {}}, Do(MergeErekiCoopWaterJar)},
};
// Fails the build when a rule is added or dropped, as a reminder to update the count here and in
// the file's head comment.
static_assert(std::size(kErekiCoopRules) == 39);

// A walk down a family line never takes more steps than this.
constexpr int kErekiCoopMostSteps = 8;

}  // namespace
}  // namespace ereki_cooperation_synthesis

// Sums the experience passed in and that of the level of each kind reached below the start; the
// starting kind's own level adds nothing. With 30 experience and two lower kinds worth 50 and 20,
// it returns 100 and 2 steps. A kind with nothing below it returns its experience unchanged and 0
// steps.
VeyraHackErekiCooperation::FamilyLineWalk VeyraHackErekiCooperation::WalkDownFamilyLine(std::uint16_t kind,
                                                                                          std::uint32_t experience) {
    using ereki_cooperation_synthesis::kErekiCoopMostSteps;
    // One place for the starting kind and one per step, so the index stays in range even after the
    // eighth step.
    std::array<std::uint16_t, kErekiCoopMostSteps + 1> seen{kind};
    FamilyLineWalk walk{experience, 0};
    std::uint16_t current = kind;
    while (walk.steps < kErekiCoopMostSteps) {
        const auto lower = static_cast<std::uint16_t>(game::ErekiBoxKindLevelDown(current));
        const auto seenEnd = seen.begin() + walk.steps + 1;
        // Ends the walk at the bottom, where the lookup gives back the same kind, or when a kind
        // comes round again, which would count its experience twice. The search covers the steps +
        // 1 filled places, so the unused zeros are not taken for visited kinds.
        if (lower == current || std::find(seen.begin(), seenEnd, lower) != seenEnd) break;
        current = lower;
        seen[++walk.steps] = current;
        walk.experience += game::ErekiExperienceOfLevel(static_cast<std::uint16_t>(GetEvolveLevel(current)));
    }
    return walk;
}

void VeyraHackErekiCooperation::ChangeBoxKindFromList(game::ObjView box, const game::SynthesisArgs& kinds) {
    // Without values there is no index to draw, and kinds[...] would read outside the list.
    if (kinds.empty()) return;
    const std::uint16_t kind = kinds[game::GetRandomBelow(kinds.size())];
    // The walk needs the box's old kind, so it has to run before ChangeErekiBoxKind. The summed
    // experience is stored first too, so the kind change gets a box that already holds it.
    const FamilyLineWalk walk = WalkDownFamilyLine(box[game::ItemRecord::kKind], box[game::ItemRecord::kExperience]);
    box.Set(game::ItemRecord::kExperience, walk.experience);
    ChangeErekiBoxKind(box, kind);
}

// Replaces the seal rows but appends to tokushuGouseiEntries_, so a second call would leave the 39
// rules in the list twice.
void VeyraHackErekiCooperation::InitTokushuGouseiTable() {
    using namespace ereki_cooperation_synthesis;
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<TokushuGouseiRow>(std::begin(kErekiCoopSealRows), std::end(kErekiCoopSealRows)));
    // The entries keep this lambda with its pointer to the hack, so the object has to stay alive
    // and in place while they are in use.
    const game::ItemAction changeKind = [this](game::ObjView box, const game::SynthesisArgs& kinds) {
        ChangeBoxKindFromList(box, kinds);
    };
    TokushuGouseiEntry entry;
    for (const ErekiCoopRule& rule : kErekiCoopRules) {
        // One entry object is reused for all rules. Reset starts it afresh, so a rule does not
        // carry the conditions of the one before it, and push_back stores a copy.
        entry.Reset(TokushuGouseiEntry::kInMonsters);
        entry.AddCondition(rule.first.function, rule.first.values.Args());
        entry.AddCondition(rule.second.function, rule.second.values.Args());
        const ErekiCoopDeed& deed = rule.deed;
        if (deed.does == ErekiCoopDoes::kChangeBoxKind) {
            entry.SetAction(changeKind, deed.values.Args());
        } else {
            entry.SetAction(deed.action, deed.values.Args());
        }
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks
