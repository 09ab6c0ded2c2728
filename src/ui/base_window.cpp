/*
 * Runs the life of one self-drawn window: creation, drawing setup, painting, the common commands,
 * saving its place and destruction. Events come in through a gate that passes them on only from
 * the moment the window object exists until its destruction. SetNames has to come before Create
 * and before settings are loaded or saved, since those use the names and the section. SetupDrawing
 * loads the settings and works out font, line height, size and placement from them. The hide
 * command only clears the shown flag; the real visibility changes when ApplyShown next compares
 * the two.
 */
#include "ui/base_window.h"

#include <cstdlib>
#include <utility>

#include "settings/ini_file.h"
#include "settings/safe_save.h"
#include "ui/menu_items.h"
#include "ui/outlined_text.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

using platform::Rect;
using platform::ui::ShowCommand;

constexpr char kOverrideFontName[] = "ＭＳ ゴシック";
// The full-width character whose extent gives a text cell's height.
constexpr char kCellProbe[] = "讒";
// The error number given when OnCreate refused the window.
constexpr std::uint32_t kCreateRefusedError = 0;

}  // namespace

// What the windowing system talks to. OnCreate reaches the window only once
// its window object is in hand, and nothing reaches a window being deleted.
class BaseWindowClass::EventGate final : public platform::ui::WindowEvents {
public:
    explicit EventGate(BaseWindowClass& owner) : owner_(&owner) {}

    void Open() { open_ = true; }
    void Close() { open_ = false; }
    void Detach() { owner_ = nullptr; }

    // Accepts without asking the owner, whose window_ is still null while CreateWindow runs;
    // Create calls the owner's OnCreate itself afterwards.
    bool OnCreate() override { return true; }
    void OnDestroy() override {
        if (owner_ == nullptr) return;
        // Closing the gate first drops events raised while the owner's handler runs. The old value
        // decides whether that handler runs at all: after a refused creation or in the destructor
        // the gate is already closed, and only the placement and the destroyed flag are updated.
        const bool wasOpen = std::exchange(open_, false);
        // Must come before destroyed_ is set, since RememberPlacement does nothing for a window
        // that is no longer alive.
        owner_->RememberPlacement();
        if (wasOpen) owner_->OnDestroy();
        owner_->destroyed_ = true;
    }
    void OnPaint(platform::ui::Canvas& canvas) override {
        if (Forwards()) owner_->OnPaint(canvas);
    }
    void OnTimer(std::uint32_t id) override {
        if (Forwards()) owner_->OnTimer(id);
    }
    void OnLButtonDown(platform::ui::Point where) override {
        if (Forwards()) owner_->OnLButtonDown(where);
    }
    void OnRButtonDown(platform::ui::Point where) override {
        if (Forwards()) owner_->OnRButtonDown(where);
    }
    void OnCommand(std::uint32_t id) override {
        if (Forwards()) owner_->OnCommand(id);
    }
    void OnClose() override {
        if (Forwards()) owner_->OnClose();
    }

private:
    bool Forwards() const { return owner_ != nullptr && open_; }

    BaseWindowClass* owner_;
    bool open_ = false;
};

BaseWindowClass::BaseWindowClass() : gate_(std::make_unique<EventGate>(*this)) {}

BaseWindowClass::~BaseWindowClass() {
    // Subclasses destroy their window first, so their OnDestroy runs whole;
    // what is left goes without events.
    gate_->Close();
    if (IsAlive()) window_->Destroy();
    gate_->Detach();
    window_.reset();
}

void BaseWindowClass::SetNames(std::string className, std::string title, std::string section) {
    className_ = std::move(className);
    title_ = std::move(title);
    settings_.section = std::move(section);
}

bool BaseWindowClass::Create(platform::ui::WindowSpec spec) {
    spec.className = className_;
    spec.title = title_;
    std::uint32_t error = 0;
    window_ = UiSystem().CreateWindow(spec, *gate_, error);
    if (window_ == nullptr) {
        ReportCreateFailure(error);
        return false;
    }
    // Both steps precede OnCreate: a flag left from an earlier, destroyed window would make
    // IsAlive false and cut SetupDrawing short, and a closed gate would swallow events the handler
    // causes.
    destroyed_ = false;
    gate_->Open();
    if (!OnCreate()) {
        // With the gate closed, the destruction skips the subclass's OnDestroy for a window it has
        // just refused.
        gate_->Close();
        window_->Destroy();
        window_.reset();
        ReportCreateFailure(kCreateRefusedError);
        return false;
    }
    return true;
}

void BaseWindowClass::ReportCreateFailure(std::uint32_t error) const {
    ShowInfoMessage("CreateWindowEx\nClassName:" + className_ + "\nErrorCode:" + std::to_string(error),
                    kWindowErrorCaption);
}

void BaseWindowClass::DestroyWindow() {
    if (IsAlive()) window_->Destroy();
}

void BaseWindowClass::RememberPlacement() {
    if (!IsAlive()) return;
    const Rect rect = window_->GetNormalRect();
    left_ = rect.left;
    top_ = rect.top;
}

void BaseWindowClass::SetClientSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// Each step needs the one before: loading gives the design, the design the font, the font the line
// height, and that the size. 20 columns and 3 rows at a line height of 18 give 366 by 60. With no
// columns set, the size from SetClientSize or Resize stays.
int BaseWindowClass::SetupDrawing(int columns, int rows, int fontSize, ShowCommand show) {
    if (columns != 0) columns_ = columns;
    if (rows != 0) rows_ = rows;
    const bool shownDefault = show == ShowCommand::kShowNormal || show == ShowCommand::kShow;
    settings_.shown = shownDefault;
    int left = 300;
    int top = 300;
    LoadIni(shownDefault, left, top);
    settings::WindowDesign& design = settings_.design;
    // Done after loading, which would otherwise put the file's font back over it.
    if (fontSize != 0) {
        design.fontSize = fontSize;
        design.fontWeight = 0;
        design.fontName = kOverrideFontName;
    }
    font_ = platform::ui::FontSpec{design.fontName, design.fontSize, design.fontWeight};
    lineHeight_ = MeasureLineHeight();
    if (columns_ != 0) {
        width_ = columns_ * lineHeight_ + 6;
        height_ = rows_ * lineHeight_ + 6;
    }
    if (!IsAlive()) return lineHeight_;
    if (platform::ui::Canvas* canvas = window_->GetCanvas()) {
        canvas->Resize(platform::ui::Size{width_, height_});
    }
    window_->SetNormalRect(Rect{left, top, left + width_, top + height_}, show);
    ApplyTopMost();
    ApplyTransparency();
    return lineHeight_;
}

int BaseWindowClass::MeasureLineHeight() {
    platform::ui::Canvas* canvas = IsAlive() ? window_->GetCanvas() : nullptr;
    if (canvas == nullptr) {
        // Without a canvas the font's height stands for the cell's.
        const int height = std::abs(font_.height);
        // A font height may be negative, hence the absolute value: -14 gives 16, while 0 falls
        // back to 16 and gives 18.
        return (height == 0 ? 16 : height) + 2;
    }
    canvas->SetFont(font_);
    return canvas->TextExtent(kCellProbe).height + 2;
}

int BaseWindowClass::Redraw() {
    if (!IsAlive()) return lineHeight_;
    {
        // The shown flag comes back also when reloading the settings throws.
        struct ShownKeeper {
            bool& shown;
            const bool was;
            ~ShownKeeper() { shown = was; }
        } keeper{settings_.shown, settings_.shown};
        // Saved first, or the reload would replace changes made only in memory, such as a toggled
        // top-most flag, by the file's older values.
        SaveIni();
        // The zeros keep the cells and the design's font. kHide makes SetupDrawing start from a
        // shown flag of false, which is why the keeper puts the old value back at the end of this
        // block.
        SetupDrawing(0, 0, 0, ShowCommand::kHide);
    }
    window_->Repaint();
    return lineHeight_;
}

void BaseWindowClass::PaintBackground(platform::ui::Canvas& canvas) {
    // One unit larger on each side, so the rectangle's edge falls outside the window. The
    // background must stay the colour ApplyTransparency uses as its key, or it would no longer
    // turn transparent.
    canvas.Rectangle(Rect{-1, -1, width_ + 1, height_ + 1}, settings_.design.backColor, settings_.design.mainColor);
}

void BaseWindowClass::PaintText(platform::ui::Canvas& canvas, const std::string& text, std::uint32_t format) {
    canvas.SetFont(font_);
    PaintBackground(canvas);
    DrawOutlinedText(canvas, 0, 0, width_, height_, text, format, settings_.design.mainColor,
                     settings_.design.subColor);
}

void BaseWindowClass::ApplyTopMost() {
    if (IsAlive()) window_->SetTopMost(settings_.topMost);
}

void BaseWindowClass::ApplyTransparency() {
    if (!IsAlive()) return;
    if (settings_.transparency) {
        window_->SetColorKey(settings_.design.backColor);
    } else {
        window_->SetColorKey(std::nullopt);
    }
}

void BaseWindowClass::MoveTo(int x, int y) {
    if (!IsAlive()) return;
    const Rect rect = window_->GetNormalRect();
    if (rect.left != x || rect.top != y) window_->MoveTo(platform::ui::Point{x, y});
}

void BaseWindowClass::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    if (!IsAlive()) return;
    if (platform::ui::Canvas* canvas = window_->GetCanvas()) {
        canvas->Resize(platform::ui::Size{width_, height_});
    }
    const Rect rect = window_->GetNormalRect();
    if (rect.right - rect.left != width_ || rect.bottom - rect.top != height_) {
        window_->SetNormalRect(Rect{rect.left, rect.top, rect.left + width_, rect.top + height_},
                               window_->IsVisible() ? ShowCommand::kShow : ShowCommand::kHide);
    }
}

// By visibility, not by the placement's show state: the system reports a
// restored window as SW_SHOWNORMAL, never SW_SHOW, so a test of that state
// would show (and activate) every shown window at every tick.
void BaseWindowClass::ApplyShown() {
    if (!IsAlive()) return;
    const bool visible = window_->IsVisible();
    if (settings_.shown && !visible) {
        window_->Show(ShowCommand::kShowNormal);
    } else if (!settings_.shown && visible) {
        window_->Show(ShowCommand::kHide);
    }
}

void BaseWindowClass::LoadIni(bool shownDefault, int& left, int& top) {
    settings_.LoadIni(shownDefault, left, top);
    left_ = left;
    top_ = top;
    // Reached only when loading did not throw; until the first success SaveIni writes nothing, so
    // defaults cannot replace the stored settings.
    loaded_ = true;
}

bool BaseWindowClass::RunOwnSettingsLoad(const std::function<void()>& load) {
    try {
        load();
    } catch (...) {
        ShowInfoMessage(settings::kSettingsBrokenMessage, settings::kSettingsBrokenCaption);
        return false;
    }
    ownSettingsLoaded_ = true;
    return true;
}

void BaseWindowClass::SaveIni() {
    if (!loaded_) return;
    // For a destroyed window this changes nothing, and the position stored by the gate's OnDestroy
    // is saved.
    RememberPlacement();
    const int left = left_;
    const int top = top_;
    settings::SaveSettingsSafely([&] { settings_.SaveIni(left, top); }, settings_.section);
}

std::uint32_t BaseWindowClass::AddCommonMenuHead(platform::ui::Menu& menu, std::uint32_t position) const {
    InsertStringItem(menu, position, "前面表示", kCommandTopMost, settings_.topMost ? kMenuItemChecked : 0);
    InsertStringItem(menu, position + 1, "透過", kCommandTransparency,
                     settings_.transparency ? kMenuItemChecked : 0);
    InsertSeparator(menu, position + 2);
    return position + 3;
}

std::uint32_t BaseWindowClass::AddCommonMenuTail(platform::ui::Menu& menu, std::uint32_t position) const {
    InsertSeparator(menu, position);
    InsertStringItem(menu, position + 1, "閉じる", kCommandHide, 0);
    return position + 2;
}

void BaseWindowClass::OnLButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    window_->BeginDrag();
    // Puts the stored size back; Resize leaves the placement alone when the drag did not change
    // it.
    Resize(width_, height_);
}

void BaseWindowClass::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    platform::ui::Menu menu;
    // The head takes positions 0 to 2, so the tail starts at 3. Further items would go between the
    // two calls, with the moved position passed on to the tail.
    const std::uint32_t position = AddCommonMenuHead(menu, 0);
    AddCommonMenuTail(menu, position);
    window_->TrackPopupMenu(menu, UiSystem().CursorPosition());
}

void BaseWindowClass::OnCommand(std::uint32_t id) {
    switch (id) {
    case kCommandTopMost:
        settings_.topMost = !settings_.topMost;
        ApplyTopMost();
        return;
    case kCommandTransparency:
        settings_.transparency = !settings_.transparency;
        ApplyTransparency();
        if (IsAlive()) window_->Repaint();
        return;
    case kCommandDestroy:
        DestroyWindow();
        return;
    case kCommandHide:
        settings_.shown = false;
        return;
    case kCommandRedraw:
        Redraw();
        return;
    default:
        if (id >= kCommandPositionFirst && id <= kCommandPositionLast) {
            // Keeps the command id itself, not an offset: choosing 1012 stores 1012.
            settings_.position = static_cast<int>(id);
        }
        return;
    }
}

void BaseWindowClass::OnClose() {
    // OnCommand is virtual, so a subclass that overrides it also sees a close as this command.
    OnCommand(kCommandHide);
}

}  // namespace ui
