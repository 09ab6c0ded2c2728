// The ShinsouMPI family's classes in the census of shared slots.

#include "hack/monster_status_control.h"
#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr,
     {"VeyraHackShinsouMPI", "VeyraHackShinsouMPIEasy", "VeyraHackShinsouMPIHard", "VeyraHackSMPIH106F"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn,
     {"VeyraHackShinsouMPI", "VeyraHackShinsouMPIEasy", "VeyraHackShinsouMPIHard", "VeyraHackSMPIH106F"}},
};

}  // namespace
