// HimitsuNoHanazono: the question and the staffs at selection, the item and
// monster hooks, the floor words and staff sites, the pop tables and the
// starting pots.

#include "hacks/monster/himitsu_no_hanazono.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <string_view>

#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_staff.h"

// The monster table in the rows' notation: each family's row for its level
// (none: every level) sets the marked status, the name, then its changes.
namespace hacks::monster_rows::himitsu_table {
namespace {

using game::CharaRecord;
using game::FixedCharaName;

// The table writes this field only in the family 79 row, which matches level 3 and then sets level
// 4. ObjConvertMonster reads the level before the rows run, so that write does not affect which
// row matches.
constexpr auto kLevel = CharaRecord::kLevel;
// The largest value a 16-bit word can hold, written to the anger, invisible and confusion counters
// of the rows that switch those states on.
constexpr std::uint16_t kCounterOn = 0xFFFF;

// Routine modes of ApplyMonsterToChara.
constexpr std::uint16_t kRoutine466 = 2;
constexpr std::uint16_t kRoutines468To472 = 3;
constexpr std::uint16_t kRoutine474 = 11;
constexpr std::uint16_t kRoutine476 = 13;

// Draws one of the three types with equal chance. The table is a compile-time constant and cannot
// hold a random result, so the family 112 row stores this function and the draw happens when the
// row is applied.
std::uint16_t PickSioRoutineType() {
    constexpr std::array<std::uint16_t, 3> kTypes{271, 174, 336};
    return kTypes[game::GetRandomBelow(kTypes.size())];
}

// clang-format off
constexpr auto kTable = Steps(
    Species(78),
    Row().L(3), S(200, 100, 120, 2, 2000), Named(FixedCharaName{"ハイパーゲイズ+"}),
        W(CharaRecord::kAngerCounter, kCounterOn), W(kWord478, 3129),

    Species(79),
    Row().L(3), S(200, 0, 500, 2, 1500), Named(FixedCharaName{"ドドドロ+"}), ApStar(239, kRoutine474), W(kLevel, 4),

    Species(82),
    Row().L(3), S(300, 500, 30, 2, 9999), Named(FixedCharaName{"ゾークドラゴン+"}),

    Species(83),
    Row().L(3), S(30, 0, 999, 2, 200), Named(FixedCharaName{"プラチナトド+"}), W(kWord478, 3210),

    Species(87),
    Row().L(2), S(60, 500, 500, 6, 1000), Named(FixedCharaName{"頑固一徹な親父戦車+"}),

    Species(88),
    Row().L(1), S(500, 300, 100, 8, 10), Named(FixedCharaName{"マムル+"}),

    Species(89),
    Row().L(2), S(10, 500, 99, 8, 7777), Named(FixedCharaName{"アストラルマムル+"}),
        W(CharaRecord::kInvisibleCounter, kCounterOn), B(CharaRecord::kSubState, 9), ExtByte0(0x11),

    Species(90),
    Row().L(2), S(500, 100, 300, 8, 1600), Named(FixedCharaName{"握り会長+"}), W(CharaRecord::kAngerCounter, kCounterOn),

    Species(91),
    Row(), S(5000, 9999, 9999, 8, 9999), Named(FixedCharaName{"ンドゥバ+"}), W(kWord478, 3129),
        SetBits(kByte343, 0x5C),

    Species(92),
    Row().L(4), S(150, 28000, 20, 6, 3600), Named(FixedCharaName{"アルティメットデビル+"}),

    Species(94),
    Row(), S(5000, 500, 999, 8, 3333), Named(FixedCharaName{"火炎入道99+"}),

    Species(96),
    Row().L(1), S(1200, 1200, 150, 2, 500), Named(FixedCharaName{"きめぇ武者+"}), W(kWord480, 2561),

    Species(97),
    Row(), S(300, 9999, 999, 6, 1212), Named(FixedCharaName{"ぼうれい武者+"}), W(CharaRecord::kConfusionCounter, kCounterOn),

    Species(105),
    Row().L(3), S(100, 200, 500, 2, 1200), Named(FixedCharaName{"トホウもなくキライ+"}),
        ApStar(228, kRoutine474), ApStar(251, kRoutine476), ApStar(228, kRoutine466), ApStar(228, kRoutines468To472),

    Species(107),
    Row().L(1), S(10, 100, 500, 4, 2000), Named(FixedCharaName{"どうしようもない河童+"}), SetBits(kByte343, 0x5C),

    Species(109),
    Row().L(2), S(200, 500, 5, 2, 155), Named(FixedCharaName{"マホウツカイ+"}),
    Row().L(3), S(160, 70, 15, 4, 3800), Named(FixedCharaName{"シハン+"}), ApStar(274, kRoutine474),

    Species(110),
    Row().L(3), S(105, 37, 15, 3, 1000), Named(FixedCharaName{"カンガルー先生+"}), W(kWord478, 2830),
        SetBits(kByte343, 0x10),

    Species(112),
    Row().L(4), S(120, 58, 15, 2, 1200), Named(FixedCharaName{"しおかんべん+"}), ApStar(207, kRoutine476),
        ApPicked(PickSioRoutineType, kRoutine474),

    Species(118),
    Row().L(3), S(200, 800, 150, 6, 3150), Named(FixedCharaName{"テラヘッド+"}),

    Species(120),
    Row().L(3), S(100, 200, 99, 8, 6666), Named(FixedCharaName{"ジャガリーヌ王女+"}), W(CharaRecord::kAngerCounter, kCounterOn));
// clang-format on

}  // namespace

// Must stay constexpr along with kTable, so a row may hold constants and function pointers but no
// value known only at run time.
constexpr RowTable kRows{kTable};

}  // namespace hacks::monster_rows::himitsu_table

namespace hacks::himitsu {
namespace {

using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// ---- Selection.

constexpr std::string_view kQuestion =
    "持ち込んだアイテムがおかしくなる可能性があります。\n本当にこのHackをプレイしますか？";

constexpr std::uint16_t kStaffRoutine = 4076;
constexpr std::uint16_t kStaffDamage = 1000;
constexpr std::uint16_t kKiguniStaff = 382;
constexpr std::uint16_t kTakatobiStaff = 381;
constexpr std::uint16_t kDamageStaff = 383;

// The first two rows name a factory directly. The damage staff's factory needs a routine and a
// damage value, so a lambda without parameters supplies them, and its stated return type turns the
// result into the base pointer.
constexpr ItemRegistrationRow kItems[] = {
    {MakeItem<items::OriginalItemStaffKiguni>, kKiguniStaff},
    {MakeItem<items::OriginalItemStaffTakatobi>, kTakatobiStaff},
    {[]() -> std::unique_ptr<items::OriginalItem> { return DamageStaff(kStaffRoutine, kStaffDamage); },
     kDamageStaff},
};

// ---- Items.

// A blank scroll written as one of these kinds is blank again.
constexpr std::uint16_t kBlankScroll = game::ItemKind::kWrittenScroll;
constexpr std::array<std::uint16_t, 2> kUnwrittenKinds{216, 207};

// Every bracelet but this one carries the flag.
constexpr std::uint16_t kWishBracelet = 109;
constexpr std::uint8_t kBraceletFlag = ItemRecord::kFlagCorrosionProof;

// Both draws of Convert run from 0 to 255. The first gives kind 569 for 0 to 229, that is 230 of
// 256 or about 90%. The other 26 values lead to the second draw, where 0 to 15 is rare: 26/256
// times 16/256, or about 0.6% of all conversions.
constexpr std::uint32_t kDrawRange = 256;
constexpr std::uint32_t kNdubaBelow = 230;
constexpr std::uint32_t kRareBelow = 16;
constexpr std::uint16_t kNduba = 569;

enum class Curse : std::uint8_t { kNo, kYes };
// Zero is a real number that several outcomes set, so "leave the number alone" needs a value
// outside the valid ones.
constexpr std::int32_t kKeepNumber = -1;
constexpr std::uint8_t kNoSeal = 0;

// What a converted item becomes: the kind, then its number, flag bits, every
// free seal slot of a capacity of 16 filled, the curse.
struct Outcome {
    std::uint16_t kind;
    std::int32_t number = kKeepNumber;
    Curse curse = Curse::kNo;
    std::uint8_t flags = 0;
    std::uint8_t fillSeal = kNoSeal;
};
// The second draw at or above kRareBelow, and below it.
constexpr std::array<Outcome, 3> kCommonOutcomes{{{365, 0}, {182}, {178, kKeepNumber, Curse::kYes}}};
// Read by position: {19, 0, kYes, 0, 42} is kind 19 with number 0, cursed, no extra flag bits, and
// seal 42 in every free slot. Each of the three has an equal chance once the rare list is chosen.
constexpr std::array<Outcome, 3> kRareOutcomes{{
    {389, 6, Curse::kYes, kBraceletFlag},
    {19, 0, Curse::kYes, 0, 42},
    {57, 0, Curse::kYes, 0, 86},
}};

// The kind is changed first, and the number, flags, seals and curse are then laid over the record
// that change leaves. Setting them earlier would put them on the old kind.
void Apply(game::ObjView item, const Outcome& outcome) {
    game::ChangeItemKind(item, outcome.kind);
    if (outcome.number != kKeepNumber) game::SetItemNumber(item, outcome.number);
    // Combined by OR, so an outcome can add flag bits but cannot clear one the item holds at this
    // point.
    item.Set(ItemRecord::kFlags, item[ItemRecord::kFlags] | outcome.flags);
    if (outcome.fillSeal != kNoSeal) {
        // The capacity is raised before the loop, which stops at the first seal that finds no
        // room; with the old capacity it would stop sooner.
        game::SetSealCapacity(item, game::kSealSlotCount);
        // The work is in the condition: each success takes one slot, so after at most 16 successes
        // the call fails and the loop ends.
        while (game::AddSealIfRoom(item, outcome.fillSeal)) {
        }
        // Done once after the last seal, so the bits describe the final set of slots.
        game::RebuildSealBits(item);
    }
    if (outcome.curse == Curse::kYes) game::SetBlessCurseState(item, game::BlessCurse::kCursed);
}

// Up to three draws: the first settles most items as kind 569 and returns, leaving number, flags
// and curse to the kind change alone. Otherwise the second picks the common or rare list and the
// third one of its three outcomes.
void Convert(game::ObjView item) {
    if (game::GetRandomBelow(kDrawRange) < kNdubaBelow) {
        game::ChangeItemKind(item, kNduba);
        return;
    }
    // Both lists have the same array type, so the conditional binds a reference to one of them
    // without a copy. Giving them different lengths would no longer compile.
    const auto& outcomes = game::GetRandomBelow(kDrawRange) >= kRareBelow ? kCommonOutcomes : kRareOutcomes;
    Apply(item, outcomes[game::GetRandomBelow(outcomes.size())]);
}

// Grass other than status grass, and rice balls, only at a floor start;
// thrown items unless they are a single one.
bool IsConverted(game::ConstObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsWeaponKind(kind) || game::IsShieldKind(kind) || game::IsRingKind(kind)) return true;
    // Grass that is not status grass passes at any time; status grass passes only while
    // IsFloorStart holds.
    if (game::IsGrassKind(kind)) return !game::IsStatusGrass(kind) || hack::IsFloorStart();
    if (game::IsStaffKind(kind) || game::IsScroll(item) || game::IsTsubo(item)) return true;
    if (game::IsOnigiri(item)) return hack::IsFloorStart();
    // A stack of 5 is converted, while a thrown item whose number is 1 stays as it is.
    if (game::IsTouteki(item)) return item[ItemRecord::kNumber] != 1;
    return false;
}

// Every tick: a blank scroll written as 216 or 207 is rebuilt blank; a
// bracelet other than 109 gets its flag.
WriteBackMask KeepEveryTick(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const std::uint16_t written = item[ItemRecord::kWrittenKind];
    if (kind == kBlankScroll && std::ranges::find(kUnwrittenKinds, written) != kUnwrittenKinds.end()) {
        // Changing the scroll to the kind it already has is deliberate: it rebuilds the record,
        // which drops the written kind.
        game::ChangeItemKind(item, kBlankScroll);
        return WriteBack::kWholeRecord;
    }
    // The flag is tested as well as the kind, so a bracelet that already has it returns 0 and is
    // not written back again on every tick.
    if (game::IsRingKind(kind) && kind != kWishBracelet && (item[ItemRecord::kFlags] & kBraceletFlag) == 0) {
        item.Set(ItemRecord::kFlags, item[ItemRecord::kFlags] | kBraceletFlag);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

// A tagged staff of kind 377 becomes one of these, blessed.
constexpr std::uint16_t kTaggedStaff = 377;
// None of these is 377, so a converted staff fails the kind test of ObjConvertItemTagged8 and is
// not drawn again.
constexpr std::array<std::uint16_t, 3> kTaggedStaffInto{179, 161, 177};

// ---- Floor start and new turn.

constexpr std::array<std::uint16_t, 8> kFloorWords{2, 14, 10, 6, 15, 11, 20, 21};
constexpr int kLevel3StaffKind = 365;

// Built on the first call and kept, since Cds3MonsterAttack asks for it repeatedly. Kind 377 fills
// four of the eight entries and is the kind ObjConvertItemTagged8 replaces; 381 and 383 are staffs
// registered in Init.
const Data::Array<int>& TurnStaffs() {
    static const Data::Array<int> kinds{370, 362, kTakatobiStaff, 377, 377, 377, 377, kDamageStaff};
    return kinds;
}

// ---- Pop tables.

constexpr std::uint16_t kLastFloor = hack::kLastFloorOfAll;
// Shared by every row, so no monster is favoured. The weights on a floor add up to 180 on floors 1
// to 14 (18 rows), 190 from floor 15 and 200 from floor 20.
constexpr std::uint8_t kMonsterWeight = 10;
constexpr MonsterPopRow Everywhere(std::uint16_t typeId) { return {typeId, 1, kLastFloor, kMonsterWeight}; }
constexpr MonsterPopRow From(std::uint16_t typeId, std::uint16_t firstFloor) {
    return {typeId, firstFloor, kLastFloor, kMonsterWeight};
}
constexpr MonsterPopRow kMonsterRows[] = {
    Everywhere(177), Everywhere(180), Everywhere(189), Everywhere(192), Everywhere(199),
    Everywhere(200), Everywhere(204), Everywhere(206), Everywhere(209), Everywhere(213),
    Everywhere(217), Everywhere(248), Everywhere(252), Everywhere(260), Everywhere(261),
    Everywhere(271), Everywhere(288), Everywhere(294), From(264, 15),   From(219, 20),
};

constexpr TrapPopNumChange Weight4(std::uint16_t trapKind) { return {trapKind, PopNumFixed<4>}; }
// Applied over the default trap table, so a trap kind not listed here keeps its default number.
constexpr TrapPopNumChange kTrapWeights[] = {
    Weight4(6),  Weight4(7),  Weight4(30), Weight4(31), Weight4(39), Weight4(16), Weight4(34), Weight4(36),
    Weight4(28), Weight4(29), Weight4(25), Weight4(26), Weight4(27), Weight4(17), Weight4(5),  Weight4(32),
    Weight4(19), Weight4(11), Weight4(8),  Weight4(38), Weight4(10), Weight4(33), Weight4(35),
};

// ---- Starting pots.

constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
constexpr std::uint8_t kBlessedIdentified = ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed;
constexpr std::uint16_t kStoragePot = 388;
// Serves as the size given to each starting pot and as the item count the static_assert below
// demands of its contents; the two must stay equal for the contents to fill the pot exactly.
constexpr std::int32_t kPotSize = 10;

// The defaults describe a single blessed, identified item with number 0, so {162, 10} means ten
// such items of kind 162.
struct PotContent {
    std::uint16_t kind;
    std::uint8_t count = 1;
    std::uint8_t flags = kBlessedIdentified;
    std::int32_t number = 0;
};
using Pot = std::span<const PotContent>;

// One of each kind, with the number.
template <std::size_t N>
constexpr std::array<PotContent, N> OneEach(const std::array<std::uint16_t, N>& kinds, std::int32_t number) {
    std::array<PotContent, N> contents{};
    for (std::size_t k = 0; k < N; ++k) contents[k] = {kinds[k], 1, kBlessedIdentified, number};
    return contents;
}

constexpr PotContent kRevivalGrass[] = {{162, 10}};
constexpr PotContent kBlankScrolls[] = {{215, 10}};
constexpr PotContent kLifeAndHealing[] = {{163, 5}, {180, 5}};
constexpr PotContent kAngelSeeds[] = {{167, 10}};
constexpr PotContent kInvincibleGrass[] = {{161, 10}};
constexpr PotContent kStrengthSeeds[] = {{172, 10}};
// The size is spelled out because it cannot be deduced from a braced list. Give exactly ten kinds:
// a shorter list is padded with kind 0, and since each padded entry still counts as one item, the
// sum check would not notice.
constexpr std::array<PotContent, 10> kBracelets1 =
    OneEach<10>({83, 86, 87, 89, 90, 91, 94, 97, 99, 101}, 0);
constexpr std::array<PotContent, 10> kBracelets2 =
    OneEach<10>({100, 100, 102, 103, 105, 104, 106, 107, 110, 108}, 0);
// The counts add up to ten: 1 + 1 + 2 + 2 + 1 + 3. Kind 399 is identified but not blessed and has
// number 10.
constexpr PotContent kThrownAndJar[] = {
    {132, 1, kBlessedIdentified, 99}, {133, 1, kBlessedIdentified, 99}, {145, 2, kBlessedIdentified, 99},
    {142, 2, kBlessedIdentified, 99}, {399, 1, kIdentified, 10},        {108, 3},
};
constexpr std::array<PotContent, 10> kWeapons1 = OneEach<10>({4, 7, 9, 10, 11, 12, 13, 14, 16, 17}, 99);
constexpr std::array<PotContent, 10> kWeapons2 = OneEach<10>({21, 28, 30, 31, 32, 35, 36, 37, 39, 40}, 99);
constexpr std::array<PotContent, 10> kShields1 = OneEach<10>({45, 49, 51, 53, 54, 58, 59, 60, 62, 63}, 99);
constexpr std::array<PotContent, 10> kShields2 = OneEach<10>({66, 67, 68, 69, 71, 73, 75, 72, 61, 65}, 99);
constexpr std::array<PotContent, 10> kStaffs =
    OneEach<10>({352, 355, 356, 357, 358, 360, 364, 368, 369, 371}, 99);
constexpr PotContent kPots[] = {{392, 5, kIdentified, 10}, {397, 5, kIdentified, 10}};

// One entry is one pot, so a repeated name gives another full pot: three entries of kBlankScrolls
// make 30 scrolls. The entries are spans over the arrays above, which therefore must have static
// lifetime.
constexpr std::array<Pot, 19> kStartingPots{
    kRevivalGrass, kRevivalGrass, kBlankScrolls, kBlankScrolls, kBlankScrolls, kLifeAndHealing, kAngelSeeds,
    kInvincibleGrass, kStrengthSeeds, kStrengthSeeds, kBracelets1, kBracelets2, kThrownAndJar, kWeapons1,
    kWeapons2, kShields1, kShields2, kStaffs, kPots,
};
// Adds up the counts of each pot while compiling, so a content list that does not come to ten
// items stops the build.
static_assert(std::ranges::all_of(kStartingPots, [](Pot pot) {
    return std::accumulate(pot.begin(), pot.end(), 0, [](int n, const PotContent& c) { return n + c.count; }) ==
           kPotSize;
}));

}  // namespace
}  // namespace hacks::himitsu

namespace hacks {

int VeyraHackHimitsuNoHanazono::Init() {
    using namespace himitsu;
    // Asked before anything is registered, so a refusal returns 1 with no staff added.
    if (!hack::TheHackContext().AskYesNo(std::string(kQuestion), GetHackName())) return 1;
    RegisterItems(*this, kItems);
    return 0;
}

VeyraHackHimitsuNoHanazono::Mask VeyraHackHimitsuNoHanazono::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace himitsu;
    // Runs ahead of the new-item test, so items already handled on an earlier call also get their
    // scroll and bracelet upkeep.
    const Mask mask = KeepEveryTick(obj);
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    if (IsConverted(obj)) Convert(obj);
    // A new or changed item is written back whole even when IsConverted turned it down.
    return mask | WriteBack::kWholeRecord;
}

VeyraHackHimitsuNoHanazono::Mask VeyraHackHimitsuNoHanazono::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                               GameAddress) {
    // The marked name keeps this to one pass: a monster that already has it returns here, so its
    // status is not reset on each visit.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const monster_rows::Visit visit{.level = obj[game::CharaRecord::kLevel]};
    monster_rows::MarkedStatus status;
    const Mask mask = monster_rows::ApplyRows(monster_rows::himitsu_table::kRows, obj, ext, visit, status);
    // Applies to every monster that gets this far, including those whose family or level has no
    // row in the table.
    game::SetCharaByte482To44(obj);
    return mask | game::WriteBack::kMainFields;
}

VeyraHackHimitsuNoHanazono::Mask VeyraHackHimitsuNoHanazono::ObjConvertItemTagged8(ObjView obj, ObjExtView,
                                                                                   GameAddress) {
    using namespace himitsu;
    // Both tests must pass: the staff has to be new or changed, and of the one kind that is
    // replaced.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) || obj[ItemRecord::kKind] != kTaggedStaff) return 0;
    game::ChangeItemKind(obj, kTaggedStaffInto[game::GetRandomBelow(kTaggedStaffInto.size())]);
    game::SetBlessCurseState(obj, game::BlessCurse::kBlessed);
    return WriteBack::kWholeRecord;
}

void VeyraHackHimitsuNoHanazono::Cds1Map() { game::WriteDungeonStateWords350(himitsu::kFloorWords); }

void VeyraHackHimitsuNoHanazono::Cds1MonsterAttack() {
    using namespace himitsu;
    game::PatchChr27525(game::KeepValue, kKiguniStaff, kLevel3StaffKind);
}

void VeyraHackHimitsuNoHanazono::Cds3MonsterAttack() {
    // Needs a name and must live until the function ends, because the patch below writes while it
    // is in scope; an unnamed temporary would be gone before that call.
    const game::StagedWrites staged;
    game::PatchChr27ACALevel3(himitsu::TurnStaffs());
}

void VeyraHackHimitsuNoHanazono::SetMonsterPopControlData() {
    // The table is emptied first, so the rows appended next are the only monsters in it.
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, himitsu::kMonsterRows);
}

void VeyraHackHimitsuNoHanazono::SetTrapPopControlData() {
    // The defaults must be loaded before the changes; in the other order they would overwrite the
    // new numbers.
    SetTrapPopDataDefault(trapPop);
    ChangeTrapPopNums(trapPop, himitsu::kTrapWeights);
}

int VeyraHackHimitsuNoHanazono::AddHaveItem() {
    using namespace himitsu;
    // In any other dungeon nothing is added and the result is 0; past this line the result is 1.
    if (game::TheGameSnapshot().dungeonType != game::kDungeonUraHakuja) return 0;
    for (const Pot pot : kStartingPots) {
        const game::GameAddress address =
            game::AddItemToInventory(game::ItemData::Plain(kStoragePot, kIdentified, kPotSize));
        // A zero address means there is no pot to fill. The loop stops there, and the pots already
        // added stay in the inventory.
        if (address.IsZero()) return 1;
        for (const PotContent& content : pot) {
            // One call adds one item, so {163, 5} followed by {180, 5} makes ten calls, all into
            // the pot just created at this address.
            for (std::uint8_t n = 0; n < content.count; ++n) {
                game::AddNewItemIntoTsuboAt(content.kind, content.flags, content.number, address);
            }
        }
    }
    return 1;
}

}  // namespace hacks
