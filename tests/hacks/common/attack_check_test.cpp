/*
 * Checks how an incoming attack is judged by the levels and floors of sender and receiver. Each
 * table row is played in the simulated game: a hack with the row's rule is selected, the receiver
 * is put on its floor, and the attack arrives with a prepared list of random draws. The outcome is
 * then compared in three ways: the messages, the number of draws left over, and the bytes of the
 * hero's record. The leftover count matters because it separates a decision made outright from one
 * that merely had a lucky draw.
 */
#include "hacks/common/attack_check.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "support/attack_fixtures.h"

namespace {

using game::CharaRecord;
using hacks::LowSenderFloor;
using sim::Side;

constexpr std::uint8_t kUraHakuja = 16;
const std::string kEffect = sim::kHitMessage;
// The first four texts go with an attack that does nothing; the two ending in More follow an
// additional hit.
const std::string kOwnFloorLow = "階層が低かったので効果が無かった。";
const std::string kSenderFloorLow = "相手の階層が低かったので効果が無かった。";
const std::string kLevelHigh = "相手のレベルが高かったので効果が無かった。";
const std::string kFloorHigh = "相手の階層が高かったので効果が無かった。";
const std::string kLevelLowMore = "相手のレベルが低かったので効果が増えた。";
const std::string kFloorLowMore = "相手の階層が低かったので効果が増えた。";

// A networked hack whose attack check has the rule.
template <LowSenderFloor kRule>
class AttackedHack : public hack::ProfiledHack<AttackedHack<kRule>, hacks::VeyraHackAttacked<kRule>> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Attacked",
                                                .dungeons = {kUraHakuja},
                                                .attackItemKind = hack::kAttackPotKind,
                                                .alwaysNetworked = hack::NetworkedFamily(1)};
};

// A Side is written level first, then floor: {15, 5} is level 15 on floor 5.
struct Case {
    const char* name;
    LowSenderFloor rule;
    Side receiver;
    // The receiver's floor number, when it is not its current floor.
    int floorNumber;
    Side sender;
    // Taken in the order of the tests, level before floor. A sender more than 20 above is refused
    // without a draw, one 11 to 20 above is refused when the draw is below the difference, and up
    // to 10 above no draw is taken. At 20 above, 19 refuses and 20 lets the attack through.
    std::vector<int> draws;
    // After the attack's first message.
    std::vector<std::string> messages;
    // Equals the number of kEffect entries in messages, since each hit shows that text once and
    // lowers the fullness once.
    int effects;
    // The given draws that no test takes.
    std::size_t untaken = 0;
};

// The rules differ for a sender on a very low floor: under kHarmless floor 2 is refused and floor
// 3 hits, while under kCounts even floor 1 hits.
constexpr LowSenderFloor kCounts = LowSenderFloor::kCounts;
constexpr LowSenderFloor kHarmless = LowSenderFloor::kHarmless;
constexpr int kSameFloor = sim::AttackPassTest::kSameFloor;

// Cases that take no draw are given one that would end the check.
const Case kCases[] = {
    {"floor number 2", kCounts, {10, 2}, kSameFloor, {99, 99}, {0}, {kOwnFloorLow}, 0, 1},
    {"floor number 1 on current floor 5", kHarmless, {10, 5}, 1, {10, 5}, {}, {kOwnFloorLow}, 0},
    // The next floor being prepared: the floor tests take the current floor.
    {"current floor 2 on floor number 3, sender floor 23", kCounts, {10, 2}, 3, {10, 23}, {0}, {kFloorHigh}, 0, 1},
    {"level L + 21", kCounts, {10, 10}, kSameFloor, {31, 10}, {0}, {kLevelHigh}, 0, 1},
    {"level L + 20, r 19", kCounts, {10, 10}, kSameFloor, {30, 10}, {19}, {kLevelHigh}, 0},
    {"level L + 20, r 20", kCounts, {10, 10}, kSameFloor, {30, 10}, {20}, {kEffect}, 1},
    {"level L + 11, r 10", kCounts, {10, 10}, kSameFloor, {21, 10}, {10}, {kLevelHigh}, 0},
    {"level L + 10", kCounts, {10, 10}, kSameFloor, {20, 10}, {0}, {kEffect}, 1, 1},
    {"floor F + 21", kCounts, {10, 10}, kSameFloor, {10, 31}, {0}, {kFloorHigh}, 0, 1},
    {"floor F + 20, r 19", kCounts, {10, 10}, kSameFloor, {10, 30}, {19}, {kFloorHigh}, 0},
    {"floor F + 20, r 20", kCounts, {10, 10}, kSameFloor, {10, 30}, {20}, {kEffect}, 1},
    {"floor F + 10", kCounts, {10, 10}, kSameFloor, {10, 20}, {0}, {kEffect}, 1, 1},
    {"level 15 from floor 5 against level 20 on floor 30, r 14 and 24", kCounts, {20, 30}, kSameFloor, {15, 5},
     {14, 24}, {kEffect, kEffect, kLevelLowMore, kEffect, kFloorLowMore}, 3},
    {"level 15 from floor 5 against level 20 on floor 30, r 15 and 24", kCounts, {20, 30}, kSameFloor, {15, 5},
     {15, 24}, {kEffect, kEffect, kFloorLowMore}, 2},
    {"level 15 from floor 19 against level 20 on floor 30, r 14 and 11", kCounts, {20, 30}, kSameFloor, {15, 19},
     {14, 11}, {kEffect, kEffect, kLevelLowMore}, 2},
    {"level 20 from floor 20 against floor 30", kCounts, {20, 30}, kSameFloor, {20, 20}, {0}, {kEffect}, 1, 1},
    {"sender floor 2, low floors harmless", kHarmless, {10, 10}, kSameFloor, {10, 2}, {}, {kSenderFloorLow}, 0},
    {"sender floor 3, low floors harmless", kHarmless, {10, 10}, kSameFloor, {10, 3}, {}, {kEffect}, 1},
    // The hero's floor less 10 is negative: nothing can strike once more.
    {"sender floor 1 against floor 3", kCounts, {10, 3}, kSameFloor, {10, 1}, {0}, {kEffect}, 1, 1},
};

class AttackCheck : public sim::AttackPassTest {
protected:
    AttackCheck() : AttackPassTest(kUraHakuja) {}

    void Check(const Case& c) {
        SCOPED_TRACE(c.name);
        // The rule is a template argument, so the run-time value has to be turned into a type by
        // branching. A further rule would need its own branch here.
        if (c.rule == kCounts) {
            Select<AttackedHack<kCounts>>();
        } else {
            Select<AttackedHack<kHarmless>>();
        }
        StartFloor(c.receiver, c.floorNumber);
        // Read after the floor has started, so changes made by the start itself are not counted
        // against the attack.
        const game::ObjRecordBuffer before = ReadRecord(game::ObjTable::kHeroRecord);

        const std::vector<Write> writes = Attack(c.sender, c.draws);

        // Proves exactly how many draws were used. With a level 10 receiver, a level 31 sender
        // leaves the given 0 untaken, so the refusal did not depend on it.
        EXPECT_EQ(drawsLeft, c.untaken);
        std::deque<std::string> want{sim::AttackedMessage()};
        want.insert(want.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(Messages(), want);
        // The hero's fullness alone changes, by each effect.
        game::ObjRecordBuffer after = before;
        // The expected record is a full copy with one field replaced, so a change to another byte
        // of the hero fails the comparison below.
        game::ObjView(after).Set(CharaRecord::kFullness, sim::kFullFullness - c.effects * sim::kFullnessPerHit);
        EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), after);
        const std::uint32_t hero = game.Record(game::ObjTable::kHeroRecord).Value();
        const std::uint32_t fullnessAt = hero + CharaRecord::kFullness.Offset();
        int heroWrites = 0;
        for (const auto& [at, bytes] : writes) {
            // Skips writes that end before the hero's record or begin after it; one that only
            // partly overlaps it is still examined.
            if (at + bytes.size() <= hero || at >= hero + game::ObjTable::kRecordSize) continue;
            ++heroWrites;
            EXPECT_GE(at, fullnessAt);
            EXPECT_LE(at + bytes.size(), fullnessAt + sizeof(std::uint16_t));
        }
        // A refused attack must not write to the hero at all. Comparing bytes alone would miss a
        // write that stores the same value again.
        EXPECT_EQ(heroWrites > 0, c.effects > 0);
    }
};

TEST_F(AttackCheck, EachStepEndsTheCheckOrAppliesTheEffectAsTheLevelsAndFloorsSay) {
    // The rows share one simulated game, so each selects its hack and starts its floor afresh, and
    // the message list must hold that row's lines alone.
    for (const Case& c : kCases) Check(c);
}

}  // namespace
