// Season: the monster statuses and names of a floor start.

#include "hacks/floor/season.h"

namespace hacks {

void VeyraHackSeason::ChangeStatusSummer(game::MonsterStatusAll&) const {}
void VeyraHackSeason::ChangeStatusByFloorAndWinter(game::MonsterStatusAll&) const {}
void VeyraHackSeason::ChangeStatusListed(game::MonsterStatusAll&, const game::Monster&) const {}

void VeyraHackSeason::Cds1MonsterStatus() { hack::VeyraHackNormalHackBase::Cds1MonsterStatus(); }

void VeyraHackSeason::ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) {
    hack::VeyraHackNormalHackBase::ChangeMonsterStatusAll(key, status);
}

}  // namespace hacks
