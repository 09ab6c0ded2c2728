#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/ui/control.h"

namespace platform::headless {

class HeadlessWindow;

// What every headless control keeps: its window (null once the window is
// gone), place and font. A control whose window is gone reads empty.
template <class Interface>
class HeadlessControl : public Interface {
public:
    void SetFont(const ui::FontSpec& font) override {
        if (Alive()) font_ = font;
    }

    const Rect& Placement() const { return rect_; }
    const ui::FontSpec& Font() const { return font_; }
    bool Alive() const { return window_ != nullptr; }

protected:
    HeadlessControl(HeadlessWindow& window, const Rect& rect) : window_(&window), rect_(rect) {}

    HeadlessWindow* window_;

private:
    friend class HeadlessWindow;
    void Orphan() { window_ = nullptr; }

    Rect rect_;
    ui::FontSpec font_;
};

class HeadlessEditBox final : public HeadlessControl<ui::EditBox> {
public:
    HeadlessEditBox(HeadlessWindow& window, const Rect& rect, ui::EditKind kind);
    ~HeadlessEditBox() override;
    HeadlessEditBox(const HeadlessEditBox&) = delete;
    HeadlessEditBox& operator=(const HeadlessEditBox&) = delete;

    std::string GetText() const override { return Alive() ? text_ : std::string(); }
    void SetText(const std::string& text) override {
        if (Alive()) text_ = text;
    }

    // What a test can do and ask: type as the user would (the whole text).
    void Type(const std::string& text) { SetText(text); }
    ui::EditKind Kind() const { return kind_; }

private:
    ui::EditKind kind_;
    std::string text_;
};

class HeadlessDropDownList final : public HeadlessControl<ui::DropDownList> {
public:
    HeadlessDropDownList(HeadlessWindow& window, const Rect& rect);
    ~HeadlessDropDownList() override;
    HeadlessDropDownList(const HeadlessDropDownList&) = delete;
    HeadlessDropDownList& operator=(const HeadlessDropDownList&) = delete;

    std::string GetText() const override;
    void SetEntries(const std::vector<std::string>& entries) override;
    bool SelectExact(const std::string& text) override;
    bool SelectPrefix(const std::string& prefix) override;

    // What a test can do and ask: choose an entry as the user would.
    void Choose(std::size_t index);
    const std::vector<std::string>& Entries() const { return entries_; }
    std::optional<std::size_t> Choice() const { return choice_; }

private:
    std::vector<std::string> entries_;
    std::optional<std::size_t> choice_;
};

}  // namespace platform::headless
