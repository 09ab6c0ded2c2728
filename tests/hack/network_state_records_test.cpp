/*
 * Checks the records that share values other than items between copies of the game: status
 * conditions, identified kinds, floor, experience, a dungeon word and texts. Receive keeps what a
 * peer sent, a pass of the hero's object applies it and queues the hero's own values, and Send
 * turns the queue of one peer into wire bytes. Game memory, the snapshot and the hero's buffer
 * hold the same values side by side, so the tests set them alike beforehand and check that they
 * still agree afterwards. Turn and floor come from AtTurn and have to be set before the pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/identification.h"
#include "game/records/obj_table.h"
#include "hack/network_records_fixture.h"
#include "hack/veyra_hack_network_data.h"

using namespace hack::VeyraHackNetwork;
using game::CharaRecord;
using sim::Wire;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Messages = std::deque<std::string>;

// Takes the name from CharaState itself, so the expected messages follow its table and do not
// repeat the texts here.
std::string NameOf(std::uint16_t code) { return CharaState{code, 0}.Name(); }

// Counters are words for the even codes from 400 up, so 406 is index (406 - 400) / 2 = 3. Codes
// such as 8193 have no counter of their own and must not be passed.
std::uint16_t CounterAt(const game::ObjRecordBuffer& hero, std::uint16_t code) {
    return game::ConstObjView(hero)[CharaRecord::kStatusCounters[(code - 400u) / 2]];
}

class SharedStates : public sim::NetworkRecordsGame {
protected:
    SharedStates() {
        data.Reset(1);
        data.shareStateData.enabled = true;
        // 444 is listed although it is never shared: the curse must be held back even when
        // configured. 402 is left out to serve as the status that is not shared.
        data.shareStateData.stateIds = {406, 408, 410, 418, 444};
        AtTurn(3, 6, 5);
    }
    // The hero's counter in the game and in the snapshot.
    void SetCounter(std::uint16_t code, std::uint16_t turns) {
        // Memory is addressed by counter index, the snapshot by byte offset: 406 is counter 3 and
        // starts at byte 6. Setting one without the other would leave the hook with two different
        // pasts.
        game.Mem().Set(game.Hero().Address() + CharaRecord::kStatusCounters[(code - 400u) / 2], turns);
        game::StoreSaturatedLE<std::uint16_t>(game::TheGameSnapshot().hero.statusCounters.data() + (code - 400), turns);
    }
    std::map<std::int32_t, std::deque<CharaState>>& Sent() { return data.shareStateData.sendQueues; }
};

// What leaves: a shared status that started or grew, once; a speed counter
// by the speed word; nothing that counts down, is not listed or is the curse.
TEST_F(SharedStates, AStartedOrLongerStatusIsSentOnce) {
    struct Case {
        const char* name;
        std::uint16_t code;
        std::uint16_t before;
        std::uint16_t now;
        std::uint16_t speedWord;
        std::optional<std::uint16_t> sentCode;
    };
    // Code 418 does not say which way the speed changed, so the speed word decides what is sent: 4
    // becomes 8193, 1 becomes 8194, and 2 sends nothing although the counter started.
    const Case cases[] = {
        {"sleep starts", 406, 0, 5, 2, 406},
        {"confusion grows", 408, 2, 7, 2, 408},
        {"counting down", 406, 5, 4, 2, std::nullopt},
        {"not shared", 402, 0, 5, 2, std::nullopt},
        {"curse", 444, 0, 5, 2, std::nullopt},
        {"speed 4 is double speed", 418, 0, 5, 4, 8193},
        {"speed 1 is slow", 418, 0, 5, 1, 8194},
        {"speed 2 has no name", 418, 0, 5, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        data.Reset(1);
        game::TheGameSnapshot().hero.statusCounters.fill(0);
        data.shareStateData.previousStatus.fill(0);
        // Puts the earlier value in the low byte of the counter, which is enough for values below
        // 256. The fill before it clears what the previous case left behind.
        data.shareStateData.previousStatus[c.code - 400u] = static_cast<std::uint8_t>(c.before);
        SetCounter(c.code, c.now);
        game.Hero().Set(CharaRecord::kSpeeds[1], c.speedWord);
        PassHero();
        if (!c.sentCode) {
            EXPECT_TRUE(sim::Queued(data.shareStateData).empty()) << c.name;
            // The checks below read the front of the queue and the sent code, neither of which
            // exists in this case.
            continue;
        }
        ASSERT_EQ(Sent()[-1].size(), 1u) << c.name;
        EXPECT_EQ(Sent()[-1].front().code, *c.sentCode) << c.name;
        EXPECT_EQ(Sent()[-1].front().turns, c.now) << c.name;
        EXPECT_EQ(LastMessage(), NameOf(*c.sentCode) + "状態を共有します") << c.name;
        // The same counter at the next turn is not sent again.
        AtTurn(3, 7, 6);
        // A new turn with the same counter: the first pass has recorded 5 as the previous value,
        // so 5 against 5 is no growth and nothing is added.
        PassHero();
        EXPECT_EQ(Sent()[-1].size(), 1u) << c.name;
        // Back to turn 6 after 5, so that the next case begins with a new turn as well.
        AtTurn(3, 6, 5);
    }
}

TEST_F(SharedStates, TheBodyIsCodeAndTurns) {
    SetCounter(406, 5);
    PassHero();
    Bytes out;
    data.Send(out, -1);
    // 406 is 0x0196, low byte first 0x96, 0x01, followed by the 5 turns as 5, 0.
    EXPECT_EQ(out, Wire(8, {0x96, 0x01, 5, 0}));
    EXPECT_EQ(LastMessage(), "状態異常を送信しました");
}

// A received state: doubled, taken unless running or guarded, written into
// the game and into the hero's buffer, so that a write-back of the hero's
// block at the same tick keeps it.
TEST_F(SharedStates, AReceivedStateIsTakenForTwiceTheTurnsUnlessGuarded) {
    // Only exists in the game at first; a case wears it by placing its address among the equipped
    // items of the snapshot.
    const game::GameAddress bracelet = game.Item(320).Kind(101).Address();
    const game::GameAddress hero = game.Hero().Address();
    struct Case {
        const char* name;
        Bytes body;
        std::uint16_t running;
        bool braceletWorn;
        std::uint8_t flags101;
        // The counter (or speed word) code and its value after, in the game
        // and the buffer; 0: no write.
        std::uint16_t code;
        std::uint16_t after;
        game::WriteBackMask mask;
        Messages messages;
    };
    const std::string sleep = NameOf(406);
    // Bodies are code and turns, low byte first: 0x96, 1 is 406, and 5 turns become 10. 0xFFFF
    // doubled would overflow the word and stays at 0xFFFF. 0x01, 0x20 is 8193, which runs on
    // counter 418, so 3 turns give 6. 0x94, 1 is 404, whose word is set to 0x0A01 whatever the
    // turns. Bit 0x01 of the flag byte guards, 0x02 does not. A body cut after the code still
    // names the state in its message but has no effect.
    const Case cases[] = {
        {"asleep for 5", {0x96, 1, 5, 0}, 0, false, 0, 406, 10, 0,
         {"状態異常を受信しました", sleep + "状態になった！"}},
        {"already asleep", {0x96, 1, 5, 0}, 3, false, 0, 0, 0, 0,
         {"状態異常を受信しました", sleep + "状態にはならなかった！"}},
        {"bracelet 101", {0x96, 1, 5, 0}, 0, true, 0, 0, 0, 0,
         {"状態異常を受信しました", sleep + "状態にはならなかった！"}},
        {"bit 0x01 of +101", {0x96, 1, 5, 0}, 0, false, 0x01, 0, 0, 0,
         {"状態異常を受信しました", sleep + "状態にはならなかった！"}},
        {"turns saturate", {0x96, 1, 0xFF, 0xFF}, 0, false, 0x02, 406, 0xFFFF, 0,
         {"状態異常を受信しました", sleep + "状態になった！"}},
        {"double speed", {0x01, 0x20, 3, 0}, 0, false, 0, 418, 6, 0,
         {"状態異常を受信しました", NameOf(8193) + "状態になった！"}},
        {"weakness sets +404", {0x94, 1, 3, 0}, 0, false, 0, 404, 0x0A01, game::WriteBack::kCharaBlock,
         {"状態異常を受信しました", NameOf(404) + "状態になった！"}},
        {"triple speed has no rule", {0x03, 0x20, 3, 0}, 0, false, 0, 0, 0, 0,
         {"状態異常を受信しました", NameOf(8195) + "状態にはならなかった！"}},
        {"curse is silent", {0xBC, 1, 3, 0}, 0, false, 0, 0, 0, 0, {"状態異常を受信しました"}},
        {"unknown code", {0xE7, 3, 3, 0}, 0, false, 0, 0, 0, 0, {"状態異常を受信しました"}},
        {"short body", {0x96, 1}, 0, false, 0, 0, 0, 0,
         {"状態異常を受信しました", sleep + "状態にはならなかった！"}},
    };
    for (const Case& c : cases) {
        data.Reset(1);
        game::TheGameSnapshot().hero.statusCounters.fill(0);
        // Covers the 25 counters from 400 to 448. Earlier cases wrote into the game, and a sleep
        // left running there would block the next one.
        for (std::uint16_t code = 400; code < 450; code += 2) SetCounter(code, 0);
        SetCounter(406, c.running);
        game.Hero().Set(CharaRecord::kFlagByte101, c.flags101);
        // The double speed case leaves the speed word at 4, so it is put back for the cases after
        // it.
        game.Hero().Set(CharaRecord::kSpeeds[1], 2);
        game::TheGameSnapshot().equippedItems[2] = c.braceletWorn ? bracelet : game::GameAddress{};
        data.Receive(Wire(8, c.body), -1);
        game::ObjRecordBuffer buffer = Record(hero);
        // Kept from before the pass, which changes the buffer in place. The expected result is
        // this copy plus the listed changes, so a stray change elsewhere in the record fails the
        // comparison.
        const game::ObjRecordBuffer before = buffer;
        game.ClearWriteLog();

        EXPECT_EQ(Pass(buffer), c.mask) << c.name;
        EXPECT_EQ(data.Messages(), c.messages) << c.name;
        EXPECT_TRUE(data.shareStateData.received.empty()) << c.name;
        game::ObjRecordBuffer expected = before;
        std::vector<Write> writes;
        // Double speed takes two writes, the speed word first and then its counter.
        if (c.code == 418) {
            game::ObjView(expected).Set(CharaRecord::kSpeeds[1], 4);
            writes = {{(hero + CharaRecord::kSpeeds[1]).address.Value(), Bytes{4, 0}}};
        }
        // Also applies to 404, which is changed in the buffer alone; the returned mask leaves the
        // write to the caller, so no direct write is expected for it.
        if (c.code != 0) game::ObjView(expected).Set(CharaRecord::kStatusCounters[(c.code - 400u) / 2], c.after);
        // +404 goes back with the hero's block, the others at once.
        if (c.code != 0 && c.code != 404) {
            writes.emplace_back((hero + CharaRecord::kStatusCounters[(c.code - 400u) / 2]).address.Value(),
                                Bytes{static_cast<std::uint8_t>(c.after), static_cast<std::uint8_t>(c.after >> 8)});
        }
        EXPECT_EQ(buffer, expected) << c.name;
        EXPECT_EQ(Writes(), writes) << c.name;
        if (c.code != 0) {
            EXPECT_EQ(CounterAt(buffer, c.code), c.after) << c.name;
        }
    }
}

// A state that came from a peer is in the snapshot once taken: the next
// turns do not send it back.
TEST_F(SharedStates, AReceivedStateIsNotEchoed) {
    // If the pass wrote the 10 turns to the game but not to the snapshot, the next turn would see
    // a counter risen from 0 to 10 and send it back to the peer.
    data.Receive(Wire(8, {0x96, 1, 5, 0}), -1);
    PassHero();
    AtTurn(3, 7, 6);
    PassHero();
    EXPECT_TRUE(sim::Queued(data.shareStateData).empty());
    EXPECT_EQ(CounterAt(Record(game.Hero().Address()), 406), 10);
}

// A peer flooding between two turns fills the queue to its limit only.
TEST_F(SharedStates, ArrivalsBetweenTurnsAreBounded) {
    data.shareIdentifiedData.enabled = true;
    // Runs one time more than the limit, and no hero pass empties the lists in between. Equal
    // bodies are queued again and again, so the limit alone holds the number down.
    for (std::size_t k = 0; k <= ShareStateData::kReceivedLimit; ++k) {
        data.Receive(Wire(8, {0x96, 1, 5, 0}), -1);
        data.Receive(Wire(9, Bytes(game::kIdentifiedFlagsSize, 0)), -1);
    }
    EXPECT_EQ(data.shareStateData.received.size(), ShareStateData::kReceivedLimit);
    EXPECT_EQ(data.shareIdentifiedData.received.size(), ShareIdentifiedData::kReceivedLimit);
}

// --- Identification.

class SharedIdentification : public sim::NetworkRecordsGame {
protected:
    SharedIdentification() {
        data.Reset(1);
        data.shareIdentifiedData.enabled = true;
    }
    // One byte per kind, with pots at the front: 388 is byte 0 and 389 is byte 1. Kinds below 388
    // would index outside the vector.
    static Bytes FlagsWithPot(std::uint16_t kind) {
        Bytes flags(game::kIdentifiedFlagsSize, 0);
        flags[kind - 388u] = 0xFF;
        return flags;
    }
    // Creates the queue when the key is missing, so an absent queue reads as empty instead of
    // failing.
    std::deque<Bytes>& Sent() { return data.shareIdentifiedData.sendQueues[-1]; }
};

TEST_F(SharedIdentification, APeersKindIsIdentifiedAndTheMergedVectorSent) {
    // Just 0xFF counts as identified. The 7 in the next byte goes out as 0, which is why the first
    // vector sent equals that of pot 388 alone.
    game::TheGameSnapshot().potIdentification[0] = 0xFF;  // pot 388, own
    game::TheGameSnapshot().potIdentification[1] = 7;     // pot 389, unknown here

    // Floor 2: nothing is sent and what arrives is dropped.
    AtTurn(2, 6, 5);
    data.Receive(Wire(9, FlagsWithPot(389)), -1);
    PassHero();
    EXPECT_TRUE(sim::Queued(data.shareIdentifiedData).empty());
    EXPECT_TRUE(data.shareIdentifiedData.received.empty());

    // Floor 3: the first turn sends the own vector.
    AtTurn(3, 1, 0);
    PassHero();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front(), FlagsWithPot(388));
    Sent().clear();

    data.Receive(Wire(9, FlagsWithPot(389)), -1);
    // One byte short of the 204 that the five expected writes add up to (25 + 35 + 64 + 33 + 47).
    // Were it merged, every kind would become identified.
    data.Receive(Wire(9, Bytes(203, 0xFF)), -1);
    game.ClearWriteLog();
    AtTurn(3, 2, 1);
    // The second turn of the floor sends too, since the merge changed the vector: after the first
    // turn a change is what causes another send.
    PassHero();
    EXPECT_EQ(game::TheGameSnapshot().potIdentification[1], 0xFF);
    Bytes pots(25, 0);
    pots[0] = pots[1] = 0xFF;
    // One new pot rewrites all five tables in full, including those that did not change.
    const std::vector<Write> written = {{0xCADB20, pots},        {0xCADB40, Bytes(35, 0)},
                                             {0xCADB80, Bytes(64, 0)}, {0xCF27C0, Bytes(33, 0)},
                                             {0xD1F940, Bytes(47, 0)}};
    EXPECT_EQ(Writes(), written);
    EXPECT_EQ(LastMessage(), "識別状態を更新しました");
    Bytes merged = FlagsWithPot(388);
    merged[1] = 0xFF;
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front(), merged);

    // Unchanged and already sent: nothing more; a peer that knows the same
    // writes nothing and sends nothing.
    Sent().clear();
    // Holds nothing the hero does not know already, so the merge changes nothing and neither a
    // write nor a send follows.
    data.Receive(Wire(9, merged), -1);
    game.ClearWriteLog();
    AtTurn(3, 3, 2);
    PassHero();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Writes().empty());
}

// --- Floors, experience, the Nedayashi word, texts.

class SharedValues : public sim::NetworkRecordsGame {
protected:
    SharedValues() { data.Reset(1); }
    std::uint8_t StepByte() {
        return game.Mem().Get(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xC8AD4})));
    }
    void StepsFlag(std::uint8_t value) { game.SetWorkArea(game::GameWorkArea::kFlagByte401A2, value); }
};

// Calls the record's own Receive and OnTick, without the framing of the whole set and without a
// hero pass.
TEST_F(SharedValues, TheStepFollowsTheGapToTheReceivedFloor) {
    struct Case {
        std::uint16_t own;
        std::uint8_t received;
        std::uint8_t step;
    };
    // The step grows with the lead of the received floor: 5 with 8 gives 4, level at 5 gives 2,
    // and a peer further back, 8 with 5, gives 1. Floor 99 bounds it: from 97 the step is 2, from
    // 98 it is 1, and 0 with 200 gives 99. It never falls below 1, even on 99 itself.
    const Case cases[] = {
        {5, 8, 4}, {5, 5, 2}, {1, 1, 1}, {97, 99, 2}, {98, 98, 1}, {99, 99, 1}, {99, 5, 1}, {8, 5, 1}, {3, 0, 1},
        {0, 200, 99},
    };
    StepsFlag(1);
    for (const Case& c : cases) {
        data.sendFloorData.Receive(Bytes{c.received}, -1);
        game::TheGameSnapshot().currentFloor = c.own;
        data.sendFloorData.OnTick();
        EXPECT_EQ(StepByte(), c.step) << c.own << " with " << int{c.received};
    }
    // An empty body keeps the floor; a reset goes back to 1.
    data.sendFloorData.Receive(Bytes{8}, -1);
    data.sendFloorData.Receive(Bytes{}, -1);
    EXPECT_EQ(data.sendFloorData.receivedFloor, 8);
    data.Reset(1);
    EXPECT_EQ(data.sendFloorData.receivedFloor, 1);

    // Flag byte 0: 1 on every floor, written only when it differs.
    StepsFlag(0);
    // A far floor that would call for large steps if the flag byte were set, so the constant 1 can
    // only come from the flag.
    data.sendFloorData.Receive(Bytes{50}, -1);
    for (std::uint16_t floor = 1; floor <= 100; ++floor) {
        game::TheGameSnapshot().currentFloor = floor;
        data.sendFloorData.OnTick();
        ASSERT_EQ(StepByte(), 1) << floor;
    }
    game.ClearWriteLog();
    // The byte already holds 1 from the tick before, so this one must not touch game memory.
    data.sendFloorData.OnTick();
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SharedValues, EveryQueueHoldsTheNewestFloorOnly) {
    data.sendFloorData.enabled = true;
    // Each floor replaces the one waiting before it, in both queues. The body is a single byte, so
    // 0x106 goes out as 6.
    for (const std::uint16_t floor : {4, 5, 0x106}) {
        AtTurn(floor, 3, 3);
        PassHero();
    }
    EXPECT_EQ(sim::Queued(data.sendFloorData), (std::map<std::int32_t, std::size_t>{{-1, 1}, {0, 1}}));
    Bytes out;
    data.Send(out, 0);
    EXPECT_EQ(out, Wire(11, {6}));
}

TEST_F(SharedValues, TheHighestExperienceIsTakenAndTheOwnSent) {
    data.shareExpData.enabled = true;
    struct Case {
        const char* name;
        std::uint16_t floor;
        std::vector<Bytes> bodies;
        std::uint32_t written;  // 0: none
        std::optional<std::uint32_t> sent;
    };
    // The largest value received since the last pass wins if it exceeds the own 100, and it is
    // capped at 9,999,999. What is sent is the own value from before, 100 and not the 250 just
    // taken, so a peer's experience is not passed off as the hero's. An empty body has no effect,
    // and on floor 1 the hero neither takes nor sends.
    const Case cases[] = {
        {"peers 250 and 180", 3, {{250, 0, 0, 0}, {180, 0, 0, 0}}, 250, 100},
        {"peers below", 3, {{50, 0, 0, 0}, {}}, 0, 100},
        {"hostile", 3, {{0xFF, 0xFF, 0xFF, 0xFF}}, 9'999'999, 100},
        {"floor 1", 1, {{250, 0, 0, 0}}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        data.Reset(1);
        game::TheGameSnapshot().hero.experience = 100;
        game.Hero().Set(CharaRecord::kExperience, 100);
        for (const Bytes& body : c.bodies) data.Receive(Wire(12, body), -1);
        AtTurn(c.floor, 3, 3);
        game::ObjRecordBuffer hero = Record(game.Hero().Address());
        // The new value lands in the buffer, and the mask asks for the write-back of the hero's
        // block; 0 means the buffer was left as it was.
        const game::WriteBackMask mask = Pass(hero);
        EXPECT_EQ(mask, c.written != 0 ? game::WriteBack::kCharaBlock : 0) << c.name;
        EXPECT_EQ(game::ConstObjView(hero)[CharaRecord::kExperience], c.written != 0 ? c.written : 100) << c.name;
        Bytes out;
        data.Send(out, -1);
        EXPECT_EQ(out, c.sent ? Wire(12, {100, 0, 0, 0}) : Bytes{}) << c.name;
    }
}

TEST_F(SharedValues, TheNedayashiWordIsSharedButNever0) {
    data.shareNedayashiData.enabled = true;
    const auto word = game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord348;
    struct Case {
        const char* name;
        std::uint16_t own;
        std::vector<Bytes> bodies;
        std::uint16_t lastApplied;
        std::uint16_t after;  // in the game and the snapshot
        std::optional<std::uint16_t> sent;
    };
    // With 5 and then 9 received, 9 is taken and the own 3 is sent, the value from before the
    // change. An own 0 is therefore not sent even in the pass that replaces it with 5. A body of
    // one byte reads as 0, which is never taken, and a word equal to the last applied one is not
    // applied a second time.
    const Case cases[] = {
        {"own 0, peer 5", 0, {{5, 0}}, 0, 5, std::nullopt},
        {"own 0, nothing received", 0, {}, 0, 0, std::nullopt},
        {"the newest counts", 3, {{5, 0}, {9, 0}}, 0, 9, 3},
        {"0 is not taken", 3, {{0, 0}}, 0, 3, 3},
        {"short body is 0", 3, {{5}}, 0, 3, 3},
        {"already taken", 3, {{5, 0}}, 5, 3, 3},
    };
    for (const Case& c : cases) {
        data.Reset(1);
        data.shareNedayashiData.lastApplied = c.lastApplied;
        // Snapshot and game start from the same value, and both must carry the new one after the
        // pass.
        game::TheGameSnapshot().dungeonStateWord348 = c.own;
        game.Mem().Set(word, c.own);
        for (const Bytes& body : c.bodies) data.Receive(Wire(13, body), -1);
        AtTurn(4, 3, 3);
        PassHero();
        EXPECT_EQ(game.Mem().Get(word), c.after) << c.name;
        EXPECT_EQ(game::TheGameSnapshot().dungeonStateWord348, c.after) << c.name;
        Bytes out;
        data.Send(out, -1);
        EXPECT_EQ(out, c.sent ? Wire(13, {static_cast<std::uint8_t>(*c.sent), 0}) : Bytes{}) << c.name;
    }
}

// The text record is enabled by no hack; when it is, a text up to its NUL
// is kept per peer and sent with one.
TEST_F(SharedValues, TextsAreKeptPerPeer) {
    data.sendMessageData.enabled = true;
    // Everything from the NUL on is cut, so "ab" remains. The next text has no NUL and is kept
    // whole. The texts are stored under the sender's key, even for keys beyond the peer count of
    // 1.
    data.Receive(Wire(6, {'a', 'b', 0, 'c'}), 2);
    data.Receive(Wire(6, {'d'}), 1);
    EXPECT_EQ(data.sendMessageData.lastTexts, (std::map<std::int32_t, std::string>{{1, "d"}, {2, "ab"}}));
    data.sendMessageData.Push("xy");
    Bytes out;
    data.Send(out, 0);
    EXPECT_EQ(out, Wire(6, {'x', 'y', 0}));
}

}  // namespace
