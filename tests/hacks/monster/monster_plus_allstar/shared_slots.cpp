// MonsterPlusAllstar in the census of shared slots: statuses and synthesis
// rules of its own.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar"}},
};

}  // namespace
