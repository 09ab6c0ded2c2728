/*
 * Two visitors with the same call signatures let one key list serve both directions: the reader
 * fills fields from the INI tree, the writer puts fields into it. Each ignores the arguments that
 * matter only to the other.
 */
#include "settings/section_keys.h"

namespace settings {

void SectionReader::Bool(std::string_view key, bool& field, bool defaultValue, KeyUse) {
    field = ini_.GetBool(IniKey(section_, key), defaultValue);
}

void SectionReader::Int(std::string_view key, int& field, int defaultValue, IntBound bound, KeyUse) {
    // The bound also applies to the default.
    const int value = ini_.GetInt(IniKey(section_, key), defaultValue);
    field = bound != nullptr ? bound(value) : value;
}

void SectionReader::String(std::string_view key, std::string& field, const std::string& defaultValue, KeyUse) {
    field = ini_.GetString(IniKey(section_, key), defaultValue);
}

void SectionWriter::Bool(std::string_view key, bool field, bool, KeyUse use) {
    if (use == KeyUse::kStored) ini_.PutBool(IniKey(section_, key), field);
}

// No bound here: the field is stored as it stands, so callers keep it in range.
void SectionWriter::Int(std::string_view key, int field, int, IntBound, KeyUse use) {
    if (use == KeyUse::kStored) ini_.PutInt(IniKey(section_, key), field);
}

void SectionWriter::String(std::string_view key, const std::string& field, const std::string&, KeyUse use) {
    if (use == KeyUse::kStored) ini_.PutString(IniKey(section_, key), field);
}

}  // namespace settings
