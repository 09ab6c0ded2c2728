#include "ui/veyra_tools_window.h"

#include <gtest/gtest.h>

#include "ui/setting_window.h"
#include "app/settings/window_sections.h"
#include "ui/window_manager.h"
#include "ui_fixture.h"

using namespace settings;
using namespace ui;

namespace {

using platform::Rect;
namespace ui = platform::ui;

using MainWindow = UiTest;

TEST_F(MainWindow, StartsShownAsATwentyCellStripWithItsTitle) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto& main = HeadlessOf(manager.MainWindow());
    EXPECT_EQ(main.ClassName(), "VeyraTools");
    EXPECT_EQ(main.Placement(), (Rect{300, 300, 300 + 20 * 16 + 6, 300 + 16 + 6}));
    EXPECT_TRUE(main.IsVisible());
    EXPECT_EQ(manager.Option().section, "Main");

    system_->DispatchPending();
    EXPECT_TRUE(main.Frame().HasText("VeyraTools 2.3.773"));
    EXPECT_EQ(main.Frame().texts.size(), 5u);

    auto& setting = HeadlessOf(manager.Settings());
    EXPECT_EQ(setting.ClassName(), "Option");
    EXPECT_TRUE(setting.Spec().toolWindow);
    EXPECT_FALSE(setting.IsVisible());
    EXPECT_EQ(manager.Settings().Design().fontSize, 12);
    EXPECT_EQ(manager.Settings().Design().backColor, 0xFFFFFFu);
}

TEST_F(MainWindow, BrokenSettingsFileRefusesTheWindowAndKeepsTheFile) {
    const std::string broken = "[Main]\nPriority=1\nPriority=2\n";
    WriteIni(broken);
    {
        WindowManager manager(*system_);
        EXPECT_EQ(manager.Init(), -1);
        const auto& boxes = system_->MessageBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, kSettingsBrokenMessage);
        EXPECT_EQ(boxes[0].caption, "VeyraTools");
        EXPECT_EQ(boxes[1].text.rfind("CreateWindowEx\nClassName:VeyraTools\nErrorCode:", 0), 0u);
        EXPECT_FALSE(manager.MainWindow().IsCreated());
        EXPECT_FALSE(manager.Settings().IsCreated());
        EXPECT_FALSE(manager.IsClosing());
    }
    EXPECT_EQ(RawIni(), broken);
}

TEST_F(MainWindow, PopupEndsWithQuitWhichDestroysTheWindowAndSaves) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto& main = HeadlessOf(manager.MainWindow());
    main.MoveTo(ui::Point{12, 34});
    system_->QueueMenuChoice(kCommandQuit);
    system_->PostRButtonDown(main.Handle(), ui::Point{2, 2});
    system_->DispatchPending();

    const auto& items = system_->ShownMenus().at(0).menu.items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].id, kCommandTopMost);
    EXPECT_EQ(items[1].id, kCommandTransparency);
    EXPECT_EQ(items[2].kind, ui::MenuItem::Kind::kSeparator);
    EXPECT_EQ(items[3].text, "終了");
    EXPECT_EQ(items[3].id, 1007u);

    EXPECT_TRUE(main.IsDestroyed());
    EXPECT_TRUE(manager.IsClosing());
    EXPECT_EQ(IniValue("Main", "WindowLeft"), "12");
    EXPECT_EQ(IniValue("Main", "WindowTop"), "34");
    EXPECT_EQ(IniValue("Main", "Priority"), "1");
}

TEST_F(MainWindow, CloseRequestEndsTheProgramAsQuitDoes) {
    WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto& main = HeadlessOf(manager.MainWindow());
    main.MoveTo(ui::Point{56, 78});
    system_->PostClose(main.Handle());
    system_->DispatchPending();

    EXPECT_TRUE(main.IsDestroyed());
    EXPECT_TRUE(manager.IsClosing());
    EXPECT_TRUE(manager.Update());  // the next window pass ends the loop
    EXPECT_EQ(IniValue("Main", "WindowLeft"), "56");
    EXPECT_EQ(IniValue("Main", "WindowTop"), "78");
    EXPECT_EQ(IniValue("Main", "Priority"), "1");
}

}  // namespace
