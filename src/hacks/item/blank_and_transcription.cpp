#include "hacks/item/blank_and_transcription.h"

namespace hacks {

std::string VeyraHackBlankAndTranscription::GetHackName() const { return "BlankAndTranscription"; }

}  // namespace hacks
