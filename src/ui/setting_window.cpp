/*
 * Builds the settings page, moves values between its controls and the settings objects, and saves
 * them on OK. The page's geometry and the mapping from edit box to member live in the tables
 * kLabels, kFields and kSwatches, which BuildPage, RefreshFields and Ok walk. StoredText and
 * StoreField are the two directions of that mapping. Picked colours and the rename act on the live
 * objects at once, while fonts, sizes and the other fields wait for Ok. Cancel reads the designs
 * back from the settings file and refills the boxes.
 */
#include "ui/setting_window.h"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "settings/ini_file.h"
#include "settings/safe_save.h"
#include "settings/setting_number.h"
#include "settings/window_sections.h"
#include "game/util/sjis_text.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

using platform::ui::EditKind;
using settings::HackOptions;
using settings::VeyraNetworkOption;
using settings::VeyraToolsOption;
using settings::VeyraWSSettings;
using settings::WindowDesign;

constexpr int kFontSize = 12;
// Every edit box and list of the page.
constexpr char kControlFace[] = "MS UI GOTHIC";
constexpr int kControlFontHeight = 10;
constexpr int kFontListHeight = 200;
// Buffers the page reads its fields with: texts keep 127 bytes, the name 8,
// the numbers are read from 127 bytes and the network ports from 31.
constexpr std::size_t kTextBuffer = 128;
constexpr std::size_t kNameBuffer = VeyraToolsOption::kHeroNameSize;
constexpr std::size_t kPortBuffer = 32;

// The page's blocks, each below the one before.
enum class Block : std::uint8_t { kDesign, kProgram, kWs, kNetwork, kAccount };

struct PageLabel {
    Block block;
    int dy;
    int x;
    int width;
    const char* text;
};

// Labels and edit boxes are placed by separate tables: a row is moved by changing dy here and in
// kFields alike, for example 63 for the HTTP port's label and its box at x 410.
constexpr PageLabel kLabels[] = {
    {Block::kDesign, 0, 5, 130, "■Design"},
    {Block::kDesign, 21, 20, 130, "Window"},
    {Block::kDesign, 21, 150, 200, "Font"},
    {Block::kDesign, 21, 355, 200, "Size"},
    {Block::kDesign, 21, 400, 200, "Weight"},
    {Block::kDesign, 21, 460, 40, "Back"},
    {Block::kDesign, 21, 510, 40, "Font"},
    {Block::kDesign, 21, 560, 40, "Edge"},
    {Block::kProgram, 0, 5, 130, "■VeyraTools"},
    {Block::kProgram, 21, 20, 300, "ケルナのウィンドウ位置を固定"},
    {Block::kProgram, 21, 355, 50, "位置 X"},
    {Block::kProgram, 21, 465, 50, "位置 Y"},
    {Block::kProgram, 42, 20, 300, "ケルナの名前を変更(半角8文字・全角4文字まで)"},
    {Block::kProgram, 42, 355, 50, "名前"},
    {Block::kProgram, 63, 20, 300, "HTTP機能(0を設定すると無効、反映には再起動が必要)"},
    {Block::kProgram, 63, 355, 50, "ポート"},
    {Block::kWs, 0, 5, 130, "■VeyraWS"},
    {Block::kWs, 21, 20, 300, "何も装備していないときに表示される文字"},
    {Block::kWs, 21, 355, 50, "武器"},
    {Block::kWs, 42, 355, 50, "盾"},
    {Block::kWs, 63, 355, 50, "腕輪1"},
    {Block::kWs, 84, 355, 50, "腕輪2"},
    {Block::kNetwork, 0, 5, 130, "■VeyraNetwork"},
    {Block::kNetwork, 21, 20, 300, "サーバー"},
    {Block::kNetwork, 21, 355, 50, "ポート"},
    {Block::kNetwork, 42, 20, 300, "クライアント"},
    {Block::kNetwork, 42, 355, 50, "アドレス"},
    {Block::kNetwork, 63, 355, 50, "ポート"},
    {Block::kAccount, 0, 5, 130, "■VeyraHack"},
    {Block::kAccount, 21, 20, 300, "アカウント"},
    {Block::kAccount, 21, 355, 50, "ID"},
    {Block::kAccount, 21, 485, 50, "PASS"},
};

// The heroine's name, kept by VeyraToolsOption through SetHeroName.
struct HeroNameTarget {};

// Where a field's value lives: a member of its owner (an int shows in
// decimal), or the heroine's name.
using FieldTarget = std::variant<HeroNameTarget, int VeyraToolsOption::*, std::string VeyraWSSettings::*,
                                 int VeyraNetworkOption::*, std::string VeyraNetworkOption::*,
                                 std::string HackOptions::*>;

struct PageField {
    SettingField id;
    Block block;
    int dy;
    int x;
    int width;
    EditKind kind;
    std::size_t buffer;
    FieldTarget target;
};

// Each member pointer type matches exactly one alternative of FieldTarget, so the initialiser
// alone settles owner and value type: &VeyraToolsOption::httpPort becomes the int member of
// VeyraToolsOption. A new owner class needs an alternative there and a branch in OwnerOf.
constexpr std::array<PageField, kSettingFieldCount> kFields{{
    {SettingField::kGameWindowX, Block::kProgram, 21, 410, 40, EditKind::kPlain, kTextBuffer,
     &VeyraToolsOption::gameWindowX},
    {SettingField::kGameWindowY, Block::kProgram, 21, 520, 40, EditKind::kPlain, kTextBuffer,
     &VeyraToolsOption::gameWindowY},
    {SettingField::kName, Block::kProgram, 42, 410, 60, EditKind::kPlain, kNameBuffer, HeroNameTarget{}},
    {SettingField::kHttpPort, Block::kProgram, 63, 410, 40, EditKind::kPlain, kTextBuffer,
     &VeyraToolsOption::httpPort},
    {SettingField::kWeaponText, Block::kWs, 21, 410, 180, EditKind::kPlain, kTextBuffer,
     &VeyraWSSettings::noWeaponText},
    {SettingField::kShieldText, Block::kWs, 42, 410, 180, EditKind::kPlain, kTextBuffer,
     &VeyraWSSettings::noShieldText},
    {SettingField::kRing1Text, Block::kWs, 63, 410, 180, EditKind::kPlain, kTextBuffer,
     &VeyraWSSettings::noRing1Text},
    {SettingField::kRing2Text, Block::kWs, 84, 410, 180, EditKind::kPlain, kTextBuffer,
     &VeyraWSSettings::noRing2Text},
    {SettingField::kServerPort, Block::kNetwork, 21, 410, 40, EditKind::kPlain, kPortBuffer,
     &VeyraNetworkOption::port},
    {SettingField::kClientAddress, Block::kNetwork, 42, 410, 180, EditKind::kPlain, kTextBuffer,
     &VeyraNetworkOption::clientAddress},
    {SettingField::kClientPort, Block::kNetwork, 63, 410, 40, EditKind::kPlain, kPortBuffer,
     &VeyraNetworkOption::clientPort},
    {SettingField::kAccountId, Block::kAccount, 21, 410, 60, EditKind::kPlain, kTextBuffer, &HackOptions::AId},
    {SettingField::kAccountPassword, Block::kAccount, 21, 520, 60, EditKind::kMasked, kTextBuffer,
     &HackOptions::APass},
}};

// Evaluated at compile time: the position of a row in kFields has to equal its id, so a misplaced
// or repeated id stops the build.
constexpr bool FieldsInOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (static_cast<std::size_t>(kFields[i].id) != i) return false;
    }
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by SettingField");

// The swatches of a design row: x and the colour each one shows.
struct Swatch {
    int x;
    settings::ColorRef WindowDesign::*color;
};
// The position in this array is also the index into DesignRow::swatches, so BuildPage, OnPaint and
// PickColor agree on a swatch's colour through this one table.
constexpr std::array<Swatch, 3> kSwatches{{
    {460, &WindowDesign::backColor},
    {510, &WindowDesign::mainColor},
    {560, &WindowDesign::subColor},
}};

template <class Member>
struct MemberOf;
// Splits a pointer-to-member type: for int VeyraToolsOption::* the owner is VeyraToolsOption and
// the value int. The primary template has no definition, so using it with another type fails to
// compile.
template <class Owner, class Value>
struct MemberOf<Value Owner::*> {
    using OwnerType = Owner;
    using ValueType = Value;
};

// The object a member lives in; null while the page has no such owner.
template <class Owner>
Owner* OwnerOf(const SettingOwners& owners) {
    if constexpr (std::is_same_v<Owner, VeyraToolsOption>) {
        return owners.tools;
    } else if constexpr (std::is_same_v<Owner, VeyraWSSettings>) {
        return owners.ws != nullptr ? &owners.ws->settings : nullptr;
    } else if constexpr (std::is_same_v<Owner, VeyraNetworkOption>) {
        return owners.network;
    } else {
        // A new owner type lands here and stops the build until it gets a branch of its own.
        static_assert(std::is_same_v<Owner, HackOptions>);
        return owners.hack != nullptr ? &owners.hack->Options() : nullptr;
    }
}

// The field's stored value as the page shows it; nothing without its owner.
std::optional<std::string> StoredText(const PageField& field, const SettingOwners& owners) {
    // The visitor is compiled once per alternative, and the if constexpr tests pick name, number
    // or text for each. An empty optional means no owner, which RefreshFields treats differently
    // from an empty string: it leaves the box alone.
    return std::visit(
        [&](auto target) -> std::optional<std::string> {
            if constexpr (std::is_same_v<decltype(target), HeroNameTarget>) {
                if (owners.tools == nullptr) return std::nullopt;
                return owners.tools->HeroName();
            } else {
                using Member = MemberOf<decltype(target)>;
                const auto* owner = OwnerOf<typename Member::OwnerType>(owners);
                if (owner == nullptr) return std::nullopt;
                if constexpr (std::is_same_v<typename Member::ValueType, int>) {
                    return std::to_string(owner->*target);
                } else {
                    return owner->*target;
                }
            }
        },
        field.target);
}

// Stores what the field's edit box holds into its owner.
void StoreField(const PageField& field, const platform::ui::EditBox& edit, const SettingOwners& owners) {
    // Mirror of StoredText. An int member gets ReadEditInt's 0 when the box holds no number, and a
    // missing owner is skipped without a message.
    std::visit(
        [&](auto target) {
            if constexpr (std::is_same_v<decltype(target), HeroNameTarget>) {
                if (owners.tools != nullptr) owners.tools->SetHeroName(ReadEditText(edit, field.buffer));
            } else {
                using Member = MemberOf<decltype(target)>;
                auto* owner = OwnerOf<typename Member::OwnerType>(owners);
                if (owner == nullptr) return;
                if constexpr (std::is_same_v<typename Member::ValueType, int>) {
                    owner->*target = ReadEditInt(edit, field.buffer);
                } else {
                    owner->*target = ReadEditText(edit, field.buffer);
                }
            }
        },
        field.target);
}

platform::Rect ItemRect(int x, int y, int width, int height = SettingWindow::kItemHeight) {
    return platform::Rect{x, y, x + width, y + height};
}

}  // namespace

std::string ReadEditText(const platform::ui::Control& control, std::size_t size) {
    // size includes room for a closing zero, so 128 reads at most 127 bytes; without the test,
    // size 0 would wrap round in size - 1 and lift the limit.
    return size == 0 ? std::string() : game::CutSjisBytes(control.GetText(), size - 1);
}

int ReadEditInt(const platform::ui::Control& control, std::size_t size) {
    // Text that the parser gives no number for counts as 0. For the HTTP port that is the value
    // the page's label names for switching the function off.
    return settings::ParseSettingInt(ReadEditText(control, size)).value_or(0);
}

SettingWindow::~SettingWindow() {
    DestroyWindow();
}

bool SettingWindow::Init() {
    const std::string name(settings::kSectionOption);
    SetNames(name, name, name);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    // The empty rectangle is only a start: OnCreate sets the real client size, whose height
    // depends on the number of designs.
    spec.rect = platform::Rect{0, 0, 0, 0};
    return Create(spec);
}

int SettingWindow::ProgramBlockTop() const {
    // 26 is the top of the design block's header row, each design adds 21, and 36 leads from the
    // last row to the next heading. Three designs give 26 + 63 + 36 = 125.
    return 26 + 21 * static_cast<int>(designs_.size()) + 36;
}

// A block's height is its last row's dy plus 36: 63 + 36 = 99 for the program block, 84 + 36 = 120
// for the equipment block. The account block's 57 leads to the buttons. Three designs give 125 +
// 403 = 528. Adding a row means changing the sums here and in BlockTop.
int SettingWindow::PageHeight() const {
    // The program, equipment, network and account blocks, then the buttons' row.
    return ProgramBlockTop() + 99 + 120 + 99 + 57 + 28;
}

namespace {

// Has to use the same block heights as PageHeight. With programTop 125 the equipment block starts
// at 224, the network block at 344 and the account block at 443.
int BlockTop(Block block, int programTop) {
    switch (block) {
    case Block::kDesign:
        return 5;
    case Block::kProgram:
        return programTop;
    case Block::kWs:
        return programTop + 99;
    case Block::kNetwork:
        return programTop + 99 + 120;
    case Block::kAccount:
        return programTop + 99 + 120 + 99;
    }
    return 0;
}

}  // namespace

// Creates the controls and items from designs_ and the tables, returning false as soon as a
// control is missing. The pointers in designs_ must not be null and have to outlive the rows,
// which keep them and are later used to write through them.
bool SettingWindow::BuildPage() {
    platform::ui::Window& window = *GetWindow();
    const std::vector<std::string> fontNames = UiSystem().FontFaceNames();
    rows_.clear();
    rows_.reserve(designs_.size());
    // y starts at the header row and moves on before use, so three designs land at 47, 68 and 89,
    // matching the 21 per design in ProgramBlockTop.
    int y = 26;
    for (settings::WindowDesign* design : designs_) {
        y += 21;
        DesignRow row;
        row.design = design;
        row.label = SettingItem(design->section, 20, y, 130, kItemHeight, SettingItemStyle::kLeftEllipsis);
        for (std::size_t i = 0; i < kSwatches.size(); ++i) {
            // The swatch items have no text and hold no colour; OnPaint hands in the design's
            // current colour each time.
            row.swatches[i] = SettingItem({}, kSwatches[i].x, y, 40, kItemHeight, SettingItemStyle::kFramedLeft);
        }
        row.font = window.CreateDropDownList(ItemRect(150, y, 200, kFontListHeight));
        row.size = window.CreateEditBox(ItemRect(355, y, 40), EditKind::kPlain);
        row.weight = window.CreateEditBox(ItemRect(400, y, 40), EditKind::kPlain);
        if (!row.font || !row.size || !row.weight) return false;
        row.font->SetEntries(fontNames);
        rows_.push_back(std::move(row));
    }

    const int programTop = ProgramBlockTop();
    labels_.clear();
    for (const PageLabel& label : kLabels) {
        labels_.emplace_back(label.text, label.x, BlockTop(label.block, programTop) + label.dy, label.width,
                             kItemHeight, SettingItemStyle::kLeftEllipsis);
    }
    for (const PageField& field : kFields) {
        auto& edit = fields_[static_cast<std::size_t>(field.id)];
        edit = window.CreateEditBox(ItemRect(field.x, BlockTop(field.block, programTop) + field.dy, field.width),
                                    field.kind);
        if (!edit) return false;
    }
    renameButton_ = SettingItem("変更", 475, programTop + 42, 50, kItemHeight, SettingItemStyle::kFramedCentered);
    const int buttonsTop = BlockTop(Block::kAccount, programTop) + 57;
    okButton_ = SettingItem("OK", 460, buttonsTop, 70, kItemHeight, SettingItemStyle::kFramedCentered);
    cancelButton_ = SettingItem("Cancel", 535, buttonsTop, 70, kItemHeight, SettingItemStyle::kFramedCentered);
    return true;
}

bool SettingWindow::OnCreate() {
    // Success means every row and field has its control, which is why the font loops below use
    // them without a test. RefreshFields has to come after, since it fills those controls.
    if (!BuildPage()) return false;
    RefreshFields();
    SetClientSize(kWidth, PageHeight());
    SetupDrawing(0, 0, kFontSize, platform::ui::ShowCommand::kHide);
    const platform::ui::FontSpec controlFont{kControlFace, kControlFontHeight, 0};
    for (DesignRow& row : rows_) {
        row.font->SetFont(controlFont);
        row.size->SetFont(controlFont);
        row.weight->SetFont(controlFont);
    }
    for (auto& edit : fields_) edit->SetFont(controlFont);
    return true;
}

void SettingWindow::OnDestroy() {
    SaveIni();
    // From here on loops over rows_ do nothing and fields_ holds null pointers, which
    // RefreshFields, Rename and Ok test for.
    rows_.clear();
    for (auto& edit : fields_) edit.reset();
}

void SettingWindow::RefreshFields() {
    for (DesignRow& row : rows_) {
        const settings::WindowDesign& design = *row.design;
        // The exact name goes first, because a prefix search alone could settle on a longer one,
        // such as Arial Black for Arial.
        if (!row.font->SelectExact(design.fontName)) row.font->SelectPrefix(design.fontName);
        row.size->SetText(std::to_string(design.fontSize));
        row.weight->SetText(std::to_string(design.fontWeight));
    }
    for (const PageField& field : kFields) {
        auto& edit = fields_[static_cast<std::size_t>(field.id)];
        if (!edit) continue;
        if (std::optional<std::string> text = StoredText(field, owners_)) edit->SetText(*text);
    }
}

void SettingWindow::OnPaint(platform::ui::Canvas& canvas) {
    const settings::WindowDesign& own = Design();
    canvas.SetFont(platform::ui::FontSpec{own.fontName, own.fontSize, own.fontWeight});
    PaintBackground(canvas);
    const SettingItemColors colors{own.backColor, own.mainColor, own.mainColor};
    for (const DesignRow& row : rows_) {
        row.label.Draw(canvas, colors);
        for (std::size_t i = 0; i < kSwatches.size(); ++i) {
            row.swatches[i].Draw(canvas, SettingItemColors{row.design->*kSwatches[i].color, own.mainColor, own.mainColor});
        }
    }
    for (const SettingItem& label : labels_) label.Draw(canvas, colors);
    renameButton_.Draw(canvas, colors);
    okButton_.Draw(canvas, colors);
    cancelButton_.Draw(canvas, colors);
}

// Tests the swatches first, then the buttons. A swatch, OK and Cancel end the handling here,
// whereas a rename click goes on to the base handler like a click on an empty spot.
void SettingWindow::OnLButtonDown(platform::ui::Point where) {
    for (DesignRow& row : rows_) {
        for (std::size_t i = 0; i < row.swatches.size(); ++i) {
            if (row.swatches[i].HitTest(where)) {
                PickColor(row, i);
                return;
            }
        }
    }
    if (renameButton_.HitTest(where)) {
        Rename();
    } else if (okButton_.HitTest(where)) {
        Ok();
        return;
    } else if (cancelButton_.HitTest(where)) {
        Cancel();
        return;
    }
    BaseWindowClass::OnLButtonDown(where);
}

void SettingWindow::PickColor(DesignRow& row, std::size_t swatch) {
    if (!IsAlive()) return;
    // A reference into the live design: the pick counts at once, before OK, and only this window
    // is repainted. Cancel takes it back by reading the file again; without a chosen colour
    // nothing changes.
    settings::ColorRef& color = row.design->*kSwatches[swatch].color;
    if (std::optional<platform::ui::Color> chosen = UiSystem().ChooseColor(color, customColors_, GetWindow()->Handle())) {
        color = *chosen;
        GetWindow()->Repaint();
    }
}

void SettingWindow::Rename() {
    auto& edit = fields_[static_cast<std::size_t>(SettingField::kName)];
    if (owners_.tools == nullptr || !edit) return;
    // The name is set before the flag, so whoever acts on the request finds the new one. Nothing
    // is saved here; Ok does that, and Cancel does not take the name back.
    owners_.tools->SetHeroName(ReadEditText(*edit, kNameBuffer));
    owners_.tools->renameRequest = true;
}

// Copies the row controls into the designs and then writes all designs through one IniFile, so the
// file is saved once for all rows. A size or weight without a number becomes 0.
void SettingWindow::StoreDesigns() {
    for (DesignRow& row : rows_) {
        settings::WindowDesign& design = *row.design;
        // A font the list does not hold keeps its name.
        if (std::string name = ReadEditText(*row.font, kTextBuffer); !name.empty()) design.fontName = name;
        design.fontSize = ReadEditInt(*row.size, kTextBuffer);
        design.fontWeight = ReadEditInt(*row.weight, kTextBuffer);
    }
    settings::SaveSettingsSafely(
        [this] {
            settings::IniFile ini;
            ini.Open(settings::kSettingsFileName);
            for (const DesignRow& row : rows_) row.design->SaveIni(ini);
            ini.Save();
        },
        Section());
}

// The boxes are stored in the owners before the owners' SaveIni calls, so that the new values are
// the ones saved. Windows are marked dirty only once the designs have changed. The closing
// RefreshFields shows what was really kept: a port box that held no number comes back as 0.
void SettingWindow::Ok() {
    SetShown(false);
    StoreDesigns();
    for (const PageField& field : kFields) {
        if (const auto& edit = fields_[static_cast<std::size_t>(field.id)]) StoreField(field, *edit, owners_);
    }
    if (owners_.tools != nullptr) {
        settings::SaveSettingsSafely([this] { owners_.tools->SaveIni(); }, owners_.tools->section);
    }
    if (owners_.ws != nullptr) {
        settings::SaveSettingsSafely([this] { owners_.ws->settings.SaveIni(); }, owners_.ws->settings.section);
    }
    if (owners_.network != nullptr) {
        settings::SaveSettingsSafely([this] { owners_.network->SaveIni(); }, owners_.network->section);
    }
    if (owners_.hack != nullptr) {
        settings::SaveSettingsSafely([this] { owners_.hack->SaveIni(); }, owners_.hack->section);
    }
    for (BaseWindowClass* window : windows_) window->SetDirty(true);
    RefreshFields();
}

// Loads into copies and assigns them only once every design has loaded, so a failure halfway
// leaves all live designs untouched. Each copy starts from the live design, so it has the section
// name and keeps whatever LoadIni does not set.
void SettingWindow::ReloadDesigns() {
    std::vector<settings::WindowDesign> reloaded;
    try {
        settings::IniFile ini;
        ini.Open(settings::kSettingsFileName);
        for (const DesignRow& row : rows_) {
            reloaded.push_back(*row.design);
            reloaded.back().LoadIni(ini);
        }
    } catch (...) {
        // The page keeps what it shows; nothing is read from a broken file.
        ShowInfoMessage(settings::kSettingsBrokenMessage, settings::kSettingsBrokenCaption);
        return;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) *rows_[i].design = reloaded[i];
}

// Only the designs are read from the file; the other boxes are refilled from the owners in memory,
// which typing has not touched. If the reload fails, colours already picked stay.
void SettingWindow::Cancel() {
    SetShown(false);
    ReloadDesigns();
    RefreshFields();
}

}  // namespace ui
