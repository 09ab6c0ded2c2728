// The reproduce category's classes in the census of shared slots.

#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

// Holds expected data only, with no logic: kStatusRows groups hack classes by the status function
// they are paired with, kSynthesisRows by synthesis rule. Classes are named by string, so the
// compiler does not notice a renamed class and the text must be changed by hand. The nullptr row
// gathers the classes that have no function to name.
const sim::SharedStatusRows kStatusRows{
    {hacks::ClearDropTypes181To183And286To288, {"VeyraHackIttidannketuNoEquipment"}},
    {hacks::ClearDropTypes181To183And259To264And286To288, {"VeyraHackOugiSaishokuShugi"}},
    {hacks::CopyType200RoutinesTo298To300, {"VeyraHackJaguar"}},
    {nullptr,
     {"VeyraHackQuarterHamabe", "VeyraHackQuarterHamabeHard", "VeyraHackQHFrightNight", "VeyraHackJobMaster",
      "VeyraHackKobamidani", "VeyraHackKobamidani30", "VeyraHackReadjustment", "VeyraHackReadjustmentHard",
      "VeyraHackNightmareMP", "VeyraHackNaraku", "VeyraHackTree", "VeyraHackOomedamaFC", "VeyraHackNigeki",
      "VeyraHackTreasure", "VeyraHackTsuboNoDoukutsu", "VeyraHackIsekai", "VeyraHackIsshokuSokuhatsu",
      "VeyraHackOyajiIsekai", "VeyraHackKakezikuUra", "VeyraHackOkezu2", "VeyraHackMottoGentenKaiki",
      "VeyraHackGentenKaiki", "VeyraHackGentenKaikiHard", "VeyraHackJaguar2", "VeyraHackJiyuKeizaiHard",
      "VeyraHackShinpiNoHokora", "VeyraHackTetsugoku", "VeyraHackRivaSumoguri"}},
};

// A class can need an entry in both tables: these six also stand in the nullptr row above.
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn,
     {"VeyraHackNaraku", "VeyraHackQuarterHamabe", "VeyraHackQuarterHamabeHard", "VeyraHackQHFrightNight",
      "VeyraHackOomedamaFC", "VeyraHackIsekai"}},
};

}  // namespace
