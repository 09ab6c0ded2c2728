// Chintara in the census of shared slots: its statuses and its synthesis
// rule are its own, tested in chintara_test.cpp.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackChintara"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackChintara"}},
};

}  // namespace
