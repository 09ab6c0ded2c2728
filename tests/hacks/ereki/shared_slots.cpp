// The ereki category's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackKotsushinPlus", "VeyraHackKotsushinPlus2"}},
    {nullptr, {"VeyraHackErekiCooperation"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackErekiCooperation", "VeyraHackKotsushinPlus", "VeyraHackKotsushinPlus2"}},
};

}  // namespace
