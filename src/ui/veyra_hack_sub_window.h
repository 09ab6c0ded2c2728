#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "hack/hack_context.h"
#include "ui/base_window.h"

namespace ui {

// The timer by which an information window follows the hack context.
inline constexpr std::uint32_t kHackInfoTimerId = 1;
inline constexpr std::uint32_t kHackInfoTimerMs = 900;

// What one information window shows of the hack context: its names, the text
// the running hack publishes for it and the size the hack asks for in
// character cells (a size of 0 in either direction hides the window).
struct HackInfoSource {
    const char* className;
    const char* title;
    std::string_view section;
    std::string hack::HackContextState::*text;
    // Held while the text is read: other threads write it.
    std::mutex hack::HackContext::*textLock;
    std::int32_t hack::HackContextState::*columns;
    std::int32_t hack::HackContextState::*rows;
};

// A strip that shows a text of the running hack, word-wrapped, at the size
// the hack asks for, and stays hidden while it asks for none. It starts
// hidden whatever its saved settings say; only its timer shows it.
class HackInfoWindow : public BaseWindowClass {
public:
    ~HackInfoWindow() override;

    bool Init() override;
    bool OnCreate() override;
    // Saves the common settings.
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnTimer(std::uint32_t id) override;

    // The timer's work: with no hack running the requested size becomes
    // 0 x 0; a size of 0 in either direction hides the window. Otherwise the
    // window is shown, sized columns x line height + 2 by rows x line height
    // + 2 and given the published text; it is repainted only when one of
    // the three changed.
    void Follow();

    // The text it shows (empty at creation).
    const std::string& Text() const { return text_; }

protected:
    explicit HackInfoWindow(const HackInfoSource& source) : source_(source) {}

private:
    std::string PublishedText() const;

    const HackInfoSource& source_;
    std::string text_;
};

// "07HackSub": the hack's information text; its context menu and commands
// also reach the running hack's own menu entries.
class VeyraHackSubWindow final : public HackInfoWindow {
public:
    VeyraHackSubWindow();

    // The common items around the hack's one entry (while a hack runs that
    // applies to the dungeon type); the hack holds the menu only while it
    // inserts its entry.
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then every id is handed to the running hack, which
    // carries out its own at the hack driver's next step. Inside a tick (a
    // box's nested loop) the hack is left out of the menu and the handing
    // waits for the tick's end.
    void OnCommand(std::uint32_t id) override;

private:
    void PassToHack(std::uint32_t id);
};

// "08HackSub2": the network message text of cooperative play.
class VeyraHackSubWindow2 final : public HackInfoWindow {
public:
    VeyraHackSubWindow2();
};

}  // namespace ui
