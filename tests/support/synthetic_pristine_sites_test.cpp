/*
 * Checks the registered tables of pristine bytes from four sides: that they agree with the source
 * list the build passes in, that tables writing the same byte write the same value, that the
 * synthetic resource holds their bytes, and that a real data file does too when one is given. The
 * tables come from sim::PristineSiteTables(), and the last three tests drive them through write
 * and compare. compare reports through a Mismatches list, so an empty list means a match.
 */
#include "support/synthetic_pristine_sites.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/game_data_resource.h"
#include "support/players_data_file.h"
#include "support/synthetic_resource.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The build's table sources, relative to tests/ (tests/CMakeLists.txt).
std::vector<std::string> TableSources() {
    std::vector<std::string> sources;
    std::istringstream list(VEYRA_PRISTINE_SITE_SOURCES);
    for (std::string source; std::getline(list, source, ',');) sources.push_back(source);
    return sources;
}

TEST(PristineSiteTables, EveryTableSourceRegistersATable) {
    const std::vector<const sim::PristineSiteTable*> tables = sim::PristineSiteTables();
    const std::vector<std::string> sources = TableSources();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(sources.empty());
    for (const std::string& source : sources) {
        // The slash ties the match to a whole file name: a source "a.cpp" is not satisfied by a
        // path ending in "extra_a.cpp".
        EXPECT_TRUE(std::ranges::any_of(tables, [&](const sim::PristineSiteTable* table) {
            return table->file.ends_with("/" + source);
        })) << source << " registers no table";
    }
    for (const sim::PristineSiteTable* table : tables) {
        EXPECT_TRUE(std::ranges::any_of(sources, [&](const std::string& source) {
            return table->file.ends_with("/" + source);
        })) << table->name << " comes from " << table->file << ", which is no table source";
        EXPECT_EQ(std::ranges::count(tables, table->name, &sim::PristineSiteTable::name), 1) << table->name;
    }
}

// A byte two tables both write has one value: the order of the tables
// changes nothing.
TEST(PristineSiteTables, NoTwoTablesDisagreeOnAByte) {
    const std::size_t size = game::GameDataResource::kSize;
    Bytes value(size, 0);
    std::vector<const sim::PristineSiteTable*> writer(size, nullptr);
    for (const sim::PristineSiteTable* table : sim::PristineSiteTables()) {
        Bytes zeros(size, 0x00);
        Bytes ones(size, 0xFF);
        table->write(zeros);
        table->write(ones);
        for (std::size_t at = 0; at < size; ++at) {
            // A byte still 0x00 in one buffer and 0xFF in the other was not written. A table that
            // writes 0x00 or 0xFF itself is still noticed, because one of the two buffers changes.
            if (zeros[at] == 0x00 && ones[at] == 0xFF) continue;
            // A written byte must not depend on what was there before: setting only the low four
            // bits to 5 would leave 0x05 and 0xF5.
            ASSERT_EQ(zeros[at], ones[at]) << table->name << " writes at " << at << " what it found";
            if (writer[at] != nullptr) {
                EXPECT_EQ(zeros[at], value[at]) << table->name << " and " << writer[at]->name << " at " << at;
            }
            writer[at] = table;
            value[at] = zeros[at];
        }
    }
}

// Each table's comparison finds its own bytes in the synthetic resource.
TEST(PristineSiteTables, TheSyntheticResourceHoldsEveryTable) {
    const std::vector<const sim::PristineSiteTable*> tables = sim::PristineSiteTables();
    ASSERT_FALSE(tables.empty());
    for (const sim::PristineSiteTable* table : tables) {
        sim::Mismatches mismatches;
        // The resource is built with the tables' writes as its last step, so a mismatch means that
        // another table overwrote these bytes or that compare and write disagree.
        table->compare(sim::SyntheticResource(), mismatches);
        EXPECT_THAT(mismatches, testing::IsEmpty()) << table->name;
    }
}

// Only the player's own data file catches a wrong offset or pristine byte:
// set VEYRA_GAME_DATA to it.
TEST(PristineSiteTables, EveryTableMatchesThePlayersData) {
    const std::optional<Bytes> file = sim::PlayersDataFile();
    if (!file) GTEST_SKIP() << sim::kPlayersDataFileVariable << " names no data file";
    ASSERT_EQ(file->size(), game::GameDataResource::kSize);
    for (const sim::PristineSiteTable* table : sim::PristineSiteTables()) {
        sim::Mismatches mismatches;
        table->compare(*file, mismatches);
        EXPECT_THAT(mismatches, testing::IsEmpty()) << table->name;
    }
}

}  // namespace
