/*
 * Gives each of the twelve companion hacks its name as a string, one getter per class. A getter
 * reads no state and returns a literal of its own, the same text as the name in that class's
 * kProfile, for example "MimicryOfKihachiEasy". The text stands in both places, so a rename has to
 * change the two together.
 */
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc.h"

namespace hacks {

std::string VeyraHackMimicryOfMinamo::GetHackName() const { return "MimicryOfMinamo"; }

std::string VeyraHackMimicryOfZinpachi::GetHackName() const { return "MimicryOfZinpachi"; }

std::string VeyraHackMimicryOfKihachi::GetHackName() const { return "MimicryOfKihachi"; }

std::string VeyraHackMimicryOfHeizi::GetHackName() const { return "MimicryOfHeizi"; }

std::string VeyraHackMimicryOfMinamoEasy::GetHackName() const { return "MimicryOfMinamoEasy"; }

std::string VeyraHackMimicryOfZinpachiEasy::GetHackName() const { return "MimicryOfZinpachiEasy"; }

std::string VeyraHackMimicryOfKihachiEasy::GetHackName() const { return "MimicryOfKihachiEasy"; }

std::string VeyraHackMimicryOfHeiziEasy::GetHackName() const { return "MimicryOfHeiziEasy"; }

std::string VeyraHackMimicryOfMinamoHard::GetHackName() const { return "MimicryOfMinamoHard"; }

std::string VeyraHackMimicryOfZinpachiHard::GetHackName() const { return "MimicryOfZinpachiHard"; }

std::string VeyraHackMimicryOfKihachiHard::GetHackName() const { return "MimicryOfKihachiHard"; }

std::string VeyraHackMimicryOfHeiziHard::GetHackName() const { return "MimicryOfHeiziHard"; }

}  // namespace hacks
