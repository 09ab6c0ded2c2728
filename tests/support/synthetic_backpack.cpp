/*
 * Stores six fixed bytes in the synthetic resource, after finding the BACKPACK module by name and
 * checking that each offset lies inside it.
 */
#include "support/synthetic_backpack.h"

#include <cstring>
#include <stdexcept>

#include "support/module_directory.h"

namespace sim {

namespace {

// Offsets in the master block and the game's pristine bytes.
struct BonusByte {
    std::uint32_t offset;
    std::uint8_t value;
};
constexpr BonusByte kBonusBytes[] = {
    {0xCD12A, 3}, {0xCD15E, 10}, {0xCD159, 5}, {0xCD172, 2}, {0xCD1EF, 3}, {0xCD20E, 3},
};

const ModuleSlot& Backpack() {
    for (const ModuleSlot& module : kModuleDirectory) {
        // A slot's name can be null, which strcmp must not be given.
        if (module.name != nullptr && std::strcmp(module.name, "BACKPACK") == 0) return module;
    }
    throw std::logic_error("sim: no BACKPACK module");
}

}  // namespace

void WriteSyntheticBackpack(std::vector<std::uint8_t>& resource) {
    const ModuleSlot& backpack = Backpack();
    for (const BonusByte& bonus : kBonusBytes) {
        if (bonus.offset < backpack.offset || bonus.offset >= backpack.offset + backpack.size) {
            throw std::logic_error("sim: bonus byte outside BACKPACK");
        }
        // at() throws std::out_of_range when the resource ends before the offset, so a short
        // vector is not written past its end.
        resource.at(bonus.offset) = bonus.value;
    }
}

}  // namespace sim
