#include "ui/restart/restart_file.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <cereal/archives/portable_binary.hpp>

#include "platform/file_replace.h"

namespace ui {

namespace {

// The scramble's divisor; the key comes from the caller.
constexpr std::int32_t kScrambleDivisor = 7;

std::span<std::uint8_t> BytesOf(std::string& text) {
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

// The record's bytes from the file, or nothing when it holds fewer. The size
// is known before anything is read, and nothing past the record is read.
std::optional<std::string> ReadStoredBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::in | std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < static_cast<std::streamoff>(RestartRecord::kStoredSize)) return std::nullopt;
    std::string bytes(RestartRecord::kStoredSize, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return bytes;
}

}  // namespace

RestartRecord ReadRestartFile(const std::filesystem::path& path, std::int32_t key) {
    std::optional<std::string> bytes = ReadStoredBytes(path);
    if (!bytes) return {};
    return RestartRecordFromBytes(std::move(*bytes), key);
}

RestartRecord RestartRecordFromBytes(std::string bytes, std::int32_t key) {
    if (bytes.size() < RestartRecord::kStoredSize) return {};
    bytes.resize(RestartRecord::kStoredSize);
    RestartFileScramble(BytesOf(bytes), key);
    RestartRecord record;
    try {
        std::istringstream stream(std::move(bytes));
        cereal::PortableBinaryInputArchive archive(stream);
        record.Load(archive);
    } catch (const cereal::Exception&) {
        return {};
    }
    if (!IsValidRestartRecord(record)) return {};
    return record;
}

std::string RestartFileBytes(const RestartRecord& record, std::int32_t key) {
    std::ostringstream stream;
    {
        cereal::PortableBinaryOutputArchive archive(stream);
        record.Save(archive);
    }
    std::string bytes = std::move(stream).str();
    RestartFileScramble(BytesOf(bytes), key);
    return bytes;
}

platform::FileWriteResult WriteRestartFile(const RestartRecord& record, const std::filesystem::path& path,
                                           std::int32_t key) {
    return platform::ReplaceFileContent(path, RestartFileBytes(record, key));
}

void RestartFileScramble(std::span<std::uint8_t> bytes, std::int32_t key) {
    if (key == 0) return;
    // Unsigned arithmetic gives the bytes of the signed wrap-around without
    // overflow; only the division needs the signed value.
    const auto k = static_cast<std::uint32_t>(key);
    std::uint32_t f = k * k;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto quotient = static_cast<std::uint32_t>(static_cast<std::int32_t>(f) / kScrambleDivisor);
        bytes[i] ^= static_cast<std::uint8_t>(static_cast<std::uint32_t>(i) * quotient);
        f += k;
    }
}

}  // namespace ui
