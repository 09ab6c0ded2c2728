// The ereki category's classes in the census of shared slots.

#include "support/shared_slots.h"

namespace {

// Groups class names into rows for the census, three status rows with a null first field and two
// synthesis rows marked kOwn; a class can stand in both tables, as VeyraHackErekiCooperation does.
const sim::SharedStatusRows kStatusRows{
    {nullptr, {"VeyraHackKotsushinPlus", "VeyraHackKotsushinPlus2"}},
    {nullptr, {"VeyraHackErekiCooperation"}},
    {nullptr, {"VeyraHackFirstBoxesOnly", "VeyraHackInstantEreki", "VeyraHackReadyBox", "VeyraHackReadyBoxEasy"}},
};

const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackErekiCooperation", "VeyraHackKotsushinPlus", "VeyraHackKotsushinPlus2"}},
    {sim::SynthesisRules::kOwn, {"VeyraHackErekiDrop", "VeyraHackErekiSpecialSynthesis", "VeyraHackErekiSynthesis"}},
};

}  // namespace
