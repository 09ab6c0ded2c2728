// The catalogue's floor-start writes: routines of the TRAP bank, and the
// texts and script bytes of the game traps the catalogue replaces.

#include "items/original_traps.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/data/trap_data.h"
#include "game/script/chained_value_row.h"
#include "game/script/script_emitters.h"
#include "game/script/script_routines.h"
#include "game/script/token_run.h"
#include "game/script/trap_routines.h"

namespace items {

namespace {

using game::DataOffsets;
using game::kScriptRefFromStart;
using game::ScriptTokens;

// The routine of an effect trap: code, message, one value row (id and a
// value the row repeats) and the references of its tests.
struct EffectRow {
    // The key by which OriginalTrapEffectBase::WriteTrapData finds its entry.
    TrapRow row;
    std::uint16_t code;
    std::string_view message;
    std::uint16_t rowId;
    // Decreases are stored as 16-bit two's complement: 65531 is 65536 - 5, the counterpart of the
    // 5 in kIkaku, and 65535 is -1 against the 1 in kShiawase.
    std::uint16_t rowValue;
    // Entries that are not listed become 0 through aggregate initialisation and are dropped before
    // writing, so 0 can't serve as a real reference.
    std::array<std::uint32_t, 3> references;  // 0: none
};
constexpr std::array<EffectRow, 5> kEffects = {{
    {TrapRow::kDokukeshi, 113, "ちからが回復した", 1994, 99, {0x1000006B, 0x20000042, 0x2000005F}},
    {TrapRow::kIkaku, 114, "最大満腹度が増えた", 1993, 5, {0x1000006B}},
    {TrapRow::kIshuku, 115, "最大満腹度が減った", 1993, 65531, {0x1000006B}},
    {TrapRow::kKunekune, 37, "", 1693, 65535, {0x1000006B, 0x20000055}},
    {TrapRow::kShiawase, 121, "", 1693, 1, {0x1000006B, 0x20000055}},
}};

constexpr std::uint32_t kDaikanpaValue = 10;

// The bear trap's site (kind 10): name, message and four script bytes.
constexpr std::uint32_t kBearTrapName = 562229;
constexpr std::uint32_t kBearTrapMessage = 579311;
// Lies apart from the four script bytes, so WriteBearTrapSite leaves it alone; only
// WriteTorabasamiTexts writes it.
constexpr std::uint32_t kBearTrapParameter = 579182;
// The order matters: the first three offsets take the row's script bytes and the last, 579273,
// takes the parameter.
const DataOffsets& BearTrapScriptSites() {
    static const DataOffsets sites{579250, 579269, 579272, 579273};
    return sites;
}
// The values index kBearTraps, so enumerators and table entries must keep the same order.
enum class BearTrap : std::uint8_t { kNormal, kSeal, kRiceBall };
struct BearTrapRow {
    BearTrap which;
    std::string_view name;
    std::string_view message;
    // The first three script bytes; the fourth is the trap's parameter.
    std::array<std::uint8_t, 3> script;
};
// The three names have five full-width characters each and the three messages eight, so one
// variant's text exactly covers another's. A longer text would run on into the game data behind
// it.
constexpr std::array<BearTrapRow, 3> kBearTraps = {{
    {BearTrap::kNormal, "トラバサミ", "足をはさまれた！", {0x25, 0xA7, 0xB0}},
    {BearTrap::kSeal, "封印バサミ", "封印状態になった", {0x25, 0x9A, 0x00}},
    {BearTrap::kRiceBall, "おにぎり罠", "おにぎりになった", {0x4D, 0x4E, 0x00}},
}};
// The game's own fourth byte.
constexpr std::uint8_t kBearTrapOwnParameter = 0x01;

// The variants share one site in the game, so the last one written wins. Name, message and all
// four script bytes are replaced together, which keeps a mix of two variants from being left
// behind.
void WriteBearTrapSite(BearTrap which, std::uint8_t parameter) {
    const BearTrapRow& row = kBearTraps[static_cast<std::size_t>(which)];
    game::WriteGameStrings(DataOffsets{kBearTrapName}, {std::string(row.name)}, game::NulByte::kWrite);
    game::WriteGameStrings(DataOffsets{kBearTrapMessage}, {std::string(row.message)}, game::NulByte::kWrite);
    game::WriteGameByteList(BearTrapScriptSites(), {row.script[0], row.script[1], row.script[2], parameter});
}

// The grilled rice-ball trap over kind 32.
constexpr std::uint32_t kYakiName = 562753;
constexpr std::uint32_t kYakiMessage = 579944;
constexpr std::string_view kYakiMessageText = "焼きおにぎりに なった！　　";
// Thirteen full-width characters of two bytes and one plain space make 13 * 2 + 1 = 27; the two
// wide spaces at the end are part of that length. In UTF-8 the text would have 40 bytes, so this
// also stops a build with the wrong literal encoding.
static_assert(kYakiMessageText.size() == 27);
// Written to both of the first two site lists, so each of those needs exactly seven offsets.
constexpr std::array<std::uint8_t, 7> kYakiBytes = {0x05, 0x00, 0x9A, 0x00, 0x9A, 0x00, 0x9A};
const std::array<DataOffsets, 3>& YakiSites() {
    static const std::array<DataOffsets, 3> sites = {
        DataOffsets{579568, 579573, 579574, 579579, 579580, 579604, 579605},
        DataOffsets{579847, 579852, 579853, 579858, 579859, 579874, 579875},
        DataOffsets{580202, 580203, 580176, 580177},
    };
    return sites;
}
// Follows the order of the third site list, which is not ascending: 580202 and 580203 get 0x00 and
// 0x9A, then 580176 and 580177 get the same pair.
constexpr std::array<std::uint8_t, 4> kYakiLastBytes = {0x00, 0x9A, 0x00, 0x9A};

template <std::size_t N>
Data::Array<std::uint8_t> BytesOf(const std::array<std::uint8_t, N>& bytes) {
    return Data::Array<std::uint8_t>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The flood trap's calls of the game's routines (block offsets).
constexpr std::uint32_t kFindRiceBalls = 566030;
constexpr std::uint32_t kMakeSoggy = 576358;
constexpr std::uint32_t kRefresh = 566263;
constexpr std::uint16_t kTarget = 0xB800;
// One result operand for each place searched. The array's size sets both the number of searches
// and the number of tests in DaikouzuiRoutine.
constexpr std::array<std::uint16_t, 3> kFound = {0xB001, 0xB002, 0xB003};
constexpr std::uint16_t kNoResult = 0x8800;

// 1A r(hi,lo) 35 t t, the argument count, each argument typed: a call of
// the game's routine at block offset t.
ScriptTokens ShortCall(std::uint16_t result, std::uint32_t target, const game::ScriptArguments& arguments) {
    game::TokenRun run;
    // The count is taken from the list itself, so it can't disagree with the arguments that
    // follow. The rice-ball search, for example, passes two: the target as U16 and the place as
    // U8.
    run.Add({0x1A}).HiLo(result).Add({0x35, target, target, arguments.size()});
    for (const game::ScriptArgument& argument : arguments) run.Add(game::EmitTyped(argument.type, argument.value));
    return run.Done();
}

}  // namespace

// Row() picks the entry in kEffects. A trap without an entry gets only the data written by the
// base class and no effect routine.
void OriginalTrapEffectBase::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    for (const EffectRow& effect : kEffects) {
        // The loop goes on after a match, so a row listed twice would have its routine written
        // twice under the same routineId.
        if (effect.row != Row()) continue;
        std::vector<std::uint32_t> references;
        for (const std::uint32_t reference : effect.references) {
            // Leaves three references for kDokukeshi, two for kKunekune and one for kIkaku.
            if (reference != 0) references.push_back(reference);
        }
        game::WriteTrapEffectRoutine(routineId, effect.code, std::string(effect.message),
                                     {game::ChainedValueRow(effect.rowId, effect.rowValue)},
                                     Data::Array<std::uint32_t>(references));
    }
}

void OriginalTrapDaikanpa::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    game::WriteDaikanpaTrapRoutine(routineId, kDaikanpaValue);
}

// Looks for the target's rice balls in three places; any found turn soggy
// (result 1), else the game's "nothing happened" (result 0).
ScriptTokens DaikouzuiRoutine() {
    // Both branches are built before the main run because the jump distance depends on the size of
    // the "nothing happened" branch.
    game::TokenRun soggy;
    soggy.Add(ShortCall(kNoResult, kMakeSoggy, {{game::OperandType::kU16, kTarget}}));
    soggy.Add(ShortCall(kNoResult, kRefresh, {{game::OperandType::kU16, kTarget}}));
    soggy.Add(game::EmitText("おにぎりが", {}, game::MessageStyle::kFramed1));
    soggy.Add(game::EmitText("デロデロに なってしまった！", {}, game::MessageStyle::kFramed1));
    soggy.Add(game::EmitOp1E(1));
    game::TokenRun nothing;
    nothing.Add(game::EmitText("しかし なんともなかった。", {}, game::MessageStyle::kFramed1));
    // The soggy branch is laid directly behind this one, so control has to leave the routine here.
    nothing.Add(game::EmitOp1E(0));

    game::TokenRun run;
    run.Add(game::EmitTrapTestB800()).Add(game::EmitTrapCall04FC());
    // Searches places 0, 1 and 2 and keeps the answers in 0xB001, 0xB002 and 0xB003. All searches
    // run before the first test.
    for (std::uint32_t place = 0; place < kFound.size(); ++place) {
        run.Add(ShortCall(kFound[place], kFindRiceBalls,
                          {{game::OperandType::kU16, kTarget}, {game::OperandType::kU8, place}}));
    }
    // Each test falls through while nothing was found and jumps to the soggy
    // branch otherwise.
    const auto testSize = game::EmitIf10(0, 0, 0).size();
    // Counts what is already in the run, the tests still to come and the "nothing happened"
    // branch. If these were 60, 3 * 8 and 30 tokens, the soggy branch would start at 114. Adding
    // anything to the run after this line makes the target wrong, and the dummy test must be as
    // long as the real ones.
    const std::uint32_t soggyAt = run.size() + kFound.size() * testSize + nothing.size();
    for (const std::uint16_t found : kFound) run.Add(game::EmitIf10(found, 0, kScriptRefFromStart + soggyAt));
    // This order is what soggyAt was computed for; exchanging the branches would send the jumps to
    // the wrong place.
    return run.Add(nothing.Done()).Add(soggy.Done()).Done();
}

void OriginalTrapDaikouzui::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    game::LinkScriptRoutine(DaikouzuiRoutine(), game::kTrapBank, routineId);
}

void OriginalTrapGamaraBase::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    // Only the low 16 bits of the amount reach the routine: 65535 is the largest that passes
    // unchanged, and 70000 would become 4464.
    game::WriteGitanTrapRoutine(routineId, static_cast<std::uint16_t>(gitanAmount & 0xFFFF));
}

void OriginalTrapDeroderoYaki::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    // The name comes from the trap's own texts, unlike the message, whose length is fixed at
    // compile time.
    game::WriteGameStrings(DataOffsets{kYakiName}, {Text(hack::TrapTextId::kName)}, game::NulByte::kWrite);
    game::WriteGameStrings(DataOffsets{kYakiMessage}, {std::string(kYakiMessageText)}, game::NulByte::kWrite);
    game::WriteGameByteList(YakiSites()[0], BytesOf(kYakiBytes));
    game::WriteGameByteList(YakiSites()[1], BytesOf(kYakiBytes));
    game::WriteGameByteList(YakiSites()[2], BytesOf(kYakiLastBytes));
}

void OriginalTrapNormalTorabasami::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    // Puts back the normal texts and script bytes if a seal or rice-ball variant was written to
    // the site before.
    WriteBearTrapSite(BearTrap::kNormal, kBearTrapOwnParameter);
}

void OriginalTrapFuuinbasami::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    WriteFuuinbasamiTexts();
}

// Switches the shared site to the normal bear trap, while WriteFuuinbasamiTexts switches it to the
// seal variant. The value goes to kBearTrapParameter and not into the fourth script byte, which
// gets the game's own value here.
void OriginalTrapFuuinbasami::WriteTorabasamiTexts(std::uint8_t value) {
    WriteBearTrapSite(BearTrap::kNormal, kBearTrapOwnParameter);
    game::WriteGameByteList(DataOffsets{kBearTrapParameter}, {value});
}

void OriginalTrapFuuinbasami::WriteFuuinbasamiTexts() const { WriteBearTrapSite(BearTrap::kSeal, parameter); }

void OriginalTrapOnigiri::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    WriteBearTrapSite(BearTrap::kRiceBall, parameter);
}

void OriginalTrapDefault::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    // Looked up by gameKind and not by trapKind, so the trap keeps the routine of its original
    // kind even when it is written under another one.
    const std::optional<game::TrapData> data = game::TrapData::Pristine(gameKind);
    // Without pristine data the trap keeps what the base class wrote, and no routine is linked.
    if (!data) return;
    const ScriptTokens routine = game::PristineTrapRoutine(data->value1);
    // An empty routine is not linked, so routineId is left as it was.
    if (!routine.empty()) game::LinkScriptRoutine(routine, game::kTrapBank, routineId);
}

}  // namespace items
