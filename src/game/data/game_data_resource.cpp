/*
 * Loads the pristine game data, from the executable or from a file, and publishes one instance for
 * the program. Load takes the embedded bytes when there are any and otherwise reads the file;
 * every route accepts exactly kSize bytes and reports failure as text in a LoadResult. The result
 * is then registered with SetGameDataResource, which keeps a bare pointer, so the object must
 * outlive its registration. Each registration also raises a generation number by which caches can
 * tell that their source has changed.
 */
#include "game/data/game_data_resource.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "game/util/paths.h"
#include "game/util/program_wide.h"
#include "game/data/dungeon_block_table.h"
#include "platform/resource.h"

namespace game {

namespace {

// First line of every load failure; the second line says what was wrong.
constexpr const char* kDataResourceErrorText =
    "データファイル VeyraData.dat (1245072 バイト) を読み込めません。"
    "プログラムと同じフォルダに正しいファイルを置いてください。";

// Leaves `resource` unset, which is what makes Ok() false.
GameDataResource::LoadResult Failure(const std::string& detail) {
    GameDataResource::LoadResult result;
    result.error = std::string(kDataResourceErrorText) + "\n" + detail;
    return result;
}

std::string WrongSizeDetail(std::uintmax_t size) {
    return "データの大きさが " + std::to_string(size) + " バイトです (正しくは " +
           std::to_string(GameDataResource::kSize) + " バイト)。";
}

}  // namespace

GameDataResource::LoadResult GameDataResource::Load() {
    const std::span<const std::uint8_t> embedded = platform::EmbeddedResource(kResourceType, kResourceName);
    if (!embedded.empty()) {
        // Embedded bytes of the wrong size fail here; the file is not tried as a fallback.
        return View(embedded);
    }
    return LoadFile(SjisToPath(GetExeDirectory()));
}

GameDataResource::LoadResult GameDataResource::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kSize) {
        return Failure(WrongSizeDetail(bytes.size()));
    }
    GameDataResource resource;
    resource.owned_.assign(bytes.begin(), bytes.end());
    // The span points into the object's own vector. Moving a vector hands over its heap buffer, so
    // the span stays valid through the moves below; a memberwise copy would still point at the
    // source's buffer.
    resource.bytes_ = resource.owned_;
    LoadResult result;
    result.resource.emplace(std::move(resource));
    return result;
}

GameDataResource::LoadResult GameDataResource::View(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kSize) {
        return Failure(WrongSizeDetail(bytes.size()));
    }
    GameDataResource resource;
    // `owned_` stays empty, so nothing here keeps the bytes alive.
    resource.bytes_ = bytes;
    LoadResult result;
    result.resource.emplace(std::move(resource));
    return result;
}

GameDataResource::LoadResult GameDataResource::LoadFile(const std::filesystem::path& directory) {
    const std::filesystem::path path = directory / kFileName;
    const std::string shownPath = PathToSjis(path);

    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // The error code is not looked at: a status that could not be determined also counts as not
    // existing, so it is reported as a missing file.
    if (!std::filesystem::exists(status)) {
        return Failure("ファイルが見つかりません: " + shownPath);
    }
    if (!std::filesystem::is_regular_file(status)) {
        return Failure("ファイルではありません: " + shownPath);
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return Failure("ファイルを読めません: " + shownPath);
    }
    // Checked before the buffer is allocated, so a file of another size is never read.
    if (size != kSize) {
        return Failure(WrongSizeDetail(size) + " " + shownPath);
    }

    std::vector<std::uint8_t> bytes(kSize);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that could not be opened, and one that yields fewer bytes than the size just
    // measured.
    if (!file || file.gcount() != static_cast<std::streamsize>(kSize)) {
        return Failure("ファイルを読めません: " + shownPath);
    }

    GameDataResource resource;
    resource.owned_ = std::move(bytes);
    resource.bytes_ = resource.owned_;
    LoadResult result;
    result.resource.emplace(std::move(resource));
    return result;
}

std::span<const std::uint8_t> GameDataResource::DungeonBlock(std::uint8_t type) const {
    const DungeonBlockEntry* entry = FindDungeonBlockEntry(type);
    if (entry == nullptr) {
        return {};
    }
    // Entry offsets count from the start of the whole resource, not from the end of the master
    // block. subspan does no range check, so each table entry must lie within kSize.
    return bytes_.subspan(entry->offset, entry->size);
}

namespace {

struct CurrentResource {
    const GameDataResource* resource = nullptr;
    // 0 until the first SetGameDataResource.
    std::uint64_t generation = 0;
};

}  // namespace

void SetGameDataResource(const GameDataResource* resource) {
    CurrentResource& current = ProgramWide<CurrentResource>();
    current.resource = resource;
    // Raised even when the same pointer, or null, is set again.
    ++current.generation;
}

const GameDataResource* TheGameDataResource() { return ProgramWide<CurrentResource>().resource; }

std::uint64_t GameDataResourceGeneration() { return ProgramWide<CurrentResource>().generation; }

}  // namespace game
