// The ShareWeaponShield family's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackShareWeaponShieldShield", "VeyraHackShareWeaponShieldWeapon"}},
    {nullptr, {"VeyraHackShareWeaponShield2020Shield", "VeyraHackShareWeaponShield2020Weapon"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kMonsterPlus2020,
     {"VeyraHackShareWeaponShield2020Shield", "VeyraHackShareWeaponShield2020Weapon"}},
};

}  // namespace
