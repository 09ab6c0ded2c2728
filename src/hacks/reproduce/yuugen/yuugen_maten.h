#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/memory/game_address.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The companions of the challenge dungeon; each one is brought in by a
// 21-byte command block of the MAIN module, in this order.
enum class YuugenCompanion : std::uint8_t { kMinamo, kZinpachi, kKihachi, kHeizi };
inline constexpr std::uint32_t kYuugenCompanionBlockSize = 21;
inline constexpr std::array<game::DataOffset, 4> kYuugenCompanionBlocks{
    game::DataOffset{0xFD69}, game::DataOffset{0xFD7E}, game::DataOffset{0xFD93}, game::DataOffset{0xFDA8}};

// The YuugenMaten hacks: a notice at selection, and at every floor start the
// blocks of the companions a hack does not keep become script no-ops.
class VeyraHackYuugenMaten : public hack::VeyraHackNormalHackBase {
public:
    int Init() override;
    void OnFloorStart() override;

protected:
    // The companions whose blocks keep the game's bytes.
    virtual std::span<const YuugenCompanion> KeptCompanions() const = 0;
};

// A YuugenMaten hack of the menu: its profile and the companions it keeps
// (`Self::kProfile`, `Self::kKeptCompanions`).
template <typename Self>
class YuugenMatenHack : public hack::ProfiledHack<Self, VeyraHackYuugenMaten> {
protected:
    std::span<const YuugenCompanion> KeptCompanions() const override { return Self::kKeptCompanions; }
};

}  // namespace hacks
