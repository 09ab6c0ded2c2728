#pragma once

#include "platform/win32/ui_windows_h_win32.h"

#include "platform/ui/ui_types.h"

namespace platform::win32 {

// The program's fonts: the face, height and weight of `font`, default
// character set, antialiased, fixed pitch of the modern family. Null when
// the system refuses; the caller deletes it.
HFONT CreateUiFont(const ui::FontSpec& font);

}  // namespace platform::win32
