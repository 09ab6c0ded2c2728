/*
 * Switches on the CAMP patch, then writes two fixed byte runs into MAIN, each time Cds1Map is
 * called.
 */
#include "hacks/limit/god_mode.h"

#include "game/memory/game_address.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/patch_family.h"

namespace hacks {

namespace god_mode_rows {

// The runs cover 0xDF2C to 0xDF36 and 0xDF3B to 0xDF44; the four bytes between are not written
// here.
constexpr game::FixedBytesSite kMainBytes[] = {
    {game::DataOffset{0xDF2C}, {0x15, 0x11, 0xB0, 0x04, 0x00, 0x0B, 0x31, 0xB0, 0x04, 0x00, 0x10}},
    {game::DataOffset{0xDF3B}, {0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
};

}  // namespace god_mode_rows

void PatchGodModeScripts() {
    game::PatchCampADA19(game::Switch::kOn);
    game::ApplySwitch(god_mode_rows::kMainBytes, game::Switch::kOn);
}

void VeyraHackGodMode::Cds1Map() { PatchGodModeScripts(); }

}  // namespace hacks
