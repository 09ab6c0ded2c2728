#include "hacks/item/gamble.h"

namespace hacks {

void VeyraHackGamble::OriginalItemTsuboGamble_l::SetItemInfo() {}

game::WriteBackMask VeyraHackGamble::OriginalItemTsuboGamble_l::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                                           game::ObjExtView ext,
                                                                           game::GameAddress recordAddress) {
    return items::OriginalItem::ObjConvert(kind, record, ext, recordAddress);
}

}  // namespace hacks
