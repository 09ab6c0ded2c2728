#pragma once

// The operands of the script operand setters at their pristine values in the
// synthetic master block (a registered table of pristine sites), and each
// setter's row as the game holds it: the tests call every setter through its
// row and compare against these.

#include <cstdint>
#include <span>

#include "game/patches/patch_family.h"

namespace sim {

struct ScriptOperandSite {
    // Index of the setter's argument written here.
    int argument;
    std::uint32_t offset;
    game::SiteFormat format;
    std::uint32_t pristine;
};

struct ScriptOperandRow {
    const char* setter;
    int argumentCount;
    // Calls the setter with the first argumentCount values.
    void (*call)(std::span<const int> arguments);
    // In the order the setter writes them.
    std::span<const ScriptOperandSite> sites;
};

std::span<const ScriptOperandRow> ScriptOperandRows();
// Pristine bytes that are more than one operand.
std::span<const game::PristineBytes> ScriptPristineRuns();

}  // namespace sim
