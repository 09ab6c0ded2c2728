#pragma once

// The tables of transcribed patch sites whose pristine bytes the synthetic
// resource carries. Each table registers itself beside its rows, with the
// writer of its bytes and the comparison of its sites with a data file:
//
//   const sim::PristineSiteTable kExtremeSites{"Extreme sites", WriteExtremeSites, CompareExtremeSites};
//
// The synthetic resource writes every registered table, and one test holds
// every table against the player's own data file. Table sources are linked
// into every test program as objects, never from an archive, so none is
// dropped; a test holds each table source to a registration. (The end-to-end
// stand-in builds the same resource: this stays free of the test framework.)

#include <cstdint>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/patches/patch_family.h"

namespace sim {

// The whole resource (the master block first), and a read-only one.
using ResourceBytes = std::span<std::uint8_t>;
using DataBytes = std::span<const std::uint8_t>;
// What a data file holds against a table, one line per site.
using Mismatches = std::vector<std::string>;

class PristineSiteTable {
public:
    using Writer = void (*)(ResourceBytes resource);
    using Comparer = void (*)(DataBytes data, Mismatches& out);

    // Registered for the program's life: define it at namespace scope.
    PristineSiteTable(std::string_view name, Writer write, Comparer compare,
                      std::source_location at = std::source_location::current());
    PristineSiteTable(const PristineSiteTable&) = delete;
    PristineSiteTable& operator=(const PristineSiteTable&) = delete;

    std::string_view name;
    // Writes the table's pristine bytes at their sites.
    Writer write;
    // Adds a line for each site whose bytes in `data` are not the table's.
    Comparer compare;
    // The source file that defines the table.
    std::string_view file;
};

// Every registered table, by name.
std::vector<const PristineSiteTable*> PristineSiteTables();

// Each row's pristine values at its sites.
void WritePristineValues(ResourceBytes resource, std::span<const game::PristineValueMember> rows);
void ComparePristineValues(DataBytes data, std::span<const game::PristineValueMember> rows, Mismatches& out);
// Each run's bytes at its site.
void WritePristineBytes(ResourceBytes resource, std::span<const game::PristineBytes> runs);
void ComparePristineBytes(DataBytes data, std::span<const game::PristineBytes> runs, Mismatches& out);
// A line naming `what` unless `data` holds `expected` at the offset.
void CompareBytes(DataBytes data, std::uint32_t offset, std::span<const std::uint8_t> expected, std::string_view what,
                  Mismatches& out);

}  // namespace sim
