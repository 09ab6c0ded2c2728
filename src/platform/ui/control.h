#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

namespace platform::ui {

// A child control of a window. Texts are code page 932. GUI thread only.
// Deleting the object destroys the control; once its window is gone it
// ignores everything and reads empty.
class Control {
public:
    virtual ~Control() = default;
    // The control's whole text: an edit box's text, a drop-down list's
    // chosen entry (empty when none is chosen).
    virtual std::string GetText() const = 0;
    virtual void SetFont(const FontSpec& font) = 0;
};

enum class EditKind {
    kPlain,
    kMasked,  // shows mask characters instead of the text
};

// A bordered one-line edit box.
class EditBox : public Control {
public:
    virtual void SetText(const std::string& text) = 0;
};

// A list to choose one entry from (no typing), with a scroll bar.
class DropDownList : public Control {
public:
    // The entries in this order; no entry is chosen.
    virtual void SetEntries(const std::vector<std::string>& entries) = 0;
    // Chooses the entry equal to `text` (letters of either case alike); false,
    // and the choice kept, when there is none.
    virtual bool SelectExact(const std::string& text) = 0;
    // Chooses the first entry that begins with `prefix` (letters of either
    // case alike), looking from the second entry to the last and then at the
    // first; false, and the choice kept, when none does.
    virtual bool SelectPrefix(const std::string& prefix) = 0;
};

}  // namespace platform::ui
