// The Ittidannketu hacks' companion texts and special attacks.

#include "hacks/monster/ittidannketu.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

void ittidannketu::WriteCompanionTexts(IttidannketuVariant) {}

void VeyraHackIttidannketuHard::Cds1Text() { ittidannketu::WriteCompanionTexts(ittidannketu::IttidannketuVariant::kHard); }

void VeyraHackIttidannketuVeryHard::Cds1Text() {
    ittidannketu::WriteCompanionTexts(ittidannketu::IttidannketuVariant::kVeryHard);
}
void VeyraHackIttidannketuVeryHard::Cds1MonsterAttack() { VeyraHackNormalHackBase::Cds1MonsterAttack(); }
void VeyraHackIttidannketuVeryHard::Cds3MonsterAttack() { VeyraHackNormalHackBase::Cds3MonsterAttack(); }

}  // namespace hacks
