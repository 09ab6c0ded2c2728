// TenMadeToBe against the simulated game through the driver: the two script tests blanked at every floor start.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/ten_made_to_be.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class TenMadeToBe : public sim::HakujaHackTest<hacks::VeyraHackTenMadeToBe> {
protected:
    hacks::VeyraHackTenMadeToBe& hack = Play(5);
};

TEST_F(TenMadeToBe, BlanksBothTestsAtEveryFloorStart) {
    const Bytes blank(8, 0x06);
    ASSERT_EQ(Pristine(0xB073F, 8), (Bytes{0x15, 0x01, 0x80, 0x01, 0x41, 0x08, 0x00, 0xFF}));
    ASSERT_EQ(Pristine(0x787F, 8), (Bytes{0x15, 0x01, 0x80, 0x01, 0x41, 0x60, 0x00, 0xFF}));
    const Bytes campAround = Data(0xB073E, 10);
    const Bytes mainAround = Data(0x787E, 10);
    StartOn(6);
    EXPECT_EQ(Data(0xB073F, 8), blank);
    EXPECT_EQ(Data(0x787F, 8), blank);
    EXPECT_EQ(Data(0xB073E, 1), Bytes{campAround[0]});
    EXPECT_EQ(Data(0xB0747, 1), Bytes{campAround[9]});
    EXPECT_EQ(Data(0x787E, 1), Bytes{mainAround[0]});
    EXPECT_EQ(Data(0x7887, 1), Bytes{mainAround[9]});
    // The game puts a test back: the next floor start blanks it again.
    Mem().SetBytes(Block() + 0x787F, Pristine(0x787F, 8));
    StartOn(7);
    EXPECT_EQ(Data(0x787F, 8), blank);
    // Bytes already blank cost no write.
    StartOn(8);
    for (const auto& [offset, bytes] : BlockWrites()) {
        EXPECT_FALSE(offset < 0xB0747 && offset + bytes.size() > 0xB073F) << offset;
        EXPECT_FALSE(offset < 0x7887 && offset + bytes.size() > 0x787F) << offset;
    }
}

}  // namespace
