// The YuugenMaten hacks: the notice of every selection and the companion
// blocks that become script no-ops at each floor start.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hack/hack_factory.h"
#include "hacks/reproduce/yuugen_fixture.h"

namespace {

constexpr std::uint32_t kBlockSize = 21;
constexpr std::array<std::uint32_t, 4> kBlocks{0xFD69, 0xFD7E, 0xFD93, 0xFDA8};  // Minamo, Zinpachi, Kihachi, Heizi
const std::vector<std::uint8_t> kNopBlock(kBlockSize, 0x06);

class YuugenMaten : public sim::YuugenTest {};

struct MatenCase {
    const char* name;
    hack::HackFactory factory;
    std::array<bool, 4> kept;
};

std::vector<MatenCase> MatenCases() {
    return {
        {"YuugenMatenMinamo", hack::MakeFactory<hacks::VeyraHackYuugenMatenMinamo>(), {true, false, false, false}},
        {"YuugenMatenZinpachi", hack::MakeFactory<hacks::VeyraHackYuugenMatenZinpachi>(), {false, true, false, false}},
        {"YuugenMatenKihachi", hack::MakeFactory<hacks::VeyraHackYuugenMatenKihachi>(), {false, false, true, false}},
        {"YuugenMatenHeizi", hack::MakeFactory<hacks::VeyraHackYuugenMatenHeizi>(), {false, false, false, true}},
        {"YuugenMatenMinamoAndZinpachi",
         hack::MakeFactory<hacks::VeyraHackYuugenMatenMinamoAndZinpachi>(),
         {true, true, false, false}},
        {"YuugenMatenKihachiAndHeizi",
         hack::MakeFactory<hacks::VeyraHackYuugenMatenKihachiAndHeizi>(),
         {false, false, true, true}},
    };
}

// The two blocks of the named companions keep the game's bytes and are not
// written; the other two are no-ops.
TEST_F(YuugenMaten, MinamoAndZinpachiKeepTheirBlocks) {
    PlayMaten<hacks::VeyraHackYuugenMatenMinamoAndZinpachi>();
    const std::vector<Write> writes = [&] {
        StartFloor(6);
        return BlockWrites();
    }();
    EXPECT_EQ(BlockBytes(0xFD69, 2 * kBlockSize), Pristine(0xFD69, 2 * kBlockSize));
    EXPECT_EQ(BlockBytes(0xFD93, 2 * kBlockSize), std::vector<std::uint8_t>(2 * kBlockSize, 0x06));
    EXPECT_EQ(BlockBytes(0xFDBD, 1), Pristine(0xFDBD, 1));
    for (const Write& write : writes) {
        if (write.first + write.second.size() > 0xFD69 && write.first < 0xFDBD) {
            EXPECT_GE(write.first, 0xFD93u);
        }
    }
}

// Each class at two floor starts in a row: its named blocks stay, the others
// are no-ops; every selection shows the notice under the hack's own name.
TEST_F(YuugenMaten, BlocksAndNoticeOfEachClass) {
    for (const MatenCase& c : MatenCases()) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The game's blocks, as before any of the classes ran.
        Mem().SetBytes(Block() + kBlocks[0], Pristine(kBlocks[0], 4 * kBlockSize));
        hack::VeyraHack& hack = PlayMaten(c.factory);
        EXPECT_EQ(hack.GetHackName(), c.name);
        EXPECT_EQ(hack.GetVersion(), "1.1.2");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].second, c.name);
        for (const std::uint16_t floor : {6, 7}) {
            StartFloor(floor);
            for (std::size_t i = 0; i < kBlocks.size(); ++i) {
                SCOPED_TRACE(kBlocks[i]);
                EXPECT_EQ(BlockBytes(kBlocks[i], kBlockSize), c.kept[i] ? Pristine(kBlocks[i], kBlockSize) : kNopBlock);
            }
        }
    }
}

TEST_F(YuugenMaten, NoticeAtEverySelectionOfTheSameHack) {
    const std::string notice =
        "タイミングにより、仲間が消えない場合があります。\n"
        "その際は、「あきらめる」->「すぐにもう一度」を行って下さい。";
    PlayMaten<hacks::VeyraHackYuugenMatenHeizi>();
    Select<hacks::VeyraHackYuugenMatenHeizi>();
    const std::vector<Shown> twice(2, Shown{notice, "YuugenMatenHeizi"});
    EXPECT_EQ(shown, twice);
}

}  // namespace
