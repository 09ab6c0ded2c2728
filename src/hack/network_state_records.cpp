// The shared-state records' per-tick hooks: hero statuses, identification,
// floors, experience and the Nedayashi word.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/records/item_fields.h"
#include "game/records/obj_table.h"
#include "hack/floor_queries.h"
#include "hack/veyra_hack_network_data.h"

namespace hack::VeyraHackNetwork {

namespace {

using game::CharaRecord;
using game::ObjView;

// Read when an own speed status is sent and written when a received one is taken.
constexpr game::ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];
// Status codes go up by 2 per counter from here, and a counter is two bytes wide. Code 418 is
// therefore counter 9 at byte offset 18.
constexpr std::uint16_t kFirstStatusCode = 400;
// The speed states share this one counter; the speed word tells them apart.
constexpr std::uint16_t kSpeedCounterCode = 418;
// Left out on both sides: SendChangedStates skips it, and its kSilent row makes ApplyState ignore
// it.
constexpr std::uint16_t kCurseCode = 444;

// Experience, Nedayashi: floors 2 to 9999; identification from floor 3.
constexpr std::uint16_t kLastSharedFloor = 9999;
constexpr std::uint16_t kFirstSharedFloor = 2;
constexpr std::uint16_t kFirstIdentifiedFloor = 3;

// Both ends belong to the range: with a first floor of 2, floors 2 and 9999 pass while 1 and 10000
// do not.
bool OnSharedFloor(std::uint16_t first) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    return floor >= first && floor <= kLastSharedFloor;
}

bool AtNewTurnOfAdventure() { return AdventureRuns() && TurnCounterChanged(); }

// --- How a received status is taken.

enum class StateRule : std::uint8_t {
    kUnlessRunning,   // applied when the counter is not running
    kWord404,         // +404 set to kWord404Value when it is 0
    kUnlessGuarded,   // as kUnlessRunning, unless a bracelet or a flag guards
    kSilent,          // never, without a message
};

struct StateRuleRow {
    std::uint16_t code;
    StateRule rule;
    // kUnlessGuarded: the bracelet that guards, and the +101 bits that do.
    std::uint16_t guardKind = 0;
    // With 0 no flag can guard, since the AND with the hero's flag byte is then 0 and only the
    // bracelet counts.
    std::uint8_t guardBits = 0;
};

constexpr std::uint16_t kWord404Value = 0x0A01;

// A code without a row is never taken.
constexpr StateRuleRow kStateRules[] = {
    {400, StateRule::kUnlessRunning},  {402, StateRule::kUnlessRunning},
    {404, StateRule::kWord404},        {406, StateRule::kUnlessGuarded, 101, 0x01},
    {408, StateRule::kUnlessGuarded, 90, 0},
    {410, StateRule::kUnlessRunning},  {412, StateRule::kUnlessRunning},
    {414, StateRule::kUnlessRunning},  {416, StateRule::kUnlessRunning},
    {420, StateRule::kUnlessRunning},  {422, StateRule::kUnlessRunning},
    {424, StateRule::kUnlessRunning},  {426, StateRule::kUnlessRunning},
    {428, StateRule::kUnlessRunning},  {430, StateRule::kUnlessRunning},
    {432, StateRule::kUnlessRunning},  {434, StateRule::kUnlessRunning},
    {436, StateRule::kUnlessRunning},  {438, StateRule::kUnlessRunning},
    {440, StateRule::kUnlessRunning},  {442, StateRule::kUnlessRunning},
    {444, StateRule::kSilent},         {8193, StateRule::kUnlessRunning},
    {8194, StateRule::kUnlessRunning},
};

// A null result is a normal answer: ApplyState then reports the status as not taken.
const StateRuleRow* StateRuleOf(std::uint16_t code) {
    const auto row = std::ranges::find(kStateRules, code, &StateRuleRow::code);
    return row == std::end(kStateRules) ? nullptr : row;
}

// The status counter a state writes: its own, or the speed counter.
game::ObjField<std::uint16_t> CounterOf(std::uint16_t code) {
    // Code 424 gives counter (424 - 400) / 2 = 12. Any code that SpeedWordOfCode knows is replaced
    // by 418 first and gives counter 9.
    const std::uint16_t counterCode = game::SpeedWordOfCode(code) ? kSpeedCounterCode : code;
    return CharaRecord::kStatusCounters[(counterCode - kFirstStatusCode) / 2u];
}

// --- The floor step.

// Where the floors stand; the first that holds picks the row.
enum class FloorGap : std::uint8_t { kStepsOff, kLastFloor, kBehind, kSameFloor, kOther };
// Whether the gap to the received floor adds to the step.
enum class GapAdds : std::uint8_t { kNo, kYes };

struct FloorStepRow {
    FloorGap gap;
    std::int32_t step;
    GapAdds adds;
};

constexpr FloorStepRow kFloorSteps[] = {
    {FloorGap::kStepsOff, 1, GapAdds::kNo},  {FloorGap::kLastFloor, 1, GapAdds::kNo},
    {FloorGap::kBehind, 1, GapAdds::kYes},   {FloorGap::kSameFloor, 2, GapAdds::kNo},
    {FloorGap::kOther, 1, GapAdds::kNo},
};

// The step never leads past this floor.
constexpr std::int32_t kLastStepFloor = 99;
constexpr game::DataOffset kFloorStepByte{0xC8AD4};

// The order of the tests matters. The last-floor test comes before the comparison, so a higher
// received floor adds nothing from floor 99 on. Two players on floor 1 fall through to kOther and
// get the plain step, as 1 is also what receivedFloor is reset to.
FloorGap GapOf(bool stepsOn, std::int32_t own, std::int32_t received) {
    if (!stepsOn) return FloorGap::kStepsOff;
    if (own >= kLastStepFloor) return FloorGap::kLastFloor;
    if (received > own) return FloorGap::kBehind;
    if (received == own && own != 1) return FloorGap::kSameFloor;
    return FloorGap::kOther;
}

// The step leads one floor past a player who is ahead: own 5 and received 8 give 1 + 3 = 4, to
// floor 9. On the same floor 5 the step is 2, to floor 7.
std::int32_t FloorStep(bool stepsOn, std::int32_t own, std::int32_t received) {
    const FloorGap gap = GapOf(stepsOn, own, received);
    // The result of the search is used without an end test, so each FloorGap value must keep a row
    // in kFloorSteps.
    const FloorStepRow& row = *std::ranges::find(kFloorSteps, gap, &FloorStepRow::gap);
    std::int32_t step = row.step + (row.adds == GapAdds::kYes ? received - own : 0);
    // Own 97 and received 99 give 1 + 2 = 3, cut to 99 - 97 = 2. From floor 99 on the cut is
    // skipped, as it would make the step 0 or negative.
    if (own < kLastStepFloor) step = std::min(step, kLastStepFloor - own);
    return step;
}

}  // namespace

// --- Statuses.

game::WriteBackMask ShareStateData::ObjConvertVeyra(ObjView record, game::GameAddress) {
    if (!AtNewTurnOfAdventure()) return 0;
    // Own changes go out before the received ones are applied. The other way round, a status just
    // taken from a peer could look like an own change and be sent back.
    SendChangedStates(record);
    game::WriteBackMask mask = 0;
    // All waiting states are taken in one turn, in the order of arrival.
    while (!received.empty()) {
        mask |= ApplyState(record, received.front());
        received.pop_front();
    }
    // Taken states are in the snapshot already, so they are not sent back.
    previousStatus = game::TheGameSnapshot().hero.statusCounters;
    return mask;
}

// Compares the snapshot's counters with those kept from the last new turn and queues each shared
// status whose low byte rose. One that ran down or stayed equal is not sent.
void ShareStateData::SendChangedStates(game::ConstObjView hero) {
    const std::array<std::uint8_t, 50>& now = game::TheGameSnapshot().hero.statusCounters;
    for (std::size_t i = 0; i < CharaRecord::kStatusCounters.kCount; ++i) {
        const std::uint16_t code = static_cast<std::uint16_t>(kFirstStatusCode + 2 * i);
        if (std::ranges::find(stateIds, code) == stateIds.end()) continue;
        // The low byte: a status that started or grew longer.
        if (now[2 * i] <= previousStatus[2 * i] || code == kCurseCode) continue;
        // Only the low byte travels as the turns, the same byte that the comparison looked at.
        CharaState state{code, now[2 * i]};
        if (code == kSpeedCounterCode) {
            // The counter alone does not say which speed state it is, so the code is taken from
            // the hero's speed word. If that gives 0 the code stays 418.
            if (const std::uint16_t speed = game::SpeedCodeOfWord(hero[kSpeedWord]); speed != 0) state.code = speed;
        }
        const std::string name = state.Name();
        if (name.empty()) continue;
        Push(state);
        Log(name + "状態を共有します");
    }
}

// Takes one received status by its rule and reports the outcome. Only the kWord404 path asks for a
// write-back; on the other path ApplyToHero has already written to the game. A state without a
// name and a kSilent one end early, without a message.
game::WriteBackMask ShareStateData::ApplyState(ObjView hero, const CharaState& state) {
    const std::string name = state.Name();
    if (name.empty()) return 0;
    // A received status lasts twice the sent turns: 10 become 20. The product is formed in 64 bits
    // and capped, so 40000 gives 65535 and does not wrap.
    const CharaState doubled{state.code, game::SaturateToU16(2 * std::int64_t{state.turns})};
    const StateRuleRow* row = StateRuleOf(state.code);
    if (row != nullptr && row->rule == StateRule::kSilent) return 0;

    game::WriteBackMask mask = 0;
    bool taken = false;
    if (row != nullptr && row->rule == StateRule::kWord404) {
        game::GameSnapshot& s = game::TheGameSnapshot();
        // For code 404 this is byte offset 4, which is counter 2 in the hero record; hence the
        // division by 2 below.
        const std::size_t at = (state.code - kFirstStatusCode);
        if (game::LoadLE<std::uint16_t>(s.hero.statusCounters.data() + at) == 0) {
            // Snapshot and record are both changed: previousStatus is copied from the snapshot
            // afterwards, so the next comparison does not see this status as new, and the record
            // is what the mask asks to write back.
            game::StoreSaturatedLE<std::uint16_t>(s.hero.statusCounters.data() + at, kWord404Value);
            hero.Set(CharaRecord::kStatusCounters[at / 2], kWord404Value);
            mask = game::WriteBack::kCharaBlock;
            taken = true;
        }
    } else if (row != nullptr) {
        // Either guard is enough. For code 406 that is bit 0x01 or an equipped item of kind 101;
        // for 408 only kind 90 counts, because its bits are 0.
        const bool guarded = row->rule == StateRule::kUnlessGuarded &&
                             ((hero[CharaRecord::kFlagByte101] & row->guardBits) != 0 ||
                              game::CountEquippedKind(row->guardKind, game::EquipSlots::kAll) != 0);
        // No turns: nothing to take.
        const int written =
            guarded || doubled.turns == 0 ? 0 : doubled.ApplyToHero(game::StateApply::kUnlessRunning);
        if (written != 0) {
            // The game has the state; the buffer follows, so that a write-back
            // of the hero's block at this tick keeps it.
            hero.Set(CounterOf(state.code), written);
            // A speed state needs its word as well as the shared counter, so the buffer gets both.
            if (const std::optional<std::uint16_t> speed = game::SpeedWordOfCode(state.code)) {
                hero.Set(kSpeedWord, *speed);
            }
            taken = true;
        }
    }
    Log(name + (taken ? "状態になった！" : "状態にはならなかった！"));
    return mask;
}

// --- Identification.

game::WriteBackMask ShareIdentifiedData::ObjConvertVeyra(ObjView, game::GameAddress) {
    if (!AtNewTurnOfAdventure()) return 0;
    // Forgetting lastSent as well makes the flags go out afresh once a shared floor is reached
    // again, even if they have not changed.
    if (!OnSharedFloor(kFirstIdentifiedFloor)) {
        received.clear();
        lastSent.clear();
        return 0;
    }
    // Packed before the merge, so each peer's flags are compared with what this side knew until
    // now.
    std::vector<std::uint8_t> own = game::PackIdentifiedFlags();
    bool changed = false;
    while (!received.empty()) {
        // A reference into the queue, valid only until the pop at the end of the loop.
        const std::vector<std::uint8_t>& flags = received.front();
        if (game::MergeIdentifiedFlags(flags)) game::WriteAllIdentification();
        // Any difference counts, also when the peer knows less than this side. The merge may then
        // add nothing, but the peer still needs the answer sent below.
        if (flags != own) {
            changed = true;
            Log("識別状態を更新しました");
        }
        received.pop_front();
    }
    if (!changed && own == lastSent) return 0;
    // Packed again, since the first copy predates the merge and would leave out what the peers
    // added.
    own = game::PackIdentifiedFlags();
    Push(own);
    lastSent = std::move(own);
    return 0;
}

// --- Floors.

game::WriteBackMask SendFloorData::ObjConvertVeyra(ObjView, game::GameAddress) {
    // The wire form of a floor is a single byte, so the low byte is sent.
    SendLatest(static_cast<std::uint8_t>(game::TheGameSnapshot().currentFloor & 0xFF));
    return 0;
}

void SendFloorData::OnTick() {
    // This runs on each tick, without waiting for a new turn, so a floor received in the middle of
    // a turn changes the step at once.
    const std::uint8_t stepsFlag =
        game::ReadGameValue(game::TheGameProcessState().objTableAddress + game::GameWorkArea::kFlagByte401A2);
    const std::int32_t step = FloorStep(stepsFlag != 0, game::TheGameSnapshot().currentFloor, receivedFloor);
    const std::optional<game::GameAddress> at = game::ResolveDataOffset(kFloorStepByte);
    if (!at) return;
    const game::GameValueAt<std::uint8_t> byte(*at);
    std::uint8_t now = 0;
    const bool read = game::ReadGameValue(byte, now);
    // Writes only when the byte differs or could not be read, which spares the game a write on
    // each tick.
    if (!read || now != game::SaturateToU8(step)) game::WriteGameValue(byte, step);
}

// --- Experience.

game::WriteBackMask ShareExpData::ObjConvertVeyra(ObjView record, game::GameAddress) {
    // Off the shared floors the hook leaves before the queue is cleared, so a waiting value is
    // kept; Receive holds it to one entry.
    if (!OnSharedFloor(kFirstSharedFloor)) return 0;
    game::HeroValues& hero = game::TheGameSnapshot().hero;
    const std::uint32_t own = hero.experience;
    // Receive keeps the highest value alone.
    const std::uint32_t best = received.empty() ? 0 : std::min(received.front(), kHighestExperience);
    // The value is used up whether or not it is taken, so an old maximum is not compared again on
    // later ticks.
    received.clear();
    game::WriteBackMask mask = 0;
    // Experience can only rise here: own 500 and received 300 changes nothing, own 500 and
    // received 900 gives 900.
    if (own < best) {
        record.Set(CharaRecord::kExperience, best);
        hero.experience = best;
        mask = game::WriteBack::kCharaBlock;
    }
    // Own was read before the raise, so this tick offers the hero's earlier value and not the one
    // just taken over.
    SendLatest(own);
    return mask;
}

// --- Nedayashi.

game::WriteBackMask ShareNedayashiData::ObjConvertVeyra(ObjView, game::GameAddress) {
    if (!OnSharedFloor(kFirstSharedFloor)) return 0;
    game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t own = s.dungeonStateWord348;
    if (!received.empty()) {
        const std::uint16_t value = received.back();
        received.clear();
        // A value of 0 is ignored. One applied before is not applied again while the game has a
        // word of its own: with lastApplied 7 and own 9, another 7 is left alone, but with own 0
        // it is written again. Without this a repeated old value would undo a newer word.
        if (value != 0 && (own == 0 || value != lastApplied)) {
            if (value != own) {
                // The snapshot is set first, since the write-back call takes no value of its own.
                s.dungeonStateWord348 = value;
                game::WriteBackFloorWord155C();
            }
            lastApplied = value;
        }
    }
    // Sends the word as it stood before any received value was applied, and sends nothing while it
    // was 0.
    if (own != 0) SendLatest(own);
    return 0;
}

}  // namespace hack::VeyraHackNetwork
