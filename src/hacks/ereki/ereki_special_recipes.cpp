#include "hacks/ereki/ereki_held_items.h"
#include "hacks/ereki/ereki_special_synthesis.h"

namespace hacks {

// Placeholder bodies: the recipes are being built.

VeyraHackErekiSpecialSynthesis::Mask VeyraHackErekiSpecialSynthesis::ApplyRecipes_(ObjView, GameAddress) { return 0; }

int VeyraHackErekiSpecialSynthesis::MergeHeldItems_(ErekiHeldItems&, int box, int count, std::uint16_t, RecipeLevel) {
    return box + count - 1;
}

int VeyraHackErekiSpecialSynthesis::GetBoxLevel_(std::uint16_t) { return 0; }

std::uint16_t VeyraHackErekiSpecialSynthesis::GetBoxKindOfLevel_(std::uint16_t boxKind, int) { return boxKind; }

}  // namespace hacks
