// SecurityPerikan: the fixed drop of every monster type from 171 to 328 but
// the ninja and tengu types 305 to 313.

#include <array>
#include <cstddef>
#include <cstdint>

#include "hack/monster_status_rows.h"
#include "hacks/synthesis/security_perikan.h"

namespace hacks {

namespace security_perikan_drops {

// Types first to last with one drop; a later span replaces an earlier one.
struct DropSpan {
    int first;
    // Inclusive, so a span whose first and last are equal covers one type.
    int last;
    hack::StatusDrop drop;
};
constexpr DropSpan Types(int first, int last, std::uint16_t item, std::uint8_t rate) {
    return {first, last, {item, rate}};
}
constexpr DropSpan Type(int type, std::uint16_t item, std::uint8_t rate) { return Types(type, type, item, rate); }

constexpr int kFirstType = 171;
constexpr int kLastType = 328;
// Left as the game has them.
constexpr int kFirstKeptType = 305;
constexpr int kLastKeptType = 313;
constexpr std::uint8_t kCommonRate = 13;

// The two broad spans must stay first: they give the range item 0 at rate 13, and the narrower
// spans below override them. Type 182 matches 171 to 304 with {0, 13}, then its own entry, and
// ends with {11, 80}.
constexpr DropSpan kDropSpans[] = {
    Types(kFirstType, kFirstKeptType - 1, 0, kCommonRate),
    Types(kLastKeptType + 1, kLastType, 0, kCommonRate),
    Types(171, 173, 0, 255),
    Type(174, 0, 35),
    Type(181, 11, 13),
    Type(183, 11, 13),
    Type(182, 11, 80),
    Type(187, 0, 90),
    Type(188, 0, 112),
    Type(189, 0, 135),
    Types(190, 192, 0, 64),
    Types(193, 195, 0, 12),
    Type(198, 0, 12),
    Type(199, 0, 12),
    Types(240, 242, 0, 12),
    Types(196, 197, 0, 0),
    Type(209, 0, 0),
    Type(217, 0, 0),
    Type(222, 0, 0),
    Types(236, 239, 0, 0),
    Types(252, 254, 0, 0),
    Type(264, 362, 0),
    Types(301, 304, 0, 0),
    Type(201, 0, 15),
    Type(202, 0, 18),
    Types(203, 204, 0, 255),
    Type(259, 357, 18),
    Type(260, 360, 18),
    Type(261, 361, 18),
    Type(262, 376, 30),
    Type(263, 363, 30),
    Types(272, 274, 0, 36),
    Type(282, 0, 30),
    Type(286, 23, 30),
    Types(287, 288, 23, 13),
    Type(295, 172, 32),
    Type(296, 166, 26),
    Type(297, 162, 8),
};

// Scans on after a hit, which is what lets the later span win. The result is null for a type in no
// span, such as 305.
constexpr const DropSpan* LastSpanOf(int type) {
    const DropSpan* found = nullptr;
    for (const DropSpan& span : kDropSpans) {
        if (span.first <= type && type <= span.last) found = &span;
    }
    return found;
}

// Counted at compile time because the array below needs its size as a constant.
constexpr std::size_t kDroppedTypes = [] {
    std::size_t n = 0;
    for (int type = kFirstType; type <= kLastType; ++type) n += LastSpanOf(type) != nullptr ? 1 : 0;
    return n;
}();
// 158 types in the range less the 9 kept ones gives 149, so a gap left in the spans stops the
// build.
static_assert(kDroppedTypes == (kLastType - kFirstType + 1) - (kLastKeptType - kFirstKeptType + 1));

// One row per type, in type order.
constexpr auto kDrops = [] {
    std::array<hack::TypeDrop, kDroppedTypes> drops{};
    std::size_t n = 0;
    for (int type = kFirstType; type <= kLastType; ++type) {
        const DropSpan* span = LastSpanOf(type);
        // Skips the same types the count skipped, so n ends at the array's size and no row stays
        // blank.
        if (span != nullptr) drops[n++] = {type, hack::FixedDrop(span->drop.item, span->drop.rate)};
    }
    return drops;
}();

}  // namespace security_perikan_drops

void VeyraHackSecurityPerikan::Cds1MonsterStatus() {
    hack::ChangeDropRows(monsterStatus, security_perikan_drops::kDrops);
}

}  // namespace hacks
