// MonsterPlusAllstar's monster hooks through the per-object pass: the bytes
// each writes into the monster (and the items it holds), when it acts and
// when it leaves the monster alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "allstar_pass.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/monster_status_control.h"
#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace {

using namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;
using game::CharaRecord;
using game::ItemRecord;
using game::ObjRecordBuffer;

// The stored statuses' hooks run for every monster, `applications` times a
// pass (twice on the tick the real pass first meets a monster); `reported`
// keeps the bits of the last monster.
class HookApplying : public hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar {
public:
    // Stands in for the hack's own conversion, so the tests see the effect of the stored hooks
    // alone. The masks are joined with OR because a second application may find nothing left to do
    // and report 0, which must not hide what the first one reported.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) override {
        Mask mask = 0;
        for (int k = 0; k < applications; ++k) {
            mask |= monsterStatus.ApplyToMonster(obj, hack::StatusApply::kCounterAndHooks, ext);
        }
        reported = mask;
        return mask;
    }
    // Set by Carrier for each monster. With 2, a hook meets its own result within the same pass.
    int applications = 1;
    Mask reported = 0;
};

// Routine word +at of a monster's pristine status.
std::uint16_t PristineWord(int id, std::size_t at) {
    const game::MonsterStatusAll status(game::Monster(id), game::DataSource::kPristine);
    // The low byte comes first: bytes 0x34 and 0x12 at +at and +at+1 give 0x1234.
    return static_cast<std::uint16_t>(status.statusRecord[at] | status.statusRecord[at + 1] << 8);
}

// Carrier places a monster with one hook, the test adjusts its fields, and Pass runs the hook.
// Most tests copy the record before the pass, change the copy with Put and compare whole records,
// so a stray write to another field fails as well.
class AllstarHooks : public sim::AllstarDeepPass {
protected:
    // Apart from the monster at 300, the worn items at 400 and 401 and the inventory item at 420.
    static constexpr std::uint32_t kHeld = 310;

    // An item in the inventory, of which the game's new item records are made.
    AllstarHooks() {
        game.Item(420).Kind(146).InInventory(0).Set(ItemRecord::kKindStamp, 146).Set(ItemRecord::kKindStampCopy, 146);
    }

    // On the floor, a monster of `id` at record 300 whose stored status
    // carries hook `number`; the next pass meets a new turn.
    sim::CharaBuilder Carrier(std::uint16_t floor, int id, std::uint16_t number, int applications = 1) {
        HookApplying& hack = Select<HookApplying>();
        hack.applications = applications;
        OnFloor(floor);
        const std::vector<Token> work{Row(static_cast<std::uint16_t>(id)), Hook(number)};
        // The hook is stored in the status before the monster is placed, so the monster is first
        // met with its hook already there.
        Run([&] { RunStatusWork(hack, work, {AllstarRowHooks(), {}}); });
        // Reset for each carrier, because NextTurn moves the counter on and one test may place
        // several monsters.
        turn = 11;
        SetTurns(turn);
        const game::Monster key(id);
        return PlaceMonster(key.kind, key.level);
    }
    // A longsword held by the monster at record 300.
    void HoldItem() {
        game.Item(kHeld).Kind(2).Number(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        // The slot holds the address of the item's record, not its index. Call this after Carrier,
        // which places the monster that receives it.
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kHeld).Value());
    }
    std::uint32_t HeldAddress() { return game::ConstObjView(Monster())[CharaRecord::kHeldItems[0]]; }
    ObjRecordBuffer Monster() { return ReadRecord(); }
    // The record the held address names.
    ObjRecordBuffer HeldRecord() {
        // Turns the address back into a record index by its distance from record 0. The address
        // must lie in the table, as one below it would wrap in the unsigned subtraction.
        return ReadRecord((HeldAddress() - game.Record(0).Value()) / game::ObjLayout::kSize);
    }
    // Comparing this count before and after a pass shows whether a hook took a new record or
    // reused one.
    int UsedRecords() {
        int used = 0;
        for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
            used += Mem().U16(game.Record(k).Value()) != game::kFreeObjMarker;
        }
        return used;
    }
    void NextTurn() { SetTurns(++turn); }
    // Nothing written into the extension record of record 300.
    void ExpectExtUnwritten() {
        const std::uint32_t ext = game.ExtRecord(kRecord).Value();
        for (const auto& [address, bytes] : Writes()) {
            // Two half-open ranges overlap only if each starts before the other ends. A four-byte
            // write at ext - 4 ends exactly at ext and is not counted.
            EXPECT_FALSE(address + bytes.size() > ext && address < ext + game::ObjExtLayout::kSize) << address;
        }
    }

    std::uint16_t turn = 11;
};

// Changes a local copy of a record, not the simulated game; the copy then serves as the expected
// result.
template <typename T>
void Put(ObjRecordBuffer& record, game::ObjField<T> field, std::int64_t value) {
    game::ObjView(record).Set(field, value);
}

TEST_F(AllstarHooks, GitanCarriersGetMoneyOnceAndKeepWhatTheyHold) {
    // H1 with the routine its draw picks (+466 from 232 below 64, else 177), H3 without.
    const std::uint16_t from232 = PristineWord(232, 2);
    const std::uint16_t from177 = PristineWord(177, 2);
    // With equal words, draws 63 and 64 would lead to the same record and the threshold would go
    // untested.
    ASSERT_NE(from232, from177);
    struct Case {
        const char* what;
        int id;
        std::uint16_t hook;
        bool holds;
        std::uint8_t byte101;
        // A negative value means that the hook must not draw, so no draws are queued for the first
        // pass.
        int draw;
        std::int32_t gift;  // 0: none
        std::uint16_t routine;
    };
    // 0xDF has the bit 0x20 clear, so it shows that the other bits of +101 do not stop the gift. A
    // held item or the bit 0x20 stops only the money: H1 still draws and sets its routine.
    const Case cases[] = {
        {"H1 empty-handed", 177, 1, false, 0x00, 63, 5000, from232},
        {"H1 holding", 177, 1, true, 0x00, 64, 0, from177},
        {"H1 with +101 bit 0x20", 177, 1, false, 0xDF | 0x20, 63, 0, from232},
        {"H1 with other +101 bits", 177, 1, false, 0xDF, 64, 5000, from177},
        {"H3 empty-handed", 202, 3, false, 0x00, -1, 2000, 0},
        {"H3 holding", 202, 3, true, 0x00, -1, 0, 0},
        {"H3 with +101 bit 0x20", 202, 3, false, 0x20, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Applied twice, as the first tick applies it: the second sees the gift.
        Carrier(85, c.id, c.hook, 2).Set(CharaRecord::kFlagByte101, c.byte101);
        if (c.holds) HoldItem();
        // Counted after the held item is placed, so that item is not taken for a gift.
        const int used = UsedRecords();
        ObjRecordBuffer expected = Monster();
        // Queued twice because the hook is applied twice and draws each time, even though it gives
        // money only once.
        const std::vector<int> draws = c.draw < 0 ? std::vector<int>{} : std::vector<int>{c.draw, c.draw};
        Pass(draws);
        EXPECT_EQ(drawsLeft, 0u);
        if (c.routine != 0) Put(expected, CharaRecord::kRoutineWord466, c.routine);
        if (c.gift != 0) {
            // One more record after two applications: the second finds the slot filled and gives
            // nothing.
            EXPECT_EQ(UsedRecords(), used + 1);
            const ObjRecordBuffer item = HeldRecord();
            const game::ConstObjView view(item);
            EXPECT_EQ(view[ItemRecord::kType], 6);
            EXPECT_EQ(view[ItemRecord::kKind], 566);
            EXPECT_EQ(view[ItemRecord::kNumber], c.gift);
            EXPECT_EQ(view[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
            // The address of the new record is not known beforehand, so it is copied from the
            // monster; the item's content was checked just above.
            Put(expected, CharaRecord::kHeldItems[0], HeldAddress());
        } else {
            EXPECT_EQ(UsedRecords(), used);
            if (c.holds) {
                EXPECT_EQ(ReadRecord(kHeld)[ItemRecord::kKind.Offset()], 2);
            }
        }
        EXPECT_EQ(Monster(), expected);

        // A pass without a new turn: the gift stays the one given, no draw.
        const std::uint32_t held = HeldAddress();
        // One draw is offered and must still be there afterwards, so a draw without an effect on
        // the record would be noticed too.
        Pass({c.draw});
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(HeldAddress(), held);
        EXPECT_EQ(drawsLeft, 1u);
    }
}

TEST_F(AllstarHooks, VanishingActsOnceAndOnlyInTheWaitingState) {
    struct Case {
        const char* what;
        bool ext;
        std::uint8_t byte504, byte498;
        bool acts;
    };
    // The hook acts only with +504 at 2 and +498 at 0. The last three cases each break one of
    // these conditions.
    const Case cases[] = {
        {"with an extension record", true, 2, 0, true},
        {"without one", false, 2, 0, true},
        {"+504 is 1", true, 1, 0, false},
        {"+504 is 0", false, 0, 0, false},
        {"+498 already set", true, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::CharaBuilder monster = Carrier(85, 192, 2, 2);
        monster.Set(CharaRecord::kPairByte504, c.byte504)
            .Set(CharaRecord::kTierByte498, c.byte498)
            .Set(CharaRecord::kState, 0x41)
            .Set(CharaRecord::kSubState, 3)
            .Set(CharaRecord::kFlagByte100, 0x0C);
        const game::GameAddress ext = game.ExtRecord(kRecord);
        if (c.ext) {
            monster.WithExtRecord();
            Mem().SetU8(ext.Value(), 0x03);
        }
        ObjRecordBuffer expected = Monster();
        // Read even when there is no extension record, so the byte can be compared with its old
        // value in that case.
        const std::uint8_t ext0 = Mem().U8(ext.Value());
        Pass();
        if (c.acts) {
            Put(expected, CharaRecord::kTierByte498, 1);
            Put(expected, CharaRecord::kState, 0x61);
            Put(expected, CharaRecord::kSubState, 9);
            // From 0x0C to 0x28: bit 0x04 goes, bit 0x20 comes and bit 0x08 stays. The starting
            // value is chosen so that all three show.
            Put(expected, CharaRecord::kFlagByte100, 0x28);
        }
        EXPECT_EQ(Monster(), expected);
        // Only bit 0x10 is added; the low bits of 0x03 survive.
        EXPECT_EQ(Mem().U8(ext.Value()), c.acts && c.ext ? 0x13 : ext0);
        if (!c.ext) ExpectExtUnwritten();

        // Once: a later turn leaves the record as it finds it.
        Mem().Set(game.Record(kRecord) + CharaRecord::kState, 0x41);
        // A new turn rules out the turn check as the reason for doing nothing. Where the hook
        // acted, +498 is now 1, which by itself blocks it, as the last case shows.
        NextTurn();
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(AllstarHooks, CuredAilmentsMakeTheMonsterStronger) {
    struct Case {
        const char* what;
        int id;
        std::uint16_t hook;
        std::uint16_t counter0, counter5;  // +400 and +410
        std::uint16_t attack, defence;
        std::uint16_t attackAfter, defenceAfter;
    };
    // Only a counter above 1 counts as an ailment. H4 with 5 and 3 cures two and gains 10 attack;
    // H5 with 1 and 3 cures one and gains 5. With two cured, H6 gives 30 attack and 10 defence, H7
    // 60 and 30. Sums stop at 32767, but H5 leaves a defence of 40000 as it is, so the cap applies
    // only to values a hook raises.
    const Case cases[] = {
        {"H4, two cured", 259, 4, 5, 3, 7, 5, 17, 5},
        {"H5, one cured", 260, 5, 1, 3, 7, 5, 12, 5},
        {"H6", 261, 6, 5, 3, 7, 5, 37, 15},
        {"H7", 261, 7, 5, 3, 7, 5, 67, 35},
        {"H6 capped", 261, 6, 5, 3, 32760, 32766, 32767, 32767},
        {"H7 capped", 261, 7, 2, 0, 32740, 32760, 32767, 32767},
        {"H5 leaves the defence alone", 260, 5, 0, 2, 7, 40000, 12, 40000},
        {"H4, nothing to cure", 259, 4, 1, 0, 7, 5, 7, 5},
        {"H7, nothing to cure", 261, 7, 0, 1, 7, 5, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cured counters and HP are taken over by the applied record; the
        // cure itself finds nothing the second time.
        Carrier(85, c.id, c.hook, 2)
            .Hp(3)
            .Set(CharaRecord::kStatusCounters[0], c.counter0)
            .Set(CharaRecord::kStatusCounters[2], 9)  // +404 stays
            .Set(CharaRecord::kStatusCounters[5], c.counter5)
            .Set(CharaRecord::kStrength, c.attack)
            .Set(CharaRecord::kMaxStrength, c.attack)
            .Set(CharaRecord::kDefence, c.defence)
            .WithExtRecord();
        ObjRecordBuffer expected = Monster();
        Pass();
        // Works because each curing case here raises the attack, even the capped ones: 32760
        // becomes 32767.
        const bool cured = c.attackAfter != c.attack;
        if (cured) {
            // A cured counter ends at 1, not 0: 5 becomes 1, while 1 and 0 stay as they are.
            Put(expected, CharaRecord::kStatusCounters[0], std::min<int>(c.counter0, 1));
            Put(expected, CharaRecord::kStatusCounters[5], std::min<int>(c.counter5, 1));
            Put(expected, CharaRecord::kStrength, c.attackAfter);
            Put(expected, CharaRecord::kMaxStrength, c.attackAfter);
            Put(expected, CharaRecord::kDefence, c.defenceAfter);
            // The monster started with 3 HP, so a cure also has to restore its HP.
            Put(expected, CharaRecord::kHp, 20);
        }
        EXPECT_EQ(Monster(), expected);
        // No bit reported without a cure: the speed word of the extension
        // record that the main fields bring along stays unwritten.
        if (!cured) {
            EXPECT_FALSE(RecordWritten());
            ExpectExtUnwritten();
        }
    }
}

TEST_F(AllstarHooks, TurnHooksWaitForANewTurn) {
    struct Case {
        int id;
        std::uint16_t hook;
        std::uint16_t counter0;
        std::uint8_t byte504;
        bool holds;
    };
    // Each carrier otherwise meets its hook's conditions: counters to cure for H4 to H7, +504 at 2
    // for H2 and H12, and a held item for H12. Only the turn holds them back. H1 and H3 are
    // covered by the money test.
    const Case cases[] = {
        {192, 2, 0, 2, false}, {259, 4, 5, 0, false}, {260, 5, 5, 0, false}, {261, 6, 5, 0, false},
        {261, 7, 5, 0, false}, {295, 8, 0, 0, false}, {296, 9, 0, 0, false}, {297, 10, 0, 0, false},
        {297, 11, 0, 0, false}, {348, 12, 0, 2, true}, {352, 13, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        Carrier(50, c.id, c.hook)
            .Hp(3)
            .Set(CharaRecord::kStatusCounters[0], c.counter0)
            .Set(CharaRecord::kPairByte504, c.byte504);
        if (c.holds) HoldItem();
        // Carrier has moved the counter to 11; setting it back to 10 takes the new turn away
        // again.
        SetTurns(10);
        Pass({0});
        // The held item's record is checked as well, since H12 changes the item along with the
        // monster.
        EXPECT_FALSE(RecordWritten());
        EXPECT_FALSE(RecordWritten(kHeld));
        EXPECT_EQ(drawsLeft, 1u);
    }
}

TEST_F(AllstarHooks, FoUKindsTakeTheirPairStateOnANewTurn) {
    const std::pair<int, std::uint16_t> carriers[] = {{295, 8}, {296, 9}, {297, 10}, {297, 11}};
    for (const auto& [id, hook] : carriers) {
        SCOPED_TRACE(hook);
        Carrier(85, id, hook);
        ObjRecordBuffer expected = Monster();
        Put(expected, CharaRecord::kPairByte148, 1);
        Put(expected, CharaRecord::kPairByte504, 2);
        Pass();
        EXPECT_EQ(Monster(), expected);
        // The game turns it off again; not before the next turn.
        Mem().Set(game.Record(kRecord) + CharaRecord::kPairByte504, 0);
        // Still the same turn, so the hook must leave the cleared byte alone.
        Pass();
        EXPECT_FALSE(RecordWritten());
        NextTurn();
        Pass();
        // The earlier expectation fits again: +504 is back at 2, and nothing else has changed in
        // between.
        EXPECT_EQ(Monster(), expected);
    }
}

TEST_F(AllstarHooks, RaidersLeaveWeedAndFromFloor46MoveAs206) {
    // +474, +476, +466, +470, +472 from 206's +14, +16, +2, +10, +12; +468 from 268's +8.
    const std::array<std::pair<game::ObjField<std::uint16_t>, std::uint16_t>, 6> routines{{
        {CharaRecord::kRoutineWords[5], PristineWord(206, 14)},
        {CharaRecord::kRoutineWords[6], PristineWord(206, 16)},
        {CharaRecord::kRoutineWords[1], PristineWord(206, 2)},
        {CharaRecord::kRoutineWords[2], PristineWord(268, 8)},
        {CharaRecord::kRoutineWords[3], PristineWord(206, 10)},
        {CharaRecord::kRoutineWords[4], PristineWord(206, 12)},
    }};
    // If both words were equal, taking +468 from the wrong monster would go unnoticed.
    ASSERT_NE(PristineWord(268, 8), PristineWord(206, 8));
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte504;
        bool holds;
        bool weed, moves;
        game::WriteBackMask reported;  // the held record is reused: its address stays
    };
    // Floors 45 and 46 mark the step: both leave weed, but only from 46 do the routine words
    // change, which adds 0x10 to the reported mask. A +504 of 1 or an empty hand stops both
    // effects.
    const Case cases[] = {
        {45, 2, true, true, false, 0x200}, {46, 2, true, true, true, 0x210}, {99, 2, true, true, true, 0x210},
        {46, 1, true, false, false, 0},    {46, 2, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " +504 " + std::to_string(c.byte504));
        Carrier(c.floor, 348, 12, 2).Set(CharaRecord::kPairByte504, c.byte504);
        if (c.holds) HoldItem();
        ObjRecordBuffer expected = Monster();
        Pass();
        // The hook runs twice, and the first run clears +504, so the bits expected here come from
        // that first run.
        EXPECT_EQ(Selected<HookApplying>().reported, c.reported);
        if (c.weed) Put(expected, CharaRecord::kPairByte504, 0);
        if (c.moves) {
            for (const auto& [field, value] : routines) Put(expected, field, value);
        }
        EXPECT_EQ(Monster(), expected);
        const ObjRecordBuffer heldRecord = ReadRecord(kHeld);
        const game::ConstObjView held(heldRecord);
        if (c.holds) {
            // Record 310 itself changes from kind 2 to 178, which is why the monster's held
            // address is expected to stay the same.
            EXPECT_EQ(held[ItemRecord::kKind], c.weed ? 178 : 2);
        }
        if (c.weed) {
            EXPECT_EQ(held[ItemRecord::kNumber], 0);
            EXPECT_EQ(held[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
        }
    }
}

TEST_F(AllstarHooks, ARaiderHoldingAnAddressOutsideTheTableIsLeftAlone) {
    // Inside a record, and past the table's last record.
    const std::uint32_t outside[] = {game.Record(kHeld).Value() + 4, game.Record(511).Value() + 512};
    for (const std::uint32_t address : outside) {
        // Floor 46 with +504 at 2 is where the hook acts in the test above, so the address is the
        // only thing that can stop it.
        Carrier(46, 348, 12).Set(CharaRecord::kPairByte504, 2).Set(CharaRecord::kHeldItems[0], address);
        const int used = UsedRecords();
        Pass();
        // Covers the whole pass: neither the monster nor the memory at the bad address may be
        // written.
        EXPECT_TRUE(Writes().empty());
        EXPECT_EQ(UsedRecords(), used);
    }
}

TEST_F(AllstarHooks, RabbitsRunAtDoubleSpeedNowAndThenUnlessTheHeroCarriesSeal74) {
    const std::uint16_t fast = PristineWord(2, 2);
    const std::uint16_t shallow = PristineWord(200, 2);
    const std::uint16_t deep = PristineWord(178, 2);
    // The routine words have to differ, or a monster given the wrong one would still match.
    ASSERT_NE(fast, shallow);
    ASSERT_NE(shallow, deep);
    // kOther puts seal 73 on the shield, to show that the number counts and not the mere presence
    // of a seal.
    enum class Seal { kNone, kWeapon, kShield, kOther };
    struct Case {
        const char* what;
        std::uint16_t floor;
        Seal seal;
        int draw;
        std::uint16_t routine;
        std::uint16_t speed;
        std::size_t drawsLeft;
    };
    // Draws are judged by their low byte, below 32 to run: 31 runs, 32 walks, and 0x100 runs
    // because its low byte is 0. The walking routine changes between floors 72 and 73. With seal
    // 74 worn, the offered draw stays in the queue.
    const Case cases[] = {
        {"runs", 72, Seal::kNone, 31, fast, 4, 0},
        {"walks", 72, Seal::kNone, 32, shallow, 2, 0},
        {"walks deep", 73, Seal::kNone, 255, deep, 2, 0},
        {"runs deep", 99, Seal::kOther, 0x100, fast, 4, 0},
        {"seal on the weapon", 72, Seal::kWeapon, 0, shallow, 2, 1},
        {"seal on the shield", 73, Seal::kShield, 0, deep, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the worn records so that seals from the previous case do not remain.
        ClearRecord(400);
        ClearRecord(401);
        sim::WearKinds(game, {2, 44});
        // Worn since an earlier tick: the item rules draw nothing for them.
        for (const std::uint32_t worn : {400u, 401u}) {
            const std::uint16_t kind = worn == 400 ? 2 : 44;
            game.Item(worn).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
        }
        if (c.seal == Seal::kWeapon) game.Item(400).Seals({74});
        // Seal 74 comes second here, so looking only at the first seal would miss it.
        if (c.seal == Seal::kShield) game.Item(401).Seals({3, 74});
        if (c.seal == Seal::kOther) game.Item(401).Seals({73});
        // Both speeds start at 3, which is neither the running 4 nor the walking 2, so either
        // result shows as a change.
        Carrier(c.floor, 352, 13).Set(CharaRecord::kSpeeds[0], 3).Set(CharaRecord::kSpeeds[1], 3);
        ObjRecordBuffer expected = Monster();
        Put(expected, CharaRecord::kRoutineWord466, c.routine);
        Put(expected, CharaRecord::kSpeeds[0], c.speed);
        Put(expected, CharaRecord::kSpeeds[1], c.speed);
        Pass({c.draw});
        EXPECT_EQ(Monster(), expected);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        // The same turn: no draw, whatever it would give.
        Pass({c.speed == 4 ? 255 : 0});
        // The draw just offered would have reversed the result, 255 after a run and 0 after a
        // walk, so a second decision in the same turn would show in the record.
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(drawsLeft, 1u);
    }
}

}  // namespace
