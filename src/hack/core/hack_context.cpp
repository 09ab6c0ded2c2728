/*
 * Hands every caller a reference to the same program-wide context object.
 */
#include "hack/core/hack_context.h"

#include "app/util/program_wide.h"

namespace hack {

HackContext& TheHackContext() {
    return game::ProgramWide<HackContext>();
}

}  // namespace hack
