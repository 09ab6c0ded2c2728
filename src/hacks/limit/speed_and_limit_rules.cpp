/*
 * Tests the hero against a list of floor-bound restrictions on each turn change and lists them in
 * the info text at a floor start. Each limit class supplies a row with its floors, text and, for
 * carried items, categories and a bound; the base class tests and words such a row, while the
 * other rules override the test. IsDeathLimitViolated walks the list and hands every tested limit
 * the same DeathLimitCheck. ObjConvertVeyra turns a violation into the hero's death on Ura Hakuja,
 * or into an adventure counter value elsewhere.
 */
#include "hacks/limit/speed_and_limit.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_types.h"
#include "game/floor/turn_counters.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/brace_format.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

namespace speed_and_limit_rows {

// Current floors first to last.
struct Floors {
    std::uint16_t first;
    std::uint16_t last;
    // Both ends belong to the range, so {1, 49} and {50, 74} meet without a gap or overlap. A
    // first above its last holds no floor at all.
    constexpr bool Hold(std::uint16_t floor) const { return first <= floor && floor <= last; }
};

// The item categories a count rule adds up, one bit each.
using CategoryBits = std::uint16_t;
// Categories 3 and 4 give 0x08 | 0x10 = 0x18. A category of 16 or more would be lost in the cast
// to 16 bits.
constexpr CategoryBits Categories(std::initializer_list<std::uint16_t> categories) {
    CategoryBits bits = 0;
    for (const std::uint16_t category : categories) bits |= static_cast<CategoryBits>(1u << category);
    return bits;
}

// The test says when a rule is broken, not when it is kept: kAtLeast forbids carrying too many,
// kFewerThan too few.
enum class CountTest : std::uint8_t { kAtLeast, kFewerThan };

}  // namespace speed_and_limit_rows

// The builders below fill this by position, so a field added or moved here has to be followed in
// each of them.
struct VeyraHackSpeedAndLimit::DeathLimitRow {
    speed_and_limit_rows::Floors floors;
    // No categories: no count (the rule tests something else, or nothing).
    speed_and_limit_rows::CategoryBits categories = 0;
    speed_and_limit_rows::CountTest test = speed_and_limit_rows::CountTest::kAtLeast;
    // Compared with the sum over all the row's categories, not with each category alone.
    int bound = 0;
    // The text, or the family's text of the bound.
    std::string_view text;
    // When set it wins over text and is called with the bound, so the number shown is the number
    // tested.
    std::string (*numberedText)(int) = nullptr;
};

namespace speed_and_limit_rows {

using Row = VeyraHackSpeedAndLimit::DeathLimitRow;
using Staff = VeyraHackSpeedAndLimit::DeathLimitStaff;
using Tsubo = VeyraHackSpeedAndLimit::DeathLimitTsubo;
using Grass = VeyraHackSpeedAndLimit::DeathLimitGrass;

// A rule whose class tests it; the row gives its floors and text.
constexpr Row OwnTest(Floors floors, std::string_view text) {
    // Zero categories make the base IsViolated answer false, so a class with such a row has to
    // override it for the rule to take effect.
    return {floors, 0, CountTest::kAtLeast, 0, text, nullptr};
}
// Reaching the bound already breaks the rule: with a bound of 5, four items pass and five do not.
constexpr Row AtLeast(Floors floors, CategoryBits categories, int bound, std::string_view text) {
    return {floors, categories, CountTest::kAtLeast, bound, text, nullptr};
}
constexpr Row AtLeastNumbered(Floors floors, CategoryBits categories, int bound, std::string (*text)(int)) {
    return {floors, categories, CountTest::kAtLeast, bound, {}, text};
}
// Carrying exactly the bound keeps the rule: with a bound of 2, one item breaks it and two do not.
constexpr Row FewerThanNumbered(Floors floors, CategoryBits categories, int bound, std::string (*text)(int)) {
    return {floors, categories, CountTest::kFewerThan, bound, {}, text};
}

// These numbers serve as bit positions in Categories and as the argument of Carried, so they must
// stay below both 16 and kItemCategoryCount.
constexpr std::uint16_t kBracelet = 2;
constexpr std::uint16_t kArrow = 3;
constexpr std::uint16_t kStone = 4;
constexpr std::uint16_t kGrass = 6;
constexpr std::uint16_t kScroll = 7;
constexpr std::uint16_t kStaff = 9;
constexpr std::uint16_t kPot = 10;

constexpr Floors kEveryFloor{1, 99};

// The first floor lies above the last, so even floor 1 fails the test 1 <= 0 and the rule is
// active nowhere.
constexpr Row kNoRule = OwnTest({1, 0}, {});
// The time rule's text by dungeon type.
constexpr Row kTimeOnUraHakujaRow = OwnTest(kEveryFloor, "プレイ時間が120分を超えてはいけない");
constexpr Row kTimeElsewhereRow = OwnTest(kEveryFloor, "プレイ時間が110分を超えてはいけない");
// The 100 in this text is not derived from kFullnessBound; change the two together. The shield
// text and kShieldTurns are tied in the same way.
constexpr Row kManpuku = OwnTest({25, 99}, "現在満腹度を100以上にしてはいけない");
constexpr Row kWeapon = OwnTest(kEveryFloor, "最低修正値の武器を装備してはいけない");
constexpr Row kShield = OwnTest({94, 99}, "盾を20T以上装備し続けてはいけない");
constexpr Row kRing = OwnTest(kEveryFloor, "腕輪を2つ装備してはいけない");
// Arrows and stones are added up, and a bound of 1 means that a single one of either breaks the
// rule.
constexpr Row kTouteki = AtLeast({25, 99}, Categories({kArrow, kStone}), 1, "投擲アイテムを所持してはいけない");
constexpr Row kRing3 = AtLeast({75, 99}, Categories({kBracelet}), 3, "腕輪を3つ以上所持してはいけない");
constexpr Row kScrolls = AtLeast(kEveryFloor, Categories({kScroll}), 5, "巻物を5つ以上所持してはいけない");
// The three staff rows split floors 1 to 99 between them, so one of them applies on each floor.
// Six staffs are allowed on floor 49 but break the rule on floor 50.
constexpr Row kStaff7 = AtLeastNumbered({1, 49}, Categories({kStaff}), 7, &Staff::Text);
constexpr Row kStaff6 = AtLeastNumbered({50, 74}, Categories({kStaff}), 6, &Staff::Text);
constexpr Row kStaff5 = AtLeastNumbered({75, 99}, Categories({kStaff}), 5, &Staff::Text);
// The four pot rows also cover floors 1 to 99 without overlap, and the bound drops from 6 to 3 on
// the way down.
constexpr Row kTsubo6 = AtLeastNumbered({1, 24}, Categories({kPot}), 6, &Tsubo::Text);
constexpr Row kTsubo5 = AtLeastNumbered({25, 49}, Categories({kPot}), 5, &Tsubo::Text);
constexpr Row kTsubo4 = AtLeastNumbered({50, 84}, Categories({kPot}), 4, &Tsubo::Text);
constexpr Row kTsubo3 = AtLeastNumbered({85, 99}, Categories({kPot}), 3, &Tsubo::Text);
// Grass is a required minimum, so an empty inventory breaks this rule from floor 25 on.
constexpr Row kGrass2 = FewerThanNumbered({25, 49}, Categories({kGrass}), 2, &Grass::Text);
constexpr Row kGrass4 = FewerThanNumbered({50, 99}, Categories({kGrass}), 4, &Grass::Text);

bool OnUraHakuja() { return game::TheGameSnapshot().dungeonType == game::kDungeonUraHakuja; }

// Play time counts 60 units a second: 120 minutes are 120 * 60 * 60 = 432000, and the 110 minutes
// of the other rule are 396000. The minutes in the two row texts have to follow these values.
constexpr LimitRule kTimeOnUraHakuja{LimitCounter::kPlayTime, 432000, LimitOutcome::kKillHero};
constexpr LimitRule kTimeElsewhere{LimitCounter::kPlayTime, 396000, LimitOutcome::kEndRunWhileCounting};
constexpr std::uint16_t kFullnessBound = 100;
constexpr std::int32_t kShieldTurns = 20;
constexpr std::uint32_t kGitanCap = 10000;
// The total turns that end a run, and those that keep it going.
constexpr std::uint16_t kRunEndedTurns = 10000;
constexpr std::uint16_t kRunGoingTurns = 1;

// Filled with head, number and tail; a staff bound of 7 gives 杖を7本以上所持してはいけない.
constexpr std::string_view kNumberText = "{:s}{:d}{:s}";
constexpr std::string_view kStaffHead = "杖を";
constexpr std::string_view kStaffTail = "本以上所持してはいけない";
constexpr std::string_view kTsuboHead = "壺を";
constexpr std::string_view kTsuboTail = "つ以上所持してはいけない";
constexpr std::string_view kGrassHead = "草を";
constexpr std::string_view kGrassTail = "つ以上所持していなければならない";

constexpr std::string_view kTextTitle = "SpeedAndLimit ◆制限事項◆\n";
constexpr std::string_view kNextFloorTitle = "\n ↓次階から変更・追加となる制限\n";
constexpr std::string_view kLineHead = " ";
constexpr std::string_view kLineEnd = "\n";

// The equipped item's address when it is a record of the object table.
std::optional<game::GameAddress> EquippedRecord(game::EquipSlot slot) {
    const game::GameAddress address = game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)];
    // The weapon rule reads fields through this address, so anything outside the object table is
    // turned away before a read.
    if (address.IsZero() || !game::ObjRecordIndexAt(address).has_value()) return std::nullopt;
    return address;
}

// Takes any non-zero address as worn, without the table lookup of EquippedRecord; enough for rules
// that read no field of the item.
bool IsWorn(game::EquipSlot slot) {
    return !game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)].IsZero();
}

}  // namespace speed_and_limit_rows

namespace {

namespace rows = speed_and_limit_rows;
using Limits = VeyraHackSpeedAndLimit;

}  // namespace

int Limits::DeathLimitCheck::Carried(std::uint16_t category) {
    // Counted on the first request and then kept, so several count rules share one count. A check
    // is therefore good only for the walk it was made for.
    if (!counts_) counts_ = game::CountInventoryItemsByCategory();
    return counts_->Of(category);
}

std::string Limits::DeathLimitStaff::Text(int n) {
    return game::BraceFormat(rows::kNumberText, {rows::kStaffHead, n, rows::kStaffTail});
}
std::string Limits::DeathLimitTsubo::Text(int n) {
    return game::BraceFormat(rows::kNumberText, {rows::kTsuboHead, n, rows::kTsuboTail});
}
std::string Limits::DeathLimitGrass::Text(int n) {
    return game::BraceFormat(rows::kNumberText, {rows::kGrassHead, n, rows::kGrassTail});
}

bool Limits::DeathLimit::IsActiveFloor(std::uint16_t floor) const { return Row().floors.Hold(floor); }

bool Limits::DeathLimit::IsViolated(DeathLimitCheck& check) {
    const DeathLimitRow& row = Row();
    // Without this exit an OwnTest row would compare 0 >= 0 and count as violated.
    if (row.categories == 0) return false;
    int carried = 0;
    for (std::uint16_t category = 0; category < game::kItemCategoryCount; ++category) {
        // The shift binds tighter than the &, so this picks the bit of the category. One arrow
        // stack counted as 1 and two stones counted as 2 give 3.
        if ((row.categories >> category & 1u) != 0) carried += check.Carried(category);
    }
    return row.test == rows::CountTest::kAtLeast ? carried >= row.bound : carried < row.bound;
}

std::string Limits::DeathLimit::GetText() const {
    const DeathLimitRow& row = Row();
    return row.numberedText != nullptr ? row.numberedText(row.bound) : std::string(row.text);
}

const Limits::DeathLimitRow& Limits::DeathLimit::Row() const { return rows::kNoRule; }
// Chosen anew on each call, so text and floors follow the current dungeon type, as the rule in
// IsViolated does.
const Limits::DeathLimitRow& Limits::DeathLimitTime::Row() const {
    return rows::OnUraHakuja() ? rows::kTimeOnUraHakujaRow : rows::kTimeElsewhereRow;
}
const Limits::DeathLimitRow& Limits::DeathLimitManpuku::Row() const { return rows::kManpuku; }
const Limits::DeathLimitRow& Limits::DeathLimitWeapon::Row() const { return rows::kWeapon; }
const Limits::DeathLimitRow& Limits::DeathLimitShield::Row() const { return rows::kShield; }
const Limits::DeathLimitRow& Limits::DeathLimitRing::Row() const { return rows::kRing; }
const Limits::DeathLimitRow& Limits::DeathLimitTouteki::Row() const { return rows::kTouteki; }
const Limits::DeathLimitRow& Limits::DeathLimitRing3::Row() const { return rows::kRing3; }
const Limits::DeathLimitRow& Limits::DeathLimitScroll::Row() const { return rows::kScrolls; }
const Limits::DeathLimitRow& Limits::DeathLimitStaff7::Row() const { return rows::kStaff7; }
const Limits::DeathLimitRow& Limits::DeathLimitStaff6::Row() const { return rows::kStaff6; }
const Limits::DeathLimitRow& Limits::DeathLimitStaff5::Row() const { return rows::kStaff5; }
const Limits::DeathLimitRow& Limits::DeathLimitTsubo6::Row() const { return rows::kTsubo6; }
const Limits::DeathLimitRow& Limits::DeathLimitTsubo5::Row() const { return rows::kTsubo5; }
const Limits::DeathLimitRow& Limits::DeathLimitTsubo4::Row() const { return rows::kTsubo4; }
const Limits::DeathLimitRow& Limits::DeathLimitTsubo3::Row() const { return rows::kTsubo3; }
const Limits::DeathLimitRow& Limits::DeathLimitGrass2::Row() const { return rows::kGrass2; }
const Limits::DeathLimitRow& Limits::DeathLimitGrass4::Row() const { return rows::kGrass4; }

bool Limits::DeathLimitTime::IsViolated(DeathLimitCheck& check) {
    return IsLimitPassed(rows::OnUraHakuja() ? rows::kTimeOnUraHakuja : rows::kTimeElsewhere, check.Hero());
}

bool Limits::DeathLimitManpuku::IsViolated(DeathLimitCheck&) {
    return game::TheGameSnapshot().hero.fullness >= rows::kFullnessBound;
}

// The weapon stands at its lowest number: minus its base strength.
bool Limits::DeathLimitWeapon::IsViolated(DeathLimitCheck&) {
    const std::optional<game::GameAddress> weapon = rows::EquippedRecord(game::EquipSlot::kWeapon);
    if (!weapon) return false;
    const std::int32_t number = game::ReadGameValue(*weapon + game::ItemRecord::kNumber);
    const std::int32_t base = game::ReadGameValue(*weapon + game::ItemRecord::kBaseStrength);
    // A base of 5 makes -5 a violation and -4 not. The test for a negative number spares a weapon
    // whose base and number are both 0, where 0 == -0 would match.
    return number < 0 && number == -base;
}

// Keeps a running count between calls, so it relies on being called as turns pass. Taking the
// shield off, or a call with no turns elapsed, starts it again from 0. At one turn per call the
// twentieth call in a row is the violation. Since inactive floors skip the call, the count grows
// only on the row's floors.
bool Limits::DeathLimitShield::IsViolated(DeathLimitCheck&) {
    const int elapsed = game::TurnsElapsed();
    if (elapsed <= 0 || !rows::IsWorn(game::EquipSlot::kShield)) {
        turnsWorn = 0;
        return false;
    }
    turnsWorn += elapsed;
    return turnsWorn >= rows::kShieldTurns;
}

bool Limits::DeathLimitRing::IsViolated(DeathLimitCheck&) {
    return rows::IsWorn(game::EquipSlot::kSlot2) && rows::IsWorn(game::EquipSlot::kSlot3);
}

bool VeyraHackSpeedAndLimit::IsDeathLimitViolated(game::ConstObjView hero) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Made afresh for each walk, so the item counts are never those of an earlier turn.
    DeathLimitCheck check(hero);
    for (DeathLimit* limit : limits) {
        // The floor is tested first, so a limit outside its floors neither triggers nor updates
        // its state. The walk ends at the first violation, and limits later in the list are not
        // tested on that call.
        if (limit->IsActiveFloor(floor) && limit->IsViolated(check)) return true;
    }
    return false;
}

void VeyraHackSpeedAndLimit::UpdateLimitText() {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    std::string text(rows::kTextTitle);
    const auto addLine = [&text](const DeathLimit& limit) {
        text += rows::kLineHead;
        text += limit.GetText();
        text += rows::kLineEnd;
    };
    for (const DeathLimit* limit : limits) {
        if (limit->IsActiveFloor(floor)) addLine(*limit);
    }
    bool titled = false;
    for (const DeathLimit* limit : limits) {
        if (!limit->IsStartNextFloor(floor)) continue;
        // The second heading is added with the first limit that starts on the next floor, so it
        // does not appear above an empty list.
        if (!titled) text += rows::kNextFloorTitle;
        titled = true;
        addLine(*limit);
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = game::CapHeroMaxStrength(obj, StrengthCapOnFloor(s.currentFloor));
    mask |= game::CapU32At132(obj, rows::kGitanCap);
    // The caps above apply on every call, the limits only on a turn change, which also keeps the
    // shield rule from counting between turns.
    if (hack::TurnCounterChanged()) {
        if (rows::OnUraHakuja()) {
            if (IsDeathLimitViolated(obj)) mask |= game::KillHero(obj);
        } else if (hack::AdventureRuns()) {
            // Written on each turn change while the adventure runs, with the going value when
            // nothing is violated and the ended value otherwise.
            game::SetAdventureCounter(IsDeathLimitViolated(obj) ? rows::kRunEndedTurns : rows::kRunGoingTurns);
        }
    }
    if (hack::IsFloorStart()) UpdateLimitText();
    return mask;
}

}  // namespace hacks
