#include "hack/core/hack_context.h"

HackContext& TheHackContext() {
    static HackContext context;
    return context;
}
