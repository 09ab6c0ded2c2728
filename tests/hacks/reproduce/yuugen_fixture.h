#pragma once

// A Yuugen hack selected as the menu selects it: the YuugenMaten hacks in a
// dungeon of type 31, YuugenHard and YuugenOneManPlay in one of type 19,
// each block reaching the deep floors; floor starts and new turns through
// the driver. The notices the hacks show are kept in order.
//
//   PlayMaten<hacks::VeyraHackYuugenMatenHeizi>();
//   StartFloor(6);
//   EXPECT_EQ(BlockBytes(0xFD69, 21), ...);

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hacks/reproduce/yuugen/yuugen_hard.h"
#include "hacks/reproduce/yuugen/yuugen_maten_heizi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_kihachi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_kihachi_and_heizi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_minamo.h"
#include "hacks/reproduce/yuugen/yuugen_maten_minamo_and_zinpachi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_zinpachi.h"
#include "hacks/reproduce/yuugen/yuugen_one_man_play.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class YuugenTest : public MonsterHackTest {
protected:
    static constexpr std::uint8_t kMatenType = 31;
    static constexpr std::uint8_t kYuugenType = 19;
    // A shown message: text, caption.
    using Shown = std::pair<std::string, std::string>;

    YuugenTest() : MonsterHackTest(kMatenType, 5) {
        hack::TheHackContext().showMessage = [this](const std::string& text, const std::string& caption) {
            shown.emplace_back(text, caption);
        };
    }
    ~YuugenTest() override { hack::TheHackContext().showMessage = nullptr; }

    template <typename Hack>
    Hack& PlayMaten(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Hack>(DeepDungeonSpec(kMatenType), floor, turns);
    }
    // A YuugenMaten hack made by its factory, selected the same way.
    hack::VeyraHack& PlayMaten(const hack::HackFactory& factory, std::uint16_t floor = 5) {
        UseDungeon(DeepDungeonSpec(kMatenType));
        Dungeon().Enter(floor);
        SetTurns(10);
        Tick();
        return Select(factory);
    }
    template <typename Hack>
    Hack& PlayYuugen(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Hack>(DeepDungeonSpec(kYuugenType), floor, turns);
    }
    // Bytes at a data-block offset as the game holds them.
    std::vector<std::uint8_t> BlockBytes(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    }

    std::vector<Shown> shown;
};

}  // namespace sim
