/*
 * Keeps the list of registered site tables and offers the helpers they write and compare with.
 * Constructing a table adds its address to the list, and PristineSiteTables returns a sorted copy.
 * Value rows are encoded by the same function for writing and comparing, and both kinds of
 * comparison end in CompareBytes, which adds text only for a difference.
 */
#include "support/synthetic_pristine_sites.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "game/util/bytes.h"

namespace sim {

namespace {

std::vector<const PristineSiteTable*>& Registered() {
    // A function-local static is built on first use, so tables in other source files can register
    // during static initialization in any order.
    static std::vector<const PristineSiteTable*> tables;
    return tables;
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // Two digits, a space and the NUL fill these four bytes exactly.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X ", byte);
        text += digits;
    }
    // Drops the last space: 1F and 48 give "1F 48".
    if (!text.empty()) text.pop_back();
    return text;
}

std::vector<std::uint8_t> Encoded(const game::PristineValueMember& row, std::size_t i) {
    // Values and sites are matched by index, so a row must have at least as many sites as pristine
    // values. The site's format sets the width and byte order.
    const game::PatchSite& site = row.member->sites[i];
    const Data::Array<std::uint8_t> bytes =
        game::EncodeValueBytes(row.pristine[i], site.format.width, site.format.order);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

PristineSiteTable::PristineSiteTable(std::string_view name, Writer write, Comparer compare, std::source_location at)
    : name(name), write(write), compare(compare), file(at.file_name()) {
    // The list keeps the address, so the object must neither move nor end before the list is last
    // read.
    Registered().push_back(this);
}

std::vector<const PristineSiteTable*> PristineSiteTables() {
    std::vector<const PristineSiteTable*> tables = Registered();
    // Registration order across source files is not fixed; sorting by name makes the result
    // repeatable.
    std::ranges::sort(tables, {}, &PristineSiteTable::name);
    return tables;
}

void WritePristineValues(ResourceBytes resource, std::span<const game::PristineValueMember> rows) {
    for (const game::PristineValueMember& row : rows) {
        for (std::size_t i = 0; i < row.pristine.size(); ++i) {
            const std::vector<std::uint8_t> bytes = Encoded(row, i);
            // The copy checks no bounds: the resource must hold the whole encoded value from its
            // offset on.
            std::ranges::copy(bytes, resource.begin() + row.member->sites[i].offset.Value());
        }
    }
}

void ComparePristineValues(DataBytes data, std::span<const game::PristineValueMember> rows, Mismatches& out) {
    for (const game::PristineValueMember& row : rows) {
        for (std::size_t i = 0; i < row.pristine.size(); ++i) {
            CompareBytes(data, row.member->sites[i].offset.Value(), Encoded(row, i),
                         std::string(row.name) + " site " + std::to_string(i), out);
        }
    }
}

void WritePristineBytes(ResourceBytes resource, std::span<const game::PristineBytes> runs) {
    for (const game::PristineBytes& run : runs) {
        std::ranges::copy(run.bytes.Bytes(), resource.begin() + run.offset.Value());
    }
}

void ComparePristineBytes(DataBytes data, std::span<const game::PristineBytes> runs, Mismatches& out) {
    for (const game::PristineBytes& run : runs) {
        CompareBytes(data, run.offset.Value(), run.bytes.Bytes(), run.member, out);
    }
}

void CompareBytes(DataBytes data, std::uint32_t offset, std::span<const std::uint8_t> expected, std::string_view what,
                  Mismatches& out) {
    // The whole run must lie inside `data`; subspan doesn't check this.
    const DataBytes found = data.subspan(offset, expected.size());
    if (std::ranges::equal(found, expected)) return;
    char at[16];
    std::snprintf(at, sizeof at, "0x%X", static_cast<unsigned>(offset));
    // One line covers the whole run, for example "scaled operand at 0x1F: 0A expected, 0B found".
    out.push_back(std::string(what) + " at " + at + ": " + Hex(expected) + " expected, " + Hex(found) + " found");
}

}  // namespace sim
