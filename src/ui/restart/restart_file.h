#pragma once

// The restart file "$rst" beside the executable: one RestartRecord in
// cereal's portable binary form, scrambled with a key (RestartFileScramble).
// The same key must be given for reading and writing.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/file_replace.h"
#include "ui/restart/restart_record.h"

namespace ui {

// Reads the record from the file. Never fails towards the caller: a missing,
// unreadable, short or invalid file (IsValidRestartRecord) gives the empty
// record. Only the record's bytes are read; what follows them is ignored.
RestartRecord ReadRestartFile(const std::filesystem::path& path, std::int32_t key);

// The record from a file's bytes, as ReadRestartFile makes it.
RestartRecord RestartRecordFromBytes(std::string bytes, std::int32_t key);

// Replaces the file with the record as a whole (through a new file renamed
// over it, so a failed write leaves the old file as it was).
platform::FileWriteResult WriteRestartFile(const RestartRecord& record, const std::filesystem::path& path,
                                           std::int32_t key);

// The stored bytes of the record, scrambled with the key.
std::string RestartFileBytes(const RestartRecord& record, std::int32_t key);

// Masks byte i with the low byte of i * (f / D), f starting at key * key and
// growing by key per byte; its own inverse. Key 0 leaves the bytes as they are.
void RestartFileScramble(std::span<std::uint8_t> bytes, std::int32_t key);

}  // namespace ui
