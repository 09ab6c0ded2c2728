/*
 * Checks the stored form of the restart record: where each field lies, how a key scrambles the
 * bytes, and which files read back as the empty record. Most tests start from one record that has
 * recognisable values in its fields and still loads, change it or its bytes, and send it through a
 * file in a temporary folder. Records are compared through their unscrambled bytes. The reader is
 * expected to turn a file it cannot use into an empty record, and the writer to leave the old file
 * alone when it fails.
 */
#include "ui/restart/restart_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

using namespace ui;

namespace {

// Must not be zero, because key 0 leaves the bytes as they are.
constexpr std::int32_t kKey = 0x3A5C1E27;
// Directly after the last 12-byte flag block, which starts at 2654.
constexpr std::size_t kInventoryStart = 2666;
// The last field of an entry is the two-byte randomId at 56, which ends the entry at 58.
constexpr std::size_t kEntrySize = 58;

// A scalar of the stored form: where it lies, its width, and how the test
// gives the record a value of its own there.
struct ScalarAt {
    // Counted from the start of the file. The marker byte takes offset 0, so the first scalar lies
    // at 1.
    std::size_t offset;
    std::size_t width;
    // Apart from the state, each byte equals the low byte of its own offset: 0x0605 at offset 5 is
    // stored as 05 06, and the scalar at 2627 (0xA43) is 0x4443. A field stored in the wrong place
    // or byte order therefore shows in the failing value.
    std::uint32_t value;
    // Lambdas without captures convert to this pointer. They cast the value down to the width of
    // the field, which must agree with the width given here.
    void (*set)(RestartRecord&, std::uint32_t);
};

// Every scalar of the record, with a value whose bytes all differ (levels
// and the state stay in their ranges so the record also loads).
const ScalarAt kScalars[] = {
    {1, 4, 3, [](RestartRecord& r, std::uint32_t v) { r.state = v; }},
    {5, 2, 0x0605, [](RestartRecord& r, std::uint32_t v) { r.floor = static_cast<std::uint16_t>(v); }},
    {7, 1, 0x07, [](RestartRecord& r, std::uint32_t v) { r.dungeonType = static_cast<std::uint8_t>(v); }},
    {8, 2, 0x0908, [](RestartRecord& r, std::uint32_t v) { r.floorNumber = static_cast<std::uint16_t>(v); }},
    {10, 4, 0x0D0C0B0A, [](RestartRecord& r, std::uint32_t v) { r.playTime = v; }},
    {14, 4, 0x11100F0E, [](RestartRecord& r, std::uint32_t v) { r.totalTurns = v; }},
    {18, 2, 0x1312, [](RestartRecord& r, std::uint32_t v) { r.killCount = static_cast<std::uint16_t>(v); }},
    {20, 2, 0x1514, [](RestartRecord& r, std::uint32_t v) { r.reserved = static_cast<std::uint16_t>(v); }},
    {22, 2, 0x1716, [](RestartRecord& r, std::uint32_t v) { r.floorValue = static_cast<std::uint16_t>(v); }},
    {24, 2, 0x1918, [](RestartRecord& r, std::uint32_t v) { r.runSeed = static_cast<std::uint16_t>(v); }},
    {26, 2, 0x1B1A, [](RestartRecord& r, std::uint32_t v) { r.hero.hp = static_cast<std::uint16_t>(v); }},
    {28, 2, 0x1D1C, [](RestartRecord& r, std::uint32_t v) { r.hero.maxHp = static_cast<std::uint16_t>(v); }},
    {30, 2, 0x1F1E, [](RestartRecord& r, std::uint32_t v) { r.hero.strength = static_cast<std::uint16_t>(v); }},
    {32, 2, 0x2120, [](RestartRecord& r, std::uint32_t v) { r.hero.maxStrength = static_cast<std::uint16_t>(v); }},
    {34, 2, 0x2322, [](RestartRecord& r, std::uint32_t v) { r.hero.fullness = static_cast<std::uint16_t>(v); }},
    {36, 2, 0x2524, [](RestartRecord& r, std::uint32_t v) { r.hero.reserved = static_cast<std::uint16_t>(v); }},
    {38, 2, 0x2726, [](RestartRecord& r, std::uint32_t v) { r.hero.maxFullness = static_cast<std::uint16_t>(v); }},
    {40, 1, 0x28, [](RestartRecord& r, std::uint32_t v) { r.hero.level = static_cast<std::uint8_t>(v); }},
    {41, 4, 0x2C2B2A29, [](RestartRecord& r, std::uint32_t v) { r.hero.gitan = v; }},
    {45, 4, 0x302F2E2D, [](RestartRecord& r, std::uint32_t v) { r.hero.experience = v; }},
    {49, 4, 0x34333231, [](RestartRecord& r, std::uint32_t v) { r.hero.reservedWords[0] = v; }},
    {53, 4, 0x38373635, [](RestartRecord& r, std::uint32_t v) { r.hero.reservedWords[1] = v; }},
    {57, 1, 0x39, [](RestartRecord& r, std::uint32_t v) { r.hero.reservedBytes[0] = static_cast<std::uint8_t>(v); }},
    {58, 1, 0x3A, [](RestartRecord& r, std::uint32_t v) { r.hero.reservedBytes[1] = static_cast<std::uint8_t>(v); }},
    {115, 4, 0x76757473, [](RestartRecord& r, std::uint32_t v) { r.heroBytes496 = v; }},
    {2627, 2, 0x4443, [](RestartRecord& r, std::uint32_t v) { r.skillPower = static_cast<std::uint16_t>(v); }},
    {2629, 1, 0x45, [](RestartRecord& r, std::uint32_t v) { r.skillPower2 = static_cast<std::uint8_t>(v); }},
};

// The byte blocks of the record and where they lie.
struct BlockAt {
    std::size_t offset;
    // Gives a view into the record passed in, not a copy, so writing through it fills the record.
    // The view is valid only as long as that record lives.
    std::span<std::uint8_t> (*of)(RestartRecord&);
};

// The blocks leave gaps that other fields fill: 119 to 178 holds four companions of 15 bytes, and
// 2627 to 2629 holds the two skillPower scalars. Within a group each table starts where the one
// before it ends; the pots at 179 have 25 bytes, so the staffs start at 204.
const BlockAt kBlocks[] = {
    {59, [](RestartRecord& r) { return std::span<std::uint8_t>(r.hero.reservedBlock); }},
    {107, [](RestartRecord& r) { return std::span<std::uint8_t>(r.hero.reservedTail); }},
    {179, [](RestartRecord& r) { return std::span<std::uint8_t>(r.identify.pots); }},
    {204, [](RestartRecord& r) { return std::span<std::uint8_t>(r.identify.staffs); }},
    {239, [](RestartRecord& r) { return std::span<std::uint8_t>(r.identify.scrolls); }},
    {303, [](RestartRecord& r) { return std::span<std::uint8_t>(r.identify.grass); }},
    {336, [](RestartRecord& r) { return std::span<std::uint8_t>(r.identify.bracelets); }},
    {383, [](RestartRecord& r) { return std::span<std::uint8_t>(r.nameSlots.pots); }},
    {633, [](RestartRecord& r) { return std::span<std::uint8_t>(r.nameSlots.staffs); }},
    {983, [](RestartRecord& r) { return std::span<std::uint8_t>(r.nameSlots.scrolls); }},
    {1623, [](RestartRecord& r) { return std::span<std::uint8_t>(r.nameSlots.grass); }},
    {1953, [](RestartRecord& r) { return std::span<std::uint8_t>(r.nameSlots.bracelets); }},
    {2423, [](RestartRecord& r) { return std::span<std::uint8_t>(r.namedTables.pots); }},
    {2448, [](RestartRecord& r) { return std::span<std::uint8_t>(r.namedTables.staffs); }},
    {2483, [](RestartRecord& r) { return std::span<std::uint8_t>(r.namedTables.scrolls); }},
    {2547, [](RestartRecord& r) { return std::span<std::uint8_t>(r.namedTables.grass); }},
    {2580, [](RestartRecord& r) { return std::span<std::uint8_t>(r.namedTables.bracelets); }},
    {2630, [](RestartRecord& r) { return std::span<std::uint8_t>(r.higiFlags[0]); }},
    {2642, [](RestartRecord& r) { return std::span<std::uint8_t>(r.higiFlags[1]); }},
    {2654, [](RestartRecord& r) { return std::span<std::uint8_t>(r.higiFlags[2]); }},
};

// Counts entries row after row, in the order they are stored. With 11 entries to a row, row 19
// entry 5 is 19 * 11 + 5 = 214.
std::size_t EntryIndex(std::size_t row, std::size_t entry) { return RestartRecord::kRowEntries * row + entry; }

// A record with a value of its own in every field that still loads: blocks
// count up from a start of their own (identification bytes stay below their
// table's size), companion i and item entry n take values from i and n.
RestartRecord DistinctRecord() {
    RestartRecord r;
    for (const ScalarAt& scalar : kScalars) scalar.set(r, scalar.value);
    for (std::size_t b = 0; b < std::size(kBlocks); ++b) {
        const std::span<std::uint8_t> block = kBlocks[b].of(r);
        // Offsets 179 to 382 are the five identify tables, the only blocks here whose values are
        // limited on loading.
        const bool identification = kBlocks[b].offset >= 179 && kBlocks[b].offset < 383;
        for (std::size_t i = 0; i < block.size(); ++i) {
            // The remainder keeps a value below the size of its table: for the 25 pots, block 2,
            // the last byte is (24 + 2) % 25 = 1. The other blocks step by 3 and simply wrap at
            // 256, as in 1, 4, 7 for block 0.
            block[i] = identification ? static_cast<std::uint8_t>((i + b) % block.size())
                                      : static_cast<std::uint8_t>(i * 3 + b * 11 + 1);
        }
    }
    for (std::size_t i = 0; i < r.companions.size(); ++i) {
        // Steps of 16 keep the companions apart, so hp is 0x8101 for the first and 0x8111 for the
        // second. The set top bit would reveal a field handled as signed, and levels from 50 stay
        // below the limit of 99.
        const auto n = static_cast<std::uint16_t>(i * 16);
        r.companions[i] = {static_cast<std::uint16_t>(0x8101 + n), static_cast<std::uint16_t>(0x8302 + n),
                           static_cast<std::uint16_t>(0x8503 + n), static_cast<std::uint16_t>(0x8704 + n),
                           static_cast<std::uint16_t>(0x8905 + n), static_cast<std::uint8_t>(50 + i),
                           0xC0B0A090u + static_cast<std::uint32_t>(i)};
    }
    for (std::size_t row = 0; row < RestartRecord::kInventoryRows; ++row) {
        for (std::size_t entry = 0; entry < RestartRecord::kRowEntries; ++entry) {
            const std::size_t n = EntryIndex(row, entry);
            game::ItemData& item = r.inventory[row][entry];
            // Starting at 1 leaves no entry empty; an entry of kind 0 would have its other fields
            // accepted unchecked.
            item.kind = static_cast<std::uint16_t>(1 + n);  // 215 and 225 among them
            item.flags = static_cast<std::uint8_t>(0x80 | n);
            // Negative, so that the sign has to survive being stored in four bytes.
            item.number = -static_cast<std::int32_t>(0x01020304 + n);
            // Gives 0 to 16, the accepted range. The seals below stay under 96 and lookKind under
            // 640 for the same reason: one value out of range would make the whole record read as
            // empty.
            item.sealCapacity = static_cast<std::uint16_t>(n % 17);
            item.word404 = static_cast<std::uint16_t>(0x4040 + n);
            item.word406 = static_cast<std::uint16_t>(0x6060 + n);
            for (std::size_t s = 0; s < item.seals.size(); ++s) item.seals[s] = static_cast<std::uint8_t>((n + s) % 96);
            item.lookKind = static_cast<std::uint16_t>(300 + n);
            for (std::size_t b = 0; b < item.bytes364.size(); ++b) item.bytes364[b] = static_cast<std::uint8_t>(n + b);
            item.experience = 0x14400000u + static_cast<std::uint32_t>(n);
            item.gauge = static_cast<std::uint16_t>(0x3840 + n);
            item.secondGauge = static_cast<std::uint16_t>(0x3880 + n);
            for (std::size_t b = 0; b < item.givenName.size(); ++b) {
                item.givenName[b] = static_cast<std::uint8_t>(0xA0 + b + n);
            }
            // The reserved byte is not set here, because a filled entry loads only while that byte
            // is zero.
            item.randomId = static_cast<std::uint16_t>(0xD000 + n);
        }
    }
    return r;
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: for the bytes 05 06 it takes 06, then shifts it and adds
    // 05, giving 0x0605. The cast stops a char of 0x80 or more from being sign-extended into the
    // upper bits, and at() throws instead of reading past the end.
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + i));
    return value;
}

std::vector<std::uint8_t> Bytes(const std::string& bytes, std::size_t offset, std::size_t count) {
    // Does no bounds check, so a caller must first make sure that offset + count lies within the
    // string.
    return {bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

// Turns an array into the same vector type as the overload above, so the two can be compared
// directly.
template <std::size_t N>
std::vector<std::uint8_t> Bytes(const std::array<std::uint8_t, N>& array) {
    return {array.begin(), array.end()};
}

// Whether two records store the same (every field is stored).
void ExpectSameRecord(const RestartRecord& actual, const RestartRecord& expected) {
    // Key 0 gives the plain bytes, so the result does not depend on the key a file was written
    // with. Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 15426 bytes.
    EXPECT_TRUE(RestartFileBytes(actual, 0) == RestartFileBytes(expected, 0));
}

// One change to the distinct record, for tables of cases.
struct RecordChange {
    const char* what;
    void (*change)(RestartRecord&);
};

// GoogleTest makes a new fixture for each test, so a test starts with a folder of its own and
// without a restart file.
class RestartFileTest : public ::testing::Test {
protected:
    std::filesystem::path FilePath() const { return folder_.Path() / "$rst"; }

    void PutFile(const std::string& bytes) const {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything reads it. Binary mode keeps newline bytes from being translated on
        // Windows.
        std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string FileBytes() const {
        std::ifstream in(FilePath(), std::ios::binary);
        // Stream buffer iterators take each byte as it is, whitespace included. If the file could
        // not be opened the result is an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The order of the names is unspecified, so a comparison with more than one name would have to
    // sort them first.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    support::TempDir folder_{"veyra_restart_file_"};
};

TEST_F(RestartFileTest, KeyZeroStoresEveryFieldAtItsOffset) {
    // Not const, because the block table hands out writable views.
    RestartRecord record = DistinctRecord();
    WriteRestartFile(record, FilePath(), 0);
    const std::string bytes = FileBytes();

    // 2666 bytes before the inventory plus 20 * 11 entries of 58 bytes make 15426. The test stops
    // here on another size, since the block comparisons below do not check bounds.
    ASSERT_EQ(bytes.size(), 15426u);
    EXPECT_EQ(bytes[0], 1) << "the archive's little-endian marker";
    for (const ScalarAt& scalar : kScalars) {
        EXPECT_EQ(LittleEndian(bytes, scalar.offset, scalar.width), scalar.value) << "offset " << scalar.offset;
    }
    for (const BlockAt& block : kBlocks) {
        const std::span<std::uint8_t> expected = block.of(record);
        EXPECT_EQ(Bytes(bytes, block.offset, expected.size()), std::vector<std::uint8_t>(expected.begin(), expected.end()))
            << "offset " << block.offset;
    }
    for (std::size_t i = 0; i < record.companions.size(); ++i) {
        const RestartCompanion& c = record.companions[i];
        // The fourth companion starts at 164 and ends at 179, where the identify tables begin.
        const std::size_t at = 119 + 15 * i;
        EXPECT_EQ(LittleEndian(bytes, at, 2), c.hp);
        EXPECT_EQ(LittleEndian(bytes, at + 2, 2), c.maxHp);
        EXPECT_EQ(LittleEndian(bytes, at + 4, 2), c.strength);
        EXPECT_EQ(LittleEndian(bytes, at + 6, 2), c.maxStrength);
        EXPECT_EQ(LittleEndian(bytes, at + 8, 2), c.value378);
        EXPECT_EQ(LittleEndian(bytes, at + 10, 1), c.level);
        EXPECT_EQ(LittleEndian(bytes, at + 11, 4), c.experience);
    }
    for (std::size_t row = 0; row < RestartRecord::kInventoryRows; ++row) {
        for (std::size_t entry = 0; entry < RestartRecord::kRowEntries; ++entry) {
            const game::ItemData& item = record.inventory[row][entry];
            // For example row 1 entry 2 is entry 13, which starts at 2666 + 58 * 13 = 3420.
            const std::size_t at = kInventoryStart + kEntrySize * EntryIndex(row, entry);
            SCOPED_TRACE("row " + std::to_string(row) + " entry " + std::to_string(entry));
            EXPECT_EQ(LittleEndian(bytes, at, 2), item.kind);
            EXPECT_EQ(LittleEndian(bytes, at + 2, 1), item.flags);
            // Compared as unsigned because LittleEndian returns the raw bits; a negative number
            // matches by its two's complement form.
            EXPECT_EQ(LittleEndian(bytes, at + 3, 4), static_cast<std::uint32_t>(item.number));
            EXPECT_EQ(LittleEndian(bytes, at + 7, 2), item.sealCapacity);
            EXPECT_EQ(LittleEndian(bytes, at + 9, 2), item.word404);
            EXPECT_EQ(LittleEndian(bytes, at + 11, 2), item.word406);
            EXPECT_EQ(Bytes(bytes, at + 13, 16), Bytes(item.seals));
            EXPECT_EQ(LittleEndian(bytes, at + 29, 2), item.lookKind);
            EXPECT_EQ(Bytes(bytes, at + 31, 8), Bytes(item.bytes364));
            EXPECT_EQ(LittleEndian(bytes, at + 39, 4), item.experience);
            EXPECT_EQ(LittleEndian(bytes, at + 43, 2), item.gauge);
            EXPECT_EQ(LittleEndian(bytes, at + 45, 2), item.secondGauge);
            EXPECT_EQ(Bytes(bytes, at + 47, 8), Bytes(item.givenName));
            // The reserved byte after the eight bytes of the given name, zero in this record.
            EXPECT_EQ(bytes[at + 55], 0);
            EXPECT_EQ(LittleEndian(bytes, at + 56, 2), item.randomId);
        }
    }
}

TEST_F(RestartFileTest, AKeyScramblesAndTheSameKeyReadsTheRecordBack) {
    const RestartRecord record = DistinctRecord();
    WriteRestartFile(record, FilePath(), kKey);
    const std::string bytes = FileBytes();
    const std::string plain = RestartFileBytes(record, 0);

    ASSERT_EQ(bytes.size(), plain.size());
    EXPECT_EQ(bytes[0], 1);
    // Without this check a scramble that did nothing would still pass the round trip below.
    EXPECT_NE(bytes, plain);
    ExpectSameRecord(ReadRestartFile(FilePath(), kKey), record);
}

// The scramble gives the bytes of the signed 32-bit wrap-around arithmetic
// (here in 64 bits, wrapped by hand), for keys whose products overflow too.
TEST(RestartFileScramble, MasksWithTheWrappedSignedSequenceAndUndoesItself) {
    constexpr std::int64_t kDivisor = 7;
    // Keeps the low 32 bits, reads them as signed, and widens again so that the next product or
    // sum is formed in 64 bits without overflow.
    const auto wrap = [](std::int64_t v) { return static_cast<std::int64_t>(static_cast<std::int32_t>(v & 0xFFFFFFFF)); };
    // 46341 is the smallest positive number whose square no longer fits in 31 bits. The square of
    // INT32_MIN wraps to 0 and that of INT32_MAX to 1.
    for (const std::int32_t key : {1, -1, 7, kKey, -kKey, INT32_MAX, INT32_MIN, 46341}) {
        // Zero bytes go in, so what comes out is the mask itself.
        std::vector<std::uint8_t> bytes(3000, 0);
        RestartFileScramble(bytes, key);
        std::int64_t f = wrap(static_cast<std::int64_t>(key) * key);
        // Collects the comparison so that a wrong sequence is reported once for a key and not for
        // thousands of bytes.
        bool same = true;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // With key 1, f starts at 1 and grows by 1. Bytes 0 to 5 are 0 because f / 7 is still
            // 0; at byte 6 f is 7, which gives 6 * 1 = 6, and at byte 13 f is 14, which gives 13 *
            // 2 = 26. The division truncates toward zero, which matters once f is negative: with
            // key -1, byte 8 has f = -7 and gives -8, stored as 248.
            same = same && bytes[i] == static_cast<std::uint8_t>(wrap(static_cast<std::int64_t>(i) * (f / kDivisor)));
            f = wrap(f + key);
        }
        EXPECT_TRUE(same) << "key " << key;
        EXPECT_EQ(bytes[0], 0) << "key " << key;

        RestartFileScramble(bytes, key);
        EXPECT_EQ(bytes, std::vector<std::uint8_t>(3000, 0)) << "key " << key;
    }
    std::vector<std::uint8_t> untouched{1, 2, 3};
    // With key 0 both the start value and the step are 0, so the mask is zero throughout.
    RestartFileScramble(untouched, 0);
    EXPECT_EQ(untouched, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(RestartFileTest, MissingEmptyAndShortFilesGiveTheEmptyRecord) {
    const RestartRecord empty{};
    ExpectSameRecord(ReadRestartFile(FilePath(), kKey), empty);

    // Scrambled with the key that the reader uses, so the missing bytes are the only thing wrong
    // with the shortened files.
    const std::string full = RestartFileBytes(DistinctRecord(), kKey);
    // Covers no bytes at all, an end within the fixed fields, and an end just one byte short of
    // the full record.
    for (const std::size_t size : {std::size_t{0}, std::size_t{100}, full.size() - 1}) {
        PutFile(full.substr(0, size));
        SCOPED_TRACE(size);
        ExpectSameRecord(ReadRestartFile(FilePath(), kKey), empty);
    }
    // A folder of that name cannot be read.
    std::filesystem::remove(FilePath());
    // The file left by the loop has to be removed first, as a folder cannot be created over it.
    std::filesystem::create_directory(FilePath());
    ExpectSameRecord(ReadRestartFile(FilePath(), kKey), empty);
}

TEST_F(RestartFileTest, BytesAfterTheRecordAreIgnored) {
    const RestartRecord record = DistinctRecord();
    // The extra bytes are added after scrambling and differ from zero, so reading them as part of
    // the record would not go unnoticed.
    PutFile(RestartFileBytes(record, kKey) + std::string(5000, '\x7F'));
    ExpectSameRecord(ReadRestartFile(FilePath(), kKey), record);
}

// Each change alone makes a loaded record unusable: the file then reads as empty.
TEST_F(RestartFileTest, ValuesOutOfTheirRangesGiveTheEmptyRecord) {
    // Most values lie just past a limit whose last accepted value is tried in the next test: level
    // 100 against 99, kind 640 against 639, capacity 17 against 16, seal 96 against 95. An
    // identify byte must be below the size of its table, 25 for pots and 47 for bracelets. The
    // case of level 0 relies on the record being in state 3.
    const RecordChange kInvalid[] = {
        {"state 5", [](RestartRecord& r) { r.state = 5; }},
        {"hero level 100", [](RestartRecord& r) { r.hero.level = 100; }},
        {"hero level 120", [](RestartRecord& r) { r.hero.level = 120; }},
        {"hero level 0 in state 3", [](RestartRecord& r) { r.hero.level = 0; }},
        {"companion level 100", [](RestartRecord& r) { r.companions[3].level = 100; }},
        {"pot identify byte 25", [](RestartRecord& r) { r.identify.pots[24] = 25; }},
        {"bracelet identify byte 47", [](RestartRecord& r) { r.identify.bracelets[0] = 47; }},
        {"kind 640", [](RestartRecord& r) { r.inventory[19][10].kind = 640; }},
        {"content kind 0xFFFF", [](RestartRecord& r) { r.inventory[0][3].kind = 0xFFFF; }},
        {"capacity 17", [](RestartRecord& r) { r.inventory[5][10].sealCapacity = 17; }},
        {"seal 96", [](RestartRecord& r) { r.inventory[7][2].seals[15] = 96; }},
        {"kind 215 looking like kind 640", [](RestartRecord& r) { r.inventory[19][5].lookKind = 640; }},
        {"ninth name byte", [](RestartRecord& r) { r.inventory[2][10].reserved = 1; }},
    };
    // The case that changes only lookKind relies on this entry having kind 215, which comes from
    // its number 214 plus 1.
    ASSERT_EQ(DistinctRecord().inventory[19][5].kind, 215);
    const RestartRecord empty{};
    for (const RecordChange& c : kInvalid) {
        // A new record for each case keeps the changes from adding up. The unchanged record loads,
        // so an empty result comes from this one change.
        RestartRecord record = DistinctRecord();
        c.change(record);
        PutFile(RestartFileBytes(record, kKey));
        SCOPED_TRACE(c.what);
        ExpectSameRecord(ReadRestartFile(FilePath(), kKey), empty);
    }
}

TEST_F(RestartFileTest, EdgeValuesInTheirRangesLoad) {
    // In the identify tables 0xFF is accepted besides the values below the table size. Assigning
    // {0xFF, 24} also sets the remaining pot bytes to 0, which is in range as well.
    const RecordChange kValid[] = {
        {"levels 99", [](RestartRecord& r) { r.hero.level = r.companions[0].level = 99; }},
        {"hero level 0 while stopped", [](RestartRecord& r) { r.state = 0; r.hero.level = 0; }},
        {"identified and highest bytes", [](RestartRecord& r) { r.identify.pots = {0xFF, 24}; r.identify.scrolls[63] = 63; }},
        {"kind 639, capacity 16, seal 95", [](RestartRecord& r) {
             r.inventory[0][10].kind = 639;
             r.inventory[0][10].sealCapacity = 16;
             r.inventory[0][10].seals[0] = 95;
         }},
        {"kind 225 looking like nothing", [](RestartRecord& r) {
             // Set by hand together with lookKind, to show that a lookKind of 0 is accepted for
             // this kind.
             r.inventory[0][0].kind = 225;
             r.inventory[0][0].lookKind = 0;
         }},
        // Only the kind of an empty entry has a meaning.
        {"empty entry with other bytes", [](RestartRecord& r) {
             game::ItemData& item = r.inventory[4][1];
             // Kind 0 makes the entry empty. The values set below would be refused in a filled
             // entry, yet here the record loads.
             item.kind = 0;
             item.sealCapacity = 0xFFFF;
             item.seals.fill(0xFF);
             item.reserved = 0xFF;
             item.lookKind = 0xFFFF;
         }},
    };
    for (const RecordChange& c : kValid) {
        RestartRecord record = DistinctRecord();
        c.change(record);
        PutFile(RestartFileBytes(record, kKey));
        SCOPED_TRACE(c.what);
        // Compares with the changed record, so the unusual values must come back as stored; the
        // bytes of an empty entry are not cleared either.
        ExpectSameRecord(ReadRestartFile(FilePath(), kKey), record);
    }
}

TEST_F(RestartFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
    WriteRestartFile(DistinctRecord(), FilePath(), kKey);
    const std::string before = FileBytes();
    // A read-only file is not replaced.
    std::filesystem::permissions(FilePath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);

    // Writes a record that differs from the stored one, so a replacement that went through would
    // change the bytes.
    WriteRestartFile(RestartRecord{}, FilePath(), kKey);

    EXPECT_EQ(FileBytes(), before);
    // The old file must be the only name left, so a failed write may not leave a temporary file
    // behind.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"$rst"});
    // Gives the write permission back so that the folder can be cleaned up; Windows does not
    // delete a read-only file.
    std::filesystem::permissions(FilePath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

    // No folder: nothing happens, nothing is thrown.
    WriteRestartFile(DistinctRecord(), folder_.Path() / "missing" / "$rst", kKey);
    // The writer must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "missing"));
}

}  // namespace
