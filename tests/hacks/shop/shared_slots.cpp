// The shop category's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackKaneNoMouja", "VeyraHackMoneyNoTora"}},
};
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackMoneyNoTora"}},
};

}  // namespace
