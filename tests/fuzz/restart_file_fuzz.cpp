// Any bytes as a restart file: bytes 0 to 3 are the key (little-endian), the
// rest the file. A file gives a valid record of the stored size; what is
// read is stored and read alike. A file's bytes need not be the record's
// stored form: one in the big-endian form (first byte 0) reads as the same
// record and is stored in the little-endian form.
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
    FuzzCheck(ui::RestartFileBytes(ui::RestartRecordFromBytes(stored, key), key) == stored);
    return 0;
}
