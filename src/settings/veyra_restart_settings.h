#pragma once

#include <string>

#include "settings/window_sections.h"

namespace settings {

// The key the restart file is scrambled with unless the settings name another.
inline constexpr int kDefaultRestartFileKey = 0x3A5C71D9;

// Settings of the restart window, section "VeyraRestart", beyond the common
// keys of every window.
class VeyraRestartSettings {
public:
    std::string section{kSectionRestart};
    // "FileKey", read only: the restart file's key. A file written with one
    // key reads as empty with another.
    int fileKey = kDefaultRestartFileKey;

    void LoadIni();

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);
};

}  // namespace settings
