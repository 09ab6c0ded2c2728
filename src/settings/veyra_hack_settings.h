#pragma once

#include <string>

#include "settings/hack_options.h"
#include "settings/window_sections.h"

namespace settings {

// Settings of the hack window, section "VeyraHack": the hack played last, kept
// here, and the hack options and account, kept in the options it is given
// (the hack context).
class VeyraHackSettings {
public:
    explicit VeyraHackSettings(HackOptions& options) : options_(&options) {}

    std::string section{kSectionHack};
    int lastHack = -1;  // menu index, -1 for none
    std::string lastHackName;
    bool selectLastHack = false;

    HackOptions& Options() const { return *options_; }

    // The password is read from its protected form; a value in neither form
    // is taken as a clear password where the platform accepts that (Windows),
    // else dropped. While the user's key is refused, the user is told and the
    // stored value stays in the file until a new password is given.
    void LoadIni();
    // The password is stored protected, or not at all: when it cannot be
    // protected the user is told and the file keeps the value it holds.
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h), the password aside.
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);

private:
    HackOptions* options_;
    // The stored password did not open for want of a usable key: the file
    // keeps it while no new one is given.
    bool keepStoredPassword_ = false;
};

}  // namespace settings
