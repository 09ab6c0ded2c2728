// The mimicry family's classes in the census of shared slots.

#include "hack/monster_status_control.h"
#include "support/shared_slots.h"

namespace {

// Names, for each of two drop-item changes in the status control, the six classes that share it:
// Heizi's go with Kihachi's, Zinpachi's with Minamo's, each in plain, Easy and Hard form.
const sim::SharedStatusRows kStatusRows{
    {hack::ChangeDropItemsOfKihachi,
     {"VeyraHackMimicryOfKihachi", "VeyraHackMimicryOfHeizi", "VeyraHackMimicryOfKihachiEasy",
      "VeyraHackMimicryOfHeiziEasy", "VeyraHackMimicryOfKihachiHard", "VeyraHackMimicryOfHeiziHard"}},
    {hack::ChangeDropItemsOfMinamo,
     {"VeyraHackMimicryOfMinamo", "VeyraHackMimicryOfZinpachi", "VeyraHackMimicryOfMinamoEasy",
      "VeyraHackMimicryOfZinpachiEasy", "VeyraHackMimicryOfMinamoHard", "VeyraHackMimicryOfZinpachiHard"}},
};

}  // namespace
