/*
 * Builds staff definitions from table rows, links the staffs' own routines at floor start, and
 * runs the hooks of staffs that change while the game is played. SetStaffInfo lays down the shared
 * words, then the row's parts, then its names, all into the inherited recordFields, recordBits,
 * values and texts. The WriteItemData overrides read routine ids, amounts and state values from
 * members, which therefore have to be set beforehand. The ObjConvert hooks see one record at a
 * time and answer which part of it to write back. The Ouen staff also keeps the routine it linked,
 * so that each tick can patch it.
 */
#include "items/original_item_staff.h"

#include <iterator>
#include <string>

#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "hack/floor_queries.h"

namespace items {

namespace {

using game::ItemRecord;

// The words every staff shares, in the order set.
constexpr StaffField kCommonWords[] = {
    {476, 4}, {448, 6}, {450, 0}, {452, 3532}, {454, 0}, {456, 0}, {462, 4070}, {464, 4123}, {466, 0}, {468, 4072},
};

// The staff table names its fields by plain byte offset, so these offsets are cast to the same
// integer type to serve as keys beside them.
constexpr auto kChargeBase = static_cast<std::int32_t>(ItemRecord::kPriceStep.Offset());
constexpr auto kEffectRoutine = static_cast<std::int32_t>(ItemRecord::kScriptRoutine.Offset());
constexpr auto kFlagByte = static_cast<std::int32_t>(ItemRecord::kFlags.Offset());

// Kaifuku2's routine restores this much HP: all of it.
constexpr std::uint16_t kFullHeal = 999;

// The effects Madou draws from, by GetRandom() % 4.
constexpr std::uint16_t kMadouEffects[] = {3897, 3910, 3898, 4001};

// Mizugame's next count and loss: 1 to 25.
constexpr std::uint32_t kMizugameDraws = 25;

// The state Ouen's lists start with: three entries each.
constexpr std::uint8_t kOuenState = 86;
constexpr std::uint16_t kOuenValue = 50;

// Puts the amount in decimal directly before the text: amount 150 gives "150" followed by the
// text, with no separator.
std::string WithAmount(bool applies, const StaffInputs& inputs, std::string_view text) {
    return applies ? std::to_string(inputs.amount) + std::string(text) : std::string(text);
}

// The kind number alone is not enough, because hooks are also handed records that are not items,
// such as the hero's.
bool IsOwnItem(game::ConstObjView record, std::uint16_t kind) {
    return record[ItemRecord::kKind] == kind && game::IsItemObject(record);
}

}  // namespace

void OriginalItemStaff::SetCommonInfo() {
    for (const StaffField& word : kCommonWords) recordFields[word.offset] = word.value;
}

// The order matters: a row's field with the same offset as a common word replaces it, which works
// only while the common words go in first.
void OriginalItemStaff::SetStaffInfo(StaffRow row, const StaffInputs& inputs) {
    const StaffDefinition& staff = StaffDefinitionOf(row);
    if (staff.common == StaffCommon::kCommon) SetCommonInfo();
    SetStaffParts(staff, inputs);
    SetStaffNames(staff, inputs);
}

void OriginalItemStaff::SetStaffParts(const StaffDefinition& staff, const StaffInputs& inputs) {
    for (const StaffField& field : staff.fields) {
        // Offset 0 ends the list, so a row's fields have to be packed at the front; one placed
        // after a gap would be ignored.
        if (field.offset == 0) break;
        recordFields[field.offset] =
            field.source == StaffFieldSource::kSecondRoutine ? inputs.secondRoutineId : field.value;
    }
    // Runs after the fields, so an effect routine wins over a field that names the same offset.
    // kNone leaves whatever is there.
    switch (staff.effect) {
    case StaffEffect::kGame:
        recordFields[kEffectRoutine] = staff.effectRoutine;
        break;
    case StaffEffect::kRoutineId:
        recordFields[kEffectRoutine] = routineId;
        break;
    case StaffEffect::kNone:
        break;
    }
    // The "no value" markers skip the assignment instead of storing a default. For prices the
    // marker is -1, so a price of 0 is still stored.
    if (staff.chargeBase != kNoChargeBase) recordFields[kChargeBase] = staff.chargeBase;
    if (staff.buyPrice != kNoStaffPrice) values[ItemValue::kBuyPrice] = staff.buyPrice;
    if (staff.sellPrice != kNoStaffPrice) values[ItemValue::kSellPrice] = staff.sellPrice;
    // ORed in, so bits already collected for this byte survive.
    if (staff.flagBits != 0) recordBits[kFlagByte] |= staff.flagBits;
    // The description carries the amount for kDescription as well as kAllTexts; SetStaffNames adds
    // it for kAllTexts only.
    texts[TextId::kDescription] = WithAmount(staff.amountText != StaffAmountText::kNone, inputs, staff.description);
}

void OriginalItemStaff::SetStaffNames(const StaffDefinition& staff, const StaffInputs& inputs) {
    const bool amount = staff.amountText == StaffAmountText::kAllTexts;
    texts[TextId::kName] = WithAmount(amount, inputs, staff.name);
    texts[TextId::kReading] = WithAmount(amount, inputs, staff.reading);
    if (!staff.tableName.empty()) texts[TextId::kTableName] = WithAmount(amount, inputs, staff.tableName);
    const auto& forms = staff.nameForms;
    // The forms are passed on as the table has them, without the amount, even for a kAllTexts row.
    if (!forms[0].empty()) {
        SetTexts(std::string(forms[0]), std::string(forms[1]), std::string(forms[2]), std::string(forms[3]),
                 std::string(forms[4]), std::string(forms[5]), std::string(forms[6]), std::string(forms[7]),
                 std::string(forms[8]), std::string(forms[9]), std::string(forms[10]));
    }
}

void OriginalItemStaffDamage::SetItemInfo() { SetStaffInfo(StaffRow::kDamage, {damage}); }

int OriginalItemStaffDamage::WriteItemData(std::uint16_t kind) {
    return WriteItemDataThen(kind, [&] { game::WriteStaffDamageRoutine(routineId, damage); });
}

// Hides the base method rather than overriding it, hence the qualified call. The parts come from
// the kGitan1 row for every gitan staff; the kGitan2 and kGitan3 rows supply only names, so
// changing their prices or fields has no effect here.
void OriginalItemStaffGitan::SetCommonInfo() {
    OriginalItemStaff::SetCommonInfo();
    SetStaffParts(StaffDefinitionOf(StaffRow::kGitan1), {amount});
}

int OriginalItemStaffGitan::WriteItemData(std::uint16_t kind) {
    return WriteItemDataThen(kind, [&] { game::WriteStaffGitanRoutine(routineId, amount); });
}

// stateNumber is filled by SetItemInfo in the table-defined state staffs, so the definition has to
// be set before this runs.
int OriginalItemStaffStat::WriteItemData(std::uint16_t kind) {
    return WriteItemDataThen(kind, [&] { game::WriteStaffHaritsukeRoutine(routineId, stateNumber, stateValue); });
}

void OriginalItemStaffIkazuchiOrg::SetItemInfo() { SetStaffInfo(StaffRow::kIkazuchiOrg, {0, secondRoutineId}); }

// Does not go through WriteItemDataThen, so there is no base answer to pass on and it returns 0
// itself.
int OriginalItemStaffIkazuchiOrg::WriteItemData(std::uint16_t) {
    game::WriteStaffIkazuchiRoutines(routineId, secondRoutineId, damage);
    return 0;
}

// The same secondRoutineId goes into the definition here and is linked in WriteItemData; changing
// it in between would leave the definition naming another routine.
void OriginalItemStaffTobitsuki::SetItemInfo() { SetStaffInfo(StaffRow::kTobitsuki, {0, secondRoutineId}); }

int OriginalItemStaffTobitsuki::WriteItemData(std::uint16_t kind) {
    return WriteItemDataThen(kind, [&] { game::WriteStaffTobitsukiRoutine(routineId, secondRoutineId); });
}

int OriginalItemStaffKaifuku2::WriteItemData(std::uint16_t kind) {
    return WriteItemDataThen(kind, [&] { game::WriteStaffKaifukuRoutine(routineId, kFullHeal); });
}

game::WriteBackMask OriginalItemStaffDokukeshi::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                          game::ObjExtView, game::GameAddress) {
    if (IsOwnItem(record, kind)) {
        const std::uint8_t seen = record[ItemRecord::kHeldMark];
        // The mark is compared with the charges cut to one byte, so both sides have the same
        // range.
        const auto charges = static_cast<std::uint8_t>(record[ItemRecord::kNumber]);
        if (seen == charges) return 0;
        const std::uint8_t place = record[ItemRecord::kPlaceState];
        // A use is a drop: mark 5 and charges 4 in place 0 set the flag, while a rise from 4 to 5
        // does not.
        if ((place == ItemRecord::kPlaceState0 || place == ItemRecord::kPlaceState72) && seen > charges) {
            usePending_ = true;
        }
        // The mark follows every change, counted or not, so that a recharge or a loss in another
        // place is not taken for a use later.
        record.Set(ItemRecord::kHeldMark, charges);
        return game::WriteBack::kWholeRecord;
    }
    // Several uses before the hero's record comes round share one flag and so restore strength
    // once.
    if (!usePending_ || !game::IsHeroRecord(record)) return 0;
    record.Set(game::CharaRecord::kStrength, record[game::CharaRecord::kMaxStrength]);
    usePending_ = false;
    return game::WriteBack::kCharaBlock;
}

void OriginalItemStaffDokukeshi::ClearState() {
    OriginalItemStaffDefined::ClearState();
    // Drops a use still waiting for the hero's record, so it cannot restore strength after the
    // reset.
    usePending_ = false;
}

game::WriteBackMask OriginalItemStaffMadou::ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                                      game::GameAddress) {
    if (!IsOwnItem(record, kind) || !hack::TurnCounterChanged()) return 0;
    // The index is bounded by the array's own size, and the draw may repeat the current effect.
    record.Set(ItemRecord::kScriptRoutine, kMadouEffects[game::GetRandomBelow(std::size(kMadouEffects))]);
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask OriginalItemStaffMizugame::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                         game::ObjExtView, game::GameAddress) {
    if (!IsOwnItem(record, kind) || record[ItemRecord::kDurability] != 0) return 0;
    // Signed: charges below the loss end at 0.
    const std::int32_t loss = record[ItemRecord::kWord504];
    game::SetItemNumber(record, game::GetItemNumber(record) - loss);
    // Draws 0 to 24 and adds 1; a count of 0 would make the staff lose charges again at the next
    // call.
    const auto next = static_cast<std::uint16_t>(game::GetRandomBelow(kMizugameDraws) + 1);
    record.Set(ItemRecord::kDurability, next);
    record.Set(ItemRecord::kWord504, next);
    return game::WriteBack::kWholeRecord;
}

OriginalItemStaffOuen::OriginalItemStaffOuen(std::uint16_t routine) { routineId = routine; }

// Refills all four lists, so entries changed earlier by a hack or callback are lost whenever the
// definition is set again.
void OriginalItemStaffOuen::SetItemInfo() {
    numbersA = {kOuenState, kOuenState, kOuenState};
    numbersB = {kOuenState, kOuenState, kOuenState};
    valuesA = {kOuenValue, kOuenValue, kOuenValue};
    valuesB = {kOuenValue, kOuenValue, kOuenValue};
    SetStaffInfo(StaffRow::kOuen);
}

int OriginalItemStaffOuen::WriteItemData(std::uint16_t kind) {
    // The linked routine is kept because OnTick needs it to find what to patch.
    return WriteItemDataThen(
        kind, [&] { routine_ = game::WriteStaffOuenRoutine(routineId, numbersA, valuesA, numbersB, valuesB); });
}

void OriginalItemStaffOuen::OnTick(std::uint16_t) {
    if (!tickCallback) return;
    // The callback gets the lists by reference, so its changes carry over to the next tick. It
    // takes both number lists first, whereas the patch call pairs each number list with its
    // values.
    tickCallback(numbersA, numbersB, valuesA, valuesB);
    game::PatchStaffOuenTick(routine_, numbersA, valuesA, numbersB, valuesB);
}

}  // namespace items
