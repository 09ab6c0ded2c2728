// Any bytes as a restart file: bytes 0 to 3 are the key (little-endian), the
// rest the file. A file either gives the empty record or one whose stored
// form is the file's first bytes; what is read is stored and read alike.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/util/bytes.h"
#include "ui/restart/restart_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) return 0;
    const auto key = game::LoadLE<std::int32_t>(data);
    const std::string file(reinterpret_cast<const char*>(data) + sizeof(key), size - sizeof(key));

    const ui::RestartRecord record = ui::RestartRecordFromBytes(file, key);
    FuzzCheck(ui::IsValidRestartRecord(record));
    const std::string stored = ui::RestartFileBytes(record, key);
    FuzzCheck(stored.size() == ui::RestartRecord::kStoredSize);
    FuzzCheck(stored == file.substr(0, stored.size()) || stored == ui::RestartFileBytes(ui::RestartRecord{}, key));
    FuzzCheck(ui::RestartFileBytes(ui::RestartRecordFromBytes(stored, key), key) == stored);
    return 0;
}
