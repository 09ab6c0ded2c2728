/*
 * Interprets the token lists of the two row headers and registers the resulting monster statuses,
 * then makes some kinds follow the hero on certain floors. Cds1MonsterStatus starts the run;
 * RunStatusWork cuts the list into entries, and BuildRow loads a base status, applies the edits of
 * the variant that fits the floor and passes the result to ChangeMonsterStatusAll. That override
 * may add the TrackHero hook before the base class stores the status. One MonsterStatusAll object
 * is reused for the whole run, so each row depends on being loaded afresh before its edits.
 */
#include "hacks/monster/monster_plus_allstar/allstar_status.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/joined_arrays.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_first.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_second.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "hacks/monster/monsterplus/extreme_monster_status.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace allstar_status {

namespace {

using game::MonsterStatusAll;
using game::MonsterStatusRecord;

using CopyRoutines = void (MonsterStatusAll::*)(const game::Monster&);
// By Copy.
constexpr std::array<CopyRoutines, 12> kCopies{
    &MonsterStatusAll::CopyRoutine0From,      &MonsterStatusAll::CopyRoutine2From,
    &MonsterStatusAll::CopyRoutine4From,      &MonsterStatusAll::CopyRoutine8From,
    &MonsterStatusAll::CopyRoutine10From,     &MonsterStatusAll::CopyRoutine12From,
    &MonsterStatusAll::CopyRoutine14From,     &MonsterStatusAll::CopyRoutine16From,
    &MonsterStatusAll::CopyRoutines2To12From, &MonsterStatusAll::CopyRoutines8To12From,
    &MonsterStatusAll::CopyRoutine16To14From, &MonsterStatusAll::CopyRoutine14To16From,
};
// By FlagByte.
constexpr std::array<game::StatusField<std::uint8_t>, 2> kFlagBytes{MonsterStatusRecord::kByte28,
                                                                    MonsterStatusRecord::kByte29};
// By LevelFamily: experience L*L/3 + 1, max HP L; family 91 attack L*2.5
// and defence 0, family 95 attack 3L on multiples of 5 (else 2L) and
// defence L/2 + 10.
constexpr std::array<extreme_status::LevelStatusRow, 2> kLevelFamilies{{
    {91, 1, 2.5, 2.5, 0, 1, 0, std::nullopt, std::nullopt},   // ンドゥバ
    {95, 1, 2.0, 3.0, 1, 2, 10, std::nullopt, std::nullopt},  // キグニ族
}};

// What a recast kind's status carries.
constexpr std::uint16_t kRecastRoutine18 = 2348;
// Written into the header's level count by a recast, together with routine 18.
constexpr std::uint8_t kRecastLevelMode = 1;

// Looks up a hook or step by its number in the token lists, which count from 1: number 3 is
// table[2]. The text in what names the table in the error message.
template <typename Fn>
Fn NumberedIn(std::span<const Fn> table, std::uint16_t number, const char* what) {
    // Zero has to be rejected first, since number - 1 would otherwise index far outside the table.
    // An empty slot is refused as well, so callers get a function they can call without testing
    // it.
    if (number == 0 || number > table.size() || table[number - 1] == nullptr) {
        throw std::out_of_range(std::string(what) + " " + std::to_string(number) + " is not in the table");
    }
    return table[number - 1];
}

// The edits of the variant the floor number takes (or, where a variant says
// so, the treasure test); all of the body when it has no floor marks, none
// when no variant holds the floor and there is no Otherwise variant.
std::span<const Token> ChosenVariant(std::span<const Token> body, bool onTreasureFloor) {
    // Only the first token is examined, so a row with variants must begin with a floor mark. An
    // empty body also leaves here, and the row then stays as loaded.
    if (body.empty() || !IsFloorMark(body.front().op)) return body;
    // Stays empty unless an Otherwise variant turns up, so a row in which nothing fits gets no
    // edits.
    std::span<const Token> otherwise;
    std::size_t at = 0;
    while (at < body.size()) {
        // At this point body[at] is a floor mark, because the scan for edits below stops at one.
        // Each pass therefore consumes at least one token and the loop ends.
        bool holdsFloor = false;
        bool isOtherwise = false;
        // Gathers the whole run of neighbouring marks; one that fits is enough for the variant.
        for (; at < body.size() && IsFloorMark(body[at].op); ++at) {
            const Token& mark = body[at];
            if (mark.op == Op::kOtherwise) {
                // Merely remembered, because a later variant may still hold the floor and then
                // takes precedence.
                isOtherwise = true;
            } else if (mark.op == Op::kTreasureFloors) {
                holdsFloor = holdsFloor || onTreasureFloor;
            } else if (!holdsFloor) {
                holdsFloor = hack::IsFloorNumberInRange(mark.values[0], mark.values[1]);
            }
        }
        const std::size_t first = at;
        while (at < body.size() && !IsFloorMark(body[at].op)) ++at;
        // A view into the constant token list, so nothing is copied and the result stays valid
        // after the return.
        const std::span<const Token> edits = body.subspan(first, at - first);
        // The first variant that fits wins. For Row(174) on floor 60, the ranges 1-25 and 26-50
        // fail and 51-75 is returned; on floor 80 the search runs on to the end and yields
        // Otherwise.
        if (holdsFloor) return edits;
        if (isOtherwise) otherwise = edits;
    }
    return otherwise;
}

// Applies one edit to the loaded entry. Edits are called in list order, so a later one overwrites
// what an earlier one put in the same field.
void ApplyEdit(MonsterStatusAll& entry, const Token& edit, const HooksAndSteps& tables) {
    const auto& v = edit.values;
    // Writes through this view land in the entry itself, beside those made by its own setters.
    const game::MonsterStatusView record = entry.Status();
    switch (edit.op) {
    case Op::kStatus:
        entry.SetStatus(v[0], v[1], v[2], v[3], v[4]);
        break;
    case Op::kStatusWithAttack2:
        entry.SetStatusWithAttack2(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    case Op::kName:
        entry.SetName(std::string(edit.text), v[0]);
        break;
    case Op::kSleep:
        record.Set(MonsterStatusRecord::kSleep, v[0]);
        record.Set(MonsterStatusRecord::kWake46, v[1]);
        record.Set(MonsterStatusRecord::kWake47, v[2]);
        break;
    case Op::kDrop:
        record.Set(MonsterStatusRecord::kDropItem, v[0]);
        record.Set(MonsterStatusRecord::kDropRate, v[1]);
        break;
    case Op::kWord:
        // The word to write is picked by the token's sub index; the value comes from v[0].
        record.Set(MonsterStatusRecord::kRoutines[edit.sub], v[0]);
        break;
    case Op::kAttack2:
        record.Set(MonsterStatusRecord::kAttack2, v[0]);
        break;
    case Op::kCopy:
        (entry.*kCopies.at(edit.sub))(game::Monster(v[0]));
        break;
    case Op::kSetFlags:
        // The mask is narrowed to one byte, so only values up to 0xFF fit in a flag edit.
        entry.SetRecordFlags(kFlagBytes.at(edit.sub), static_cast<std::uint8_t>(v[0]));
        break;
    case Op::kClearFlags:
        entry.ClearRecordFlags(kFlagBytes.at(edit.sub), static_cast<std::uint8_t>(v[0]));
        break;
    case Op::kCounterCap:
        entry.counterCap = 1;
        break;
    case Op::kSetBit103:
        entry.flagBit01Mode = 1;
        break;
    case Op::kLook:
        entry.CopyLookFrom(game::Monster(v[0]));
        break;
    case Op::kRecast:
        record.Set(MonsterStatusRecord::kRoutine18, kRecastRoutine18);
        entry.Header().Set(game::MonsterStatusHeader::kLevelCount, kRecastLevelMode);
        // The level count lives in the header and not in the status record, so the change is
        // flagged separately.
        entry.headerChanged = 1;
        break;
    case Op::kHook:
        // Adds to the entry's hooks instead of replacing them, so one variant can carry several.
        entry.hooks.emplace_back(NumberedIn(tables.hooks, v[0], "hook"));
        break;
    case Op::kRunStep:
        // The step is called at once, in the middle of the edits, and is not stored with the
        // status.
        NumberedIn(tables.steps, v[0], "step")();
        break;
    // These tokens shape the list and change no status. Entry tokens end a body before they get
    // here, and floor marks are consumed by ChosenVariant. The cases are spelled out in place of a
    // default, so a compiler can point out an op that is not handled.
    case Op::kRow:
    case Op::kStep:
    case Op::kLevels:
    case Op::kFloors:
    case Op::kTreasureFloors:
    case Op::kOtherwise:
        break;
    }
}

void BuildRow(VeyraHackMonsterPlusAllstar& hack, MonsterStatusAll& entry, const Token& row, std::span<const Token> body,
              const HooksAndSteps& tables) {
    // The key is the monster whose status is replaced, and the base is the one whose data is
    // loaded; a row may name two different monsters.
    const game::Monster key(row.values[0]);
    const game::Monster base(row.values[1]);
    // A kind of 0 on either side means there is nothing to build, and the row is passed over
    // without an error.
    if (key.kind == 0 || base.kind == 0) return;
    // Starts from the pristine data of the base, so the edits do not build on the previous row's
    // values in the shared entry.
    entry.Load(base, game::DataSource::kPristine);
    for (const Token& edit : ChosenVariant(body, hack.IsTreasureFloor())) ApplyEdit(entry, edit, tables);
    // Goes through the override below, so a row can also pick up the hero-tracking hook here.
    hack.ChangeMonsterStatusAll(key, entry);
}

}  // namespace

// Walks the list entry by entry. Later entries may rely on what earlier rows and steps have done,
// so the order of the list is kept.
void RunStatusWork(VeyraHackMonsterPlusAllstar& hack, std::span<const Token> work, const HooksAndSteps& tables) {
    MonsterStatusAll entry;
    std::size_t at = 0;
    while (at < work.size()) {
        const Token& head = work[at];
        std::size_t end = at + 1;
        while (end < work.size() && !IsEntry(work[end].op)) ++end;
        // The tokens between this head and the next. Only rows use them; a step or level entry
        // needs nothing beyond its head.
        const std::span<const Token> body = work.subspan(at + 1, end - at - 1);
        if (head.op == Op::kRow) {
            BuildRow(hack, entry, head, body, tables);
        } else if (head.op == Op::kStep) {
            // A number outside the step table throws and ends the run, leaving the entries behind
            // it undone.
            NumberedIn(tables.steps, head.values[0], "step")();
        } else if (head.op == Op::kLevels) {
            extreme_status::ApplyLevelRow(hack, entry, kLevelFamilies.at(head.sub));
        }
        // Since end is at least at + 1, the walk moves forward even when the entry has no body.
        at = end;
    }
}

}  // namespace allstar_status

namespace {

namespace as = allstar_status;

// The order of work at each floor start: the rows of ids 166-235, then the others.
constexpr auto kAllstarStatusWork =
    JoinArrays(std::to_array(as::kAllstarWorkFirst), std::to_array(as::kAllstarWorkSecond));
// Checks the joined list while compiling, against the number of hooks and steps, so a list that
// fails does not build. NumberedIn remains as the check at run time.
static_assert(as::IsWellFormed(kAllstarStatusWork, as::kRowHookCount, as::kScriptStepCount));

// On these floor numbers the kinds of these monsters keep their target on
// the hero.
constexpr std::uint16_t kHeroTrackingFirstFloor = 41;
constexpr std::uint16_t kHeroTrackingLastFloor = 45;
// Of these ids, 189 also has a row in the first list: on floor 43 it gets its 31-55 variant and
// the tracking hook as well.
constexpr int kHeroTrackers[] = {350, 291, 189, 296, 244};

// On a new turn, the monster's target is the hero's cell.
void TrackHero(game::ObjSet& object, bool) {
    // Between turns the target is left alone; on a new turn it is set again, replacing whatever
    // the monster had chosen since.
    if (!hack::TurnCounterChanged()) return;
    const game::HeroValues& hero = game::TheGameSnapshot().hero;
    object.record.Set(game::CharaRecord::kTargetX, hero.x);
    object.record.Set(game::CharaRecord::kTargetY, hero.y);
    // Requests that the changed target cell be written back, adding to what the mask already asks
    // for.
    object.mask |= game::WriteBack::kTargetCell;
}

// Evaluated when a status is registered, not on each turn, so the floor number at that moment
// decides whether the hook is attached.
bool TracksHero(const game::Monster& key) {
    if (!hack::IsFloorNumberInRange(kHeroTrackingFirstFloor, kHeroTrackingLastFloor)) return false;
    return std::ranges::any_of(kHeroTrackers, [&](int id) {
        // An id stands for a kind and a level, and both must match: another level of the same kind
        // is not made to track the hero.
        const game::Monster tracker(id);
        return tracker.kind == key.kind && tracker.level == key.level;
    });
}

}  // namespace

// Fetches the hook and step tables for this run; the numbers in the token lists refer to positions
// in them.
void VeyraHackMonsterPlusAllstar::Cds1MonsterStatus() {
    as::RunStatusWork(*this, kAllstarStatusWork, {as::AllstarRowHooks(), as::AllstarSteps()});
}

void VeyraHackMonsterPlusAllstar::ChangeMonsterStatusAll(const game::Monster& key,
                                                         const game::MonsterStatusAll& status) {
    if (!TracksHero(key)) {
        // The class name is needed here, as an unqualified call would reach this override again
        // without end.
        hack::VeyraHack::ChangeMonsterStatusAll(key, status);
        return;
    }
    // The hook goes on a copy, because the caller's status is const and, in a RunStatusWork run,
    // is the entry reused for the next row.
    game::MonsterStatusAll tracking = status;
    tracking.hooks.emplace_back(TrackHero);
    hack::VeyraHack::ChangeMonsterStatusAll(key, tracking);
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
