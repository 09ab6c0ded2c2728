// Any bytes as a settings file, or another file of its form (VeyraWS.txt,
// MonsterName.dat): read as the program reads keys, given keys as the
// program puts them, and saved; the saved text loads again, with the same
// values and the values put.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "settings/ini_file.h"

namespace {

// Keys of sections the program uses, and keys with odd paths.
constexpr const char* kKeys[] = {"Main.HttpPort", "Main.SavePath", "Replace.こんぼう", "MonsterName.name001",
                                 "VeyraHack.AId", "Main", "a.b.c", ".", "Main."};

// A text as the program stores it: a name or a path without line breaks,
// blanks only inside.
constexpr std::string_view kStored = "ケルナ の 壺=[x];";

// A saved text always loads.
settings::IniFile Reloaded(const std::string& text) {
    settings::IniFile file;
    try {
        file.LoadText(text);
    } catch (const std::exception&) {
        FuzzCheck(false);
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    settings::IniFile ini;
    try {
        ini.LoadText(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    for (const char* key : kKeys) {
        const std::string text = ini.GetString(key, "");
        FuzzCheck(ini.Has(key) || text.empty());
        static_cast<void>(ini.GetInt(key, 7));
        static_cast<void>(ini.GetBool(key, true));
    }
    ini.PutInt("Main.HttpPort", -12);
    ini.PutString("MonsterName.name001", std::string(kStored));
    ini.PutString("Replace.こんぼう", std::string(reinterpret_cast<const char*>(data), size < 8 ? size : 8));

    // The reader trims blanks around values, so the put value saved may lose
    // some once; from then on the text stays as it is.
    const std::string text = ini.Text();
    const settings::IniFile again = Reloaded(text);
    FuzzCheck(Reloaded(again.Text()).Text() == again.Text());
    for (const char* key : kKeys) {
        if (std::string_view(key) != "Replace.こんぼう") FuzzCheck(again.GetString(key, "?") == ini.GetString(key, "?"));
    }
    FuzzCheck(again.GetInt("Main.HttpPort", 0) == -12);
    FuzzCheck(again.GetString("MonsterName.name001", "") == kStored);
    FuzzCheck(again.Has("Replace.こんぼう"));
    return 0;
}
