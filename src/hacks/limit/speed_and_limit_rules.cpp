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
    constexpr bool Hold(std::uint16_t floor) const { return first <= floor && floor <= last; }
};

// The item categories a count rule adds up, one bit each.
using CategoryBits = std::uint16_t;
constexpr CategoryBits Categories(std::initializer_list<std::uint16_t> categories) {
    CategoryBits bits = 0;
    for (const std::uint16_t category : categories) bits |= static_cast<CategoryBits>(1u << category);
    return bits;
}

enum class CountTest : std::uint8_t { kAtLeast, kFewerThan };

// A rule on how many items of some categories are carried.
struct CountRow {
    Floors floors;
    CategoryBits categories;
    CountTest test;
    int bound;
};
constexpr CountRow AtLeast(Floors floors, CategoryBits categories, int bound) {
    return {floors, categories, CountTest::kAtLeast, bound};
}
constexpr CountRow FewerThan(Floors floors, CategoryBits categories, int bound) {
    return {floors, categories, CountTest::kFewerThan, bound};
}

constexpr std::uint16_t kBracelet = 2;
constexpr std::uint16_t kArrow = 3;
constexpr std::uint16_t kStone = 4;
constexpr std::uint16_t kGrass = 6;
constexpr std::uint16_t kScroll = 7;
constexpr std::uint16_t kStaff = 9;
constexpr std::uint16_t kPot = 10;

constexpr Floors kEveryFloor{1, 99};
constexpr Floors kManpukuFloors{25, 99};
constexpr Floors kShieldFloors{94, 99};

constexpr CountRow kTouteki = AtLeast({25, 99}, Categories({kArrow, kStone}), 1);
constexpr CountRow kRing3 = AtLeast({75, 99}, Categories({kBracelet}), 3);
constexpr CountRow kScrolls = AtLeast(kEveryFloor, Categories({kScroll}), 5);
constexpr CountRow kStaff7 = AtLeast({1, 49}, Categories({kStaff}), 7);
constexpr CountRow kStaff6 = AtLeast({50, 74}, Categories({kStaff}), 6);
constexpr CountRow kStaff5 = AtLeast({75, 99}, Categories({kStaff}), 5);
constexpr CountRow kTsubo6 = AtLeast({1, 24}, Categories({kPot}), 6);
constexpr CountRow kTsubo5 = AtLeast({25, 49}, Categories({kPot}), 5);
constexpr CountRow kTsubo4 = AtLeast({50, 84}, Categories({kPot}), 4);
constexpr CountRow kTsubo3 = AtLeast({85, 99}, Categories({kPot}), 3);
constexpr CountRow kGrass2 = FewerThan({25, 49}, Categories({kGrass}), 2);
constexpr CountRow kGrass4 = FewerThan({50, 99}, Categories({kGrass}), 4);

bool IsBroken(const CountRow& row, VeyraHackSpeedAndLimit::DeathLimitCheck& check) {
    int carried = 0;
    for (std::uint16_t category = 0; category < game::kItemCategoryCount; ++category) {
        if ((row.categories >> category & 1u) != 0) carried += check.Carried(category);
    }
    return row.test == CountTest::kAtLeast ? carried >= row.bound : carried < row.bound;
}

constexpr LimitRule kTimeOnUraHakuja{LimitCounter::kPlayTime, 432000, LimitOutcome::kKillHero};
constexpr LimitRule kTimeElsewhere{LimitCounter::kPlayTime, 396000, LimitOutcome::kEndRunWhileCounting};
constexpr std::uint16_t kFullnessBound = 100;
constexpr std::int32_t kShieldTurns = 20;
constexpr std::uint32_t kGitanCap = 10000;
// The total turns that end a run, and those that keep it going.
constexpr std::uint16_t kRunEndedTurns = 10000;
constexpr std::uint16_t kRunGoingTurns = 1;

constexpr std::string_view kTimeOnUraHakujaText = "プレイ時間が120分を超えてはいけない";
constexpr std::string_view kTimeElsewhereText = "プレイ時間が110分を超えてはいけない";
constexpr std::string_view kManpukuText = "現在満腹度を100以上にしてはいけない";
constexpr std::string_view kWeaponText = "最低修正値の武器を装備してはいけない";
constexpr std::string_view kShieldText = "盾を20T以上装備し続けてはいけない";
constexpr std::string_view kRingText = "腕輪を2つ装備してはいけない";
constexpr std::string_view kToutekiText = "投擲アイテムを所持してはいけない";
constexpr std::string_view kRing3Text = "腕輪を3つ以上所持してはいけない";
constexpr std::string_view kScrollText = "巻物を5つ以上所持してはいけない";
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

bool OnUraHakuja() { return game::TheGameSnapshot().dungeonType == game::kDungeonUraHakuja; }

// The equipped item's address when it is a record of the object table.
std::optional<game::GameAddress> EquippedRecord(game::EquipSlot slot) {
    const game::GameAddress address = game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)];
    if (address.IsZero() || !game::ObjRecordIndexAt(address).has_value()) return std::nullopt;
    return address;
}

bool IsWorn(game::EquipSlot slot) {
    return !game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)].IsZero();
}

}  // namespace speed_and_limit_rows

namespace {

namespace rows = speed_and_limit_rows;
using Limits = VeyraHackSpeedAndLimit;

}  // namespace

int Limits::DeathLimitCheck::Carried(std::uint16_t category) {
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

bool Limits::DeathLimitTime::IsActiveFloor(std::uint16_t floor) const { return rows::kEveryFloor.Hold(floor); }
bool Limits::DeathLimitTime::IsViolated(DeathLimitCheck& check) {
    return IsLimitPassed(rows::OnUraHakuja() ? rows::kTimeOnUraHakuja : rows::kTimeElsewhere, check.Hero());
}
std::string Limits::DeathLimitTime::GetText() const {
    return std::string(rows::OnUraHakuja() ? rows::kTimeOnUraHakujaText : rows::kTimeElsewhereText);
}

bool Limits::DeathLimitManpuku::IsActiveFloor(std::uint16_t floor) const { return rows::kManpukuFloors.Hold(floor); }
bool Limits::DeathLimitManpuku::IsViolated(DeathLimitCheck&) {
    return game::TheGameSnapshot().hero.fullness >= rows::kFullnessBound;
}
std::string Limits::DeathLimitManpuku::GetText() const { return std::string(rows::kManpukuText); }

bool Limits::DeathLimitWeapon::IsActiveFloor(std::uint16_t floor) const { return rows::kEveryFloor.Hold(floor); }
// The weapon stands at its lowest number: minus its base strength.
bool Limits::DeathLimitWeapon::IsViolated(DeathLimitCheck&) {
    const std::optional<game::GameAddress> weapon = rows::EquippedRecord(game::EquipSlot::kWeapon);
    if (!weapon) return false;
    const std::int32_t number = game::ReadGameValue(*weapon + game::ItemRecord::kNumber);
    const std::int32_t base = game::ReadGameValue(*weapon + game::ItemRecord::kBaseStrength);
    return number < 0 && number == -base;
}
std::string Limits::DeathLimitWeapon::GetText() const { return std::string(rows::kWeaponText); }

bool Limits::DeathLimitShield::IsActiveFloor(std::uint16_t floor) const { return rows::kShieldFloors.Hold(floor); }
bool Limits::DeathLimitShield::IsViolated(DeathLimitCheck&) {
    const int elapsed = game::TurnsElapsed();
    if (elapsed <= 0 || !rows::IsWorn(game::EquipSlot::kShield)) {
        turnsWorn = 0;
        return false;
    }
    turnsWorn += elapsed;
    return turnsWorn >= rows::kShieldTurns;
}
std::string Limits::DeathLimitShield::GetText() const { return std::string(rows::kShieldText); }

bool Limits::DeathLimitRing::IsActiveFloor(std::uint16_t floor) const { return rows::kEveryFloor.Hold(floor); }
bool Limits::DeathLimitRing::IsViolated(DeathLimitCheck&) {
    return rows::IsWorn(game::EquipSlot::kSlot2) && rows::IsWorn(game::EquipSlot::kSlot3);
}
std::string Limits::DeathLimitRing::GetText() const { return std::string(rows::kRingText); }

bool Limits::DeathLimitTouteki::IsActiveFloor(std::uint16_t floor) const { return rows::kTouteki.floors.Hold(floor); }
bool Limits::DeathLimitTouteki::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kTouteki, check); }
std::string Limits::DeathLimitTouteki::GetText() const { return std::string(rows::kToutekiText); }

bool Limits::DeathLimitRing3::IsActiveFloor(std::uint16_t floor) const { return rows::kRing3.floors.Hold(floor); }
bool Limits::DeathLimitRing3::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kRing3, check); }
std::string Limits::DeathLimitRing3::GetText() const { return std::string(rows::kRing3Text); }

bool Limits::DeathLimitScroll::IsActiveFloor(std::uint16_t floor) const { return rows::kScrolls.floors.Hold(floor); }
bool Limits::DeathLimitScroll::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kScrolls, check); }
std::string Limits::DeathLimitScroll::GetText() const { return std::string(rows::kScrollText); }

bool Limits::DeathLimitStaff7::IsActiveFloor(std::uint16_t floor) const { return rows::kStaff7.floors.Hold(floor); }
bool Limits::DeathLimitStaff7::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kStaff7, check); }
std::string Limits::DeathLimitStaff7::GetText() const { return Text(rows::kStaff7.bound); }

bool Limits::DeathLimitStaff6::IsActiveFloor(std::uint16_t floor) const { return rows::kStaff6.floors.Hold(floor); }
bool Limits::DeathLimitStaff6::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kStaff6, check); }
std::string Limits::DeathLimitStaff6::GetText() const { return Text(rows::kStaff6.bound); }

bool Limits::DeathLimitStaff5::IsActiveFloor(std::uint16_t floor) const { return rows::kStaff5.floors.Hold(floor); }
bool Limits::DeathLimitStaff5::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kStaff5, check); }
std::string Limits::DeathLimitStaff5::GetText() const { return Text(rows::kStaff5.bound); }

bool Limits::DeathLimitTsubo6::IsActiveFloor(std::uint16_t floor) const { return rows::kTsubo6.floors.Hold(floor); }
bool Limits::DeathLimitTsubo6::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kTsubo6, check); }
std::string Limits::DeathLimitTsubo6::GetText() const { return Text(rows::kTsubo6.bound); }

bool Limits::DeathLimitTsubo5::IsActiveFloor(std::uint16_t floor) const { return rows::kTsubo5.floors.Hold(floor); }
bool Limits::DeathLimitTsubo5::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kTsubo5, check); }
std::string Limits::DeathLimitTsubo5::GetText() const { return Text(rows::kTsubo5.bound); }

bool Limits::DeathLimitTsubo4::IsActiveFloor(std::uint16_t floor) const { return rows::kTsubo4.floors.Hold(floor); }
bool Limits::DeathLimitTsubo4::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kTsubo4, check); }
std::string Limits::DeathLimitTsubo4::GetText() const { return Text(rows::kTsubo4.bound); }

bool Limits::DeathLimitTsubo3::IsActiveFloor(std::uint16_t floor) const { return rows::kTsubo3.floors.Hold(floor); }
bool Limits::DeathLimitTsubo3::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kTsubo3, check); }
std::string Limits::DeathLimitTsubo3::GetText() const { return Text(rows::kTsubo3.bound); }

bool Limits::DeathLimitGrass2::IsActiveFloor(std::uint16_t floor) const { return rows::kGrass2.floors.Hold(floor); }
bool Limits::DeathLimitGrass2::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kGrass2, check); }
std::string Limits::DeathLimitGrass2::GetText() const { return Text(rows::kGrass2.bound); }

bool Limits::DeathLimitGrass4::IsActiveFloor(std::uint16_t floor) const { return rows::kGrass4.floors.Hold(floor); }
bool Limits::DeathLimitGrass4::IsViolated(DeathLimitCheck& check) { return rows::IsBroken(rows::kGrass4, check); }
std::string Limits::DeathLimitGrass4::GetText() const { return Text(rows::kGrass4.bound); }

bool VeyraHackSpeedAndLimit::IsDeathLimitViolated(game::ConstObjView hero) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    DeathLimitCheck check(hero);
    for (DeathLimit* limit : limits) {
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
    if (hack::TurnCounterChanged()) {
        if (rows::OnUraHakuja()) {
            if (IsDeathLimitViolated(obj)) mask |= game::KillHero(obj);
        } else if (hack::AdventureRuns()) {
            game::SetAdventureCounter(IsDeathLimitViolated(obj) ? rows::kRunEndedTurns : rows::kRunGoingTurns);
        }
    }
    if (hack::IsFloorStart()) UpdateLimitText();
    return mask;
}

}  // namespace hacks
