/*
 * Loads and saves the cooperative-play settings through one key list.
 */
#include "app/settings/veyra_network_option.h"

#include "app/settings/section_keys.h"

namespace settings {

// Self is deduced, so the const object of SaveIni fits too.
template <class Keys, class Self>
void VeyraNetworkOption::VisitKeys(Keys& keys, Self& self) {
    keys.Int("Port", self.port, 57777);
    keys.String("CAddress", self.clientAddress, "");
    keys.Int("CPort", self.clientPort, 57777);
    // Levels outside 0 to 3 become 0: 7 gives 0, not 3.
    keys.Int("LogLevel", self.logLevel, 0, [](int level) { return level >= 0 && level <= 3 ? level : 0; });
    keys.String("ShareDeadHost", self.shareDeadHost, "");
}

void VeyraNetworkOption::LoadIni() { LoadSection(*this); }

void VeyraNetworkOption::SaveIni() const { SaveSection(*this); }

}  // namespace settings
