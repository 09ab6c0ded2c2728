#pragma once

// The pristine column of the patch tables, written into the synthetic
// master block (the end-to-end stand-in builds the same resource, so this
// stays free of the test framework).

#include <cstdint>
#include <span>

#include "game/patches/patch_family.h"

namespace sim {

// Writes each row's pristine values at its sites.
void WritePristineValues(std::span<std::uint8_t> masterBlock, std::span<const game::PristineValueMember> rows);
// Writes each run's bytes at its site.
void WritePristineBytes(std::span<std::uint8_t> masterBlock, std::span<const game::PristineBytes> runs);

}  // namespace sim
