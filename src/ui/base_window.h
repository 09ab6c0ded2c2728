#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "settings/safe_save.h"
#include "settings/window_settings.h"
#include "platform/ui/window.h"

namespace ui {

// Command ids common to every window.
inline constexpr std::uint32_t kCommandTopMost = 1005;
inline constexpr std::uint32_t kCommandTransparency = 1006;
inline constexpr std::uint32_t kCommandDestroy = 1007;
inline constexpr std::uint32_t kCommandHide = 1008;
inline constexpr std::uint32_t kCommandRedraw = 1009;
inline constexpr std::uint32_t kCommandPositionFirst = 1010;
inline constexpr std::uint32_t kCommandPositionLast = 1014;

// Caption of the window layer's own failure messages.
inline constexpr char kWindowErrorCaption[] = "VeyraTools";

// A borderless strip that the program draws itself: outlined text in its
// design's colours and font, optionally top-most and transparent around the
// text, dragged by the left button, with a right-click menu and three
// per-tick hooks. Subclasses override the events and hooks they need.
class BaseWindowClass : public platform::ui::WindowEvents {
public:
    BaseWindowClass();
    ~BaseWindowClass() override;
    BaseWindowClass(const BaseWindowClass&) = delete;
    BaseWindowClass& operator=(const BaseWindowClass&) = delete;

    // Names the window and creates it; false when that fails (the window
    // reports the failure itself).
    virtual bool Init() { return false; }

    // Creation handler: runs once the window exists; false refuses it.
    bool OnCreate() override { return true; }
    void OnDestroy() override {}
    void OnPaint(platform::ui::Canvas&) override {}
    void OnTimer(std::uint32_t) override {}
    // Drags the window; its size stays.
    void OnLButtonDown(platform::ui::Point where) override;
    // The common popup menu at the cursor.
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands 1005-1014; every other id is left to subclasses.
    void OnCommand(std::uint32_t id) override;
    // The user closes the window: it is hidden as by its "閉じる" command.
    void OnClose() override;

    // Per-tick hooks; `closing` is the main window's closing flag.
    virtual void PreUpdate(bool /*closing*/) {}
    virtual void Update(bool /*closing*/) {}
    virtual void PostUpdate(bool /*closing*/) {}

    // Loads the common and design settings, makes the font, sizes the window
    // (columns x line height + 6 by rows x line height + 6 when it has cells)
    // and places it with `show`. Zero columns, rows or font size keep what
    // the window has. Returns the line height.
    int SetupDrawing(int columns, int rows, int fontSize, platform::ui::ShowCommand show);
    // Saves the settings and sets the drawing up again from the file; the
    // window stays hidden until the next window pass. Returns the line height.
    int Redraw();
    // The body of every OnPaint: background, then the outlined text.
    void PaintText(platform::ui::Canvas& canvas, const std::string& text, std::uint32_t format);
    void ApplyTopMost();
    void ApplyTransparency();
    // Moves the window without sizing when its normal position differs.
    void MoveTo(int x, int y);
    // Gives the window (and its canvas) this size at its place; its
    // visibility stays.
    void Resize(int width, int height);

    void LoadIni(bool shownDefault, int& left, int& top);
    // Saves the common and design settings; never throws. Nothing is saved
    // before the settings were first loaded.
    void SaveIni();

    // The common menu items: head (top-most, transparency, separator) and
    // tail (separator, close); each returns the position after its items.
    std::uint32_t AddCommonMenuHead(platform::ui::Menu& menu, std::uint32_t position) const;
    std::uint32_t AddCommonMenuTail(platform::ui::Menu& menu, std::uint32_t position) const;

    // Makes the real visibility follow the shown flag.
    void ApplyShown();
    // Destroys the window (OnDestroy runs) unless that has happened.
    void DestroyWindow();

    bool IsCreated() const { return window_ != nullptr; }
    bool IsAlive() const { return window_ != nullptr && !destroyed_; }
    platform::ui::Window* GetWindow() const { return window_.get(); }

    bool IsShown() const { return settings_.shown; }
    void SetShown(bool shown) { settings_.shown = shown; }
    bool* ShownFlag() { return &settings_.shown; }
    bool IsDirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    const std::string& ClassName() const { return className_; }
    const std::string& Title() const { return title_; }
    const std::string& Section() const { return settings_.section; }
    settings::WindowCommonSettings& Settings() { return settings_; }
    const settings::WindowCommonSettings& Settings() const { return settings_; }
    settings::WindowDesign& Design() { return settings_.design; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int LineHeight() const { return lineHeight_; }

protected:
    void SetNames(std::string className, std::string title, std::string section);
    // Creates the window from `spec` (class name and title from the window's
    // names) and runs OnCreate; on failure shows the message and returns false.
    bool Create(platform::ui::WindowSpec spec);
    void SetClientSize(int width, int height);
    void PaintBackground(platform::ui::Canvas& canvas);
    // The font the window draws with.
    const platform::ui::FontSpec& Font() const { return font_; }

    // Loads the window's own settings (`section`, LoadIni, SaveIni) under its
    // section. A broken file shows the broken-settings message and answers
    // false: the window refuses to open, and SaveOwnSettings saves nothing.
    template <class Owned>
    bool LoadOwnSettings(Owned& owned) {
        owned.section = Section();
        return RunOwnSettingsLoad([&owned] { owned.LoadIni(); });
    }
    template <class Owned>
    void SaveOwnSettings(Owned& owned) {
        if (ownSettingsLoaded_) settings::SaveSettingsSafely([&owned] { owned.SaveIni(); }, owned.section);
    }

private:
    class EventGate;

    void ReportCreateFailure(std::uint32_t error) const;
    bool RunOwnSettingsLoad(const std::function<void()>& load);
    int MeasureLineHeight();
    // Keeps the normal position for a save after the window is gone.
    void RememberPlacement();

    std::unique_ptr<EventGate> gate_;
    std::unique_ptr<platform::ui::Window> window_;
    bool destroyed_ = false;
    bool loaded_ = false;
    bool ownSettingsLoaded_ = false;
    int left_ = 300;
    int top_ = 300;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    int lineHeight_ = 0;
    std::string className_;
    std::string title_;
    settings::WindowCommonSettings settings_;  // section, design, shown, top-most, transparency, position
    platform::ui::FontSpec font_;
    bool dirty_ = false;
};

}  // namespace ui
