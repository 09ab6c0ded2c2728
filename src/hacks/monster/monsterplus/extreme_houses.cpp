/*
 * Fills the monster houses of three hack classes from constant tables. Each entry joins a message
 * to a list of monster ids, and an entry's position in the main array gives its table number, from
 * 9 to 43. The SetMonsterHousePopData methods hand their housePop, a last table number and a list
 * of substitute entries to SetExtremeHouses. That function resets the range, then sets the message
 * and adds the monsters number by number. The tables are checked while compiling, so a wrong count
 * or message length stops the build, and housePop is the only thing changed at run time.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/records/monster.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

namespace {

// Monster type ids in the order the house tables hold them.
constexpr std::uint16_t kExtremeHouse9Ids[] = {193, 194, 195, 210, 211, 212, 213, 214, 215, 216, 219, 220, 221, 222, 283, 284, 285, 292, 293, 294};
constexpr std::uint16_t kExtremeHouse10Ids[] = {181, 182, 183, 265, 266, 267, 272, 273, 274, 275, 276, 277, 286, 287, 288};
constexpr std::uint16_t kExtremeHouse11Ids[] = {174, 232, 233, 234, 235, 236, 237, 238, 239, 268, 269, 270, 271};
constexpr std::uint16_t kExtremeHouse12Ids[] = {175, 176, 177, 286, 287, 288, 317, 318, 319};
constexpr std::uint16_t kExtremeHouse13Ids[] = {187, 188, 189, 223, 224, 225, 275, 276, 277, 283, 284, 285, 289, 290, 291, 323, 324, 325};
constexpr std::uint16_t kExtremeHouse14Ids[] = {307, 185, 186, 196, 197, 198, 199, 216, 253, 254, 306, 256, 257, 258, 342, 266, 267};
constexpr std::uint16_t kExtremeHouse15Ids[] = {178, 179, 180, 259, 260, 261, 262, 263, 264, 292, 293, 294, 298, 299, 300};
constexpr std::uint16_t kExtremeHouse16Ids[] = {175, 170, 185, 189, 195, 207, 240, 225, 227, 234, 278, 236, 253, 262, 269, 287, 299, 303, 317, 324};
constexpr std::uint16_t kExtremeHouse17Ids[] = {272, 273, 274, 181, 182, 183, 220, 221, 230, 231, 275, 276, 277, 306, 307};
constexpr std::uint16_t kExtremeHouse18Ids[] = {334, 336, 338, 342, 344, 346, 348, 350, 360};
// Table 19 and kExtremeSecretGarden both use this list, so a change here reaches table 14 of
// Extreme as well as table 19 of the other two classes.
constexpr std::uint16_t kExtremeHouse19Ids[] = {342, 350, 311, 226, 227, 228};
constexpr std::uint16_t kExtremeHouse20Ids[] = {177, 288, 183, 186, 188, 199, 206, 213, 228, 231, 235, 304, 254, 264, 270, 273, 280, 275};
constexpr std::uint16_t kExtremeHouse21Ids[] = {187, 188, 189, 295, 296, 297, 198, 199, 350, 249, 250, 251, 289, 290, 291, 329};
constexpr std::uint16_t kExtremeHouse22Ids[] = {173, 174, 204, 211, 233, 251, 266, 268, 272, 277, 281, 291, 294, 300, 301};
constexpr std::uint16_t kExtremeHouse23Ids[] = {169, 200, 201, 202, 205, 240, 241, 242, 275, 278, 279, 283, 284, 285, 344, 346, 348};
constexpr std::uint16_t kExtremeHouse24Ids[] = {190, 191, 192, 252, 253, 254, 278, 279, 280, 281, 314, 315, 316};
constexpr std::uint16_t kExtremeHouse25Ids[] = {301, 302, 303, 304, 171, 172, 173, 190, 191, 192, 338};
// The one table with two weights: 200, 201 and 202 go in at 20, 203 and 204 at 10. Other tables
// that hold 203 or 204, such as 31 and 36, give them 20.
constexpr std::uint16_t kExtremeHouse26Ids[] = {200, 201, 202, 203, 204};
constexpr std::uint16_t kExtremeHouse27Ids[] = {176, 187, 191, 194, 198, 201, 348, 214, 219, 223, 237, 247, 252, 271, 276, 360, 316, 289};
constexpr std::uint16_t kExtremeHouse28Ids[] = {193, 194, 195, 210, 211, 212, 213, 282, 289, 290, 291, 295, 296, 297, 320, 321, 322};
constexpr std::uint16_t kExtremeHouse29Ids[] = {172, 178, 190, 202, 208, 215, 220, 224, 238, 261, 263, 285, 290};
constexpr std::uint16_t kExtremeHouse30Ids[] = {219, 220, 221, 255, 256, 257, 258, 272, 273, 274, 305, 306, 307, 311, 360, 298, 299, 300};
constexpr std::uint16_t kExtremeHouse31Ids[] = {344, 346, 329, 282, 278, 222, 205, 203, 204, 200, 201, 202, 193};
constexpr std::uint16_t kExtremeHouse32Ids[] = {203, 267, 216, 210, 239, 318, 192, 258, 307, 274};
constexpr std::uint16_t kExtremeHouse33Ids[] = {198, 199, 246, 247, 248};
constexpr std::uint16_t kExtremeHouse34Ids[] = {243, 244, 245};
constexpr std::uint16_t kExtremeHouse35Ids[] = {169, 174, 192, 194, 195, 199, 211, 212, 213, 254, 303, 304, 329, 344, 360};
constexpr std::uint16_t kExtremeHouse37Ids[] = {195, 202, 220, 231, 236, 237, 238, 239, 246, 247, 248, 249, 250, 251, 253, 254, 258, 265, 266, 267, 269, 270, 271, 272, 273, 274, 278, 279, 280, 281, 283, 284, 285, 292, 293, 294, 296, 298, 299, 300, 311, 319};
constexpr std::uint16_t kExtremeHouse38Ids[] = {378, 379, 380, 381, 382, 383, 384, 385, 386};
constexpr std::uint16_t kExtremeHouse39Ids[] = {169, 170};
constexpr std::uint16_t kExtremeHouse40Ids[] = {329};
constexpr std::uint16_t kExtremeHouse41Ids[] = {175, 176, 177, 180, 181, 182, 183, 188, 189, 205, 216, 223, 224, 225, 230, 255, 256, 257, 275, 276, 277, 282, 286, 287, 288, 323, 324, 325};
constexpr std::uint16_t kExtremeHouse42Ids[] = {214, 215, 221, 222, 229, 232, 233, 234, 235, 243, 244, 245, 259, 260, 261, 262, 263, 264, 289, 290, 297, 314, 315, 316};
constexpr std::uint16_t kExtremeHouse43Ids[] = {169, 199, 211, 212, 213, 231, 257, 258, 303, 304, 318, 319};
// Every id from 169 to 307 but 209, 217 and 218, then twenty more.
constexpr std::array<std::uint16_t, 156> kExtremeHouse36Ids = [] {
    // Past 307 the wanted ids have too many gaps for a range with exceptions, so they are listed
    // one by one.
    constexpr std::uint16_t kLater[] = {311, 314, 315, 316, 317, 318, 319, 323, 324, 325,
                                        329, 334, 336, 338, 342, 344, 346, 348, 350, 360};
    std::array<std::uint16_t, 156> ids{};
    std::size_t count = 0;
    for (std::uint16_t id = 169; id <= 307; ++id) {
        // at() throws on a write past the end, and a throw during constant evaluation is a compile
        // error, so an id too many cannot go unnoticed.
        if (id != 209 && id != 217 && id != 218) ids.at(count++) = id;
    }
    for (const std::uint16_t id : kLater) ids.at(count++) = id;
    // Catches the opposite case, too few ids, which would leave zeros at the end of the array. The
    // sum is 139 ids from 169 to 307, less 3, plus 20, which makes 156.
    if (count != ids.size()) throw "house 36: wrong number of entries";
    return ids;
}();
// Extreme2's thieves' house lacks 304.
constexpr std::uint16_t kExtreme2House25Ids[] = {301, 302, 303, 171, 172, 173, 190, 191, 192, 338};
// The ids of a table that weigh 10 instead of 20.
constexpr std::uint16_t kExtremeHousePop10Ids[] = {203, 204};
constexpr std::uint16_t kExtremeHousePopNumber = 20;
constexpr std::uint16_t kExtremeHouseReducedPopNumber = 10;

// Owns nothing: the message views a string literal and the spans view the constant arrays above,
// so an entry can be copied or pointed to freely for the whole run of the program.
struct ExtremeHouse {
    // Shift-JIS, whole.
    std::string_view message;
    // The message's byte length.
    std::size_t bytes;
    std::span<const std::uint16_t> ids;
    // Must repeat ids that are also in `ids`; an id found only here is not added to the house.
    // Left empty, every monster of the house weighs 20.
    std::span<const std::uint16_t> idsAtPop10 = {};
};

// The number of the first array element. Entries carry no number of their own, so inserting or
// moving one renumbers those after it.
constexpr int kFirstExtremeHouse = 9;
// Tables 9 to 43.
constexpr ExtremeHouse kExtremeHouses[] = {
    {"ゴーストハウスだ！", 18, kExtremeHouse9Ids},
    {"パワーハウスだ！", 16, kExtremeHouse10Ids},
    {"ドレインハウスだ！", 18, kExtremeHouse11Ids},
    {"一ツ目ハウスだ！", 16, kExtremeHouse12Ids},
    {"ドラゴンハウスだ！", 18, kExtremeHouse13Ids},
    {"投げ物ハウスだ！", 16, kExtremeHouse14Ids},
    {"マジックハウスだ！", 18, kExtremeHouse15Ids},
    {"青い激流だ！　　　", 18, kExtremeHouse16Ids},
    {"武器ハウスだ！　", 16, kExtremeHouse17Ids},
    {"ボスラッシュだ！　", 18, kExtremeHouse18Ids},
    {"弁天女子寮だ！　", 16, kExtremeHouse19Ids},
    {"赤い衝撃だ！　　　", 18, kExtremeHouse20Ids},
    {"固定ハウスだ！　", 16, kExtremeHouse21Ids},
    {"黄色い迷路だ！　　", 18, kExtremeHouse22Ids},
    {"無能の集団だ！　　", 18, kExtremeHouse23Ids},
    {"水中ハウスだ！　", 16, kExtremeHouse24Ids},
    {"泥棒ハウスだ！　　", 18, kExtremeHouse25Ids},
    {"マムルハウスだ！", 16, kExtremeHouse26Ids, kExtremeHousePop10Ids},
    {"緑の嵐だ！　　　　", 18, kExtremeHouse27Ids},
    {"浮遊ハウスだ！　", 16, kExtremeHouse28Ids},
    {"紫の疑惑だ！　　　", 18, kExtremeHouse29Ids},
    {"鋼賀城だ！　　　　", 18, kExtremeHouse30Ids},
    {"HPを犠牲に得た物", 16, kExtremeHouse31Ids},
    {"モノクロハウスだ！", 18, kExtremeHouse32Ids},
    {"爆弾ハウスだ！　", 16, kExtremeHouse33Ids},
    {"モンスターハウスだ", 18, kExtremeHouse34Ids},
    {"倍速ハウスだ！　", 16, kExtremeHouse35Ids},
    {"ランダムハウスだ！", 18, kExtremeHouse36Ids},
    {"秘技書を奪え！　　", 18, kExtremeHouse37Ids},
    {"ゲストハウスだ！", 16, kExtremeHouse38Ids},
    {"番犬隊だ！　　　　", 18, kExtremeHouse39Ids},
    {"風が語りかけます", 16, kExtremeHouse40Ids},
    {"装備を奪え！　　　", 18, kExtremeHouse41Ids},
    {"杖を奪え！　　　", 16, kExtremeHouse42Ids},
    {"巣窟10階だ！　　　", 18, kExtremeHouse43Ids},
};
// Table 25, for example, is element 25 - 9 = 16. The number must lie within 9 to 43, as nothing
// checks it at run time. Returning a reference matters: the substitute lists below take the
// address of the entry.
constexpr const ExtremeHouse& ExtremeHouseTable(int number) { return kExtremeHouses[number - kFirstExtremeHouse]; }

// Shares the message of table 25, trailing full-width spaces included, hence the same 18 bytes.
constexpr ExtremeHouse kExtreme2ThiefHouse{ExtremeHouseTable(25).message, 18, kExtreme2House25Ids};
// Seven double-byte characters make 14 bytes. Only the ids come from table 19; the message
// differs.
constexpr ExtremeHouse kExtremeSecretGarden{"秘密の花園だ！", 14, ExtremeHouseTable(19).ids};
// The same monsters as table 28, but without the trailing full-width space, so 14 bytes instead of
// 16.
constexpr ExtremeHouse kExtremeFloatingHouse{"浮遊ハウスだ！", 14, ExtremeHouseTable(28).ids};

// A table a class fills with another list than the one of its number.
struct ExtremeHouseInstead {
    // The number being filled in housePop, not the place the substitute entry comes from.
    int number;
    const ExtremeHouse* house;
};
// Extreme fills 9 to 11 from their own entries only. Its table 12 shows the dragon house that
// stands at 13 in the main array, and its table 13 the Mamuru house of 26, reduced weights
// included, because the whole entry is pointed to.
constexpr ExtremeHouseInstead kExtremeHousesInstead[] = {
    {12, &ExtremeHouseTable(13)},
    {13, &ExtremeHouseTable(26)},
    {14, &kExtremeSecretGarden},
    {15, &kExtremeFloatingHouse},
};
constexpr ExtremeHouseInstead kExtreme2HousesInstead[] = {{25, &kExtreme2ThiefHouse}};

// size() counts bytes, without a terminator. Nine full-width characters must give 18, and
// "HPを犠牲に得た物" gives 2 + 7 * 2 = 16.
constexpr bool MessagesHaveTheirLengths() {
    for (const ExtremeHouse& house : kExtremeHouses) {
        if (house.message.size() != house.bytes) return false;
    }
    // The substitutes are outside the main array, so they have to be named here to be checked; a
    // new one needs adding to this list.
    for (const ExtremeHouse* house : {&kExtreme2ThiefHouse, &kExtremeSecretGarden, &kExtremeFloatingHouse}) {
        if (house->message.size() != house->bytes) return false;
    }
    return true;
}
// 43 - 9 + 1 = 35. This catches a dropped or added entry, but not two entries that changed places.
static_assert(std::size(kExtremeHouses) == 35);
// Also guards the encoding: if the literals were compiled as UTF-8, each kana would take three
// bytes and the lengths would no longer agree.
static_assert(MessagesHaveTheirLengths());

// Tables 9 to `lastNumber`, each from the list of its number unless `instead`
// names it.
void SetExtremeHouses(hack::HousePopSupport& houses, int lastNumber, std::span<const ExtremeHouseInstead> instead) {
    // The loop below adds monsters, so the reset has to come first; run afterwards, it would act
    // on the new lists.
    hacks::ResetHousePopKinds(houses, kFirstExtremeHouse, lastNumber);
    for (int number = kFirstExtremeHouse; number <= lastNumber; ++number) {
        const ExtremeHouse* house = &ExtremeHouseTable(number);
        for (const ExtremeHouseInstead& other : instead) {
            // There is no break, so the last match would win if a list named a number twice. The
            // lists above name each number once.
            if (other.number == number) house = other.house;
        }
        houses.SetMessage(number, std::string(house->message));
        for (const std::uint16_t id : house->ids) {
            // With an empty idsAtPop10 the search ends at once at end(), which gives false and so
            // the weight 20.
            const bool reduced = std::find(house->idsAtPop10.begin(), house->idsAtPop10.end(), id) !=
                                 house->idsAtPop10.end();
            houses.AddWithPopNum(number, reduced ? kExtremeHouseReducedPopNumber : kExtremeHousePopNumber,
                                 game::Monster(static_cast<int>(id)));
        }
    }
}

}  // namespace

// Seven tables, 9 to 15, four of them substituted.
void VeyraHackMonsterPlusExtreme::SetMonsterHousePopData() { SetExtremeHouses(housePop, 15, kExtremeHousesInstead); }
void VeyraHackMonsterPlusExtreme2::SetMonsterHousePopData() {
    // Twenty-one tables, where only 25 departs from the main array: its list leaves out 304.
    SetExtremeHouses(housePop, 29, kExtreme2HousesInstead);
}
// All 35 tables, each from its own entry, since the substitute list is empty.
void VeyraHackMonsterPlusExtremeInsane::SetMonsterHousePopData() { SetExtremeHouses(housePop, 43, {}); }

}  // namespace hacks
