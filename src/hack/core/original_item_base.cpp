#include "hack/core/original_item_base.h"

namespace hack {

void OriginalItemBase::Reset(std::uint16_t kind) {
    ClearState();
    itemKind = kind;
    SetItemInfo();
}

void OriginalItemBase::SetItemInfo() {}

void OriginalItemBase::ClearState() {}

}  // namespace hack
