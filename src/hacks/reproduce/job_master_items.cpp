/*
 * Applies the job rules to items and equipment. ObjConvertItem adjusts new items and gives
 * weapons, shields and staffs a look that tells whether the current job can use them, as decided
 * by the aptitude tables, CanJobEquip and CanUseStaffs. Cds2Veyra and Cds2Item turn the current
 * job, the masteries and the worn equipment into game patches and write them when their inputs
 * change. The job state is read afresh for each decision that needs it, and when that read fails
 * the game keeps what it had.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/item_rules.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_properties.h"
#include "hacks/reproduce/job_master.h"

namespace hacks {

namespace job_master_items {

namespace {

using Jobs = VeyraHackJobMaster;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// --- Equipment aptitude.

enum class StaffUse : std::uint8_t { kNever, kAlways, kWhenMastered };
// `aptitude` is compared with the weight of a weapon or shield kind. `staffs` is a separate rule,
// so a high aptitude does not open staffs: 戦士 has 3 and still cannot use them unaided.
struct Aptitude {
    int aptitude;
    StaffUse staffs;
};
// Indexed by job number, so the rows must stay in the order of the Job enum.
constexpr Aptitude kAptitudes[Jobs::kJobCount] = {
    {2, StaffUse::kWhenMastered},  // 冒険者
    {3, StaffUse::kNever},         // 戦士
    {0, StaffUse::kNever},         // 武闘家
    {1, StaffUse::kAlways},        // 魔法使い
    {1, StaffUse::kAlways},        // 僧侶
    {2, StaffUse::kNever},         // 商人
    {2, StaffUse::kNever},         // モンスターマスター
    {1, StaffUse::kNever},         // 遊び人
    {1, StaffUse::kNever},         // 踊り子
    {2, StaffUse::kAlways},        // 賢者
    {3, StaffUse::kAlways},        // 魔法剣士
    {3, StaffUse::kNever},         // バトルマスター
    {2, StaffUse::kNever},         // スーパースター
    {3, StaffUse::kNever},         // レンジャー
    {3, StaffUse::kAlways},        // パラディン
    {3, StaffUse::kAlways},        // 勇者
    {1, StaffUse::kNever},         // おうごんマムル
};
constexpr Aptitude kOtherJobAptitude{1, StaffUse::kNever};

// The range check keeps a job byte outside 0-16 from indexing past the table; such a job gets
// aptitude 1 and no staffs.
const Aptitude& AptitudeOf(int job) {
    return job >= 0 && job < Jobs::kJobCount ? kAptitudes[job] : kOtherJobAptitude;
}

// Added to every job's aptitude once the job is mastered.
struct MasteryBonus {
    int job;
    int bonus;
};
// The bonuses add up, whatever the current job is. A mastered バトルマスター is enough alone for each
// weight in the tables: 武闘家 then has 0 + 3 = 3. Kinds with a job rule of their own are not
// affected.
constexpr MasteryBonus kMasteryBonuses[] = {{Jobs::kBoukensha, 1}, {Jobs::kSenshi, 1}, {Jobs::kBattleMaster, 3}};
// Mastered, it lets every job use staffs.
constexpr int kStaffMasterJob = Jobs::kKenja;

// What a weapon or shield kind asks of the job.
enum class EquipNeed : std::uint8_t {
    kAptitude,      // aptitude and bonuses of at least the weight
    kBudoukaClaws,  // 武闘家, or any job once 武闘家 is mastered
    kYuushaOnly,
};
// `weight` matters only for kAptitude. The claw and 勇者 rows carry 0 because CanJobEquip answers
// for them before it compares weights.
struct KindWeight {
    EquipNeed need;
    int weight;
    std::span<const std::uint16_t> kinds;
};
constexpr std::uint16_t kWeight2Kinds[] = {3, 12, 13, 14, 19, 21, 24, 28, 30, 32, 34, 48, 49, 61, 62, 65, 67, 75};
constexpr std::uint16_t kWeight3Kinds[] = {4, 5, 6, 8, 11, 20, 22, 23, 39, 50, 51, 52, 56, 69, 73};
constexpr std::uint16_t kClawKinds[] = {15, 18};
constexpr std::uint16_t kYuushaKinds[] = {38, 60};
constexpr KindWeight kKindWeights[] = {
    {EquipNeed::kAptitude, 2, kWeight2Kinds},
    {EquipNeed::kAptitude, 3, kWeight3Kinds},
    {EquipNeed::kBudoukaClaws, 0, kClawKinds},
    {EquipNeed::kYuushaOnly, 0, kYuushaKinds},
};
// A weapon or shield kind in none of the lists weighs 1. That is still too much for 武闘家, whose
// aptitude is 0 until a mastery adds to it.
constexpr KindWeight kOtherKindWeight{EquipNeed::kAptitude, 1, {}};

// The first list holding the kind wins, so a kind should stand in one list only. The returned
// reference points to a constant and stays valid.
const KindWeight& WeightOf(std::uint16_t kind) {
    for (const KindWeight& row : kKindWeights) {
        if (std::ranges::find(row.kinds, kind) != row.kinds.end()) return row;
    }
    return kOtherKindWeight;
}

// Mastering 賢者 comes first because it overrides every job's own rule. After that 冒険者 needs its own
// mastery, while the other jobs have a fixed yes or no.
bool CanUseStaffs(const JobStateArea::Values& state, int job) {
    if (state.IsMastered(kStaffMasterJob)) return true;
    switch (AptitudeOf(job).staffs) {
    case StaffUse::kAlways: return true;
    case StaffUse::kWhenMastered: return state.IsMastered(job);
    case StaffUse::kNever: break;
    }
    return false;
}

// --- The item hook.

constexpr std::uint8_t kUsableEquipmentLook = 1;
constexpr std::uint8_t kUsableStaffLook = 6;
constexpr std::uint8_t kUnusableLook = 19;

// At the floor start, the first new item in place state 16 becomes a job
// scroll on every fifth floor, an upper one on some of them.
constexpr int kScrollsPerFloor = 1;
constexpr std::uint16_t kScrollFloorStep = 5;
constexpr std::uint16_t kTenshokuKind = 228;
constexpr std::uint16_t kJouiTenshokuKind = 251;
constexpr std::uint16_t kJouiTenshokuFloors[] = {25, 50, 60, 70, 80, 90};

// 0 for a floor without a scroll.
std::uint16_t ScrollKindOnFloor(std::uint16_t floor) {
    // The upper floors are tested first because they are multiples of 5 too and would otherwise
    // give the ordinary scroll. Floor 25 gives 251, floor 30 gives 228 and floor 7 gives 0.
    if (std::ranges::find(kJouiTenshokuFloors, floor) != std::end(kJouiTenshokuFloors)) return kJouiTenshokuKind;
    return floor % kScrollFloorStep == 0 ? kTenshokuKind : 0;
}

// A new staff's charges: 2 plus a draw below 3; this kind keeps the game's.
constexpr std::uint16_t kStaffWithOwnCharges = 371;
constexpr std::int32_t kFewestCharges = 2;
constexpr std::uint32_t kChargeDraws = 3;

// Blank scrolls carrying these kinds are blank again.
const std::vector<std::uint16_t> kUnwrittenKinds{242, 248};

constexpr item_properties::KindProperties kKindProperties[] = {
    {22,
     {.texts = item_properties::Description("2マス分、攻撃がつらぬける。\n他武器に合成不可。"),
      .sealCapacity = 4,
      .bit04 = item_properties::Bit04::kClear}},
    {25,
     {.texts = item_properties::Description("3マスはなれた敵まで攻撃できる。\n他武器に合成不可。"),
      .sealCapacity = 5,
      .bit04 = item_properties::Bit04::kClear,
      .ownSeal = 27}},
};

// Works on an item only when it counts as new or changed; for the rest it returns an empty mask.
// For a new item the whole record is reported for writing, even if neither step below applied.
WriteBackMask ConvertNewItem(game::ObjView item) {
    if (!game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) return 0;
    if (hack::IsState16ItemUnderLimit(item, kScrollsPerFloor)) {
        if (const std::uint16_t scroll = ScrollKindOnFloor(game::TheGameSnapshot().currentFloor); scroll != 0) {
            game::ChangeItemKind(item, scroll);
        }
    }
    // Read after the scroll step, because that step may have replaced the kind; the staff test
    // must see what the item is now.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsStaffKind(kind) && kind != kStaffWithOwnCharges) {
        // The draw is 0, 1 or 2, so a staff starts with 2 to 4 charges.
        game::SetItemNumber(item, kFewestCharges + static_cast<std::int32_t>(game::GetRandomBelow(kChargeDraws)));
    }
    return WriteBack::kWholeRecord;
}

// The look of a weapon, shield or staff as the current job can use it;
// nothing for other kinds, or when the job state cannot be read.
std::optional<std::uint8_t> LookForJob(std::uint16_t kind) {
    const bool equipment = game::IsWeaponKind(kind) || game::IsShieldKind(kind);
    // Sorting out other kinds first avoids reading the job state for items whose look does not
    // depend on the job.
    if (!equipment && !game::IsStaffKind(kind)) return std::nullopt;
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return std::nullopt;
    const int job = state->CurrentJob();
    if (equipment) return Jobs::CanJobEquip(*state, job, kind) ? kUsableEquipmentLook : kUnusableLook;
    return CanUseStaffs(*state, job) ? kUsableStaffLook : kUnusableLook;
}

// --- The per-tick job patches.

// おうごんマムル: the 1E-instruction on variable 0xB802 takes the constant 1;
// the 52-command into variable 0xB001 and the 20-instruction after it take 1
// for their byte operands 3 and 2.
constexpr game::FixedBytesSite kOugonMamuruSites[] = {
    {game::DataOffset{0x731F}, {0x1E, 0x00, 0x01}},
    {game::DataOffset{0x8B666}, {0x01}},
    {game::DataOffset{0x8B66B}, {0x01}},
};
// Passed for all three arguments of PatchChr26199 while the job is current; Cds2Veyra passes
// RestoreValue otherwise.
constexpr int kOugonMamuruChrValue = 1;
// レンジャー mastered: the 1F-instruction that sets variable 0xF03C to 0 is gone.
constexpr game::FixedBytesSite kRangerSites[] = {{game::DataOffset{0x12FFA}, {0x00}}};

// A seal or bracelet patch: the value of its first condition that holds
// (the count named plus the addend), else restored.
enum class PatchTarget : std::uint8_t { kSeal, kBracelet };
enum class Counted : std::uint8_t {
    kNothing,
    kEquippedSeal,  // on the weapon and the shield
    kEquippedKind,  // among the equipped items
};
enum class When : std::uint8_t {
    kNever,
    kCurrentAtLevels,             // the current job, at a level from..to
    kCurrentAtLevelsOrMastered,
    kMastered,                    // whatever the current job
    kCurrentAndMastered,
    kHeroStatus440,               // the heroine's status byte +440 is not 0
};
// `from` and `to` are inclusive and refer to the level of `job`; only the two conditions with
// levels use them. HeroStatus440 ignores `job` as well.
struct Condition {
    When when = When::kNever;
    int job = 0;
    int from = 0;
    int to = 0;
};
struct Tier {
    Condition condition;
    int addend = 0;
};
// `id` is a seal number or a bracelet kind, depending on `target`, and is also what `counted`
// looks for. A tier that is not filled in has the condition kNever, so a patch with one tier falls
// through to being restored.
struct JobPatch {
    PatchTarget target;
    std::uint8_t id;
    Counted counted;
    std::array<Tier, 2> tiers;
};

// The largest value a level byte can hold, which makes a range open at the top.
constexpr int kTopOfLevels = 255;
constexpr Condition CurrentFrom(int job, int from) { return {When::kCurrentAtLevels, job, from, kTopOfLevels}; }
constexpr Condition CurrentAtLevelsOrMastered(int job, int from, int to) {
    return {When::kCurrentAtLevelsOrMastered, job, from, to};
}
constexpr Condition Mastered(int job) { return {When::kMastered, job}; }
constexpr Condition CurrentAndMastered(int job) { return {When::kCurrentAndMastered, job}; }
constexpr Condition HeroStatus440() { return {When::kHeroStatus440}; }

// The order of the tiers matters for seal 13, since a current, mastered 商人 meets both conditions.
// With two such seals worn the value is 2 + 8 = 10 for her, 2 + 4 = 6 at levels 4 to 7 or in
// another job after mastering 商人, and restored otherwise. itemPatchesApplied_ in the header holds
// one value per row, so its size must follow this table.
constexpr JobPatch kJobPatches[] = {
    {PatchTarget::kSeal, 13, Counted::kEquippedSeal,
     {{{CurrentAndMastered(Jobs::kShounin), 8}, {CurrentAtLevelsOrMastered(Jobs::kShounin, 4, 7), 4}}}},
    {PatchTarget::kBracelet, 98, Counted::kEquippedKind,
     {{{CurrentAtLevelsOrMastered(Jobs::kSouryo, 4, kTopOfLevels), 1}}}},
    {PatchTarget::kSeal, 3, Counted::kNothing, {{{CurrentFrom(Jobs::kBudouka, 3), 1}}}},
    {PatchTarget::kSeal, 77, Counted::kNothing, {{{CurrentFrom(Jobs::kBudouka, 4), 1}}}},
    {PatchTarget::kBracelet, 84, Counted::kNothing, {{{Mastered(Jobs::kBudouka), 1}}}},
    {PatchTarget::kSeal, 73, Counted::kNothing, {{{Mastered(Jobs::kSuperStar), 1}}}},
    {PatchTarget::kSeal, 54, Counted::kNothing, {{{CurrentFrom(Jobs::kMahouKenshi, 3), 1}}}},
    {PatchTarget::kBracelet, 100, Counted::kEquippedKind, {{{HeroStatus440(), 1}}}},
};
// Cannot be mistaken for a real value: the counts do not go below 0 and the addends in use are at
// least 1.
constexpr int kRestorePatch = -1;

// Tests one condition against the state passed in. `level` is that of the condition's job, which
// need not be the current one, so the level range counts only together with `current`.
bool Holds(const Condition& c, const JobStateArea::Values& state) {
    const bool current = state.CurrentJob() == c.job;
    const int level = state.Level(c.job);
    const bool atLevels = current && level >= c.from && level <= c.to;
    switch (c.when) {
    case When::kNever: return false;
    case When::kCurrentAtLevels: return atLevels;
    case When::kCurrentAtLevelsOrMastered: return atLevels || state.IsMastered(c.job);
    case When::kMastered: return state.IsMastered(c.job);
    case When::kCurrentAndMastered: return current && state.IsMastered(c.job);
    case When::kHeroStatus440: {
        // Turns the distance between two record offsets into an index into the snapshot's status
        // counters. This condition depends on the heroine and not on the jobs, so its patch can
        // change while the job state stays the same.
        constexpr std::size_t kStatus440 =
            game::CharaRecord::kStaggerCounter.Offset() - game::CharaRecord::kStatusCounters.Offset();
        return game::TheGameSnapshot().hero.statusCounters[kStatus440] != 0;
    }
    }
    return false;
}

// With kNothing the count is 0 and the addend alone becomes the value, as for seal 3, which gets
// 1.
int CountOf(const JobPatch& patch) {
    switch (patch.counted) {
    case Counted::kEquippedSeal: return game::CountEquippedSeal(patch.id, game::SealedEquipment::kBoth);
    case Counted::kEquippedKind: return game::CountEquippedKind(patch.id, game::EquipSlots::kAll);
    case Counted::kNothing: break;
    }
    return 0;
}

// Returns the value of the first tier that holds and does not look at later ones. Equipment is
// counted only then, so worn seals or bracelets alone do not set a value.
int ValueOf(const JobPatch& patch, const JobStateArea::Values& state) {
    for (const Tier& tier : patch.tiers) {
        if (Holds(tier.condition, state)) return CountOf(patch) + tier.addend;
    }
    return kRestorePatch;
}

void Apply(const JobPatch& patch, int value) {
    switch (patch.target) {
    case PatchTarget::kSeal: game::ApplySealPatches(patch.id, value); return;
    case PatchTarget::kBracelet: game::PatchBraceletSites(patch.id, value); return;
    }
}

}  // namespace

}  // namespace job_master_items

// Answers for any job, not just the current one. 魔法使い has aptitude 1, so kind 3 with weight 2 is
// refused; once 戦士 is mastered, 1 + 1 = 2 is enough, while kind 4 with weight 3 still is not.
// Staffs are not handled here but in CanUseStaffs.
bool VeyraHackJobMaster::CanJobEquip(const JobStateArea::Values& state, int job, std::uint16_t itemKind) {
    using namespace job_master_items;
    const KindWeight& weight = WeightOf(itemKind);
    switch (weight.need) {
    case EquipNeed::kBudoukaClaws: return job == kBudouka || state.IsMastered(kBudouka);
    case EquipNeed::kYuushaOnly: return job == kYuusha;
    case EquipNeed::kAptitude: break;
    }
    int aptitude = AptitudeOf(job).aptitude;
    for (const MasteryBonus& bonus : kMasteryBonuses) {
        if (state.IsMastered(bonus.job)) aptitude += bonus.bonus;
    }
    return aptitude >= weight.weight;
}

// Collects the parts of the record to write back from each step. New items are converted first,
// since that can change the kind which the later steps go by.
hack::VeyraHack::Mask VeyraHackJobMaster::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace job_master_items;
    Mask mask = ConvertNewItem(obj);
    if (game::ResetWrittenBlankScroll(obj, kUnwrittenKinds, game::WrittenKinds::kInList)) {
        mask |= WriteBack::kWholeRecord;
    }
    mask |= item_properties::ApplyKindProperties(obj, objAddress, kKindProperties);
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // Not limited to new items, so the looks of existing ones follow a job change or a new
    // mastery. The record is marked for writing only when SetItemLook returns true.
    if (const std::optional<std::uint8_t> look = LookForJob(kind); look && game::SetItemLook(obj, *look)) {
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

void VeyraHackJobMaster::Cds1Map() {
    constexpr std::uint16_t kMapWord = 6;
    constexpr std::uint16_t kShouninMapWord = 13;
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return;
    // Both parts are needed: a mastered 商人 who has moved on to another job gets the ordinary word
    // 6.
    const bool shounin = state->CurrentJob() == kShounin && state->IsMastered(kShounin);
    SetSection4RowsFirstWord(shounin ? kShouninMapWord : kMapWord);
}

void VeyraHackJobMaster::Cds1Equip() { game::PatchItemEquipRefusal(true); }

void VeyraHackJobMaster::Cds2Veyra() {
    using namespace job_master_items;
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return;
    const bool ougonMamuru = state->CurrentJob() == kOugonMamuru;
    const bool ranger = state->IsMastered(kRanger);
    // Both facts are compared together, so a change in either one rewrites all the patches below.
    // Leaving おうごんマムル therefore also takes its patches back.
    if (!veyraPatchesApplied_.Changed({ougonMamuru, ranger})) return;
    game::ApplySwitch(kOugonMamuruSites, game::SwitchOf(ougonMamuru));
    const int chrValue = ougonMamuru ? kOugonMamuruChrValue : game::RestoreValue;
    game::PatchChr26199(chrValue, chrValue, chrValue);
    game::ApplySwitch(kRangerSites, game::SwitchOf(ranger));
}

void VeyraHackJobMaster::Cds2Item() {
    using namespace job_master_items;
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return;
    // All values are worked out before anything is written, so that they can be compared as one
    // set with those last applied.
    std::array<int, std::size(kJobPatches)> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = ValueOf(kJobPatches[i], *state);
    // A seal put on or taken off can change a count and so get past this check without any job
    // change.
    if (!itemPatchesApplied_.Changed(values)) return;
    // One changed value applies the whole table again, including the rows that are to be restored.
    for (std::size_t i = 0; i < values.size(); ++i) Apply(kJobPatches[i], values[i]);
}

}  // namespace hacks
