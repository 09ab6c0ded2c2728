/*
 * Loads and saves the history window's switches and counts through one key list. LoadIni runs
 * VisitKeys with a reader that fills the fields, SaveIni runs it with a writer on the const
 * object, so a key added to the list takes part in both.
 */
#include "settings/veyra_history_settings.h"

#include "settings/section_keys.h"

namespace settings {

// Defined here, not in the header, so code that instantiates it must be in this file. The defaults
// repeat the member initializers; change both together.
template <class Keys, class Self>
void VeyraHistorySettings::VisitKeys(Keys& keys, Self& self) {
    keys.Bool("ipei", self.ipei, true);
    keys.Bool("iphi", self.iphi, true);
    keys.Bool("ipfi", self.ipfi, true);
    keys.Bool("ipai", self.ipai, true);
    keys.Bool("ipci", self.ipci, true);
    keys.Bool("ipsi", self.ipsi, true);
    keys.Bool("ipfm", self.ipfm, true);
    keys.Bool("ipam", self.ipam, true);
    keys.Bool("ipft", self.ipft, true);
    keys.Bool("ipat", self.ipat, true);
    // No bound is given, so whatever int the file holds reaches the field.
    keys.Int("ipah", self.ipah, 2);
    keys.Bool("ipmp", self.ipmp, false);
    keys.Bool("iptd", self.iptd, true);
    keys.Bool("ipud", self.ipud, true);
    keys.Bool("ipia", self.ipia, true);
    keys.Bool("ipma", self.ipma, true);
    keys.Bool("ipta", self.ipta, true);
    keys.Bool("ipic", self.ipic, true);
    keys.Bool("ipmc", self.ipmc, true);
    keys.Bool("iptc", self.iptc, true);
    keys.Int("iphc", self.iphc, 2);
    keys.Bool("iptm", self.iptm, false);
    keys.Bool("ipra", self.ipra, false);
    keys.Int("ipri", self.ipri, 0);
    keys.Int("iprm", self.iprm, 0);
    keys.Int("iprt", self.iprt, 0);
    keys.Bool("iws8nn1", self.iws8nn1, false, KeyUse::kReadOnly);
    keys.Bool("iasd", self.iasd, true);
}

void VeyraHistorySettings::LoadIni() { LoadSection(*this); }

void VeyraHistorySettings::SaveIni() const { SaveSection(*this); }

}  // namespace settings
