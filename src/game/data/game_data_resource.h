#pragma once

// The program's data resource: the pristine master data block followed by the
// 31 pristine dungeon blocks. Taken from the executable when it carries it,
// otherwise from a file beside the executable.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

class GameDataResource {
public:
    static constexpr std::size_t kSize = 1245072;
    static constexpr std::size_t kMasterBlockSize = 949696;
    static constexpr const char* kFileName = "VeyraData.dat";
    static constexpr const char* kResourceType = "UC";
    static constexpr const char* kResourceName = "DD";

    struct LoadResult;

    // The embedded resource when present, else the file beside the executable.
    static LoadResult Load();
    // The file kFileName in `directory`.
    static LoadResult LoadFile(const std::filesystem::path& directory);
    // A copy of `bytes`, which must be kSize long.
    static LoadResult FromBytes(std::span<const std::uint8_t> bytes);
    // Uses `bytes` in place; they must stay valid for the life of the object.
    static LoadResult View(std::span<const std::uint8_t> bytes);

    GameDataResource(GameDataResource&&) = default;
    GameDataResource& operator=(GameDataResource&&) = default;
    GameDataResource(const GameDataResource&) = delete;
    GameDataResource& operator=(const GameDataResource&) = delete;

    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    std::span<const std::uint8_t> MasterBlock() const { return bytes_.first(kMasterBlockSize); }
    // The pristine block of a dungeon type; empty for a type without one.
    std::span<const std::uint8_t> DungeonBlock(std::uint8_t type) const;

private:
    GameDataResource() = default;

    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> bytes_;
};

struct GameDataResource::LoadResult {
    std::optional<GameDataResource> resource;
    // CP932 text for the user; empty on success.
    std::string error;

    bool Ok() const { return resource.has_value(); }
};

// The program's resource, set once at start-up (tests set their own); null
// while none is set.
void SetGameDataResource(const GameDataResource* resource);
const GameDataResource* TheGameDataResource();
// Changes with every SetGameDataResource, so that what is cached from the
// resource is made anew even for a new resource at the old one's address.
std::uint64_t GameDataResourceGeneration();

}  // namespace game
