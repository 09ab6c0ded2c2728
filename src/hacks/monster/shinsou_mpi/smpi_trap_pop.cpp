// The ShinsouMPI family's trap appearance table: the same trap kinds in
// every variant, each row with a pop number per variant. The control merges
// the rows per kind over floors 1-100 before it writes them, so a row from
// floor 0 starts at floor 1 and the order of the rows is not seen.

#include <array>
#include <cstdint>

#include "hack/trap_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

namespace smpi_trap_pop {
namespace {

using shinsou_mpi::kVariantColumns;

struct TrapRow {
    std::uint16_t kind;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    // Normal, Easy, Hard; 0: not in that variant.
    std::array<std::uint8_t, kVariantColumns> popNumber;
};

// clang-format off
constexpr TrapRow kTraps[] = {
    {4, 1, 99, {20, 20, 0}}, {4, 0, 100, {0, 0, 40}},
    {5, 0, 93, {20, 20, 40}},
    {6, 5, 50, {20, 0, 0}}, {6, 5, 93, {0, 20, 0}}, {6, 5, 24, {0, 0, 40}},
    {7, 10, 93, {20, 20, 40}},
    {8, 1, 93, {20, 20, 40}}, {8, 94, 99, {10, 10, 0}}, {8, 94, 100, {0, 0, 20}},
    {10, 1, 93, {20, 20, 0}}, {10, 94, 99, {10, 10, 0}}, {10, 1, 100, {0, 0, 40}},
    {11, 1, 50, {20, 20, 0}},
    {16, 0, 24, {20, 0, 40}}, {16, 0, 50, {0, 20, 0}},
    {17, 1, 93, {20, 20, 40}}, {17, 94, 99, {10, 10, 0}}, {17, 94, 100, {0, 0, 20}},
    {18, 1, 93, {20, 20, 40}}, {18, 94, 99, {10, 10, 0}}, {18, 94, 100, {0, 0, 20}},
    {19, 1, 99, {20, 20, 0}}, {19, 0, 93, {0, 0, 40}},
    {20, 1, 20, {2, 2, 4}}, {20, 21, 99, {20, 20, 0}}, {20, 21, 50, {0, 0, 40}}, {20, 51, 93, {0, 0, 10}},
    {20, 94, 100, {0, 0, 40}},
    {21, 1, 99, {20, 20, 0}}, {21, 0, 100, {0, 0, 40}},
    {23, 1, 99, {20, 20, 0}}, {23, 0, 100, {0, 0, 40}},
    {24, 9, 50, {0, 0, 4}}, {24, 51, 93, {2, 2, 40}}, {24, 94, 99, {20, 20, 0}}, {24, 94, 100, {0, 0, 80}},
    {25, 1, 50, {2, 2, 4}}, {25, 51, 93, {1, 1, 0}},
    {26, 1, 50, {2, 2, 0}}, {26, 51, 93, {1, 1, 2}},
    {27, 1, 50, {2, 2, 0}}, {27, 0, 50, {0, 0, 4}},
    {28, 1, 8, {10, 10, 20}}, {28, 9, 50, {20, 20, 40}}, {28, 51, 93, {10, 10, 10}},
    {29, 1, 99, {20, 20, 0}}, {29, 0, 100, {0, 0, 40}},
    {30, 1, 8, {10, 10, 20}}, {30, 9, 93, {20, 20, 40}},
    {31, 9, 93, {20, 20, 40}}, {31, 94, 99, {40, 40, 0}}, {31, 94, 100, {0, 0, 80}},
    {32, 1, 8, {10, 10, 20}}, {32, 9, 93, {20, 20, 40}},
    {33, 1, 99, {20, 20, 0}}, {33, 0, 100, {0, 0, 40}},
    {34, 0, 24, {20, 0, 40}}, {34, 0, 50, {0, 20, 0}},
    {35, 1, 99, {20, 20, 0}}, {35, 0, 100, {0, 0, 40}},
    {36, 6, 24, {20, 0, 40}}, {36, 6, 50, {0, 20, 0}},
    {37, 1, 8, {10, 10, 20}}, {37, 9, 93, {20, 20, 40}},
    {38, 9, 50, {0, 0, 4}}, {38, 51, 93, {2, 2, 0}}, {38, 94, 99, {20, 20, 0}}, {38, 51, 100, {0, 0, 40}},
    {39, 11, 93, {20, 20, 40}},
};
// clang-format on

constexpr std::size_t RowsOf(std::size_t column) {
    std::size_t rows = 0;
    for (const TrapRow& row : kTraps) rows += row.popNumber[column] != 0 ? 1 : 0;
    return rows;
}
static_assert(RowsOf(0) == 45 && RowsOf(1) == 45 && RowsOf(2) == 44);

}  // namespace
}  // namespace smpi_trap_pop

void VeyraHackShinsouMPI::SetTrapPopControlData() {
    const std::size_t column = shinsou_mpi::VariantColumn(Variant());
    ResetAndEnable(trapPop);
    for (const smpi_trap_pop::TrapRow& row : smpi_trap_pop::kTraps) {
        const std::uint8_t popNumber = row.popNumber[column];
        if (popNumber != 0) trapPop.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, popNumber, row.kind);
    }
}

}  // namespace hacks
