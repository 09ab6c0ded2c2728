// The Ittidannketu hacks' companion texts and special attacks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/data_array.h"
#include "hacks/monster/ittidannketu.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

namespace ittidannketu_texts {
namespace {

using game::SiteText;
using ittidannketu::IttidannketuVariant;

constexpr int kKeep = game::KeepValue;
// Column 0 holds the hard text and column 1 the very hard one, the order in which Line takes them.
constexpr std::size_t kColumns = 2;

// One companion line's site in both columns; each text exactly the site's
// length (full-width spaces pad).
struct CompanionLine {
    std::array<SiteText, kColumns> byVariant;
};
consteval CompanionLine Line(std::uint32_t offset, std::uint32_t length, std::string_view hard,
                             std::string_view veryHard) {
    return {{SiteText(offset, length, hard), SiteText(offset, length, veryHard)}};
}

// Both texts of a row carry the same number of %s placeholders; a replacement should keep that
// number as well as the length.
constexpr CompanionLine kLines[] = {
    Line(0xA2551, 14, "%s「一致Hard　", "%s「一致団結VH"),
    Line(0xA2566, 35, "　いっちょパパッと片付けましょうや!", "　いっちょパパッと片付けましょうや!"),
    Line(0xA2596, 24, "%s「アッシはこうみえても", "%s「アッシはこうみえても"),
    Line(0xA25B3, 19, "ハゲじゃないですぜ!", "一致VH打開済ですぜ!"),
    Line(0xA2618, 22, "%s「一致Hardを冒涜する", "%s「一致VHを批判する　"),
    Line(0xA2633, 25, "　ふてえやろうはどこでぇ!", "　ふてえやろうはどこでぇ!"),
    Line(0xA1FB3, 18, "%s「ぼ～くはよく、", "%s「ぼ～くはよく、"),
    Line(0xA1FCA, 38, "　ぽっちゃり体系って言われるけど、　　", "　一致団結VH未打開って言われるけど、　"),
    Line(0xA2005, 32, "　そ、そんなことはないんだな～。", "　そ、そんなことはないんだな～。"),
    Line(0xA20D9, 12, "%s「ときどき", "%s「ときどき"),
    Line(0xA20EA, 28, "　店主を狩りたくなるんだな～", "一致Hardが恋しくなるんだな～"),
    Line(0xA210C, 12, "%s「%sさん、", "%s「%sさんも"),
    Line(0xA211F, 24, "ぼくも色々と忙しいのよ～", "一致VHが大好きなんだな～"),
    Line(0xA1C0E, 16, "%s「一致Hard、　", "%s「一致団結VH、"),
    Line(0xA1C23, 29, "いまこそ打開を御見せするとき!", "いまこそ打開を御見せするとき!"),
    Line(0xA1C4D, 24, "%s「これはまた素晴らしい", "%s「これはまた素晴らしい"),
    Line(0xA1C6A, 15, "　Hackですな！ ", "　Hackですな！ "),
    Line(0xA1CC5, 16, "%s「一致Hardも、", "%s「一致VHも、　"),
    Line(0xA1CDA, 32, "　厄介なモンスターが多いですな。", "　厄介なモンスターが多いですな。"),
    Line(0xA17FB, 28, "%s「人間は真理に対しては氷、", "%s「そんなにお願いされても、"),
    Line(0xA181C, 22, "虚偽に対しては火である", "　おにぎりはあげない！"),
    Line(0xA18E9, 22, "%s「理性は羅針で、　　", "%s「一致団結VHなんか、"),
    Line(0xA1904, 24, "　欲望は嵐だ。 　　　　 ", "　蹴ちらしちゃいましょ。"),
    Line(0xA1922, 16, "%s「自然の巻物は", "%s「くのいちに　"),
    Line(0xA1939, 28, "　知識の本である。　　　　　", "　負けないようにがんばるわ。"),
};
constexpr std::size_t kLineCount = std::size(kLines);

template <std::size_t... I>
consteval std::array<SiteText, kLineCount> ColumnOf(std::size_t column, std::index_sequence<I...>) {
    return {kLines[I].byVariant[column]...};
}
// The variant is the outer index here, so WriteCompanionTexts can hand over one whole column; a
// row added to kLines reaches both columns by itself.
constexpr std::array<std::array<SiteText, kLineCount>, kColumns> kTextsByVariant{
    ColumnOf(0, std::make_index_sequence<kLineCount>{}),
    ColumnOf(1, std::make_index_sequence<kLineCount>{}),
};
// WriteCompanionTexts casts the variant straight to an index with no run-time range check, so the
// bound is proved here instead.
static_assert(static_cast<std::size_t>(IttidannketuVariant::kVeryHard) < kColumns);

// The weakening attack's message.
constexpr SiteText kWeakeningMessage[] = {{0x3AB56, 16, "の 衰弱 攻撃！　"}};

// The first staff family's three levels: the sleep staff, the misfortune
// staff and the quarter staff.
constexpr int kSleepStaff = 385;
constexpr int kMisfortuneStaff = 354;
constexpr int kQuarterStaff = 374;

// The second staff family: a kind of each list, the third drawn first.
const Data::Array<int>& SecondFamilyLevel1() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid after the call.
    static const Data::Array<int> kinds{370, 362};
    return kinds;
}
const Data::Array<int>& SecondFamilyLevel2() {
    static const Data::Array<int> kinds{363};
    return kinds;
}
const Data::Array<int>& SecondFamilyLevel3() {
    static const Data::Array<int> kinds{370, 363};
    return kinds;
}

}  // namespace
}  // namespace ittidannketu_texts

void ittidannketu::WriteCompanionTexts(IttidannketuVariant variant) {
    game::WriteSiteTexts(ittidannketu_texts::kTextsByVariant[static_cast<std::size_t>(variant)]);
}

void VeyraHackIttidannketuHard::Cds1Text() { ittidannketu::WriteCompanionTexts(ittidannketu::IttidannketuVariant::kHard); }

void VeyraHackIttidannketuVeryHard::Cds1Text() {
    ittidannketu::WriteCompanionTexts(ittidannketu::IttidannketuVariant::kVeryHard);
}

// Arguments of kKeep mark the operands this hack sets no number for. Offsets and values pair up by
// position, so in the first call only 0x4C8CB gets a number, 60.
void VeyraHackIttidannketuVeryHard::Cds1MonsterAttack() {
    using namespace ittidannketu_texts;
    game::WriteDataValues(game::DataOffsets{0x4C8B1, 0x4C8C3, 0x4C8CB}, {kKeep, kKeep, 60}, 1,
                          game::ByteOrder::kLittleEndian);
    game::PatchChr26199(5, 10, 20);
    game::PatchChr48025(60);
    game::PatchChr3C86D(30);
    game::PatchChr27525(kSleepStaff, kMisfortuneStaff, kQuarterStaff);
    game::WriteGameByteList(game::DataOffsets{0x1CEBB, 0x1CEC0}, {0, 0});
    game::WriteGameByteList(game::DataOffsets{0x1CECA}, {8});
    game::PatchChr3AB95(198);
    game::PatchChr3AB99(246);
    // The text fills its 16 bytes exactly: 2 for の, 1 for the space, 4 for 衰弱, 1 for the space, 4
    // for 攻撃, 2 for ！ and 2 for the closing full-width space.
    game::WriteSiteTexts(kWeakeningMessage);
    game::PatchChr24601(kKeep, kKeep, kKeep, 50);
    game::PatchChr272F9(25, 25, kKeep, kKeep, 45, 15);
    // Both operands 40, the game's own: the second site takes 100 - b.
    game::PatchChr474FA(40, 100 - 40);
}

void VeyraHackIttidannketuVeryHard::Cds3MonsterAttack() {
    using namespace ittidannketu_texts;
    // Unlike the fixed kinds given to PatchChr27525, this call takes lists. They overlap: 363
    // stands in levels 2 and 3, and 370 in levels 1 and 3.
    game::PatchChr27A9ERandom(SecondFamilyLevel1(), SecondFamilyLevel2(), SecondFamilyLevel3());
}

}  // namespace hacks
