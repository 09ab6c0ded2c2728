/*
 * Drives the settings page by posted clicks and typed text in a headless window system, then
 * compares three places: the settings objects, the page's fields and the ini file. The fixture
 * owns the objects and gives the page pointers to them, so a stored value can be read straight
 * from the fixture. A test opens the page first, since the click and field helpers reach
 * everything through page_. Colours and the name from the rename button reach the objects at once,
 * while the other fields wait for OK.
 */
#include "ui/setting_window.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "ui_fixture.h"

using namespace ui;
using platform::ui::Point;

namespace {

// The pixel positions in the layout test, such as 314 for the first block below the rows, are
// written for this count.
constexpr int kRows = 12;
constexpr char kGothic[] = "ＭＳ ゴシック";

class SettingWindowPage : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Held until TearDown, so it spans both the saving of the password and its reading back in
        // the OK test.
        secretKey_ = std::make_unique<ScopedSecretKeyFolder>(dir_ / "config");
        for (int i = 0; i < kRows; ++i) {
            settings::WindowDesign& design = designs_[static_cast<std::size_t>(i)];
            design.section = "Win" + std::to_string(i);
            design.fontName = kGothic;
            design.fontSize = 14;
            // The three colours differ, so a swatch wired to the wrong one would show up in the
            // colour checks.
            design.backColor = 0x000000;
            design.mainColor = 0xFFFFFF;
            design.subColor = 0x010000;
        }
        tools_.gameWindowX = 7;
        tools_.httpPort = 8080;
        tools_.SetHeroName("ケルナ");
        network_.clientAddress = "peer.example";
        // Set through hackOptions_, while the page is given hack_, which was built on this same
        // object.
        hackOptions_.AId = "me";
        hackOptions_.APass = "old-secret";
    }

    // The page with every owner, over `rows` design rows.
    SettingWindow& Open(int rows = kRows) {
        // The page gets pointers into designs_, not copies. A test may therefore change a design
        // after Open and see it at the next repaint.
        std::vector<settings::WindowDesign*> designs;
        for (int i = 0; i < rows; ++i) designs.push_back(&designs_[static_cast<std::size_t>(i)]);
        page_ = std::make_unique<SettingWindow>();
        page_->SetDesigns(designs);
        // Owners and designs are handed over before Init, because the tests expect the fields to
        // be filled as soon as Init returns.
        page_->SetOwners(SettingOwners{&tools_, &ws_, &network_, &hack_});
        // other_ is listed to tell OK from Cancel: OK must mark it dirty and Cancel must not. The
        // page lists itself too.
        page_->SetWindows({&other_, page_.get()});
        // An ASSERT would not compile here, as it returns without a value and this method returns
        // a reference.
        EXPECT_TRUE(page_->Init());
        return *page_;
    }

    // The page goes first, while the window system, the key folder and the objects it points to
    // still exist.
    void TearDown() override {
        page_.reset();
        secretKey_.reset();
        UiTest::TearDown();
    }

    // Posting alone runs no handler. The dispatch does, so the click's whole effect, dialogs
    // included, is over when this returns, and answers to dialogs must be queued beforehand.
    void ClickAt(Point where) {
        system_->PostLButtonDown(page_->GetWindow()->Handle(), where);
        system_->DispatchPending();
    }
    // One pixel in from the corner is the first point that hits, since the border itself does not
    // count.
    void Click(const SettingItem& item) { ClickAt(Point{item.x + 1, item.y + 1}); }

    // The cast is unchecked. It relies on SetUp having installed the headless system, whose
    // controls these are; the same goes for FontList.
    platform::headless::HeadlessEditBox& Edit(SettingField field) {
        return static_cast<platform::headless::HeadlessEditBox&>(*page_->Field(field));
    }
    platform::headless::HeadlessDropDownList& FontList(int row) {
        return static_cast<platform::headless::HeadlessDropDownList&>(*page_->Rows()[static_cast<std::size_t>(row)].font);
    }

    std::unique_ptr<ScopedSecretKeyFolder> secretKey_;
    settings::VeyraToolsOption tools_;
    VeyraWSOption ws_;
    settings::VeyraNetworkOption network_;
    settings::HackOptions hackOptions_;
    // Must stay declared after hackOptions_, because members are built in order of declaration and
    // this one takes a reference to it.
    settings::VeyraHackSettings hack_{hackOptions_};
    std::array<settings::WindowDesign, kRows> designs_;
    ProbeWindow other_;
    std::unique_ptr<SettingWindow> page_;
};

TEST_F(SettingWindowPage, LaysOutTwelveRowsThenTheBlocksAndFillsEveryField) {
    SettingWindow& page = Open();
    EXPECT_EQ(page.ProgramBlockTop(), 314);
    EXPECT_EQ(page.Width(), 625);
    EXPECT_EQ(page.Height(), 717);
    EXPECT_FALSE(page.IsShown());
    EXPECT_EQ(page.Labels()[8].text, "■VeyraTools");
    EXPECT_EQ(page.Labels()[8].y, 314);
    EXPECT_EQ(page.OkButton().y, 689);
    EXPECT_EQ(page.CancelButton().x, 535);
    EXPECT_EQ(page.RenameButton().y, 356);

    const auto& rows = page.Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].label.text, "Win0");
    // Row i sits at 26 + 21 * (i + 1): row 0 at 47, which is also the top of the first font list
    // below, and row 11 at 278.
    EXPECT_EQ(rows[11].label.y, 26 + 21 * 12);
    EXPECT_EQ(rows[11].swatches[2].x, 560);

    auto& window = HeadlessOf(page);
    // Two boxes for each row, size and weight, plus 13 outside the rows: 37 in all.
    ASSERT_EQ(window.EditBoxes().size(), 12u * 2 + 13);
    ASSERT_EQ(window.DropDownLists().size(), 12u);
    EXPECT_EQ(window.DropDownLists()[0]->Placement(), (platform::Rect{150, 47, 350, 247}));
    const platform::ui::FontSpec controlFont{"MS UI GOTHIC", 10, 0};
    EXPECT_EQ(window.DropDownLists()[0]->Font(), controlFont);
    EXPECT_EQ(window.EditBoxes().back()->Font(), controlFont);
    // The password alone is masked, at the account row.
    for (const auto* edit : window.EditBoxes()) {
        // Comparing the two conditions checks both directions: the password box must be masked and
        // no other box may be.
        EXPECT_EQ(edit->Kind() == platform::ui::EditKind::kMasked, edit == &Edit(SettingField::kAccountPassword));
    }
    EXPECT_EQ(Edit(SettingField::kAccountPassword).Placement(), (platform::Rect{520, 653, 580, 671}));

    // The exact face, not "@ＭＳ ゴシック" nor the first entry after it.
    EXPECT_EQ(FontList(0).GetText(), kGothic);
    EXPECT_EQ(page.Rows()[0].size->GetText(), "14");
    EXPECT_EQ(Edit(SettingField::kGameWindowX).GetText(), "7");
    EXPECT_EQ(Edit(SettingField::kName).GetText(), "ケルナ");
    EXPECT_EQ(Edit(SettingField::kHttpPort).GetText(), "8080");
    // SetUp does not set the weapon text or the server port, so these two show the values the
    // owners start with.
    EXPECT_EQ(Edit(SettingField::kWeaponText).GetText(), "なし");
    EXPECT_EQ(Edit(SettingField::kServerPort).GetText(), "57777");
    EXPECT_EQ(Edit(SettingField::kClientAddress).GetText(), "peer.example");
    EXPECT_EQ(Edit(SettingField::kAccountPassword).GetText(), "old-secret");

    // Painted: each swatch in its window's colour.
    designs_[3].subColor = 0x00123456;
    page.GetWindow()->Repaint();
    const auto& frame = window.Frame();
    bool edgeSwatch = false;
    for (const auto& rect : frame.rectangles) {
        // Row 3 lies at 26 + 21 * 4 = 110, so its last swatch covers 560 to 600 across and 110 to
        // 128 down. The result is gathered over all rectangles because their order does not
        // matter.
        edgeSwatch |= rect.rect == platform::Rect{560, 26 + 21 * 4, 600, 26 + 21 * 4 + 18} && rect.fill == 0x00123456u;
    }
    EXPECT_TRUE(edgeSwatch);
    EXPECT_TRUE(frame.HasText("HTTP機能(0を設定すると無効、反映には再起動が必要)"));
}

// A click has exactly one of two outcomes, a colour dialog or a drag of the window. For a swatch
// at x with width w, the hits run from x + 1 to x + w - 1, and likewise downwards.
TEST_F(SettingWindowPage, OnlyTheInsideOfAnItemIsAHitAndTheRestDrags) {
    SettingWindow& page = Open();
    const SettingItem& back = page.Rows()[0].swatches[0];
    struct Case {
        Point where;
        bool dialog;
    };
    const Case cases[] = {
        {{back.x, back.y + 5}, false},                    // left border
        {{back.x + 5, back.y}, false},                    // top border
        {{back.x + back.width, back.y + 5}, false},       // right border
        {{back.x + 1, back.y + 1}, true},
        {{back.x + back.width - 1, back.y + back.height - 1}, true},
        {{page.OkButton().x, page.OkButton().y + 5}, false},
        {{300, 5}, false},                                // nothing there
    };
    for (const Case& c : cases) {
        // The counters run on from case to case, so each case compares against the values just
        // before its click.
        const int dialogs = system_->ColorDialogCount();
        const int drags = HeadlessOf(page).DragCount();
        ClickAt(c.where);
        EXPECT_EQ(system_->ColorDialogCount() - dialogs, c.dialog ? 1 : 0) << c.where.x << "," << c.where.y;
        EXPECT_EQ(HeadlessOf(page).DragCount() - drags, c.dialog ? 0 : 1) << c.where.x << "," << c.where.y;
    }
    // A drag keeps the page's size.
    EXPECT_EQ(HeadlessOf(page).Placement().bottom - HeadlessOf(page).Placement().top, 717);

    // The point (5, 5) is well inside this 10 by 10 item, so only the enabled flag can make the
    // test fail to hit.
    SettingItem hidden("x", 0, 0, 10, 10, SettingItemStyle::kFramedCentered);
    hidden.enabled = false;
    EXPECT_FALSE(hidden.HitTest(Point{5, 5}));
}

TEST_F(SettingWindowPage, ColourDialogStoresAtOnceKeepsCustomColoursAndCancelRestores) {
    {
        // Puts the row in the file before the page opens, so that white is the saved text colour
        // when Cancel has to bring it back.
        settings::IniFile ini;
        ini.Open(settings::kSettingsFileName);
        designs_[1].SaveIni(ini);
        ini.Save();
    }
    SettingWindow& page = Open();
    page.SetShown(true);
    platform::ui::CustomColors custom{};
    custom[3] = 0x00C0FFEE;
    // The choice is queued first because the dialog opens and is answered within the click.
    system_->QueueColorChoice(0x00112233, custom);
    Click(page.Rows()[1].swatches[1]);  // text colour
    EXPECT_EQ(system_->LastColorDialog().initial, 0xFFFFFFu);
    EXPECT_EQ(system_->LastColorDialog().owner, page.GetWindow()->Handle());
    EXPECT_EQ(designs_[1].mainColor, 0x00112233u);
    EXPECT_EQ(page.CustomColors(), custom);

    // The next dialog starts from the kept custom colours; closing it changes nothing.
    Click(page.Rows()[1].swatches[0]);
    // No choice is queued this time, which stands for closing the dialog without picking a colour.
    EXPECT_EQ(system_->LastColorDialog().customColors, custom);
    EXPECT_EQ(designs_[1].backColor, 0u);

    Click(page.CancelButton());
    EXPECT_FALSE(page.IsShown());
    // The dialog had already written 0x00112233 into the design, so Cancel has to undo a stored
    // value and not just drop a typed one.
    EXPECT_EQ(designs_[1].mainColor, 0xFFFFFFu);
    EXPECT_FALSE(other_.IsDirty());
}

TEST_F(SettingWindowPage, OkStoresEveryOwnerWritesTheFileAndRenewsEveryWindow) {
    designs_[1].fontName = "arial";       // not "Arial Black", the first that begins so
    designs_[2].fontName = "No Such Font";  // not in the list: the name stays
    SettingWindow& page = Open();
    page.SetShown(true);
    FontList(0).Choose(2);  // "Courier New"
    // A number that cannot be read as a whole is stored as 0: "abc", "12x" and 99999999999, which
    // is above 2147483647. Blanks around it and a sign are accepted, so " 12 " gives 12 and "-3"
    // gives -3.
    page.Rows()[0].size->SetText("abc");
    page.Rows()[0].weight->SetText("700");
    Edit(SettingField::kGameWindowX).Type(" 12 ");
    Edit(SettingField::kGameWindowY).Type("-3");
    Edit(SettingField::kHttpPort).Type("99999999999");
    Edit(SettingField::kShieldText).Type("盾なし");
    Edit(SettingField::kServerPort).Type("1234");
    Edit(SettingField::kClientAddress).Type("192.0.2.1");
    Edit(SettingField::kClientPort).Type("12x");
    Edit(SettingField::kAccountId).Type("player");
    Edit(SettingField::kAccountPassword).Type("hunter2-secret");
    Click(page.OkButton());

    EXPECT_FALSE(page.IsShown());
    EXPECT_TRUE(other_.IsDirty());
    // The page is in its own window list, so it is marked as well, although OK has just hidden it.
    EXPECT_TRUE(page.IsDirty());
    EXPECT_EQ(designs_[0].fontName, "Courier New");
    EXPECT_EQ(designs_[0].fontSize, 0);
    EXPECT_EQ(designs_[0].fontWeight, 700);
    EXPECT_EQ(IniValue("Win0", "FontSize"), "0");
    EXPECT_EQ(IniValue("Win0", "FontName"), "Courier New");
    // Row 5 was never touched, yet it is in the file: OK writes the unchanged rows too.
    EXPECT_EQ(IniValue("Win5", "FontName"), kGothic);
    // The list entry is matched as a whole name without regard to case, and the stored name takes
    // the list's spelling.
    EXPECT_EQ(designs_[1].fontName, "Arial");
    // With no matching entry there is no choice to store, and the old name must survive rather
    // than become empty.
    EXPECT_EQ(designs_[2].fontName, "No Such Font");

    EXPECT_EQ(tools_.gameWindowX, 12);
    EXPECT_EQ(tools_.gameWindowY, -3);
    EXPECT_EQ(tools_.httpPort, 0);  // beyond an int
    EXPECT_EQ(IniValue("Main", "VeyraWindowPosX"), "12");
    EXPECT_EQ(ws_.settings.noShieldText, "盾なし");
    EXPECT_EQ(IniValue("VeyraWS", "DefaultStringShield"), "盾なし");
    EXPECT_EQ(network_.port, 1234);
    EXPECT_EQ(network_.clientAddress, "192.0.2.1");
    EXPECT_EQ(network_.clientPort, 0);
    EXPECT_EQ(IniValue("VeyraNetwork", "CPort"), "0");
    EXPECT_EQ(hackOptions_.AId, "player");
    EXPECT_EQ(hackOptions_.APass, "hunter2-secret");
    EXPECT_EQ(IniValue("VeyraHack", "AId"), "player");

    // The password is never in the file in the clear, and reads back.
    EXPECT_EQ(ReadIni().find("hunter2-secret"), std::string::npos);
    // Without this the check above would also pass if no password had been written at all.
    EXPECT_FALSE(IniValue("VeyraHack", "APass").empty());
    // A fresh object, so the password can come from the file alone and not from memory.
    settings::HackOptions reread;
    settings::VeyraHackSettings rereader(reread);
    rereader.LoadIni();
    EXPECT_EQ(reread.APass, "hunter2-secret");

    // The fields show what was stored.
    EXPECT_EQ(Edit(SettingField::kClientPort).GetText(), "0");
    EXPECT_EQ(page.Rows()[0].size->GetText(), "0");
}

// Texts are cut on a character boundary: 8 bytes for the name, 127 for the others.
TEST_F(SettingWindowPage, TextsAreCutOnACharacterBoundary) {
    SettingWindow& page = Open(1);
    struct Case {
        SettingField field;
        std::string typed;
        std::string stored;
    };
    // A kana counts as two bytes, as in Shift_JIS. After 126 letters "ア" would reach 128, over the
    // limit of 127, so it is dropped whole, while a single "b" still fits. For the name, "aアイウ"
    // makes 7 bytes and "エ" would make 9, over 8.
    const std::string a126(126, 'a');
    const Case cases[] = {
        {SettingField::kName, "ABCDEFGHIJ", "ABCDEFGH"},
        {SettingField::kName, "aアイウエオ", "aアイウ"},
        {SettingField::kWeaponText, a126 + "ア", a126},
        {SettingField::kWeaponText, a126 + "bc", a126 + "b"},
        {SettingField::kAccountId, a126 + "ア", a126},
    };
    for (const Case& c : cases) {
        Edit(c.field).Type(c.typed);
        // The size passed is the limit plus one, as for a buffer with a closing zero: 9 for 8
        // bytes, 128 for 127.
        EXPECT_EQ(ReadEditText(Edit(c.field), c.field == SettingField::kName ? 9 : 128), c.stored) << c.typed;
    }

    // "変更": the first 8 bytes become the name, the rename is asked for and the page is dragged.
    Edit(SettingField::kName).Type("ABCDEFGHIJ");
    Click(page.RenameButton());
    // The name reaches tools_ without OK being pressed.
    EXPECT_EQ(tools_.HeroName(), "ABCDEFGH");
    EXPECT_TRUE(tools_.renameRequest);
    EXPECT_EQ(HeadlessOf(page).DragCount(), 1);

    // The same cut once more, this time through OK into the owner instead of by a direct call.
    Edit(SettingField::kWeaponText).Type(a126 + "ア");
    Click(page.OkButton());
    EXPECT_EQ(ws_.settings.noWeaponText, a126);
}

TEST_F(SettingWindowPage, AnOwnerThatIsMissingKeepsItsFieldsEmptyAndUnsaved) {
    // Built by hand because Open sets all four owners. It also has no design rows and no window
    // list, so Init and OK must work without them.
    page_ = std::make_unique<SettingWindow>();
    page_->SetOwners(SettingOwners{&tools_, nullptr, nullptr, nullptr});
    ASSERT_TRUE(page_->Init());
    EXPECT_EQ(Edit(SettingField::kServerPort).GetText(), "");
    Edit(SettingField::kServerPort).Type("1");
    Click(page_->OkButton());
    EXPECT_EQ(IniValue("VeyraNetwork", "Port"), "");
    // Shows that OK did save the owner that is present; otherwise the empty port above would prove
    // nothing.
    EXPECT_EQ(IniValue("Main", "HttpPort"), "8080");
}

}  // namespace
