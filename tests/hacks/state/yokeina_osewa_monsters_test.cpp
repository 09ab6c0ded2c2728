// The YokeinaOsewa hacks' monster statuses and attack routines of a floor
// start, against the simulated game through the driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/script_routines.h"
#include "game/script/script_tokens.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/yokeina_osewa_hard.h"
#include "support/status_in_game.h"

namespace {

using game::ChainedValueRow;
using game::Monster;
using Rec = game::MonsterStatusRecord;
using sim::ExpectedStatus;
using Bytes = std::vector<std::uint8_t>;
using Base = hacks::VeyraHackYokeinaOsewa;
using Hard = hacks::VeyraHackYokeinaOsewaHard;

// StartOn enters this floor at most, while the floor-index word can still go past it, so floor
// number 100 runs on floor 99 with 100 in that word.
constexpr std::uint16_t kLastFloor = 99;
// Reference tokens: position n counted back from the end, or from the start.
constexpr std::uint32_t FromEnd(std::uint32_t n) { return game::kScriptRefFromEnd + n; }
constexpr std::uint32_t AtPos(std::uint32_t n) { return game::kScriptRefFromStart + n; }

// Declared ahead because the fixture names both types in its member signatures; they must be
// complete before the members' bodies are instantiated.
struct StatusCase;
struct AttackCase;

// Parameterised on the hack so that the Base and the Hard suites share one floor start and the
// same checks, and differ only in the expected tables they pass in. Inherited members are reached
// through `this->` because the base class depends on the template argument.
template <typename Hack>
class YokeinaOsewaMonstersTest : public sim::UraHakujaHackTest<Hack> {
protected:
    using Fixture = sim::UraHakujaHackTest<Hack>;
    // Initialised while the fixture is constructed, so the hack is already being played before a
    // test body makes its first StartOn.
    Hack& hack = Fixture::Play(10);

    // A floor start on floor number `number` (the current floor at most the last).
    void StartOn(std::uint16_t number) {
        this->Dungeon().Enter(std::min(number, kLastFloor));
        // Comes after Enter so that the unclamped number is what stands in the word when the two
        // ticks run.
        this->Mem().SetU16(this->DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), number);
        this->SetTurns(0);
        this->Tick();
        this->DriverTick();
    }
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(this->game, Monster(type)); }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return this->Mem().Bytes(this->Block() + offset, count); }

    void ExpectStatuses(const std::vector<StatusCase>& cases);
    void ExpectAttacks(const std::vector<AttackCase>& attacks);
};

struct StatusCase {
    std::uint16_t floor;
    int type;
    ExpectedStatus expected;
};

ExpectedStatus P(int type) { return ExpectedStatus(type); }
// Takes `first` by value, so the caller's bytes stay as they were while the copy grows.
Bytes Joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
// Copied together from one source type. kRoutine4 and kRoutine16 are not among them and are set
// separately by the cases that need them.
constexpr auto kWords2To12 = {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12};

template <typename Hack>
void YokeinaOsewaMonstersTest<Hack>::ExpectStatuses(const std::vector<StatusCase>& cases) {
    // Every case gets its own floor start, so rows in sequence also check the change from one
    // floor number to the next: a status left over from the previous row's floor shows up as a
    // difference. The whole record is compared, so a field changed beyond those the case names
    // fails too.
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor number " << c.floor);
        StartOn(c.floor);
        EXPECT_EQ(InGame(c.type), c.expected.record);
    }
}

// The store holds these types' keys alone.
void ExpectStoredTypes(const hack::VeyraHack& hack, std::vector<int> types) {
    // `want` is sorted and `got` is taken in the store's own iteration order, so the check holds
    // only while the store iterates in ascending Monster order. It looks at what the store holds
    // after the last floor start, so call it after ExpectStatuses.
    std::vector<Monster> want;
    for (const int type : types) want.emplace_back(type);
    std::sort(want.begin(), want.end());
    std::vector<Monster> got;
    for (const auto& [key, status] : hack.monsterStatus.Statuses()) got.push_back(key);
    EXPECT_EQ(got, want);
}

using BaseMonsters = YokeinaOsewaMonstersTest<Base>;
using HardMonsters = YokeinaOsewaMonstersTest<Hard>;

// --- Statuses.

TEST_F(BaseMonsters, StatusesAreTheSameOnEveryFloorNumberAnd338IsRemade) {
    // The order of the calls matters: the four routine words come from 268 first, then kRoutine8
    // is replaced with the one of 289. Swapped, the 268 copy would win.
    const auto remade338 = [] {
        ExpectedStatus e = P(338).S(150, 30, 12, 4, 3000).W(Rec::kWord28, 68).From(kWords2To12, 268);
        return e.From({Rec::kRoutine8}, 289).W(Rec::kRoutine16, 2904).From({Rec::kRoutine4}, 200);
    };
    const auto type209 = [] {
        return P(209).From(kWords2To12, 268).From({Rec::kRoutine8}, 289).W(Rec::kRoutine16, 2904);
    };
    std::vector<StatusCase> cases;
    // 89 and 90 lie on either side of the point where Hard changes its statuses, and 100 is past
    // the last floor. Base must give the same records on all three, which makes 3 x 12 = 36 floor
    // starts.
    for (const std::uint16_t floor : {89, 90, 100}) {
        const std::vector<StatusCase> onFloor{
            {floor, 174, P(174).W(Rec::kRoutine16, 3402)}, {floor, 268, P(268).W(Rec::kRoutine16, 3475)},
            {floor, 269, P(269).W(Rec::kRoutine16, 3495)}, {floor, 270, P(270).W(Rec::kRoutine16, 3495)},
            {floor, 271, P(271).W(Rec::kRoutine16, 3495)}, {floor, 232, P(232).W(Rec::kRoutine16, 3452)},
            {floor, 233, P(233).W(Rec::kRoutine16, 2644)}, {floor, 234, P(234).W(Rec::kRoutine16, 2644)},
            {floor, 235, P(235).W(Rec::kRoutine16, 2644)}, {floor, 239, P(239)},
            {floor, 209, type209()},                       {floor, 338, remade338()},
        };
        cases.insert(cases.end(), onFloor.begin(), onFloor.end());
    }
    ExpectStatuses(cases);
    // Type 239 is Hard's alone: never stored here.
    ExpectStoredTypes(hack, {174, 268, 269, 270, 271, 232, 233, 234, 235, 209, 338});
}

TEST_F(HardMonsters, StatusesFollowTheFloorNumberAnd338IsRemade) {
    // The S values depend on the floor number: the fourth one is 2 up to 89 and 4 from 90 to 99.
    // At 100 neither branch applies and those values stay unedited, while the routine words,
    // sleep, drop and wake bytes are expected on every floor.
    const auto type174 = [](std::uint16_t floor) {
        ExpectedStatus e = P(174);
        if (floor <= 89) e.S(120, 58, 15, 2, 1200);
        if (floor >= 90 && floor <= 99) e.S(120, 58, 15, 4, 1200);
        e.W(Rec::kRoutine16, 3402).From({Rec::kRoutine8}, 289).From({Rec::kRoutine4}, 191);
        return e.B(Rec::kSleep, 0xE6).Drop(0, 8).B(Rec::kWake46, 0x80).B(Rec::kWake47, 0x80);
    };
    // Unlike Base's version this one names no kRoutine16, so that word is expected as P(338) gives
    // it.
    const auto remade338 = [] {
        ExpectedStatus e = P(338).S(160, 70, 12, 4, 3000).W(Rec::kWord28, 64).From(kWords2To12, 301);
        e.From({Rec::kRoutine8}, 289).From({Rec::kRoutine4}, 200);
        return e.B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF);
    };
    // `source8` is the type kRoutine8 comes from: 289 on floor number 10, 268 from 11 on. With 268
    // the second copy merely repeats what the first one wrote.
    const auto type209 = [](int source8) {
        return P(209).From(kWords2To12, 268).From({Rec::kRoutine8}, source8).W(Rec::kRoutine16, 2904);
    };
    // Types 271, 235 and 239 carry S values only in the rows for 90 or 99; their rows for 89 and
    // 100 pin both ends of that range. The kRoutine16 words of 268 and 271 are the reverse of
    // Base's: 3495 and 3475 here, 3475 and 3495 there.
    ExpectStatuses({
        {89, 174, type174(89)},
        {90, 174, type174(90)},
        {100, 174, type174(100)},
        {89, 268, P(268).W(Rec::kRoutine16, 3495)},
        {90, 269, P(269).W(Rec::kRoutine16, 3495)},
        {90, 270, P(270).W(Rec::kRoutine16, 3495)},
        {89, 271, P(271).W(Rec::kRoutine16, 3475)},
        {90, 271, P(271).S(120, 58, 15, 4, 1200).W(Rec::kRoutine16, 3475)},
        {100, 271, P(271).W(Rec::kRoutine16, 3475)},
        {90, 232, P(232).W(Rec::kRoutine16, 3452)},
        {90, 233, P(233).W(Rec::kRoutine16, 2644)},
        {90, 234, P(234).W(Rec::kRoutine16, 2644)},
        {89, 235, P(235).W(Rec::kRoutine16, 2644)},
        {99, 235, P(235).S(150, 40, 20, 4, 2800).W(Rec::kRoutine16, 2644)},
        {100, 235, P(235).W(Rec::kRoutine16, 2644)},
        {89, 239, P(239)},
        {90, 239, P(239).S(199, 150, 35, 4, 1000)},
        {100, 239, P(239)},
        {10, 209, type209(289)},
        {11, 209, type209(268)},
        {100, 209, type209(268)},
        {89, 338, remade338()},
        {100, 338, remade338()},
    });
    // 239 is in the store even though the last start was on number 100, where its record is
    // expected without edits.
    ExpectStoredTypes(hack, {174, 268, 269, 270, 271, 232, 233, 234, 235, 239, 209, 338});
}

// --- Attack routines and bytes.

struct AttackCase {
    // The same numbers the status cases expect in kRoutine16, here looked up as routines of the
    // chr bank.
    std::uint16_t routine;
    std::string message;
    Data::Array<ChainedValueRow> effects;
    Data::Array<std::uint32_t> tokens;
};

std::vector<AttackCase> BaseAttacks() {
    return {
        {3402, "くねくねダンス", {ChainedValueRow(1693, 1, 1, 1, 1)}, {FromEnd(107), AtPos(85)}},
        {2904, "ハッピ－ダンス", {ChainedValueRow(1693, 1, 1, 1, 1)}, {FromEnd(107), AtPos(85)}},
        {3475, "ベロベロ攻撃！", {ChainedValueRow(1994, 1, 1, 1, 1)}, {FromEnd(107), AtPos(66), AtPos(95)}},
        {3495, "ベロベロ攻撃！", {ChainedValueRow(1994, 1, 1, 2, 3), ChainedValueRow(1995, 1, 1, 2, 3)},
         {FromEnd(107), AtPos(66), AtPos(95)}},
        {3452, "ハラフエー", {ChainedValueRow(1991, 5, 5, 5, 5)}, {FromEnd(107)}},
        {2644, "ハラフエー", {ChainedValueRow(1991, 1, 1, 3, 5), ChainedValueRow(1993, 1, 1, 3, 5)}, {FromEnd(107)}},
    };
}

// 3452 and 2644 are the same as in Base. 3402 and 2904 lose their second token, 3475 gains a
// second effect row and keeps one token, and 3495 differs only in its effect values.
std::vector<AttackCase> HardAttacks() {
    return {
        {3402, "くねくねダンス", {ChainedValueRow(1693, 1, 1, 1, 1)}, {FromEnd(107)}},
        {2904, "ハッピ－ダンス", {ChainedValueRow(1693, 1, 1, 1, 1)}, {FromEnd(107)}},
        {3475, "ベロベロ攻撃！", {ChainedValueRow(1994, 3, 3, 3, 3), ChainedValueRow(1995, 3, 3, 3, 3)},
         {FromEnd(107)}},
        {3495, "ベロベロ攻撃！", {ChainedValueRow(1994, 1, 2, 3, 3), ChainedValueRow(1995, 1, 2, 3, 3)},
         {FromEnd(107), AtPos(66), AtPos(95)}},
        {3452, "ハラフエー", {ChainedValueRow(1991, 5, 5, 5, 5)}, {FromEnd(107)}},
        {2644, "ハラフエー", {ChainedValueRow(1991, 1, 1, 3, 5), ChainedValueRow(1993, 1, 1, 3, 5)}, {FromEnd(107)}},
    };
}

// Each routine as the generator writes it for the case's arguments, and the
// seed kinds, the no-op run and the two texts with the bytes behind them.
template <typename Hack>
void YokeinaOsewaMonstersTest<Hack>::ExpectAttacks(const std::vector<AttackCase>& attacks) {
    StartOn(90);
    for (const AttackCase& a : attacks) {
        SCOPED_TRACE(a.routine);
        const game::ScriptRoutine routine = game::FindScriptRoutine(game::kChrBank, a.routine);
        // With a length of zero the comparisons below would have no bytes to work on.
        ASSERT_GT(routine.length, 0u);
        const std::uint32_t at = routine.offset.Value();
        // Saved before the generator runs, because the generator writes over the same routine. The
        // bytes must first differ from the untouched game, which shows that the hack wrote
        // something, and must then be unchanged by a second writing with the case's arguments,
        // which shows that it wrote exactly this.
        const Bytes written = Data(at, routine.length);
        EXPECT_NE(written, this->Pristine(at, routine.length));
        this->Run([&] {
            game::WriteChrMessageEffectRoutine(a.routine, a.message, a.effects, a.tokens, game::ChrRedirect::kNone,
                                               game::ChrAttackTarget::kSearch);
        });
        EXPECT_EQ(Data(at, routine.length), written);
    }
    EXPECT_EQ(Data(0x2247E, 2), (Bytes{0, 172}));
    EXPECT_EQ(Data(0x2246D, 2), (Bytes{0, 172}));
    EXPECT_EQ(Data(0x2243F, 2), this->Pristine(0x2243F, 2));
    // Five bytes are set, 0x25072 to 0x25076; the sixth is compared with the game's own to show
    // that the write stops there.
    EXPECT_EQ(Data(0x25072, 6), (Bytes{6, 6, 6, 6, 6, this->Pristine(0x25077, 1)[0]}));
    const std::string strong = "化学反応により強化された！！ ";
    const std::string weak = "化学反応により強化された！ ";
    // The lengths hold only if the literals are compiled at two bytes per full-width character: 14
    // x 2 + 1 space = 29, and 13 x 2 + 1 = 27 below. In UTF-8 the first would be 43 bytes, and the
    // offsets that follow would no longer fit.
    ASSERT_EQ(strong.size(), 29u);
    ASSERT_EQ(weak.size(), 27u);
    // No terminator: the byte behind each text is the game's.
    EXPECT_EQ(Data(0x24FF7, 30), Joined(Bytes(strong.begin(), strong.end()), this->Pristine(0x25014, 1)));
    // 0x2501A + 27 = 0x25035, the first byte behind the shorter text.
    EXPECT_EQ(Data(0x2501A, 28), Joined(Bytes(weak.begin(), weak.end()), this->Pristine(0x25035, 1)));
}

TEST_F(BaseMonsters, AttackRoutinesSeedKindsNoOpsAndTexts) { ExpectAttacks(BaseAttacks()); }
TEST_F(HardMonsters, AttackRoutinesSeedKindsNoOpsAndTexts) { ExpectAttacks(HardAttacks()); }

TEST_F(HardMonsters, Byte39F60IsSetOnFloorNumbers90To99AndRestoredElsewhere) {
    struct Case {
        std::uint16_t floor;
        bool set;
    };
    const Bytes pristine = Pristine(0x39F60, 1);
    // Were the game's own byte already 0xFF, the set and the restored cases could not be told
    // apart.
    ASSERT_NE(pristine, Bytes{0xFF});
    // Each floor number outside the range follows one inside it, so a byte that was set and not
    // put back is caught on both sides, at 100 and at 89.
    for (const Case c : {Case{90, true}, Case{100, false}, Case{99, true}, Case{89, false}}) {
        SCOPED_TRACE(c.floor);
        StartOn(c.floor);
        EXPECT_EQ(Data(0x39F60, 1), c.set ? Bytes{0xFF} : pristine);
    }
}

TEST_F(BaseMonsters, Byte39F60IsLeftOnTheDeepFloors) {
    // 95 lies within the range where Hard sets the byte.
    StartOn(95);
    EXPECT_EQ(Data(0x39F60, 1), Pristine(0x39F60, 1));
}

}  // namespace
