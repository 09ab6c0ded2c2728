/*
 * Replaces the current hack with the one a menu index stands for and keeps the list's saved
 * selection in step. SelectHack and ReselectLastHack both filter the index through LeafAt. The
 * index, name and pending flag are recorded only after MakeCurrentHack has succeeded, so a failed
 * attempt leaves the saved choice alone.
 */
#include "menu/hack_selection.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "hack/current_hack.h"
#include "hack/veyra_hack.h"

namespace menu {

namespace {

const hack::VeyraHackType* LeafAt(const HackList& list, int index) {
    if (index < 0 || index >= hack::kMaxHack) return nullptr;
    const hack::VeyraHackType& entry = list.Entry(index);
    return entry.IsLeaf() ? &entry : nullptr;
}

}  // namespace

bool SelectHack(HackList& list, int index, SelectMode mode) {
    const hack::VeyraHackType* entry = LeafAt(list, index);
    if (entry == nullptr) return false;
    hack::HackContext& context = list.Context();
    // currentIndex counts only while a hack exists, so both are tested under one lock, which is
    // released again before MakeCurrentHack.
    if (mode == SelectMode::kNormal) {
        std::lock_guard lock(context.hackLock);
        if (context.hack && index == list.currentIndex) return false;
    }
    std::optional<std::string> name = hack::MakeCurrentHack(context, entry->factory, index);
    if (!name) return false;

    list.settings.lastHack = index;
    list.currentIndex = index;
    list.selectionPending = 1;
    list.settings.lastHackName = std::move(*name);
    ClearSubWindowTexts(context);
    return true;
}

ReselectResult ReselectLastHack(HackList& list) {
    const int index = list.settings.lastHack;
    const hack::VeyraHackType* entry = LeafAt(list, index);
    if (entry == nullptr) return ReselectResult::kNotSelected;
    if (entry->factory()->GetHackName() != list.settings.lastHackName) {
        // -1 fails LeafAt's range check, so a later call ends in kNotSelected without making a
        // hack.
        list.settings.lastHack = -1;
        return ReselectResult::kNameChanged;
    }
    // kNormal also refuses a hack that is already running, which comes back as kNotSelected.
    return SelectHack(list, index, SelectMode::kNormal) ? ReselectResult::kSelected : ReselectResult::kNotSelected;
}

void ClearSubWindowTexts(hack::HackContext& context) {
    context.SetInfoText({});
    context.subWindowColumns = 0;
    context.subWindowRows = 0;
    {
        std::lock_guard lock(context.networkTextLock);
        context.networkText.clear();
    }
    context.subWindow2Columns = 0;
    context.subWindow2Rows = 0;
}

}  // namespace menu
