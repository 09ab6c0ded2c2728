// Every factory of the menu: a new hack in its starting state, made and
// destroyed without touching anything outside the object.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/settings/ini_file.h"
#include "hack/core/hack_context.h"
#include "hack/core/hack_factory.h"
#include "hack/core/sub_window_message_control.h"
#include "hacks/battle/attack_item.h"
#include "hacks/battle/daily_dungeon.h"
#include "hacks/blessed_cursed/blessed_or_cursed.h"
#include "hacks/blessed_cursed/half_cursed.h"
#include "hacks/blessed_cursed/noroi_noroi.h"
#include "hacks/event/urahaku1_2.h"
#include "hacks/reproduce/change_order.h"
#include "hacks/shop/barter.h"
#include "hacks/shop/floor_is_shop.h"
#include "hacks/shop/kane_no_mouja.h"
#include "hacks/shop/money_no_tora.h"
#include "hacks/shop/torazuni_ikeruka.h"
#include "hacks/skill/skill_complete.h"
#include "hacks/skill/skill_flashing.h"
#include "hacks/skill/skill_master.h"
#include "hacks/skill/veyra_loid.h"
#include "support/attached_game.h"
#include "support/temp_dir.h"

using namespace hack;
using namespace hacks;

namespace {

constexpr std::uint16_t kNoSendPot = 0;

using Choices = std::array<std::uint8_t, 4>;

Choices ChoicesOf(const VeyraHack& hack) {
    const auto& order = dynamic_cast<const VeyraHackChangeOrder&>(hack);
    return {order.firstCompanion, order.secondCompanion, order.thirdCompanion, order.fourthCompanion};
}

void ExpectEmptyMessages(const VeyraHackSubWindowMessageControl& control) {
    EXPECT_TRUE(control.messages.empty());
    EXPECT_TRUE(control.header.empty());
    EXPECT_EQ(control.maximum, 10);
}

void ExpectSkillFlashingStart(const VeyraHack& hack) {
    const auto& flashing = dynamic_cast<const VeyraHackSkillFlashing&>(hack);
    ExpectEmptyMessages(flashing.messages);
    EXPECT_TRUE(flashing.flashTable.empty());
    EXPECT_EQ(flashing.flashTableMode, 0);
}

struct FactoryCase {
    std::string caption;
    // 411 for the ordinary hacks, 0 for those built on the bare hack.
    std::uint16_t sendItemId;
    HackFactory factory;
    // The class's own members at creation; none when it has none.
    std::function<void(const VeyraHack&)> expectOwnMembers = {};
};

std::vector<FactoryCase> Cases() {
    constexpr std::uint16_t kOrdinary = VeyraHackNormalHackBase::kSendPotKind;
    return {
        {"BlessedOrCursed", kOrdinary, MakeFactory<VeyraHackBlessedOrCursed>()},
        {"HalfCursed", kOrdinary, MakeFactory<VeyraHackHalfCursed>()},
        {"NoroiNoroi", kOrdinary, MakeFactory<VeyraHackNoroiNoroi>()},
        {"FloorIsShop", kOrdinary, MakeFactory<VeyraHackFloorIsShop>()},
        {"Barter", kOrdinary, MakeFactory<VeyraHackBarter>()},
        {"KaneNoMouja", kOrdinary, MakeFactory<VeyraHackKaneNoMouja>()},
        {"TorazuniIkeruka", kOrdinary, MakeFactory<VeyraHackTorazuniIkeruka>()},
        {"MoneyNoTora", kOrdinary, MakeFactory<VeyraHackMoneyNoTora>()},
        {"ChangeOrder H-M-K-Z", kOrdinary, MakeFactory<VeyraHackChangeOrder>(3, 0, 2, 1),
         [](const VeyraHack& hack) { EXPECT_EQ(ChoicesOf(hack), (Choices{3, 0, 2, 1})); }},
        {"SkillComplete", kOrdinary, MakeFactory<VeyraHackSkillComplete>()},
        {"SkillCompleteEasy", kOrdinary, MakeFactory<VeyraHackSkillCompleteEasy>()},
        {"SkillMaster", kOrdinary, MakeFactory<VeyraHackSkillMaster>()},
        {"SkillMasterEasy", kOrdinary, MakeFactory<VeyraHackSkillMasterEasy>()},
        {"SkillMasterDaraku", kOrdinary, MakeFactory<VeyraHackSkillMasterDaraku>(),
         [](const VeyraHack& hack) { EXPECT_EQ(dynamic_cast<const VeyraHackSkillMasterDaraku&>(hack).lastLevel, 1u); }},
        {"SkillFlashing", kOrdinary, MakeFactory<VeyraHackSkillFlashing>(), ExpectSkillFlashingStart},
        {"SkillFlashingHard", kOrdinary, MakeFactory<VeyraHackSkillFlashingHard>(),
         [](const VeyraHack& hack) {
             ExpectSkillFlashingStart(hack);
             const auto& hard = dynamic_cast<const VeyraHackSkillFlashingHard&>(hack);
             EXPECT_TRUE(hard.hardFlashTable.empty());
             EXPECT_EQ(hard.hardFlashTableMode, 0);
         }},
        {"VeyraLoid", kOrdinary, MakeFactory<VeyraHackVeyraLoid>()},
        {"AttackItem", kNoSendPot, MakeFactory<VeyraHackAttackItem>()},
        {"DailyDungeon", kNoSendPot, MakeFactory<VeyraHackDailyDungeon>()},
        {"Urahaku1/2", kOrdinary, MakeFactory<VeyraHackUrahaku1_2>()},
    };
}

TEST(HackFactories, TwoCallsGiveTwoIndependentObjectsInTheSameStartingState) {
    for (const FactoryCase& c : Cases()) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<VeyraHack> first = c.factory();
        std::unique_ptr<VeyraHack> second = c.factory();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(typeid(*first), typeid(*second));
        EXPECT_EQ(first->GetHackName(), c.caption);
        EXPECT_EQ(first->Network_GetSendItemId(), c.sendItemId);
        EXPECT_EQ(first->menuIndex, 0);
        if (c.expectOwnMembers) c.expectOwnMembers(*first);
        first.reset();
        EXPECT_EQ(second->GetHackName(), c.caption);
        EXPECT_EQ(second->Network_GetSendItemId(), c.sendItemId);
        if (c.expectOwnMembers) c.expectOwnMembers(*second);
    }
}

TEST(HackFactories, ChangeOrderKeepsItsFourChoicesInOrderAndNamesThem) {
    std::unique_ptr<VeyraHack> hack = MakeFactory<VeyraHackChangeOrder>(3, 0, 2, 1)();
    EXPECT_EQ(ChoicesOf(*hack), (Choices{3, 0, 2, 1}));
    EXPECT_EQ(MakeFactory<VeyraHackChangeOrder>(1, 0, 3, 2)()->GetHackName(), "ChangeOrder Z-M-H-K");
    EXPECT_EQ(MakeFactory<VeyraHackChangeOrder>(0, 1, 2, 3)()->GetHackName(), "ChangeOrder M-Z-K-H");
    // Only the menu's 0 to 3 have initials.
    EXPECT_EQ(MakeFactory<VeyraHackChangeOrder>(4, 0, 0, 255)()->GetHackName(), "ChangeOrder ?-M-M-?");

    // The 256 combinations: each its own choices and its own name.
    std::set<std::string> names;
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            for (int c = 0; c < 4; ++c) {
                for (int d = 0; d < 4; ++d) {
                    const HackFactory factory = MakeFactory<VeyraHackChangeOrder>(a, b, c, d);
                    std::unique_ptr<VeyraHack> made = factory();
                    const Choices expected{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                           static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)};
                    EXPECT_EQ(ChoicesOf(*made), expected);
                    EXPECT_EQ(ChoicesOf(*factory()), expected);
                    names.insert(made->GetHackName());
                }
            }
        }
    }
    EXPECT_EQ(names.size(), 256u);
    EXPECT_TRUE(names.contains("ChangeOrder M-M-M-M"));
    EXPECT_TRUE(names.contains("ChangeOrder H-H-H-H"));
}

// A current hack that the factories must leave alone.
class StandingHack : public VeyraHack {};

class HackCreation : public sim::AttachedGameTest {
protected:
    void SetUp() override { settings::IniFile::SetDirectoryForTesting(settingsDir_.Path()); }
    void TearDown() override { settings::IniFile::SetDirectoryForTesting({}); }

    support::TempDir settingsDir_{"veyra_factories_"};
};

TEST_F(HackCreation, MakingAndDestroyingTouchesNoGameMemoryFileWindowOrContext) {
    HackContext& context = TheHackContext();
    auto standing = std::make_unique<StandingHack>();
    VeyraHack* const current = standing.get();
    context.hack = std::move(standing);
    context.infoText = "info";
    context.networkText = "network";
    context.seal72Value = 3;
    context.subWindowColumns = 30;
    context.subWindowRows = 19;
    context.potContents[390] = {0x1000};
    context.menuCommand = {HackMenuStep::kQuestion, MenuHandle::kNone, 5};
    int questions = 0;
    context.askYesNo = [&questions](const std::string&, const std::string&) {
        ++questions;
        return true;
    };

    std::vector<HackFactory> factories;
    for (const FactoryCase& c : Cases()) factories.push_back(c.factory);
    for (int leaf = 0; leaf < 256; ++leaf) {
        factories.push_back(MakeFactory<VeyraHackChangeOrder>(leaf >> 6, (leaf >> 4) & 3, (leaf >> 2) & 3, leaf & 3));
    }
    // As the menu does: make one, read its name, destroy it.
    for (const HackFactory& factory : factories) EXPECT_FALSE(factory()->GetHackName().empty());

    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(settingsDir_.Path()));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(context.hack.get(), current);
    EXPECT_EQ(context.infoText, "info");
    EXPECT_EQ(context.networkText, "network");
    EXPECT_EQ(context.seal72Value, 3);
    EXPECT_EQ(context.subWindowColumns, 30);
    EXPECT_EQ(context.subWindowRows, 19);
    EXPECT_EQ(context.potContents, (std::map<std::uint16_t, std::vector<std::uint32_t>>{{390, {0x1000}}}));
    EXPECT_EQ(context.menuCommand.command, HackMenuStep::kQuestion);
    EXPECT_EQ(context.menuCommand.value, 5);
    EXPECT_TRUE(context.hackLock.try_lock());
    context.hackLock.unlock();
}

}  // namespace
