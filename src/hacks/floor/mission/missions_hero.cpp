// The missions on the hero, the turns, the time, the kills and the
// belongings: rows of the judge-only, watch and kill-count forms, and the
// missions whose rule is their own.

#include "hacks/floor/mission/missions_hero.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/floor/mission/mission.h"

namespace hacks::mission {

namespace hero_rows {

using game::CharaRecord;
using game::GameSnapshot;

// Judge only: success when the test holds in the judging tick.
struct JudgeRow {
    // The mission's class number, the key RowOf searches for.
    std::int32_t number;
    bool (*passes)(const GameSnapshot& game, std::int32_t limit);
    // Its meaning belongs to the test: an item kind for 11, a fullness for 13, an amount of gitan
    // for 17 and 18. The other tests ignore it.
    std::int32_t limit = 0;
};

// The division drops the remainder: with a maximum of 103 the bound is 25, so 25 passes and 26
// fails.
bool HpAtMostQuarter(const GameSnapshot& game, std::int32_t) { return game.hero.hp <= game.hero.maxHp / 4; }
bool WithoutItemKind(const GameSnapshot&, std::int32_t kind) {
    return !game::HasInventoryItemOfKind(static_cast<std::uint16_t>(kind));
}
// Fullness `target`, or one below it with thousandths left.
bool FullnessReaches(const GameSnapshot& game, std::int32_t target) {
    const std::int32_t fullness = game.hero.fullness;
    const bool thousandths = game.hero.fullnessThousandths != 0;
    // Accepts what rounds up to the target: for 50, either 49 with thousandths or exactly 50. 50
    // with thousandths left is already too much.
    return (fullness == target - 1 && thousandths) || (fullness == target && !thousandths);
}
bool FullnessAtMaximum(const GameSnapshot& game, std::int32_t) {
    // Uses the hero's current maximum as the target in place of the row's limit.
    return FullnessReaches(game, game.hero.maxFullness);
}
bool GitanAtMost(const GameSnapshot& game, std::int32_t most) { return game.hero.gitan <= std::uint32_t(most); }
bool GitanFromWithEvenTens(const GameSnapshot& game, std::int32_t least) {
    // Looks at the tens digit alone: 5020 gives 502, even, and passes; 5010 gives 501, odd, and
    // fails. The amount must also reach the limit.
    return game.hero.gitan >= std::uint32_t(least) && (game.hero.gitan / 10) % 2 == 0;
}
bool HpAtMaximum(const GameSnapshot& game, std::int32_t) { return game.hero.hp == game.hero.maxHp; }
bool InventoryHasRoom(const GameSnapshot& game, std::int32_t) {
    // A zero item address marks a free row; one is enough.
    return std::any_of(game.inventoryMirror.begin(), game.inventoryMirror.end(),
                       [](const game::InventoryMirrorRow& row) { return row.item.IsZero(); });
}
// Lets Mission44 succeed whenever it is judged.
bool Always(const GameSnapshot&, std::int32_t) { return true; }

constexpr std::int32_t kBigRiceBall = 148;

constexpr JudgeRow kJudgeRows[] = {
    {9, HpAtMostQuarter},
    {11, WithoutItemKind, kBigRiceBall},
    {12, FullnessAtMaximum},
    {13, FullnessReaches, 50},
    {17, GitanAtMost, 5000},
    {18, GitanFromWithEvenTens, 5000},
    {19, HpAtMaximum},
    {44, Always},
    {62, InventoryHasRoom},
};

// Watch on the hero's record: once `hits` holds while the state is not
// `sets`, the state becomes it; `takes` gives the value stored when drawn.
struct WatchFacts {
    game::ConstObjView hero;
    const GameSnapshot& game;
    // The value the mission took when drawn, or 0 for missions that take none.
    std::int32_t stored;
    std::int32_t limit;
};
struct WatchRow {
    std::int32_t number;
    // Also picks the way of judging: a kStateReached row must have hit, a kStateBroken row must
    // not have.
    std::int32_t sets;
    bool (*hits)(const WatchFacts& facts);
    std::int32_t limit = 0;
    // Null for tests that don't read `stored`; StoredOfRow then answers 0.
    std::int32_t (*takes)(const GameSnapshot& game) = nullptr;
};

// The 22 status counters: +400, +402 and +406 to +444.
constexpr std::uint32_t kStatusOffsets[] = {400, 402};
// The counters are two bytes apart, so 406 to 444 makes 20, and with 400 and 402 the 22 above. 404
// is left out on purpose of the count and must not be swept in by one loop from 400.
constexpr std::uint32_t kFirstLaterStatus = 406;
constexpr std::uint32_t kLastStatus = 444;
constexpr std::uint8_t kStatusBits102 = 0x0C;
bool InAnyStatus(const WatchFacts& facts) {
    const auto running = [&](std::uint32_t offset) { return facts.hero[CharaRecord::StatusCounterAt(offset)] != 0; };
    if (std::any_of(std::begin(kStatusOffsets), std::end(kStatusOffsets), running)) return true;
    for (std::uint32_t offset = kFirstLaterStatus; offset <= kLastStatus; offset += 2) {
        if (running(offset)) return true;
    }
    // Either of the two bits, 0x04 or 0x08, counts as a status even when all the counters are 0.
    return (facts.hero[CharaRecord::kFlagByte102] & kStatusBits102) != 0;
}
constexpr std::size_t kWeaponSlot = 0;
constexpr std::size_t kShieldSlot = 1;
template <std::size_t kSlot>
bool EquippedAfterTurn(const WatchFacts& facts) {
    // Strictly above the limit: with 4, equipment worn through turn 4 does no harm, and from turn
    // 5 on it breaks the mission.
    return facts.game.floorTurns > facts.limit && !facts.game.equippedItems[kSlot].IsZero();
}
bool StrengthDown(const WatchFacts& facts) {
    const std::int32_t strength = facts.hero[CharaRecord::kStrength];
    // Stored 8 with limit 2 is reached at 6. Zero is tested separately because a stored 1 would
    // otherwise need -1.
    return strength == 0 || strength <= facts.stored - facts.limit;
}
bool HpAtMostQuarterOfRecord(const WatchFacts& facts) {
    // Reads the record being converted, where HpAtMostQuarter reads the snapshot; the rounding is
    // the same.
    return facts.hero[CharaRecord::kHp] <= facts.hero[CharaRecord::kMaxHp] / 4;
}
bool HpExactly(const WatchFacts& facts) { return facts.hero[CharaRecord::kHp] == facts.limit; }
bool LevelUp(const WatchFacts& facts) {
    // Compares the low byte of the level field only. Drawn at level 5 with limit 1, it hits at 6.
    return facts.hero[game::LowByte(CharaRecord::kLevel)] >= facts.stored + facts.limit;
}
bool KillWithinTurns(const WatchFacts& facts) {
    const std::uint16_t turns = facts.game.floorTurns;
    // Turn 0 is outside the range, and the limit itself is inside. A kill after the last turn no
    // longer matters, but a break already recorded stays.
    return turns >= 1 && turns <= facts.limit && facts.game.killedCount > facts.stored;
}
bool PlayTimePast(const WatchFacts& facts) {
    // Reading the stored bits as unsigned undoes the cast in TakePlayTime, so a large time doesn't
    // turn negative. The 64-bit sum can't overflow when the limit is added.
    return facts.game.playTime > std::int64_t{static_cast<std::uint32_t>(facts.stored)} + facts.limit;
}
// Includes the limit, unlike TurnsPast: Mission27 is reached at turn 1300 itself, while Mission28
// survives turn 500 and breaks at 501.
bool TurnsFrom(const WatchFacts& facts) { return facts.game.floorTurns >= facts.limit; }
bool TurnsPast(const WatchFacts& facts) { return facts.game.floorTurns > facts.limit; }

std::int32_t TakeStrength(const GameSnapshot& game) { return game.hero.strength; }
std::int32_t TakeLevel(const GameSnapshot& game) { return game.hero.level; }
std::int32_t TakeKills(const GameSnapshot& game) { return game.killedCount; }
// Kept as its bits.
std::int32_t TakePlayTime(const GameSnapshot& game) { return static_cast<std::int32_t>(game.playTime); }

// 10800 in units of playTime; set against the card's three minutes, that is 60 units a second.
constexpr std::int32_t kMission23PlayTime = 3 * 60 * 60;

// Rows that take a value belong to StoredWatchMission classes, which pass it back in; the rest go
// through WatchedMission with 0.
constexpr WatchRow kWatchRows[] = {
    {1, kStateReached, InAnyStatus},
    {2, kStateBroken, EquippedAfterTurn<kShieldSlot>, 4},
    {3, kStateBroken, EquippedAfterTurn<kWeaponSlot>, 4},
    {4, kStateReached, StrengthDown, 2, TakeStrength},
    {8, kStateReached, HpAtMostQuarterOfRecord},
    {22, kStateBroken, KillWithinTurns, 30, TakeKills},
    {23, kStateBroken, PlayTimePast, kMission23PlayTime, TakePlayTime},
    {25, kStateBroken, KillWithinTurns, 100, TakeKills},
    {27, kStateReached, TurnsFrom, 1300},
    {28, kStateBroken, TurnsPast, 500},
    {37, kStateReached, HpExactly, 20},
    {38, kStateReached, LevelUp, 1, TakeLevel},
};

// Kill count: the kills since the base count, at least or exactly `kills`.
enum class KillNeed : bool { kAtLeast, kExactly };
struct KillRow {
    std::int32_t number;
    std::int32_t kills;
    KillNeed need;
};
// Mission5 accepts 20 kills or more. Mission24 fails at 9 and at 11.
constexpr KillRow kKillRows[] = {
    {5, 20, KillNeed::kAtLeast},
    {24, 10, KillNeed::kExactly},
};

// Kills in `need` of the last `window` turns.
struct KillWindowRow {
    std::int32_t number;
    std::int32_t window;
    std::int32_t need;
};
constexpr KillWindowRow kKillWindowRows[] = {
    {55, 3, 2},
    {56, 4, 3},
};

// Mission44's detailed text: the first row whose count is reached.
struct PraiseRow {
    std::int32_t leastSuccesses;
    const char* text;
};
// The highest count must come first, since the search stops at the first match: 85 successes skip
// the 90 row and take the 80 row. The 0 row catches the rest.
constexpr PraiseRow kPraiseRows[] = {
    {90, "フェイ:貴方を称えミッションマスター神と呼ぶアル"},
    {80, "フェイ:80以上!?かっこいいアル 貴方は輝いているアル"},
    {70, "フェイ:ミッション遊んでくれてありがとうアル"},
    {0, "フェイ:ここまでお疲れ様アル"},
};

// The two-handed weapons Mission6 asks for, cursed.
constexpr std::uint16_t kTwoHandedKinds[] = {11, 20, 22, 23, 25, 26, 38};

// An unknown number falls back to the first row without any error, so a class added without its
// row would quietly run another mission's test.
template <typename Row, std::size_t N>
constexpr const Row& RowOf(const Row (&rows)[N], std::int32_t number) {
    for (const Row& row : rows) {
        if (row.number == number) return row;
    }
    return rows[0];
}

}  // namespace hero_rows

namespace {

bool HeroTurnChanged(const game::GameSnapshot& snapshot) {
    return snapshot.floorTurns != snapshot.previousFloorTurns;
}

}  // namespace

// Does nothing until the judging call, so what happened earlier on the floor has no weight, only
// the values at that moment.
HeroForms::Mask HeroForms::JudgeByRow(std::int32_t number, MissionCall call) const {
    if (call != MissionCall::kJudge) return 0;
    const hero_rows::JudgeRow& row = hero_rows::RowOf(hero_rows::kJudgeRows, number);
    SetResult(row.passes(game::TheGameSnapshot(), row.limit) ? kSucceeded : kFailed);
    return 0;
}

// Works as a latch: once a hit puts the row's state in `state`, nothing here takes it back, even
// if the condition passes. Judging comes before the hero check, so it works with whichever record
// is passed.
HeroForms::Mask HeroForms::WatchByRow(std::int32_t number, game::ConstObjView obj, MissionCall call,
                                      std::int32_t stored) {
    const hero_rows::WatchRow& row = hero_rows::RowOf(hero_rows::kWatchRows, number);
    if (call == MissionCall::kJudge) {
        if (row.sets == kStateReached) {
            JudgeReached();
        } else {
            JudgeUnbroken();
        }
        return 0;
    }
    // Other records are skipped because the tests read hero fields from obj.
    if (state == row.sets || !game::IsHeroRecord(obj)) return 0;
    if (row.hits({obj, game::TheGameSnapshot(), stored, row.limit})) state = row.sets;
    return 0;
}

std::int32_t HeroForms::StoredOfRow(std::int32_t number) {
    const hero_rows::WatchRow& row = hero_rows::RowOf(hero_rows::kWatchRows, number);
    return row.takes != nullptr ? row.takes(game::TheGameSnapshot()) : 0;
}

// `state` holds a kill count here, not kStateReached or kStateBroken, so the judging works from
// the difference and not through JudgeReached or JudgeUnbroken.
HeroForms::Mask HeroForms::CountKillsByRow(std::int32_t number, game::ConstObjView obj, MissionCall call) {
    const std::int32_t kills = game::TheGameSnapshot().killedCount;
    if (call == MissionCall::kJudge) {
        const hero_rows::KillRow& row = hero_rows::RowOf(hero_rows::kKillRows, number);
        // With a base of 37 and a counter of 57 this is 20, enough for Mission5.
        const std::int32_t since = kills - state;
        const bool met = row.need == hero_rows::KillNeed::kExactly ? since == row.kills : since >= row.kills;
        SetResult(met ? kSucceeded : kFailed);
        return 0;
    }
    // A kill counter of 0 leaves the base to be taken at a later tick.
    if (state == 0 && game::IsHeroRecord(obj)) state = kills;
    return 0;
}

// The state is worked out afresh on each hero record and isn't latched: taking the weapon off, or
// swapping it, turns it back to broken.
game::WriteBackMask Mission6::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall call) {
    if (call == MissionCall::kJudge) {
        JudgeReached();
        return 0;
    }
    if (!game::IsHeroRecord(obj)) return 0;
    const game::GameAddress weapon = game::TheGameSnapshot().equippedItems[hero_rows::kWeaponSlot];
    game::ObjRecordBuffer buffer{};
    const game::ObjView record(buffer);
    // Order matters: the address must be nonzero and belong to an object record before it is read.
    // When any step fails, `held` is false and the empty buffer isn't examined.
    const bool held = !weapon.IsZero() && game::ObjRecordIndexAt(weapon) && game::ReadObjRecord(weapon, record);
    const bool cursedTwoHanded =
            held && (record[game::ObjRecord::kFlags] & game::ItemRecord::kFlagCursed) != 0 &&
            std::ranges::find(hero_rows::kTwoHandedKinds, record[game::ObjRecord::kKind]) !=
                    std::end(hero_rows::kTwoHandedKinds);
    state = cursedTwoHanded ? kStateReached : kStateBroken;
    return 0;
}

game::WriteBackMask Mission26::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall call) {
    constexpr std::uint16_t kLeavingTurn = 100;
    if (call == MissionCall::kJudge) {
        JudgeUnbroken();
        return 0;
    }
    if (!game::IsHeroRecord(obj)) return 0;
    const std::uint16_t turns = game::TheGameSnapshot().floorTurns;
    // Turn 99 gives broken, 100 gives reached, 101 gives broken again. Once reached, a counter
    // that falls below 100, say back to 0, leaves the state alone, so the result is still there to
    // be judged.
    if (turns == kLeavingTurn) {
        state = kStateReached;
    } else if (state != kStateReached || turns > kLeavingTurn) {
        state = kStateBroken;
    }
    return 0;
}

// If the snapshot holds 0 HP here, ObjConvert takes the first value from the hero's record
// instead.
void Mission39::Reset() { storedHp = game::TheGameSnapshot().hero.hp; }

game::WriteBackMask Mission39::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall call) {
    constexpr std::uint16_t kLastWatchedTurn = 50;
    if (call == MissionCall::kJudge) {
        JudgeUnbroken();
        return 0;
    }
    // Turn 50 is still watched; from 51 on neither a loss of HP nor the stored value is followed.
    if (state == kStateBroken || !game::IsHeroRecord(obj) || game::TheGameSnapshot().floorTurns > kLastWatchedTurn) {
        return 0;
    }
    const std::int32_t hp = obj[game::CharaRecord::kHp];
    if (storedHp == 0) storedHp = hp;
    // Compares with the previous call, not with the HP at the draw: going from 40 up to 45 and
    // then down to 44 breaks the mission.
    if (hp < storedHp) state = kStateBroken;
    storedHp = hp;
    return 0;
}

std::string Mission44::GetText(TextDetail detail) const {
    if (detail == TextDetail::kShort) return JudgedMission<44>::GetText(detail);
    // Without an owner the count is 0, which picks the last row.
    const std::int32_t successes = owner != nullptr ? owner->successCount : 0;
    for (const hero_rows::PraiseRow& row : hero_rows::kPraiseRows) {
        if (successes >= row.leastSuccesses) return row.text;
    }
    // Reached only by a negative count.
    return std::end(hero_rows::kPraiseRows)[-1].text;
}

// Must run before the text is built or a turn is counted, since it supplies the window and need
// that both use.
void Mission55::StartWindow(std::int32_t number) {
    const hero_rows::KillWindowRow& row = hero_rows::RowOf(hero_rows::kKillWindowRows, number);
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    history.fill(0);
    storedTurn = snapshot.floorTurns;
    storedKills = snapshot.killedCount;
    window = row.window;
    need = row.need;
}

void Mission55::Reset() { StartWindow(kCard.number); }

std::string Mission55::GetText(TextDetail detail) const {
    if (detail == TextDetail::kShort) return std::to_string(window) + "Tで" + std::to_string(need) + "体以上倒せ！";
    return "1Tに1体ずつ、" + std::to_string(window) + "Tの間に" + std::to_string(need) + "体以上倒す";
}

// Adds one history entry per turn change and counts the kill turns among the newest `window`
// entries. Once reached, the state stays.
game::WriteBackMask Mission55::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall call) {
    if (call == MissionCall::kJudge) {
        JudgeReached();
        return 0;
    }
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (state == kStateReached || !game::IsHeroRecord(obj) || !HeroTurnChanged(snapshot)) return 0;
    const std::int32_t kills = snapshot.killedCount;
    const std::int32_t turns = snapshot.floorTurns;
    // Two or more kills in one step wipe the earlier turns, but the step itself still enters as a
    // single 1 below. After a kill turn followed by a double kill, one hit remains, short of
    // Mission55's two.
    if (kills >= storedKills + 2) history.fill(0);
    // The turn stored by StartWindow gets no entry, so kills made on it only update storedKills.
    if (turns != storedTurn) {
        // Moves the oldest entry to the back, where the next line overwrites it with this turn's.
        std::rotate(history.begin(), history.begin() + 1, history.end());
        history.back() = kills != storedKills ? 1 : 0;
        // Clamped to 0 to 10 so that the iterator below can't leave the history.
        const std::size_t watched =
                static_cast<std::size_t>(std::clamp(window, 0, static_cast<std::int32_t>(history.size())));
        const auto hits = std::count(history.end() - watched, history.end(), std::uint8_t{1});
        // For a window of 3 and a need of 2, the newest entries 1, 0, 1 reach the goal, while 1,
        // 0, 0 leave the state at 0.
        state = hits >= need ? kStateReached : 0;
    }
    storedKills = kills;
    storedTurn = turns;
    return 0;
}

// The one mission here that alters the hero's record: it sets a curse, renews it on kills, and
// breaks once the counter runs low. The mask returned covers both the counter and the death table.
game::WriteBackMask Mission59::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall call) {
    constexpr std::uint16_t kCurseOnKill = 60;
    constexpr std::uint16_t kRenewedAbove = 8;
    constexpr std::uint16_t kBrokenAtMost = 10;
    constexpr game::ObjField<std::uint16_t> kCurseCounter = game::CharaRecord::StatusCounterAt(444);
    if (call == MissionCall::kJudge) {
        JudgeUnbroken();
        return 0;
    }
    if (!game::IsHeroRecord(obj)) return 0;
    // The character block holds the counter; +208 lies outside it.
    constexpr game::WriteBackMask kCurseWrites = game::WriteBack::kCharaBlock | game::WriteBack::kWholeRecord;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    game::WriteBackMask mask = 0;
    const bool killed = snapshot.killedCount != snapshot.previousKilledCount;
    // The first hero record sets the curse without a kill. Renewal runs ahead of the break test
    // below, so a kill at 9 or 10 lifts the counter to 60 in time; at 8 it comes too late.
    if (curseSet == 0 || (obj[kCurseCounter] > kRenewedAbove && killed)) {
        curseSet = 1;
        obj.Set(kCurseCounter, kCurseOnKill);
        // Written and cleared together with the counter, so the two fields always change as a pair
        // here.
        obj.Set(game::CharaRecord::kDeathTable, game::ObjRecordAddress(game::ObjTable::kHeroRecord).Value());
        mask |= kCurseWrites;
    }
    // Runs once, since the state then stays broken. With the counter at 0, a later kill doesn't
    // renew the curse either.
    if (state != kStateBroken && obj[kCurseCounter] <= kBrokenAtMost) {
        obj.Set(kCurseCounter, 0);
        obj.Set(game::CharaRecord::kDeathTable, 0);
        state = kStateBroken;
        mask |= kCurseWrites;
    }
    return mask;
}

}  // namespace hacks::mission
