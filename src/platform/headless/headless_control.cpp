/*
 * Holds the contents and the choice of window controls in memory. Each operation that reads or
 * changes them first checks that the window is still there, and each destructor uses the same
 * pointer to take the control off its window's list. The two searches of the drop-down list share
 * one comparison that knows two-byte characters.
 */
#include "platform/headless/headless_control.h"

#include "platform/codepage.h"
#include "platform/headless/headless_window.h"

namespace platform::headless {
namespace {

char FoldCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `text` begins with `prefix`, single-byte letters of either case alike (the
// trail byte of a two-byte character is compared as it is).
bool BeginsWith(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    bool trail = false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char a = trail ? text[i] : FoldCase(text[i]);
        const char b = trail ? prefix[i] : FoldCase(prefix[i]);
        if (a != b) return false;
        // A trail byte may itself lie in the lead range, hence the test of `trail`: in 83 83 61
        // the second 83 ends a character, so 61 is a letter of its own and is folded. In 83 61 it
        // is a trail byte and stays as it is.
        trail = !trail && IsCp932LeadByte(static_cast<unsigned char>(text[i]));
    }
    return true;
}

}  // namespace

HeadlessEditBox::HeadlessEditBox(HeadlessWindow& window, const Rect& rect, ui::EditKind kind)
    : HeadlessControl(window, rect), kind_(kind) {}

HeadlessEditBox::~HeadlessEditBox() {
    // The pointer is null once the window has orphaned its controls; the window may be deleted by
    // then and must not be called.
    if (window_ != nullptr) window_->Forget(*this);
}

HeadlessDropDownList::HeadlessDropDownList(HeadlessWindow& window, const Rect& rect) : HeadlessControl(window, rect) {}

HeadlessDropDownList::~HeadlessDropDownList() {
    if (window_ != nullptr) window_->Forget(*this);
}

std::string HeadlessDropDownList::GetText() const {
    return Alive() && choice_ ? entries_[*choice_] : std::string();
}

void HeadlessDropDownList::SetEntries(const std::vector<std::string>& entries) {
    if (!Alive()) return;
    entries_ = entries;
    // The old index could lie past the end of the new entries.
    choice_.reset();
}

bool HeadlessDropDownList::SelectExact(const std::string& text) {
    if (!Alive()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Equal length makes the prefix match a match of the whole text, still ignoring case.
        if (entries_[i].size() == text.size() && BeginsWith(entries_[i], text)) {
            choice_ = i;
            return true;
        }
    }
    return false;
}

bool HeadlessDropDownList::SelectPrefix(const std::string& prefix) {
    if (!Alive()) return false;
    const std::size_t count = entries_.size();
    // Starts at the second entry and comes to the first one last: three entries are tried as 1, 2,
    // 0. With no entries the body never runs, so there is no remainder by zero.
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t i = step % count;
        if (BeginsWith(entries_[i], prefix)) {
            choice_ = i;
            return true;
        }
    }
    return false;
}

void HeadlessDropDownList::Choose(std::size_t index) {
    if (Alive() && index < entries_.size()) choice_ = index;
}

}  // namespace platform::headless
