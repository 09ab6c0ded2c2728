/*
 * Checks the technique data that JobMaster writes into the game's data block at a floor start, and
 * the one script value it keeps in step with the job and its masteries on later ticks. RunCds1Higi
 * runs the floor-start hook alone and cuts its flat list of writes by fixed counts into six parts,
 * which the first tests compare with tables. A write added, dropped or moved therefore shifts the
 * parts after it, and the counts must change with the hook. The remaining tests go through floor
 * starts, ticks or a staged scope and look at what reaches the game: unchanged bytes cost no
 * write, and the value last applied is remembered until the next floor start.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/higi.h"
#include "game/memory/staged_writes.h"
#include "game/script/camp_routines.h"
#include "game/script/chained_value_row.h"
#include "job_master_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Rows = Data::Array<game::ChainedValueRow>;

// The floor start's writes, one by one, in the order they are made.
constexpr std::size_t kSwitchWrites = 3;
// One write of two bytes for each entry of the word table in the first test.
constexpr std::size_t kValueWordWrites = 56;
// Two writes for each of 51 techniques, the name and then its reading.
constexpr std::size_t kRenameWrites = 2 * 51;
constexpr std::size_t kDescriptionWrites = 15;
constexpr std::size_t kRoutineWrites = 14;
// Counts writes, not bytes: one of the fifteen covers a run of five bytes.
constexpr std::size_t kScriptByteWrites = 15;

// The texts lie after the technique table.
constexpr std::uint32_t kTextsStart =
    game::HigiTable::kStart.Value() + game::HigiTable::kRecordSize * game::HigiTable::kRecordCount;
// Exclusive upper bound for the renamed texts; the last byte of a reading has to lie below it.
constexpr std::uint32_t kTextsEnd = 434600;

// Offset in the data block of the five-byte command built by SetB004, whose last byte is the value
// under test.
constexpr std::uint32_t kB004Site = 0xAEBC;

// Takes the literal's bytes as they are compiled, without a NUL. The offsets in the tests fit two
// bytes per kana: the name at 434048 has three, so with its NUL it takes 7 bytes and the reading
// starts at 434055.
Bytes TextBytes(const std::string& text) { return {text.begin(), text.end()}; }
Bytes WithNul(const std::string& text) {
    Bytes bytes = TextBytes(text);
    bytes.push_back(0);
    return bytes;
}
// Full-width spaces, two bytes each in the game's encoding, used to pad a text to its expected
// length.
std::string Spaces(int count) {
    std::string spaces;
    for (int k = 0; k < count; ++k) spaces += "　";
    return spaces;
}

class JobMasterHigi : public sim::JobMasterTest {
protected:
    JobMasterHigi() { Play(); }

    // Cds1Higi alone, unstaged: its writes in order, as data-block offsets,
    // cut into the parts it writes.
    struct FloorStartWrites {
        std::vector<Write> switches, valueWords, renames, descriptions, routines, scriptBytes;
    };
    // Relies on the order of the hook's writes, as nothing in a write says which part it belongs
    // to.
    FloorStartWrites RunCds1Higi() {
        Run(&hack::VeyraHack::Cds1Higi);
        const std::vector<Write> all = BlockWrites();
        // The sum is 205. EXPECT is used because ASSERT cannot leave a function that returns a
        // value, so the cutting below still runs after a mismatch.
        EXPECT_EQ(all.size(), kSwitchWrites + kValueWordWrites + kRenameWrites + kDescriptionWrites + kRoutineWrites +
                                  kScriptByteWrites);
        FloorStartWrites parts;
        auto at = all.begin();
        const auto take = [&](std::vector<Write>& part, std::size_t count) {
            const auto left = static_cast<std::size_t>(all.end() - at);
            // Clamped to what is left: with too few writes the last parts come out short or empty
            // and fail their comparisons, where an unclamped step would run past the end of the
            // list.
            const auto end = at + static_cast<std::ptrdiff_t>(std::min(count, left));
            part.assign(at, end);
            at = end;
        };
        take(parts.switches, kSwitchWrites);
        take(parts.valueWords, kValueWordWrites);
        take(parts.renames, kRenameWrites);
        take(parts.descriptions, kDescriptionWrites);
        take(parts.routines, kRoutineWrites);
        take(parts.scriptBytes, kScriptByteWrites);
        return parts;
    }

    Bytes B004Site() { return Mem().Bytes(Block() + kB004Site, 5); }
    static Bytes SetB004(std::uint8_t value) { return {0x1F, 0xB0, 0x04, 0x00, value}; }
    // The job and the levels of the two jobs whose mastery counts.
    void SetJob(int job, std::uint8_t mahoutsukaiLevel, std::uint8_t mahouKenshiLevel) {
        SetJobState(job, 0, {{kMahoutsukai, mahoutsukaiLevel}, {kMahouKenshi, mahouKenshiLevel}});
    }
};

TEST_F(JobMasterHigi, ScriptSwitchesThenValueWordsEachAfterItsRecordsValue) {
    const FloorStartWrites writes = RunCds1Higi();
    EXPECT_EQ(writes.switches, (std::vector<Write>{{0xA7E0, {0x00}}, {0xB8DAE, {1}}, {0xB8DA8, {0}}}));

    // Technique id, byte offset within its record, and value. Where a technique has a second word,
    // at offset 8 or 10, it directly follows the one at offset 4.
    const game::HigiFieldValue words[] = {
        {267, 4, 3},     {265, 4, 3},     {266, 4, 3},     {269, 4, 3},     {268, 4, 3},
        {312, 4, 6},     {321, 4, 3},     {257, 4, 2},     {271, 4, 2},     {303, 4, 4},
        {296, 4, 3},     {291, 4, 10},    {314, 4, 1},     {306, 4, 8},     {294, 4, 4},
        {298, 4, 5},     {315, 4, 3},     {316, 4, 10},    {288, 4, 1},     {289, 4, 1},
        {290, 4, 1},     {320, 4, 8},     {320, 8, 3689},  {258, 4, 1},     {304, 4, 1},
        {273, 4, 3},     {319, 4, 10},    {325, 4, 7},     {313, 4, 10},    {295, 4, 8},
        {297, 4, 7},     {256, 4, 2},     {259, 4, 4},     {261, 4, 3},     {261, 8, 3689},
        {322, 4, 7},     {292, 4, 2},     {332, 4, 7},     {300, 4, 3},     {275, 4, 3},
        {272, 4, 3},     {276, 4, 3},     {308, 4, 3},     {308, 8, 3689},  {323, 4, 0},
        {307, 4, 5},     {305, 4, 4},     {326, 4, 5},     {318, 4, 3},     {318, 10, 3730},
        {282, 4, 1},     {282, 10, 3730}, {279, 4, 2},     {260, 4, 3},     {260, 8, 3689},
        {327, 4, 4},
    };
    std::vector<Write> expected;
    for (const game::HigiFieldValue& word : words) {
        // Record 0 belongs to id 255, so id 256 lies one record size after the table's start.
        const std::uint32_t record = game::HigiTable::kStart.Value() + game::HigiTable::kRecordSize * (word.id - 255u);
        // Words are stored low byte first: 3689 is 0x0E69 and is expected as 0x69, 0x0E.
        expected.push_back({record + word.byteOffset,
                            {static_cast<std::uint8_t>(word.value), static_cast<std::uint8_t>(word.value >> 8)}});
    }
    EXPECT_EQ(writes.valueWords, expected);
}

TEST_F(JobMasterHigi, EachNameEndsWithItsNulWhereItsReadingBegins) {
    const FloorStartWrites writes = RunCds1Higi();
    // The loop reads entries in pairs, k and k + 1, so a wrong count has to end the test before an
    // odd list is read past its end.
    ASSERT_EQ(writes.renames.size(), kRenameWrites);
    for (std::size_t k = 0; k < writes.renames.size(); k += 2) {
        const auto& [nameAt, name] = writes.renames[k];
        const auto& [readingAt, reading] = writes.renames[k + 1];
        // The size includes the NUL, so name and reading touch without a gap. If one text changes
        // length, the start of its reading must move with it.
        EXPECT_EQ(nameAt + name.size(), readingAt) << "name at " << nameAt;
        for (const Bytes* text : {&name, &reading}) {
            ASSERT_FALSE(text->empty());
            EXPECT_EQ(text->back(), 0) << "text before " << readingAt;
            // Exactly one NUL, and by the check above it is the last byte; an earlier one would
            // cut the text short.
            EXPECT_EQ(std::count(text->begin(), text->end(), 0), 1) << "text before " << readingAt;
        }
        EXPECT_GE(nameAt, kTextsStart);
        EXPECT_LT(readingAt + reading.size(), kTextsEnd);
    }
    // Shift-JIS as the game holds it: ビーム and a full-width space.
    EXPECT_EQ(writes.renames[26], (Write{429196, {0x83, 0x72, 0x81, 0x5B, 0x83, 0x80, 0x81, 0x40, 0x00}}));
    const std::vector<Write> some = {
        {434048, WithNul("バース")},
        {434055, WithNul("バースト" + Spaces(3))},
        {429205, WithNul("びーむ" + Spaces(4))},
        {430068, WithNul("バースト")},
        {433784, WithNul("あそび" + Spaces(1))},
        {433793, WithNul("あそび" + Spaces(1))},
        {433863, WithNul("不眠")},
        {433868, WithNul("ザメハ")},
    };
    // Matches offset and bytes together, so the right text at a wrong place does not count.
    for (const Write& write : some) {
        EXPECT_NE(std::ranges::find(writes.renames, write), writes.renames.end()) << write.first;
    }
}

TEST_F(JobMasterHigi, DescriptionsReplaceTheirBytesWithoutANul) {
    const FloorStartWrites writes = RunCds1Higi();
    // Offset and byte length of each description, in the order written. The texts are padded with
    // full-width spaces and line breaks to reach these lengths.
    const std::pair<std::uint32_t, std::size_t> sizes[] = {
        {434543, 47}, {431802, 137}, {429448, 70}, {429163, 30}, {429541, 135}, {432598, 19}, {433802, 59}, {432526, 51},
        {432427, 49}, {434002, 43},  {433373, 129}, {430215, 74}, {430003, 62}, {428217, 44},  {434070, 42},
    };
    ASSERT_EQ(writes.descriptions.size(), std::size(sizes));
    for (std::size_t k = 0; k < std::size(sizes); ++k) {
        const auto& [at, bytes] = writes.descriptions[k];
        EXPECT_EQ(at, sizes[k].first);
        EXPECT_EQ(bytes.size(), sizes[k].second) << at;
        EXPECT_EQ(std::ranges::count(bytes, 0), 0) << at;
    }
    // Eleven characters and a line break make 23 bytes, three spaces and the second break add 7:
    // the 30 bytes listed for the fourth entry.
    EXPECT_EQ(writes.descriptions[3].second, TextBytes("正面のキャラを惑わす。\n" + Spaces(3) + "\n"));
    EXPECT_EQ(writes.descriptions[10].second,
              TextBytes("眠るがHPが回復する。" + Spaces(2) + "\n" + Spaces(13) + "\n" + Spaces(13) + "\n" + Spaces(12) +
                        "\n" + Spaces(12) + "\n"));
    EXPECT_EQ(writes.descriptions[14].second, TextBytes("無敵状態になり\n隣接８方向の敵を吹き飛ばす\n"));
}

TEST_F(JobMasterHigi, RoutinesAreTheGeneratorsWithTheirArguments) {
    const FloorStartWrites writes = RunCds1Higi();
    // Same order as the floor start's routine writes, since they are compared by index. The first
    // argument is the routine's number, and the rows are pairs handed on to the generator.
    const std::function<void()> generators[] = {
        [] { game::WriteJobMasterCampRoutine(3740, 48, 140, "", Rows{{1872, 50}}); },
        [] { game::WriteJobMasterCampRoutine(3801, 177, 55, "%s を怒らせた！", Rows{{1878, 50}}); },
        [] { game::WriteJobMasterCampRoutine(3743, 177, 55, "%s を混乱させた！", Rows{{1956, 5}}); },
        [] { game::WriteJobMasterCampRoutine(3746, 177, 55, "%s を高飛ばした！", Rows{{2024, 0}}); },
        [] { game::WriteJobMasterCampRoutine(3762, 177, 55, "%s を封印した！", Rows{{1946, 65535}}); },
        [] { game::WriteJobMasterPlayRoutine(3783); },
        [] { game::WriteJobMasterCampRoutineB(3782, Rows{{1851, 20}}); },
        [] { game::WriteJobMasterCampRoutineB(3805, Rows{{1880, 30}}); },
        [] { game::WriteJobMasterCampRoutineB(3790, Rows{{1868, 10}}); },
        [] { game::WriteJobMasterCampRoutineB(3766, Rows{{1951, 10}, {1989, 999}}); },
        [] { game::WriteJobMasterCampRoutine(3765, 177, 55, "%s をなめた！", Rows{{1947, 2}, {1897, 0}}); },
        [] { game::WriteJobMasterWhistleRoutine(3749); },
        [] { game::WriteJobMasterCampRoutineB(3786, Rows{{1878, 20}}); },
        [] { game::WriteJobMasterHouseRoutine(3806); },
    };
    ASSERT_EQ(writes.routines.size(), std::size(generators));
    for (std::size_t k = 0; k < std::size(generators); ++k) {
        Run(generators[k]);
        // A generator has to produce exactly one write, equal in offset and bytes to the one made
        // at the floor start; a routine split into two writes would fail here.
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{writes.routines[k]})) << "routine " << k;
    }
}

TEST_F(JobMasterHigi, ScriptBytesChangeTheGamesValues) {
    const FloorStartWrites writes = RunCds1Higi();
    const std::vector<Write> expected = {
        {0xB8784, {10}}, {0x36A60, {5}},  {0x36A94, {5}}, {0x5BDE, {6, 6, 6, 6, 6}}, {0xB820D, {10}},
        {0xB839F, {83}}, {0xB840A, {84}}, {0xB840E, {5}}, {0x5D72, {4}},             {0x5DB6, {4}},
        {0x5DFA, {4}},   {0x5E58, {4}},   {0x5E9C, {100}}, {0x5EE1, {4}},             {0xB5A87, {26}},
    };
    EXPECT_EQ(writes.scriptBytes, expected);
    // The new bytes must differ from the pristine ones, so an entry that changes nothing in the
    // game is caught.
    for (const auto& [at, bytes] : expected) {
        EXPECT_NE(Pristine(at, static_cast<std::uint32_t>(bytes.size())), bytes) << at;
    }
}

// Through the driver: the floor start leaves the bytes in the game, and the
// next floor start, writing the same, costs the game no write of them.
TEST_F(JobMasterHigi, FloorStartsWriteTheTechniquesOnce) {
    // Collects the hook's writes as the reference for both floor starts below.
    const std::vector<Write> alone = [&] {
        std::vector<Write> all;
        const FloorStartWrites writes = RunCds1Higi();
        for (const auto* part : {&writes.switches, &writes.valueWords, &writes.renames, &writes.descriptions,
                                 &writes.routines, &writes.scriptBytes}) {
            all.insert(all.end(), part->begin(), part->end());
        }
        return all;
    }();
    // The game's bytes back, as the pristine data block is written.
    for (const auto& [at, bytes] : alone) {
        // Running the hook has already left its bytes in the block. Without this step the check
        // after the next floor start would pass even if that start wrote nothing.
        Mem().SetBytes(Block() + at, Pristine(at, static_cast<std::uint32_t>(bytes.size())));
    }

    StartFloor(6);
    for (const auto& [at, bytes] : alone) {
        EXPECT_EQ(Mem().Bytes(Block() + at, bytes.size()), bytes) << at;
    }
    StartFloor(7);
    for (const auto& [at, bytes] : BlockWrites()) {
        const bool touches = std::ranges::any_of(alone, [&](const Write& mine) {
            // Two byte ranges overlap when each starts before the other ends. Ranges that merely
            // touch, such as 10 to 14 and 15 to 16, do not count.
            return at < mine.first + mine.second.size() && mine.first < at + bytes.size();
        });
        EXPECT_FALSE(touches) << at;
    }
}

TEST_F(JobMasterHigi, B004ValueByJobAndMasteries) {
    struct Case {
        const char* name;
        int job;
        std::uint8_t mahoutsukaiLevel;
        std::uint8_t mahouKenshiLevel;
        std::uint8_t value;
    };
    // The rows add up from a base of 2: one more for being mahoutsukai, souryo or kenja, one for
    // mahoutsukai mastered and one for mahou kenshi mastered. Mastery means level 8, so two levels
    // of 7 add nothing. Kenja with both mastered gives 2 + 1 + 1 + 1 = 5.
    const Case cases[] = {
        {"senshi", kSenshi, 0, 0, 2},
        {"ougon mamuru", kOugonMamuru, 7, 7, 2},
        {"mahoutsukai below mastery", kMahoutsukai, 7, 0, 3},
        {"souryo", kSouryo, 0, 0, 3},
        {"kenja", kKenja, 0, 0, 3},
        {"mahou kenshi mastered", kMahouKenshi, 0, 8, 3},
        {"souryo, mahoutsukai mastered", kSouryo, 8, 0, 4},
        {"boukensha, both mastered", kBoukensha, 8, 8, 4},
        {"kenja, both mastered", kKenja, 8, 8, 5},
    };
    StartFloor(6);
    for (const Case& c : cases) {
        SetJob(c.job, c.mahoutsukaiLevel, c.mahouKenshiLevel);
        DriverTick();
        EXPECT_EQ(B004Site(), SetB004(c.value)) << c.name;
    }
}

// Every tick writes the value inside the driver's staged scope: only a
// change reaches the game.
TEST_F(JobMasterHigi, SteadyTickCostsNoWriteAndAChangeOneWrite) {
    SetJob(kSenshi, 0, 0);
    StartFloor(6);
    // The baseline the rest depends on: the site holds 2 before the steady tick is measured.
    ASSERT_EQ(B004Site(), SetB004(2));

    const auto siteWrites = [&] {
        return std::ranges::count_if(BlockWrites(), [](const Write& w) {
            // Counts a write that touches any of the command's five bytes, so a wider write
            // covering the site is seen too.
            return w.first < kB004Site + 5 && kB004Site < w.first + w.second.size();
        });
    };
    // The hook alone, staged as the driver stages it: nothing while its value
    // stays the one it applied; a new value costs the read of the site's page
    // and one write.
    const auto hookCalls = [&] {
        sim::Process::Counts calls;
        Run([&] {
            const sim::Process::Counts before = game.Proc().CountsNow();
            {
                // The inner block matters: the staged scope has to close before the second count
                // is taken, or the writes it holds back would be missing from the difference.
                const game::StagedWrites staged;
                Job().Cds2Higi();
            }
            calls = game.Proc().CountsNow() - before;
        });
        return calls;
    };
    const sim::Process::Counts steady = hookCalls();
    EXPECT_EQ(steady.reads, 0);
    EXPECT_EQ(steady.writes, 0);
    DriverTick();
    EXPECT_EQ(siteWrites(), 0);

    // Changing from senshi to mahoutsukai raises the value from 2 to 3, the smallest change that
    // must reach the game.
    SetJob(kMahoutsukai, 0, 0);
    const sim::Process::Counts change = hookCalls();
    EXPECT_EQ(change.reads, 1);
    EXPECT_EQ(change.writes, 1);
    EXPECT_EQ(siteWrites(), 1);
    EXPECT_EQ(B004Site(), SetB004(3));
}

// The value applied stays applied until the next floor start, which writes
// it again whatever the game holds.
TEST_F(JobMasterHigi, AFloorStartAppliesTheValueAfresh) {
    SetJob(kKenja, 0, 0);
    StartFloor(6);
    ASSERT_EQ(B004Site(), SetB004(3));
    // Changes the site behind the hack's back. The value it wants is still 3, the one it last
    // applied, so the new turn leaves the 9 alone.
    Mem().SetBytes(Block() + kB004Site, SetB004(9));
    NewTurn(1);
    EXPECT_EQ(B004Site(), SetB004(9));
    // The floor start drops the remembered value, so 3 is written over the 9.
    StartFloor(7);
    EXPECT_EQ(B004Site(), SetB004(3));
}

TEST_F(JobMasterHigi, UnreadableJobStateWritesNothing) {
    SetJob(kSenshi, 0, 0);
    StartFloor(6);
    // Kenja with both masteries would call for 5, so there is a change waiting when the state
    // becomes unreadable.
    SetJob(kKenja, 8, 8);
    MakeJobStateUnreadable();

    // An empty list of writes would also result if the hook had not been reached; the flag rules
    // that out.
    bool ran = false;
    EXPECT_TRUE(Run([&] {
                    ran = true;
                    Job().Cds2Higi();
                }).empty());
    EXPECT_TRUE(ran);
    EXPECT_EQ(B004Site(), SetB004(2));
}

}  // namespace
