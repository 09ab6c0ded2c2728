#pragma once

// Choosing a hack of the menu: the hack of an entry is created, initialised
// and marked pending; the hack driver starts it on a later tick.
//
// Locking: the context's hack lock is held only while the old hack is stopped
// and deleted and while the new one is made current. Init and NetworkInit run
// on the new hack before anyone else can reach it, without the lock, so the
// co-op thread never calls a hack whose set-up has not finished, and
// NetworkInit's question to the player blocks nothing that takes the lock.

#include "hack/hack_context.h"
#include "menu/hack_list.h"

namespace menu {

enum class SelectMode {
    kNormal,  // the running hack's own entry does nothing
    kForce,   // the running hack's own entry re-creates it (after an option change)
};

// Selects the hack of the entry at `index`. False, with nothing changed, for
// an entry without a hack (opener, closer, empty, out of range) and, in
// kNormal, for the running hack's own entry. Otherwise the current hack is
// stopped and deleted, and the new one is created and initialised; when its
// Init or NetworkInit refuses it, or making it throws (the player is told),
// it is deleted and no hack is current (false; the saved last hack stays). On success (true) the new hack is current and
// pending, is the saved last hack (index and name), the seal-72 value is 1
// and the information texts are emptied.
bool SelectHack(HackList& list, int index, SelectMode mode);

enum class ReselectResult {
    kSelected,
    kNotSelected,   // no saved hack, no hack at its entry, or the selection refused
    kNameChanged,   // the entry holds another hack now; the saved index became -1
};

// Selects the saved last hack again when its entry still holds a hack of the
// saved name.
ReselectResult ReselectLastHack(HackList& list);

// Empties the information and network texts and hides both information
// windows (size 0).
void ClearSubWindowTexts(hack::HackContext& context);

}  // namespace menu
