/*
 * Swaps the context's hack in two separate holds of the hack lock, with creation and
 * initialisation unlocked between them. The old hack goes first, so a failure at any later step
 * leaves the context without a hack.
 */
#include "hack/current_hack.h"

#include <memory>
#include <mutex>
#include <utility>

#include "game/util/exception_text.h"
#include "hack/veyra_hack.h"

namespace hack {

std::optional<std::string> MakeCurrentHack(HackContext& context, const HackFactory& factory, std::int32_t menuIndex) {
    {
        std::lock_guard lock(context.hackLock);
        if (context.hack) {
            context.hack->Stop();
            context.hack.reset();
        }
    }

    // Not current yet: only this thread reaches it.
    std::unique_ptr<VeyraHack> created;
    std::string name;
    try {
        created = factory();
        created->menuIndex = menuIndex;
        context.seal72Value = 1;
        created->addItemSystem.Clear();
        created->ClearRegistrations();
        // The || stops at the first refusal: NetworkInit runs only after Init returned 0.
        // Returning here deletes the refused hack through its unique_ptr.
        if (created->Init() != 0 || created->NetworkInit() != 0) return std::nullopt;
        created->InitTokushuGouseiTable();
        name = created->GetHackName();
    } catch (...) {
        context.ShowMessage(kHackInitErrorMessage + game::CurrentExceptionText(), kHackCaption);
        return std::nullopt;
    }
    {
        std::lock_guard lock(context.hackLock);
        context.hack = std::move(created);
    }
    return name;
}

}  // namespace hack
