// IttidannketuHard's and IttidannketuVeryHard's hooks against the simulated
// game through the real selection, driver and per-object pass: the hero's
// death, the blessing scrolls and the staff's charges, the monsters' first
// visit and their new-turn corrections, the floor-start writes and the
// special synthesis.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/data/trap_data.h"
#include "game/patches/item_module_patches.h"
#include "ittidannketu_fixture.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::DungeonStateRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjTable;
using Words = std::vector<std::uint16_t>;

// Status counters, named by their byte offset in the character record. They are read as 16-bit
// words: the hooks leave 0xFFFF in kCounter420 and kAnger, while the other counters here are cut
// to a small value.
constexpr auto kInvincible = CharaRecord::StatusCounterAt(416);
constexpr auto kCounter420 = CharaRecord::StatusCounterAt(420);
constexpr auto kLetPass = CharaRecord::StatusCounterAt(412);
constexpr auto kInvisible = CharaRecord::StatusCounterAt(438);
constexpr auto kStaggering = CharaRecord::StatusCounterAt(440);
constexpr auto kAnger = CharaRecord::StatusCounterAt(442);

// The helpers read game memory afresh on each call, so a test can compare the state before and
// after a pass. Unless an index is given they look at kRecord, the record that the placed monster
// or item under test sits in.
class IttidannketuHooks : public sim::IttidannketuTest {
protected:
    static std::string NameOf(Variant variant) { return variant == kHard ? "Hard" : "VeryHard"; }

    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // The current floor is a field of its own, apart from the floor number given to Play and
    // StartFloor. Tests set it after the floor start, so the two can differ and show which of them
    // a rule follows.
    void SetCurrentFloor(std::uint16_t floor) { Mem().SetU16(State() + DungeonStateRecord::kCurrentFloor.Offset(), floor); }
    // VeryHard on `floor`, its floor started through the driver, then a new
    // turn to `turns`: the object pass of the next run sees no floor start
    // unless turns is at most 1.
    void VeryHardOn(std::uint16_t floor, std::uint16_t turns = 5) {
        // The order matters: the class must be selected before its floor start can run, and the
        // new turn comes last so that the start is over when a test places its objects.
        PlayVeryHard(floor);
        StartFloor(floor);
        NewTurn(turns);
    }
    // The monster of the type (family and level from the index table).
    sim::CharaBuilder PlaceType(std::uint16_t type, const std::string& name = "ケルナ") {
        // The type must have an entry in the index table, since the result is dereferenced
        // straight away. The default name carries no "+", so the pass treats the monster as not
        // yet visited.
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(type);
        return PlaceMonster(entry.family, entry.level, 20, 20, name);
    }
    template <typename Field>
    auto Read(Field field, std::uint32_t index = kRecord) {
        // The view looks into this local copy, so a value has to be returned and not a reference
        // into it; the plain `auto` return type sees to that.
        const game::ObjRecordBuffer record = ReadRecord(index);
        return game::ConstObjView(record)[field];
    }
    // The record body written whole (mask 0x1), not only its kind stamp.
    bool WholeRecordWritten() {
        // Each write is an offset and a size. A stamp is a short write, while the body is at least
        // as long as the distance to the kind field, so the size alone tells them apart.
        for (const auto& [offset, size] : RecordWrites()) {
            if (size >= ItemRecord::kKind.Offset()) return true;
        }
        return false;
    }
    // The kind of the monster's current held item, none without one.
    std::optional<std::uint16_t> HeldKind() {
        // The held item is found through the address in the monster's record, not through a fixed
        // index, because a newly made item may land in any free record. A zero address means empty
        // hands.
        const game::ObjRecordBuffer record = ReadRecord();
        const GameAddress held = game::GetCharaHeldItemAddress(game::ConstObjView(record));
        if (held.IsZero()) return std::nullopt;
        return Mem().U16(held + ItemRecord::kKind.Offset());
    }
};

// ---- The hero.

// From current floor 47 a hero without gitan dies, whatever the floor number;
// IttidannketuHard never kills.
TEST_F(IttidannketuHooks, PennilessHeroDiesFromCurrentFloor47) {
    // `currentFloor` and `floorNumber` are separate so that a case can set them against each
    // other.
    struct Case {
        Variant variant;
        std::uint16_t currentFloor, floorNumber;
        std::uint32_t gitan;
        bool dies;
    };
    // Floors 46/99 spare the hero and 47/1 kill him, so the current floor decides. With 1 gitan on
    // 47 he lives: the rule asks for exactly none.
    const Case cases[] = {
        {kVeryHard, 46, 46, 0, false}, {kVeryHard, 46, 99, 0, false}, {kVeryHard, 47, 1, 0, true},
        {kVeryHard, 99, 99, 0, true},  {kVeryHard, 47, 47, 1, false}, {kHard, 47, 47, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " C " + std::to_string(c.currentFloor) + " F " +
                     std::to_string(c.floorNumber) + " gitan " + std::to_string(c.gitan));
        Play(c.variant, c.floorNumber);
        StartFloor(c.floorNumber);
        SetCurrentFloor(c.currentFloor);
        // The dead mark is cleared first, so a 1 read after the tick was set by that tick and is
        // not left from the case before.
        game.Hero().Set(CharaRecord::kGitan, c.gitan).Set(CharaRecord::kDeadMark, 0);
        DriverTick();
        EXPECT_EQ(Read(CharaRecord::kDeadMark, ObjTable::kHeroRecord), c.dies ? 1 : 0);
    }
}

// ---- Items.

// Scrolls 192 and 204 lying in the shop at the floor start are blessed (a
// curse removed) when the draw is below 32; a blessed one is written back
// unchanged. Later, or elsewhere, or once seen, nothing.
TEST_F(IttidannketuHooks, ScrollsBlessedOnlyWhenFirstSeenAtTheFloorStart) {
    // `written` is kept apart from `flagsAfter` because a scroll that is blessed already is
    // written back with the same bits, which the flags alone would not show.
    struct Case {
        std::uint16_t kind;
        std::uint8_t placeState;
        std::uint16_t turns;
        std::uint8_t flags;
        int draw;
        std::uint8_t flagsAfter;
        bool written;
    };
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kShop = ItemRecord::kPlaceState80;
    // The pass identifies items of its own accord: the test looks at these bits.
    constexpr std::uint8_t kBlessing = kCursed | kBlessed;
    // Draw 31 blesses and 32 does not. The third case keeps its curse beside the blessing: an
    // already blessed scroll is not cleaned. The last three each break one condition, the turn,
    // the place or the kind, with a draw of 0 that would otherwise bless.
    const Case cases[] = {
        {192, kShop, 1, kCursed | 0x01, 31, kBlessed | 0x01, true},
        {204, kShop, 1, 0, 0, kBlessed, true},
        {204, kShop, 1, kBlessed | kCursed, 5, kBlessed | kCursed, true},
        {192, kShop, 1, 0, 32, 0, false},
        {192, kShop, 2, 0, 0, 0, false},
        {192, ItemRecord::kPlaceState16, 1, 0, 0, 0, false},
        {193, kShop, 1, 0, 0, 0, false},
    };
    VeryHardOn(30);
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " place " + std::to_string(c.placeState) + " turns " +
                     std::to_string(c.turns) + " draw " + std::to_string(c.draw));
        // Turns at most 1: the floor's start, without a new turn in the run.
        SetTurns(c.turns);
        // This tick takes in the changed turn count while the item does not exist yet, so the pass
        // below meets the item for the first time and without a new turn.
        Tick();
        PlaceItem(c.kind, 0, c.flags).PlaceState(c.placeState);
        Pass({c.draw});
        EXPECT_EQ(Read(ItemRecord::kFlags) & kBlessing, c.flagsAfter & kBlessing);
        EXPECT_EQ(WholeRecordWritten(), c.written);
        // Stamped now: never looked at again.
        Pass({0});
        // The second pass offers a draw of 0, which would bless a scroll that was still open to
        // it. Unchanged bits therefore show that the stamp, not the draw, kept it out.
        EXPECT_EQ(Read(ItemRecord::kFlags) & kBlessing, c.flagsAfter & kBlessing);
        EXPECT_FALSE(WholeRecordWritten());
    }
}

// The protection staff holds 3 or 4 charges from its first look on.
TEST_F(IttidannketuHooks, ProtectionStaffChargedOnce) {
    VeryHardOn(30);
    for (const auto& [draw, charges] : {std::pair{0, 3}, std::pair{7, 4}}) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        // The staff starts with 9 charges, a count the hook never gives, so 3 or 4 can't be a
        // leftover.
        PlaceItem(358, 9);
        Pass({draw});
        EXPECT_EQ(Read(ItemRecord::kNumber), charges);
        // The second draw has the other parity: 1 after 0, and 0 after 7. If the staff were
        // charged again by parity, 3 would turn into 4 or 4 into 3.
        Pass({1 - draw % 2});
        EXPECT_EQ(Read(ItemRecord::kNumber), charges);
    }
}

// ---- Monsters on their first visit.

TEST_F(IttidannketuHooks, FirstVisitRulesByType) {
    // What the first visit is expected to do to the record, apart from the "+" mark, which every
    // case must get.
    enum class Expect { kHolds, kHoldsNothing, kByte101, kByte103, kAngerFull, kUnchanged, kRoutine238 };
    struct Case {
        std::uint16_t type;
        std::uint16_t currentFloor;
        bool holding;
        std::vector<int> draws;
        Expect expect;
        // Read for kHolds alone; the other outcomes leave it at 0.
        std::uint16_t heldKind = 0;
    };
    // The cases sit on both sides of each bound: draws 63 and 64 for type 166, 127 and 128 for
    // type 239, current floors 46 and 47 for type 239, 93 and 94 for type 267. Type 204 needs
    // something in hand: its kind 2 item ends up as 569, but with empty hands it gets nothing.
    const Case cases[] = {
        {166, 30, false, {63}, Expect::kHolds, 225},
        {166, 30, false, {64}, Expect::kHoldsNothing},
        {167, 30, false, {0}, Expect::kHolds, 108},
        {168, 30, false, {0}, Expect::kHolds, 53},
        // Holding already: kept, nothing drawn.
        {166, 30, true, {}, Expect::kHolds, 2},
        {204, 30, true, {}, Expect::kHolds, 569},
        {204, 30, false, {}, Expect::kHoldsNothing},
        {216, 30, false, {}, Expect::kByte101},
        {239, 47, false, {127}, Expect::kRoutine238},
        {239, 99, false, {128}, Expect::kUnchanged},
        {239, 46, false, {}, Expect::kUnchanged},
        {267, 93, false, {}, Expect::kUnchanged},
        {267, 94, false, {}, Expect::kAngerFull},
        {298, 30, false, {}, Expect::kByte103},
        {300, 30, false, {}, Expect::kByte103},
        {165, 30, false, {}, Expect::kUnchanged},
    };
    // New held records are made from an inventory item's.
    sim::WearKinds(game, {2});
    // Comes after the kind 2 item is worn, so that the runs in here can take that item's record as
    // the pattern for new ones.
    VeryHardOn(30);
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " C " + std::to_string(c.currentFloor));
        // Clears away the held items of the case before, both the one placed at 301 and those the
        // hook made, so each case starts with the same free records.
        for (std::uint32_t k = 301; k < 320; ++k) game.Free(k);
        SetCurrentFloor(c.currentFloor);
        Tick();
        auto monster = PlaceType(c.type);
        if (c.holding) {
            game.Item(301).Kind(2).PlaceState(32);
            const GameAddress held[] = {game.Record(301)};
            monster.Holding(held);
        }
        // Taken after the item is handed over and before the pass, so the differences found later
        // are the hook's work.
        const game::ObjRecordBuffer before = ReadRecord();
        game::ObjRecordBuffer expected = before;
        if (c.expect == Expect::kRoutine238) {
            // The test applies the same change to type 238 to its own copy, and the bytes the hook
            // leaves in the game are compared with that copy.
            Run([&] { game::ApplyMonsterToChara(game::ObjView(expected), 238, game::CharaChangeMode::kRoutine476From16); });
        }
        Pass(c.draws);
        // Every scripted draw must have been used, which shows that the types listed with a draw
        // really make it.
        EXPECT_EQ(drawsLeft, 0U);
        const game::ObjRecordBuffer after = ReadRecord();
        const game::ConstObjView view(after);
        EXPECT_EQ(game::CharaName(view), "ケルナ+");
        switch (c.expect) {
            case Expect::kHolds: EXPECT_EQ(HeldKind(), c.heldKind); break;
            case Expect::kHoldsNothing: EXPECT_EQ(HeldKind(), std::nullopt); break;
            // Compared with the old byte plus one bit, so that a hook which overwrote the other
            // flags of the byte would fail. The same goes for byte 103 below.
            case Expect::kByte101: EXPECT_EQ(view[CharaRecord::kFlagByte101], before[101] | 0x01); break;
            case Expect::kByte103: EXPECT_EQ(view[CharaRecord::kFlagByte103], before[103] | 0x04); break;
            case Expect::kAngerFull: EXPECT_EQ(view[kAnger], 0xFFFF); break;
            case Expect::kRoutine238:
                // The 28 bytes from 464 up to, but not including, 492 are the part of the record
                // compared for this change.
                EXPECT_EQ(Mem().Bytes(game.Record(kRecord) + 464, 28),
                          std::vector<std::uint8_t>(expected.begin() + 464, expected.begin() + 492));
                break;
            case Expect::kUnchanged: break;
        }
        if (c.expect == Expect::kUnchanged) {
            // Only the name's mark differs.
            for (std::size_t k = 0; k < after.size(); ++k) {
                // Skips the 30 bytes of the name field, where the "+" was added; each other byte
                // must be as it was.
                if (k >= CharaRecord::kName.Offset() && k < CharaRecord::kName.Offset() + 30) continue;
                EXPECT_EQ(after[k], before[k]) << "byte " << k;
            }
        }
        // Marked now: a second look changes nothing and draws nothing.
        Pass({0});
        // The draw of 0 would have given type 166 an item, so an identical record shows that the
        // mark ends the visits.
        EXPECT_EQ(ReadRecord(), after);
    }
}

// A marked monster is left alone: the shopkeeper holding nothing draws nothing.
TEST_F(IttidannketuHooks, MarkedMonsterGetsNoFirstVisit) {
    VeryHardOn(30);
    PlaceType(166, "ケルナ+");
    const game::ObjRecordBuffer before = ReadRecord();
    Pass({0});
    EXPECT_EQ(ReadRecord(), before);
    // The one scripted draw is still there: the mark is checked before anything is drawn.
    EXPECT_EQ(drawsLeft, 1U);
}

// IttidannketuHard: type 222 moves at speed 3; every other type is only marked.
TEST_F(IttidannketuHooks, HardMarksAndSpeedsUpType222) {
    for (const std::uint16_t type : {222, 221, 166}) {
        SCOPED_TRACE("type " + std::to_string(type));
        PlayHard(30);
        StartFloor(30);
        NewTurn(5);
        PlaceType(type);
        // Kept for byte 102, to which VeryHard adds 0x20 on a new turn and which must stay as it
        // is under Hard.
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "ケルナ+");
        // 2 is the speed that the types 221 and 166 are placed with and keep.
        const std::uint16_t speed = type == 222 ? 3 : 2;
        EXPECT_EQ(Read(CharaRecord::kSpeeds[0]), speed);
        EXPECT_EQ(Read(CharaRecord::kSpeeds[1]), speed);
        EXPECT_EQ(Read(CharaRecord::kFlagByte102), before[102]);
        // No correction on a new turn.
        SetTurns(20);
        // Going from turn 5 to 20 makes this a new turn, the moment at which VeryHard would
        // correct the monster.
        Pass();
        EXPECT_EQ(Read(CharaRecord::kFlagByte102), before[102]);
    }
}

// ---- Monsters on every new turn, marked ones included.

TEST_F(IttidannketuHooks, CompanionCorrectionsOnEveryNewTurn) {
    struct Case {
        std::uint16_t currentFloor, turns;
        std::uint16_t invincible, counter420, strength, maxStrength;
        std::uint16_t invincibleAfter, strengthAfter;
    };
    // A kInvincible above 16 becomes 15, so 17 and 40 are cut while 16 and 5 stay. Strength falls
    // to the maximum on turn 1 from current floor 47, if it is at least 99 and the maximum at most
    // 98: 99 over 98 gives 98, but 98 over 50 and 120 over 99 stay.
    const Case cases[] = {
        {47, 1, 17, 3, 120, 50, 15, 50},   {99, 1, 16, 0xFFFF, 99, 98, 16, 98},
        {46, 1, 40, 0, 120, 50, 15, 120},  {47, 2, 0, 0, 120, 50, 0, 120},
        {47, 1, 5, 0, 98, 50, 5, 98},      {47, 1, 5, 0, 120, 99, 5, 120},
    };
    VeryHardOn(30);
    for (const Case& c : cases) {
        SCOPED_TRACE("C " + std::to_string(c.currentFloor) + " turns " + std::to_string(c.turns) + " counters " +
                     std::to_string(c.invincible) + " strength " + std::to_string(c.strength));
        SetCurrentFloor(c.currentFloor);
        SetTurns(0);
        // Takes in turn count 0, so that setting 1 or 2 later counts as a new turn.
        Tick();
        PlaceMonster(5, 1, 20, 20, "ミナモ+")
            .Set(kInvincible, c.invincible)
            .Set(kCounter420, c.counter420)
            .Set(CharaRecord::kStrength, c.strength)
            .Set(CharaRecord::kMaxStrength, c.maxStrength);
        const game::ObjRecordBuffer before = ReadRecord();
        // No new turn: nothing.
        Pass();
        // The monster already has values to correct, yet nothing is written until the turn count
        // moves.
        EXPECT_FALSE(RecordWritten());
        SetTurns(c.turns);
        Pass();
        EXPECT_EQ(Read(kInvincible), c.invincibleAfter);
        EXPECT_EQ(Read(kCounter420), 0xFFFF);
        EXPECT_EQ(Read(CharaRecord::kStrength), c.strengthAfter);
        // Companions don't get the 0x20 that the next test expects on other monsters.
        EXPECT_EQ(Read(CharaRecord::kFlagByte102), before[102]);
    }
}

TEST_F(IttidannketuHooks, MonsterCountersOnEveryNewTurn) {
    struct Case {
        std::uint16_t currentFloor;
        std::uint16_t letPass, invisible, staggering;
        std::vector<int> draws;
        bool reset;
    };
    // The reset needs current floor 21 or more, kLetPass of at least 2, one of the other two
    // counters of at least 2, and a draw below 64. All three counters then become 1, even one that
    // was 0. The last three cases fail before the draw, so they script none.
    const Case cases[] = {
        {21, 2, 2, 0, {63}, true},  {99, 9, 0, 2, {0}, true},  {21, 2, 2, 2, {64}, false},
        {20, 2, 2, 2, {}, false},   {50, 1, 2, 2, {}, false},  {50, 2, 1, 1, {}, false},
    };
    VeryHardOn(30);
    std::uint16_t turns = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE("C " + std::to_string(c.currentFloor) + " counters " + std::to_string(c.letPass) + "/" +
                     std::to_string(c.invisible) + "/" + std::to_string(c.staggering));
        SetCurrentFloor(c.currentFloor);
        Tick();
        PlaceMonster(80, 1, 20, 20, "ケルナ+")
            .Set(CharaRecord::kFlagByte102, 0x03)
            .Set(kLetPass, c.letPass)
            .Set(kInvisible, c.invisible)
            .Set(kStaggering, c.staggering);
        // VeryHardOn left the count at 5, so the cases run at 6, 7 and so on, and each one is a
        // new turn.
        SetTurns(++turns);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0U);
        // 0x03 with 0x20 added, in every case: this bit depends neither on the floor nor on the
        // counters.
        EXPECT_EQ(Read(CharaRecord::kFlagByte102), 0x23);
        const Words after{Read(kLetPass), Read(kInvisible), Read(kStaggering)};
        const Words expected = c.reset ? Words{1, 1, 1} : Words{c.letPass, c.invisible, c.staggering};
        EXPECT_EQ(after, expected);
    }
}

// Through the driver: the staff draws of the new turn come first, then the
// pass corrects a marked companion.
TEST_F(IttidannketuHooks, NewTurnThroughTheDriver) {
    VeryHardOn(30);
    PlaceMonster(7, 2, 20, 20, "キハチ+").Set(kInvincible, 30).Set(kCounter420, 0);
    // The driver runs the object pass itself, so no Pass call follows. The three draws are there
    // for the staffs, and 30 is then cut to 15 as above.
    NewTurn(6, {0, 0, 0});
    EXPECT_EQ(Read(kInvincible), 15);
    EXPECT_EQ(Read(kCounter420), 0xFFFF);
}

// ---- Floor start.

TEST_F(IttidannketuHooks, MapWordsAndSectionsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        Words countWords;
        std::uint16_t section4First;
    };
    // A filler put in all eight words before the start; a word that still holds it afterwards was
    // not written.
    constexpr std::uint16_t M = 0x7777;
    // The third word is 5 on floors 1 to 20 and 4 elsewhere. The last four are written on floors
    // 70 to 99, and section 4 rows begin with 8 on floors 1 to 69 and with 6 elsewhere. Floors 0
    // and 100 lie just outside the ranges.
    const Case cases[] = {
        {0, {M, M, 4, 5, M, M, M, M}, 6},      {1, {M, M, 5, 5, M, M, M, M}, 8},
        {20, {M, M, 5, 5, M, M, M, M}, 8},     {21, {M, M, 4, 5, M, M, M, M}, 8},
        {69, {M, M, 4, 5, M, M, M, M}, 8},     {70, {M, M, 4, 5, 15, 6, 25, 1}, 6},
        {99, {M, M, 4, 5, 15, 6, 25, 1}, 6},   {100, {M, M, 4, 5, M, M, M, M}, 6},
    };
    PlayVeryHard(5);
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Dungeon().Enter(c.floor);
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, M);
        // Read before the start, as the pattern for the words that must not change.
        const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        StartFloor(c.floor);
        Words words;
        for (std::uint32_t k = 0; k < 8; ++k) words.push_back(Mem().U16(State() + 350 + 2 * k));
        EXPECT_EQ(words, c.countWords);
        const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        // Stops the test on a mismatch, because the loop below uses the same index for both lists.
        ASSERT_EQ(rows4.size(), section4.size());
        for (std::size_t i = 0; i < rows4.size(); ++i) {
            // Just the first word of a row is replaced; the rest must match the earlier reading.
            Words expected = section4[i];
            expected[0] = c.section4First;
            EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
        }
    }
}

TEST_F(IttidannketuHooks, FloorByte15C2ByFloorNumber) {
    // Each step is tested on both sides: 1 up to floor 24, 10 from 25 to 35, 15 from 36 to 70, 17
    // from 71 on.
    const std::pair<std::uint16_t, std::uint8_t> cases[] = {{0, 1},   {24, 1},  {25, 10}, {35, 10},
                                                            {36, 15}, {70, 15}, {71, 17}, {100, 17}};
    PlayVeryHard(5);
    for (const auto& [floor, value] : cases) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        EXPECT_EQ(Mem().U8(State() + DungeonStateRecord::kFloorByte450.Offset()), value);
    }
}

// The item weights of both, then VeryHard's sections, item patches and trap
// fields; IttidannketuHard leaves them.
TEST_F(IttidannketuHooks, ItemAndTrapWritesAtTheFloorStart) {
    // These are offsets into the data block, taken from the pristine trap records, and are added
    // to Block() when read.
    const std::uint32_t arrowTraps[] = {game::TrapData::Pristine(25).value().record.Value() + 10,
                                        game::TrapData::Pristine(26).value().record.Value() + 10};
    // Offset, VeryHard's byte.
    const std::pair<std::uint32_t, std::uint8_t> bytes[] = {
        {0x7A63A, 25}, {0x77DF7, 100}, {0x83021, 50}, {0x83029, 40}, {0x9532, 1}, {0x9538, 1},
    };
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        Play(variant, 5);
        // Read after the selection but before the floor start, so under Hard an equal section
        // means that the start left it alone.
        const auto section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        StartFloor(30);
        for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, (Words{15, 15, 5, 5, 9, 20, 30, 30, 0, 60, 20, 0, 20, 0, 0}));
        }
        const auto rows5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        for (std::size_t i = 0; i < rows5.size(); ++i) {
            const Words expected = variant == kVeryHard ? Words{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} : section5[i];
            EXPECT_EQ(rows5[i], expected);
        }
        for (const auto& [offset, value] : bytes) {
            EXPECT_EQ(Mem().U8(Block() + offset), variant == kVeryHard ? value : Pristine(offset, 1)[0]) << offset;
        }
        for (const std::uint32_t field : arrowTraps) {
            const std::vector<std::uint8_t> pristine = Pristine(field, 2);
            // Puts the two pristine bytes together with the low byte first, to match the 16-bit
            // read below.
            const int expected = variant == kVeryHard ? 1 : pristine[0] | pristine[1] << 8;
            EXPECT_EQ(Mem().U16(Block() + field), expected) << field;
        }
    }
}

// ---- Selection.

TEST_F(IttidannketuHooks, CustomItemsTrapAndSynthesisOfVeryHard) {
    hacks::VeyraHackIttidannketuVeryHard& hack = PlayVeryHard(30);
    std::vector<std::uint16_t> kinds;
    for (const auto& entry : hack.OriginalItems()) kinds.push_back(entry.itemKind);
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{358, 385}));
    StartFloor(30);
    const std::uint32_t fakeStairs = game::TrapData::Pristine(24).value().record.Value();
    EXPECT_EQ(Mem().U16(Block() + fakeStairs + game::TrapData::kValue5.Offset()), 100);

    // The seal rows and the tunnel-staff rule.
    ASSERT_EQ(hack.TokushuGouseiRows().size(), 2U);
    // 569 is also the kind that a type 204 monster ends up holding in the first-visit test.
    EXPECT_EQ(hack.TokushuGouseiRows()[0].material, 569);
    EXPECT_EQ(hack.TokushuGouseiRows()[1].weaponSeals, (std::array<std::uint16_t, 3>{46, 0, 0}));
    EXPECT_EQ(hack.TokushuGouseiRows()[1].shieldSeals, (std::array<std::uint16_t, 3>{89, 0, 0}));

    // A synthesis monster holding a weapon and the tunnel staff: a pickaxe.
    NewTurn(5);
    for (std::uint32_t k = 301; k < 320; ++k) game.Free(k);
    // The name is already marked, so no first-visit rule touches what the monster holds.
    auto monster = PlaceMonster(123, 1, 20, 20, "ケルナ+");
    // Both stamps are set to the item's own kind, so the pass takes the items as seen before and
    // the synthesis is what changes them.
    for (const auto& [index, kind] : {std::pair{310U, std::uint16_t{3}}, std::pair{311U, std::uint16_t{368}}}) {
        game.Item(index)
            .Kind(kind)
            .PlaceState(32)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind))
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStamp2, kind);
    }
    const GameAddress held[] = {game.Record(310), game.Record(311)};
    monster.Holding(held);
    Pass();
    // The result takes over the weapon's record, 310, whose kind goes from 3 to 8, while the
    // staff's record, 311, is given up.
    EXPECT_EQ(Mem().U16(game.Record(310) + ItemRecord::kKind.Offset()), 8);
    EXPECT_EQ(Mem().U16(game.Record(311)), 0xFFFF);
    // Hard has no synthesis of its own.
    EXPECT_TRUE(PlayHard(30).TokushuGouseiEntries().empty());
}

}  // namespace
