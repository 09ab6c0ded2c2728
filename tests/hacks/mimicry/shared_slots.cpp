// Ndoba in the census of shared slots: statuses and synthesis rules of its
// own, tested with the class.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{{nullptr, {"VeyraHackNdoba"}}};
const sim::SharedSynthesisRows kSynthesisRows{{sim::SynthesisRules::kOwn, {"VeyraHackNdoba"}}};

}  // namespace
