#include <array>
#include <cstdint>
#include <initializer_list>

#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hacks/escape/selecting_bracelets.h"

namespace hacks {
namespace selecting_bracelets_objects_rows {

// first + GetRandom() % spread; a spread of 0 draws nothing.
struct NumberDraw {
    std::int32_t first;
    std::uint32_t spread;
};

template <std::size_t N>
struct KindsRow {
    std::array<std::uint16_t, N> kinds;
    std::size_t count;
    constexpr bool Holds(std::uint16_t kind) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (kinds[i] == kind) return true;
        }
        return false;
    }
};

constexpr std::size_t kMaxStaffKinds = 11;
struct StaffRow {
    KindsRow<kMaxStaffKinds> kinds;
    NumberDraw charges;
};

constexpr StaffRow Staffs(std::initializer_list<std::uint16_t> kinds, NumberDraw charges) {
    StaffRow row{};
    for (std::uint16_t kind : kinds) row.kinds.kinds[row.kinds.count++] = kind;
    row.charges = charges;
    return row;
}
constexpr NumberDraw Drawn(std::int32_t first, std::uint32_t spread) { return {first, spread}; }
constexpr NumberDraw Fixed(std::int32_t value) { return {value, 0}; }

// Kinds without a row keep their charges.
constexpr std::array kStaffRows{
    Staffs({352, 353, 356, 362, 364, 367, 368, 372, 373, 376, 378}, Drawn(6, 3)),
    Staffs({354, 357, 358, 360, 361, 369, 379}, Drawn(4, 3)),
    Staffs({355, 381}, Drawn(3, 2)),
    Staffs({371, 380}, Fixed(0)),
    Staffs({382, 383, 384}, Fixed(12)),
    Staffs({385}, Fixed(6)),
    Staffs({386}, Fixed(2)),
};

std::int32_t Draw(NumberDraw draw) {
    return draw.first + static_cast<std::int32_t>(game::GetRandomBelow(draw.spread));
}

}  // namespace selecting_bracelets_objects_rows

namespace sbo = selecting_bracelets_objects_rows;

void VeyraHackSelectingBracelets::SetStaffData(game::ObjView item) {
    const std::uint16_t kind = item[game::ObjRecord::kKind];
    for (const sbo::StaffRow& row : sbo::kStaffRows) {
        if (row.kinds.Holds(kind)) {
            game::SetItemNumber(item, sbo::Draw(row.charges));
            return;
        }
    }
}

VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertVeyra(ObjView obj, ObjExtView ext,
                                                                               GameAddress objAddress) {
    return ProfiledHack::ObjConvertVeyra(obj, ext, objAddress);
}
VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertItem(ObjView obj, ObjExtView ext,
                                                                              GameAddress objAddress) {
    return ProfiledHack::ObjConvertItem(obj, ext, objAddress);
}
VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertTrap(ObjView obj, ObjExtView ext,
                                                                              GameAddress objAddress) {
    return ProfiledHack::ObjConvertTrap(obj, ext, objAddress);
}
VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                                 GameAddress objAddress) {
    return ProfiledHack::ObjConvertMonster(obj, ext, objAddress);
}
VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertHaveItem(ObjView obj, GameAddress objAddress) {
    return ProfiledHack::ObjConvertHaveItem(obj, objAddress);
}
bool VeyraHackSelectingBracelets::SetRingData(game::ObjView, RingVisit) { return false; }

}  // namespace hacks
