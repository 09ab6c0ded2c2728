#include "settings/veyra_hack_settings.h"

#include <optional>

#include "settings/safe_save.h"
#include "settings/section_keys.h"
#include "game/util/base64.h"
#include "platform/user_secret.h"

namespace settings {

namespace {

constexpr char kPasswordKey[] = "APass";

// The password of a stored value: protected and Base64 (the empty text for
// none); nothing for a value in neither form.
std::optional<std::string> OpenPassword(const std::string& stored) {
    if (stored.empty()) return std::string();
    if (std::optional<std::string> bytes = game::Base64Decode(stored)) {
        if (std::optional<std::string> password = platform::UnprotectUserSecret(*bytes)) return password;
    }
    return std::nullopt;
}

void ReportPassword(const std::string& headline) {
    const std::string reason = platform::UserSecretProblem();
    ReportSettingsProblem(SettingsProblem::kPasswordProtection, reason.empty() ? headline : headline + "\n" + reason);
}

}  // namespace

template <class Keys, class Self>
void VeyraHackSettings::VisitKeys(Keys& keys, Self& self) {
    HackOptions& options = self.Options();
    keys.Bool("OptionShikibetsu", options.OptionShikibetsu, false);
    keys.Bool("OptionRing", options.OptionRing, false);
    keys.Bool("OptionShareItem", options.OptionShareItem, false);
    keys.Int("LastHack", self.lastHack, -1);
    keys.String("LastHackName", self.lastHackName, "");
    keys.Bool("SelectLastHack", self.selectLastHack, false);
    keys.String("AId", options.AId, "");
}

void VeyraHackSettings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    SectionReader reader(ini, section);
    VisitKeys(reader, *this);

    const std::string stored = ini.GetString(IniKey(section, kPasswordKey), "");
    keepStoredPassword_ = false;
    if (std::optional<std::string> password = OpenPassword(stored)) {
        options_->APass = *password;
    } else if (platform::AcceptsLegacyClearSecrets()) {
        // Written in the clear by an earlier version; the next save protects it.
        options_->APass = stored;
    } else {
        // A value sealed under a key that is refused now stays in the file;
        // any other value that does not open is dropped at the next save.
        options_->APass.clear();
        keepStoredPassword_ = !platform::UserSecretProblem().empty();
        if (keepStoredPassword_) ReportPassword("保存されたパスワードを読み込めませんでした。");
    }
}

void VeyraHackSettings::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    SectionWriter writer(ini, section);
    VisitKeys(writer, *this);

    const std::string& password = options_->APass;
    const std::string key = IniKey(section, kPasswordKey);
    if (password.empty()) {
        if (!keepStoredPassword_) ini.PutString(key, "");
    } else if (std::optional<std::string> sealed = platform::ProtectUserSecret(password)) {
        ini.PutString(key, game::Base64Encode(*sealed));
    } else {
        // Never in the clear: the file keeps the value it holds.
        ReportPassword("パスワードを保護できないため保存しませんでした。保存済みの値はそのまま残ります。");
    }
    ini.Save();
}

}  // namespace settings
