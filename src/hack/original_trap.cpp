/*
 * Carries a custom trap's definition, kept as numbers by record offset and texts by id, into the
 * game by separate routes. WriteTrapData puts fields and name forms into the trap table, while
 * WriteTrapObj stores the same fields in a record buffer and answers the mask that gets them
 * written back. ObjConvert bypasses the buffers and writes the colour directly into game memory.
 * The composite forwards these operations to whichever trap its selector names at that call, and
 * copies that trap's definition into itself when the table is written.
 */
#include "hack/original_trap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "game/memory/game_memory.h"
#include "game/util/bytes.h"
#include "game/util/sjis_text.h"
#include "game/data/trap_data.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "hack/floor_queries.h"

namespace hack {

namespace {

using game::ObjExtRecord;
using game::ObjRecord;
using game::TrapRecord;
using game::WriteBack;

// A record offset of the definition and the trap-table column it goes to.
struct TrapColumn {
    std::int32_t recordOffset;
    std::uint16_t column;
};
// Fields at other offsets reach placed records only. The columns do not follow the record order:
// 344 goes to column 10, after 352 in column 8.
constexpr std::array<TrapColumn, 6> kTrapColumns = {{
    {340, 0},
    {346, 2},
    {348, 4},
    {350, 6},
    {352, 8},
    {344, 10},
}};

// Place-byte bits that together keep a trap's colour as the game has it.
constexpr std::uint8_t kKeepColourBits = 0x18;

// The sign is tested before the cast, which would turn a negative offset into a huge one. In the
// 512-byte record a u16 fits at 510 but not at 511.
constexpr bool FitsInRecord(std::int32_t offset, std::size_t size) {
    return offset >= 0 && static_cast<std::size_t>(offset) + size <= game::ObjLayout::kSize;
}

}  // namespace

void OriginalTrap::SetTrapInfo() {}

game::WriteBackMask OriginalTrap::WriteTrapObj(std::uint16_t, game::ObjView record, game::ObjExtView ext,
                                               game::GameAddress) {
    game::WriteBackMask mask = 0;
    const bool hasExt = record[ObjRecord::kExtAddress] != 0;
    for (const auto& [offset, value] : recordFields) {
        if (!FitsInRecord(offset, sizeof(std::uint16_t))) continue;
        game::StoreSaturatedU16(record.data(), offset, value);
        if (offset == static_cast<std::int32_t>(TrapRecord::kValue0.Offset()) && hasExt) {
            // Only the low 8 bits fit an extension byte, so a value of 300 arrives there as 44.
            const auto low = static_cast<std::uint8_t>(value);
            ext.Set(TrapRecord::kExtValue0A, low);
            ext.Set(TrapRecord::kExtValue0B, low);
        }
        mask = WriteBack::kTrapObject;
    }
    // Texts go in after the fields, so a text that overlaps a field overwrites it.
    for (const auto& [id, text] : texts) {
        // The first test keeps the name ids, from 8192 up, out of the record. The extra byte is
        // the NUL: a 4-byte text fits at 507 but is skipped at 508.
        if (id > TrapTextId::kLastRecordOffset || !FitsInRecord(id, text.size() + 1)) continue;
        std::memcpy(record.data() + id, text.c_str(), text.size() + 1);
    }
    return mask;
}

game::WriteBackMask OriginalTrap::ObjConvert(std::uint16_t trapKind, game::ObjView record, game::ObjExtView,
                                             game::GameAddress) {
    if (colour == kNoColour || record[ObjRecord::kKind] != trapKind || !game::IsActiveTrap(record)) return 0;
    // Both bits must be set to keep the game's colour; one alone does not stop the write.
    if ((record[ObjRecord::kPlaceState] & kKeepColourBits) == kKeepColourBits) return 0;
    const game::GameAddress ext{record[ObjRecord::kExtAddress]};
    if (ext.IsZero() || !TurnCounterChanged()) return 0;
    // Written directly to the game and not into the ext buffer, so there is nothing to write back
    // and the answer stays 0.
    game::WriteGameValue(ext + ObjExtRecord::kColor, colour);
    return 0;
}

void OriginalTrap::WriteTrapData(std::uint16_t trapKind) {
    for (const auto& [offset, value] : recordFields) {
        const auto column = std::ranges::find(kTrapColumns, offset, &TrapColumn::recordOffset);
        if (column != kTrapColumns.end()) game::SetTrapDataFieldGroup(trapKind, column->column, value);
    }
    // The result is ignored on purpose of the loop: a text keyed by a record offset answers -1 and
    // is passed over.
    for (const auto& [id, text] : texts) WriteTrapDataText(trapKind, id, text);
}

void OriginalTrap::OnTick(std::uint16_t) {}

void OriginalTrap::OnNewTurn(std::uint16_t) {}

int OriginalTrap::WriteTrapDataText(std::uint16_t trapKind, std::int32_t id, const std::string& text) {
    if (id == TrapTextId::kName) return 0;
    const std::int32_t bytes = id - TrapTextId::kName;
    if (bytes < TrapTextId::kShortestForm || bytes > TrapTextId::kLongestForm || bytes % 2 != 0) return -1;
    // Id 8198 is the 6-byte form and changes the table only when the kind's name is 6 bytes long.
    if (game::TrapNameLengthOf(trapKind) == bytes) {
        game::SetTrapDataText(trapKind, game::TrapData::kNameOffset,
                              game::CutSjisBytes(text, static_cast<std::size_t>(bytes)));
    }
    return 0;
}

void OriginalTrap::SetNameTexts(const std::string& name, std::string name4, std::string name6, std::string name8,
                                std::string name10, std::string name12, std::string name14, std::string name16) {
    std::array<std::string*, 7> forms = {&name4, &name6, &name8, &name10, &name12, &name14, &name16};
    // Maps a length to its slot: 4 to 0, 6 to 1, up to 16 to 6. Odd lengths and those outside 4 to
    // 16 have no form.
    const auto formOf = [&](std::size_t bytes) -> std::string* {
        if (bytes < TrapTextId::kShortestForm || bytes > TrapTextId::kLongestForm || bytes % 2 != 0) return nullptr;
        return forms[(bytes - TrapTextId::kShortestForm) / 2];
    };
    // The name replaces even a form passed in for that length, but only while the 4-byte form is
    // empty.
    if (name4.empty()) {
        if (std::string* form = formOf(name.size())) *form = name;
    }
    // Going upwards lets one text fill a whole run of gaps. With only an 8-byte name given, forms
    // 10 to 16 take it, while 4 and 6 stay empty.
    for (std::size_t k = 1; k < forms.size(); ++k) {
        if (forms[k]->empty()) *forms[k] = *forms[k - 1];
    }
    texts[TrapTextId::kName] = name;
    for (std::size_t k = 0; k < forms.size(); ++k) {
        texts[TrapTextId::NameForm(TrapTextId::kShortestForm + 2 * static_cast<int>(k))] = std::move(*forms[k]);
    }
}

void OriginalTrap::CopyDefinitionFrom(const OriginalTrap& other) {
    if (&other == this) return;
    trapDataValue = other.trapDataValue;
    colour = other.colour;
    recordFields = other.recordFields;
    texts = other.texts;
}

// Leaves routineId and trapDataValue alone, so a SetTrapInfo that runs afterwards can still read
// what the creating hack set.
void OriginalTrap::ResetDefinition() {
    colour = kNoColour;
    recordFields.clear();
    texts.clear();
}

std::string OriginalTrap::Text(std::int32_t id) const {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
}

// Whatever SetTrapInfo reads, such as routineId, must be set before this call. A null trap leaves
// the one already under the key in place.
void OriginalTrapComposite::AddTrap(std::int32_t key, std::unique_ptr<OriginalTrap> trap) {
    if (!trap) return;
    trap->SetTrapInfo();
    traps_[key] = std::move(trap);
}

// Runs the selector afresh on every call, so two operations can reach different traps if its
// answer changes in between. lastKey is updated even when no trap has that key, but keeps its
// value when there is no selector.
OriginalTrap* OriginalTrapComposite::Chosen() {
    if (!selector) return nullptr;
    lastKey = selector();
    const auto found = traps_.find(lastKey);
    return found == traps_.end() ? nullptr : found->second.get();
}

game::WriteBackMask OriginalTrapComposite::WriteTrapObj(std::uint16_t trapKind, game::ObjView record,
                                                        game::ObjExtView ext, game::GameAddress recordAddress) {
    OriginalTrap* trap = Chosen();
    return trap ? trap->WriteTrapObj(trapKind, record, ext, recordAddress) : 0;
}

game::WriteBackMask OriginalTrapComposite::ObjConvert(std::uint16_t trapKind, game::ObjView record,
                                                      game::ObjExtView ext, game::GameAddress recordAddress) {
    OriginalTrap* trap = Chosen();
    return trap ? trap->ObjConvert(trapKind, record, ext, recordAddress) : 0;
}

void OriginalTrapComposite::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap* trap = Chosen();
    // With no trap chosen, the composite keeps the definition it copied last and the trap table is
    // left untouched.
    if (!trap) return;
    CopyDefinitionFrom(*trap);
    trap->WriteTrapData(trapKind);
}

void OriginalTrapComposite::OnTick(std::uint16_t trapKind) {
    if (OriginalTrap* trap = Chosen()) trap->OnTick(trapKind);
}

}  // namespace hack
