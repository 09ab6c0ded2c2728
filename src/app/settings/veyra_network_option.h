#pragma once

#include <string>

#include "app/settings/window_sections.h"

namespace settings {

// The cooperative-play window's option object: the settings of the section "VeyraNetwork".
class VeyraNetworkOption {
public:
    std::string section{kSectionNetwork};
    int port = 57777;  // the cooperative-play server's port
    std::string clientAddress;
    int clientPort = 57777;
    int logLevel = 0;  // 0 to 3: messages up to this level are logged
    // The web service of the hack that shares deaths: "host" or "host:port";
    // empty: no exchange.
    std::string shareDeadHost;

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);
};

}  // namespace settings
