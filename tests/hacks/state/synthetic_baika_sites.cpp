// The game's own bytes at the trap, item-effect and character-script sites Baika writes at floor starts, from the
// game column of its rows.

#include <cstdint>
#include <string>

#include "hacks/state/baika_rows.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

namespace rows = hacks::baika_rows;

// Each site's game bytes, in row order, handed to `put`.
template <typename Put>
void ForEachBaikaSite(Put put) {
    for (const rows::TrapSite& site : rows::kTrapSites) {
        if (site.format.width == 2) {
            put(site.offset, {site.game, 0}, "Baika trap value");
        } else {
            put(site.offset, {site.game}, "Baika trap value");
        }
    }
    for (const rows::EffectOperand& row : rows::kEffectOperands) {
        put(row.offset, {static_cast<std::uint8_t>(row.game)}, "Baika effect operand");
    }
    for (const rows::ChrByte& row : rows::kAttackBytes) put(row.offset, {row.game}, "Baika attack byte");
}

void WriteBaikaSites(ResourceBytes resource) {
    ForEachBaikaSite([&](std::uint32_t offset, std::initializer_list<std::uint8_t> bytes, const char*) {
        std::uint32_t at = offset;
        for (const std::uint8_t byte : bytes) resource[at++] = byte;
    });
}

void CompareBaikaSites(DataBytes data, Mismatches& out) {
    ForEachBaikaSite([&](std::uint32_t offset, std::initializer_list<std::uint8_t> bytes, const char* what) {
        CompareBytes(data, offset, std::span<const std::uint8_t>(bytes.begin(), bytes.size()),
                     std::string(what) + " " + std::to_string(offset), out);
    });
}

const PristineSiteTable kBaikaSiteTable{"Baika floor-start sites", WriteBaikaSites, CompareBaikaSites};

}  // namespace

}  // namespace sim
