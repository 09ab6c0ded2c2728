/*
 * Default behaviour of a custom item: Reset runs a fixed sequence, and the hooks do nothing to the
 * game until a derived class overrides them.
 */
#include "hack/original_item_base.h"

namespace hack {

void OriginalItemBase::Reset(std::uint16_t kind) {
    // Clearing comes first, so it cannot wipe what SetItemInfo fills in.
    ClearState();
    itemKind = kind;
    SetItemInfo();
}

void OriginalItemBase::SetItemInfo() {}

void OriginalItemBase::ClearState() {}

int OriginalItemBase::WriteItemData(std::uint16_t) { return 0; }

void OriginalItemBase::OnTick(std::uint16_t) {}

void OriginalItemBase::OnNewTurn(std::uint16_t) {}

game::WriteBackMask OriginalItemBase::DispatchObj(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    NoteNoObjHook();
    return 0;
}

}  // namespace hack
