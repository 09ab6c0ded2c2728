// The Kotsushin rule sets' monster statuses as the game's status table holds
// them after a floor start through the driver, KotsushinPlus2's Ereki level
// limits, and the patches the floor start writes between the rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game/records/ereki_box.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "hacks/ereki/kotsushin_plus.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::Monster;
using Rec = game::MonsterStatusRecord;
using Expect = sim::ExpectedStatus;
using Bytes = std::vector<std::uint8_t>;

// Selects a rule set, starts floor 6 and compares what the simulated game's memory then holds with
// values built from pristine records. Started plays the floor before and then starts the wanted
// one, so each test calls it, or Play and StartFloor, before reading anything. InGame, GameBytes
// and LiveLimitOfBox read the live game, while Expect, PristineWord and Pristine supply the
// reference side. The two fixture aliases run the same helpers on two rule sets, whose rows and
// patches differ.
constexpr std::uint8_t kKotsushinType = 20;
// Routine 4 is not in this list despite the range in the name. Toad takes it from type 222, while
// these four come from type 173.
constexpr std::initializer_list<game::StatusWord> k2To12{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                         Rec::kRoutine12};
constexpr game::StatusWord kWord20{20};
constexpr game::StatusWord kWord22{22};
constexpr game::StatusWord kWord46{46};

// Sites of the floor start's patches (data-block offsets).
constexpr std::uint32_t kMainSite = 0x164CB;
// The order matters: the KotsushinPlus test expects a changed byte at the first site and pristine
// bytes at the other two.
constexpr std::uint32_t kChrValueSites[] = {0x39061, 0x39073, 0x3907B};
constexpr std::uint32_t kTextSite = 0x39028;
// "は ビームを 放った！" in Shift-JIS, and its terminating zero.
const Bytes kBeamText{0x82, 0xCD, 0x20, 0x83, 0x72, 0x81, 0x5B, 0x83, 0x80, 0x82, 0xF0,
                      0x20, 0x95, 0xFA, 0x82, 0xC1, 0x82, 0xBD, 0x81, 0x49, 0x00};

// Reads the pristine record and not the game's table, so an expected value cannot pick up what the
// floor start wrote to the source type. Type 192 is such a case: it is a source for Toad and also
// a changed row.
std::uint16_t PristineWord(int type, game::StatusWord word) {
    return sim::PristineStatus(Monster(type)).Status()[word];
}

// The toads' borrowed behaviour after their status.
Expect Toad(Expect e) {
    // Routine 16 takes a different word of its source, routine 14 of type 192, so it is set by
    // value through W and not copied with From.
    return e.From(k2To12, 173)
        .W(Rec::kRoutine16, PristineWord(192, Rec::kRoutine14))
        .B(Rec::kByte29, 93)
        .From({Rec::kRoutine4}, 222)
        .From({Rec::kRoutine0}, 200)
        .W(Rec::kRoutine24, 2365)
        .B(Rec::kSleep, 255)
        .W(kWord46, 0xFFFF);
}
Expect Gamara(int type) { return Expect(type).Drop(566, 255).W(kWord20, 2358).W(kWord22, 2360); }

// The expected record is a function, so it is built when ExpectStatuses reaches the row, under
// that row's trace.
struct StatusCase {
    int type;
    std::function<Expect()> expected;
};

template <typename Hack>
class KotsushinMonstersTest : public sim::HakujaHackTest<Hack, kKotsushinType> {
protected:
    // Selected on the floor before, then its floor start.
    void Started(std::uint16_t floor) {
        // The subtraction is done in int and cast back, so floor must be at least 1; 0 would wrap
        // to floor 65535.
        this->Play(static_cast<std::uint16_t>(floor - 1));
        this->StartFloor(floor);
    }
    // Reads the table as it stands at the call. The buffer is indexed by byte offset, unlike a
    // pristine Status(), which is indexed by the field itself.
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(this->game, Monster(type)); }
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) {
        return this->Mem().Bytes(this->Block() + offset, count);
    }
    // Compares whole records, so a stray write to a byte that a case does not mention fails as
    // well. A mismatch does not stop the loop, and the remaining types are still checked.
    void ExpectStatuses(const std::vector<StatusCase>& cases) {
        for (const StatusCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << c.type);
            EXPECT_EQ(InGame(c.type), c.expected().record);
        }
    }
    // The Ereki level limit of a box kind as the game's live table gives it.
    std::uint8_t LiveLimitOfBox(std::uint16_t kind) {
        std::uint8_t limit = 0;
        // The lookup runs inside Run and hands its result out through the captured local.
        this->Run([&] { limit = game::ErekiMaxLevelOfBoxKind(kind); });
        return limit;
    }
};

using KotsushinPlusMonsters = KotsushinMonstersTest<hacks::VeyraHackKotsushinPlus>;
using KotsushinPlus2Monsters = KotsushinMonstersTest<hacks::VeyraHackKotsushinPlus2>;

TEST_F(KotsushinPlusMonsters, FloorStartStoresTheRowsAsTheGameHoldsThem) {
    Started(6);
    // Whatever a case leaves unset stands for the type's pristine value. Type 191, for example,
    // may differ from its pristine record in routine 4 alone.
    ExpectStatuses({
        {166, [] { return Expect(166).S(100, 200, 50, 4, 0).B(Rec::kByte29, 60); }},
        {167, [] { return Expect(167).S(200, 300, 70, 4, 0).B(Rec::kByte29, 60); }},
        {168, [] { return Expect(168).S(400, 400, 90, 4, 0).B(Rec::kByte29, 124); }},
        {169, [] { return Expect(169).Drop(414, 24); }},
        {171, [] { return Gamara(171); }},
        {172, [] { return Gamara(172); }},
        {173, [] { return Gamara(173); }},
        {191, [] { return Expect(191).From({Rec::kRoutine4}, 323); }},
        {192, [] { return Toad(Expect(192).S(10, 50, 8, 6, 30000)); }},
        // After the patches; the limit stays the game's.
        {15, [] { return Expect(15).S(100, 50, 40, 2, 0).W(Rec::kRoutine14, PristineWord(275, Rec::kRoutine16)); }},
        // Copies after the status, one reading the type's own pristine +16.
        {45,
         [] {
             // Routine 14 must get the type's old routine 16, although routine 16 itself is
             // replaced from type 350. Copying from the live record after that replacement would
             // put 350's word in both places.
             return Expect(45)
                 .S(80, 15, 11, 2, 800)
                 .From(k2To12, 42)
                 .W(Rec::kRoutine14, PristineWord(45, Rec::kRoutine16))
                 .From({Rec::kRoutine16}, 350);
         }},
        {100, [] { return Expect(100).S(120, 35, 10, 2, 1500).W(Rec::kAttack2, 10).W(
                                           Rec::kRoutine14, PristineWord(310, Rec::kRoutine16)); }},
    });
    // A literal check beside the record comparison, which takes this byte from the Expect builder.
    EXPECT_EQ(InGame(168)[Rec::kSpeedClass.Offset()], 2);
}

TEST_F(KotsushinPlus2Monsters, FloorStartStoresTheRowsWithTheLevelLimitsOnTop) {
    Started(6);
    // Sets the limit last, over whatever the inner builder calls left in that byte. Just the cases
    // within 15 to 165, the range the next test walks, go through it.
    const auto limited = [](Expect e, std::uint8_t limit) { return e.B(Rec::kErekiLevelLimit, limit); };
    ExpectStatuses({
        {191, [] { return Toad(Expect(191).S(5, 0, 10, 6, 3000)); }},
        {192, [] { return Toad(Expect(192).S(10, 0, 8, 6, 30000)); }},
        {168,
         [] { return Expect(168).W(Rec::kRoutine14, PristineWord(275, Rec::kRoutine16)).W(Rec::kRoutine18, 2348); }},
        {173, [] { return Gamara(173); }},
        {222, [] { return Expect(222).Drop(467, 15); }},
        {15, [&] { return limited(Expect(15).S(30, 20, 40, 4, 0), 99); }},
        {17, [&] { return limited(Expect(17), 5); }},
        {118,
         [&] {
             const std::uint16_t routine14Of6 = PristineWord(6, Rec::kRoutine14);
             return limited(Expect(118).W(Rec::kRoutine14, routine14Of6).W(Rec::kRoutine16, routine14Of6).B(
                                Rec::kByte29, 6), 30);
         }},
        {165, [&] { return limited(Expect(165), 30); }},
    });
}

// The limits reach the game's table for every companion type, and the
// game's own box lookup answers them; KotsushinPlus keeps the game's.
TEST_F(KotsushinPlus2Monsters, EveryCompanionTypeGetsTheLimitOfItsBox) {
    Started(6);
    for (int type = 15; type <= 165; ++type) {
        const Monster key(type);
        // Type to family and level and back must give the same type. ASSERT ends the test at the
        // first mismatch, because the limits read afterwards would be filed under the wrong type.
        ASSERT_EQ(game::MonsterIdOfFamilyLevel(key.kind, key.level), static_cast<std::uint32_t>(type));
        EXPECT_NE(InGame(type)[Rec::kErekiLevelLimit.Offset()], 0) << "type " << type;
    }
    // The loop only asks for a limit other than zero; these three boxes pin exact values. 5 and 99
    // are also the limits expected above for types 17 and 15.
    EXPECT_EQ(LiveLimitOfBox(416), 5);
    EXPECT_EQ(LiveLimitOfBox(414), 99);
    EXPECT_EQ(LiveLimitOfBox(539), 66);
}

TEST_F(KotsushinPlusMonsters, LevelLimitsStayTheGames) {
    Started(6);
    // Types 15 and 17 are among those KotsushinPlus2 changes, to 99 and 5, so a limit leaking into
    // this rule set would show here.
    for (const int type : {15, 17, 138}) {
        EXPECT_EQ(InGame(type)[Rec::kErekiLevelLimit.Offset()],
                  sim::PristineStatus(Monster(type)).Status()[Rec::kErekiLevelLimit])
            << "type " << type;
    }
}

TEST_F(KotsushinPlusMonsters, FloorStartWritesTheThreePatches) {
    Started(6);
    EXPECT_EQ(GameBytes(kMainSite, 2), (Bytes{0x02, 0x7F}));
    // Braces make this one byte of value 20; parentheses would make twenty zero bytes.
    EXPECT_EQ(GameBytes(kChrValueSites[0], 1), Bytes{20});
    for (const std::uint32_t site : {kChrValueSites[1], kChrValueSites[2]}) {
        EXPECT_EQ(GameBytes(site, 1), Pristine(site, 1)) << std::hex << site;
    }
    EXPECT_EQ(GameBytes(kTextSite, static_cast<std::uint32_t>(kBeamText.size())), kBeamText);
}

TEST_F(KotsushinPlus2Monsters, FloorStartWritesOnlyTheMainBytes) {
    Started(6);
    EXPECT_EQ(GameBytes(kMainSite, 2), (Bytes{0x02, 0x7F}));
    for (const std::uint32_t site : kChrValueSites) {
        EXPECT_EQ(GameBytes(site, 1), Pristine(site, 1)) << std::hex << site;
    }
    // Uses the length of the other rule set's text, 21 bytes with its zero, so the check covers
    // the very range KotsushinPlus overwrites.
    const auto textSize = static_cast<std::uint32_t>(kBeamText.size());
    EXPECT_EQ(GameBytes(kTextSite, textSize), Pristine(kTextSite, textSize));
}

// The tables start from the pristine records again: a second floor start on
// the same floor writes no status record that the first one wrote.
TEST_F(KotsushinPlus2Monsters, RepeatedFloorStartChangesNoStatusRecord) {
    Play(5);
    // StartFloor returns the writes it caused as addresses with their bytes, which lets the test
    // tell an untouched record from one rewritten with equal values.
    const auto first = StartFloor(6);
    const auto again = StartFloor(6);
    const auto touches = [&](const std::vector<Write>& writes, int type) {
        const game::MonsterStatusAll pristine = sim::PristineStatus(Monster(type));
        const std::uint32_t begin = sim::StatusTableAt(game, pristine.levelRecordOffset).Value();
        const std::uint32_t end = begin + game::MonsterStatusLayout::kSize;
        for (const auto& [address, bytes] : writes) {
            // Overlap of two half-open ranges. A two-byte write at begin - 2 ends at begin and
            // does not count; one at begin - 1 reaches the record's first byte and does.
            if (address < end && address + bytes.size() > begin) return true;
        }
        return false;
    };
    // The first check keeps the second from passing emptily: each type must have been written once
    // before its silence on the repeat means anything.
    for (const int type : {15, 17, 118, 168, 173, 191, 192}) {
        EXPECT_TRUE(touches(first, type)) << "type " << type;
        EXPECT_FALSE(touches(again, type)) << "type " << type;
    }
    // The absence of writes must also leave the full changed record in place, not the pristine
    // one.
    EXPECT_EQ(InGame(191), Toad(Expect(191).S(5, 0, 10, 6, 3000)).record);
}

}  // namespace
