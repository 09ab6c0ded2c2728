// Season: the events each season draws at a floor start, the rain on the
// inventory and the hero's damage, strength and gifts.

#include "hacks/floor/season.h"

namespace hacks {

void VeyraHackSeason::EventSpring() {}
void VeyraHackSeason::EventSummer() {}
void VeyraHackSeason::EventAutumn() {}
void VeyraHackSeason::EventWinter() {}
void VeyraHackSeason::EventRainy() {}
void VeyraHackSeason::DamageHero(int) {}
void VeyraHackSeason::ChangeHeroStrength(int) {}
void VeyraHackSeason::GiveItem(int, int, short) {}

}  // namespace hacks
