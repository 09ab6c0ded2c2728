#pragma once

// The custom staffs (staff kinds 352 to 386; one hack lays staffs over pot
// kinds, which the type code makes staffs). Each staff fills its definition
// from one row of the staff table, over the words every staff shares unless
// the row sets its own; the effect routine (+458) names the ITEM routine the
// game runs on the target. The staffs with a routine of their own link it at
// floor start over the routine their hack names (routineId, set before
// registering, like the amounts and state values).
//
//   auto staff = std::make_unique<items::OriginalItemStaffDamage>();
//   staff->routineId = 4076;
//   staff->damage = 150;
//   hack.AddOriginalItem(std::move(staff), 360, 1, hack::kToLastFloor);

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "game/records/data_array.h"
#include "game/script/item_staff_routines.h"
#include "items/original_item.h"

namespace items {

// The rows of the staff table, in table order.
enum class StaffRow : std::uint8_t {
    kDamage,
    kDokukeshi,
    kDokusou,
    kDragon,
    kFaito,
    kFubuki,
    kFukoutane,
    kFuuma,
    kGitan1,
    kGitan2,
    kGitan3,
    kHaritsuke,
    kIkazuchi,
    kIkazuchiOrg,
    kJoubutsu,
    kKaifuku2,
    kKiguni,
    kKonran,
    kMadou,
    kMahou,
    kMemawashi,
    kMetsubushi,
    kMizugame,
    kMuteki,
    kNedayashi,
    kNormalIchishino,
    kOtogiri,
    kOuen,
    kShiawase,
    kSuimin,
    kTakatobi,
    kTobitsuki,
    kToumei,
    kYarisugo2,
    kYarisugo,
};
inline constexpr std::size_t kStaffRowCount = static_cast<std::size_t>(StaffRow::kYarisugo) + 1;

// Whether a row starts from the words every staff shares (SetCommonInfo) or
// sets only its own fields, leaving the kind's other words as the game has them.
enum class StaffCommon : std::uint8_t { kCommon, kOwn };

// Where a row's effect routine (+458) comes from.
enum class StaffEffect : std::uint8_t {
    kNone,
    // A routine of the game: the row's effectRoutine.
    kGame,
    // The staff's routineId, which it links itself or its hack names.
    kRoutineId,
};

// Which texts the staff's amount (decimal, in front) is part of.
enum class StaffAmountText : std::uint8_t {
    kNone,
    // Name, reading, description and table name.
    kAllTexts,
    kDescription,
};

// A field of a row beyond the common words: a fixed value, or the staff's
// second routine id.
enum class StaffFieldSource : std::uint8_t { kFixed, kSecondRoutine };
struct StaffField {
    std::int32_t offset = 0;  // 0: no field
    std::uint16_t value = 0;
    StaffFieldSource source = StaffFieldSource::kFixed;
};

inline constexpr std::int32_t kNoStaffPrice = -1;
inline constexpr std::uint16_t kNoChargeBase = 0;

// One staff's definition. `nameForms` are the name fitted to 2, 4, ... 22
// bytes, an empty one taking the one before (SetTexts); none when the first
// is empty. `stateNumber` is the state the state staffs set.
struct StaffDefinition {
    StaffRow row;
    StaffCommon common;
    StaffEffect effect;
    std::uint16_t effectRoutine;
    std::uint16_t chargeBase;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::uint8_t stateNumber;
    // Bits ORed into the record's flag byte +97.
    std::uint8_t flagBits;
    std::array<StaffField, 5> fields;
    StaffAmountText amountText;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
    std::string_view tableName;
    std::array<std::string_view, 11> nameForms;
};

// The definitions in StaffRow order.
const std::array<StaffDefinition, kStaffRowCount>& StaffDefinitions();
const StaffDefinition& StaffDefinitionOf(StaffRow row);

// The values a row's definition takes from its staff.
struct StaffInputs {
    std::uint16_t amount = 0;
    std::uint16_t secondRoutineId = 0;
};

// The base of every staff.
class OriginalItemStaff : public OriginalItem {
public:
    // The words every staff shares (+476, +448 ... +468); no effect routine,
    // charge base, prices or texts.
    void SetCommonInfo();

protected:
    // The row's whole definition: the common words unless the row sets its
    // own, then its fields, effect, charge base, prices, flag bits and texts.
    void SetStaffInfo(StaffRow row, const StaffInputs& inputs = {});
    // The row's fields, effect routine, charge base, prices, flag bits and
    // description.
    void SetStaffParts(const StaffDefinition& staff, const StaffInputs& inputs);
    // The row's name, reading, table name and name forms.
    void SetStaffNames(const StaffDefinition& staff, const StaffInputs& inputs);
    // The base floor start (the definition into the game's tables), then
    // the staff's routine. Answers what the base answers.
    template <typename Routine>
    int WriteItemDataThen(std::uint16_t kind, const Routine& routine) {
        const int result = OriginalItem::WriteItemData(kind);
        routine();
        return result;
    }
};

// A staff whose definition is its row's and whose effect is the game's.
template <StaffRow Row>
class OriginalItemStaffDefined : public OriginalItemStaff {
public:
    void SetItemInfo() override { SetStaffInfo(Row); }
};

using OriginalItemStaffDokusou = OriginalItemStaffDefined<StaffRow::kDokusou>;
using OriginalItemStaffDragon = OriginalItemStaffDefined<StaffRow::kDragon>;
using OriginalItemStaffFubuki = OriginalItemStaffDefined<StaffRow::kFubuki>;
using OriginalItemStaffFukoutane = OriginalItemStaffDefined<StaffRow::kFukoutane>;
using OriginalItemStaffFuuma = OriginalItemStaffDefined<StaffRow::kFuuma>;
// Only the second routine of the kind back to the common one.
using OriginalItemStaffIkazuchi = OriginalItemStaffDefined<StaffRow::kIkazuchi>;
using OriginalItemStaffJoubutsu = OriginalItemStaffDefined<StaffRow::kJoubutsu>;
using OriginalItemStaffKiguni = OriginalItemStaffDefined<StaffRow::kKiguni>;
using OriginalItemStaffKonran = OriginalItemStaffDefined<StaffRow::kKonran>;
using OriginalItemStaffMahou = OriginalItemStaffDefined<StaffRow::kMahou>;
using OriginalItemStaffMemawashi = OriginalItemStaffDefined<StaffRow::kMemawashi>;
using OriginalItemStaffMuteki = OriginalItemStaffDefined<StaffRow::kMuteki>;
using OriginalItemStaffNedayashi = OriginalItemStaffDefined<StaffRow::kNedayashi>;
using OriginalItemStaffNormalIchishino = OriginalItemStaffDefined<StaffRow::kNormalIchishino>;
using OriginalItemStaffOtogiri = OriginalItemStaffDefined<StaffRow::kOtogiri>;
using OriginalItemStaffShiawase = OriginalItemStaffDefined<StaffRow::kShiawase>;
using OriginalItemStaffSuimin = OriginalItemStaffDefined<StaffRow::kSuimin>;
using OriginalItemStaffTakatobi = OriginalItemStaffDefined<StaffRow::kTakatobi>;
using OriginalItemStaffYarisugo2 = OriginalItemStaffDefined<StaffRow::kYarisugo2>;
using OriginalItemStaffYarisugo = OriginalItemStaffDefined<StaffRow::kYarisugo>;

// Deals `damage`: its amount stands in front of its name, reading,
// description and table name; at floor start its routine is the damage
// fragment and the end.
class OriginalItemStaffDamage : public OriginalItemStaff {
public:
    void SetItemInfo() override;
    int WriteItemData(std::uint16_t kind) override;

    std::uint16_t damage = 0;
};

// The staffs that steal gitan: at most `amount`, which stands in front of
// their description.
class OriginalItemStaffGitan : public OriginalItemStaff {
public:
    // The common words, the routine, prices, charge base and description
    // that the gitan staffs share.
    void SetCommonInfo();
    int WriteItemData(std::uint16_t kind) override;

    std::uint16_t amount = 0;
};

template <StaffRow Row>
class OriginalItemStaffGitanDefined : public OriginalItemStaffGitan {
public:
    void SetItemInfo() override {
        SetCommonInfo();
        SetStaffNames(StaffDefinitionOf(Row), {amount});
    }
};

using OriginalItemStaffGitan1 = OriginalItemStaffGitanDefined<StaffRow::kGitan1>;
using OriginalItemStaffGitan2 = OriginalItemStaffGitanDefined<StaffRow::kGitan2>;
using OriginalItemStaffGitan3 = OriginalItemStaffGitanDefined<StaffRow::kGitan3>;

// The staffs that set one state of the target: state `stateNumber` (set by
// the definition) to `stateValue`. Staffs of hacks derive from it for its
// floor-start routine.
class OriginalItemStaffStat : public OriginalItemStaff {
public:
    int WriteItemData(std::uint16_t kind) override;

    std::uint8_t stateNumber = 0;
    std::uint8_t stateValue = 0;
};

// The base of a hack's state staff that writes its own ITEM routine
// (routineId) at floor start.
class OriginalItemStaffStat3 : public OriginalItemStaff {};

template <StaffRow Row>
class OriginalItemStaffStatDefined : public OriginalItemStaffStat {
public:
    void SetItemInfo() override {
        stateNumber = StaffDefinitionOf(Row).stateNumber;
        SetStaffInfo(Row);
    }
};

using OriginalItemStaffFaito = OriginalItemStaffStatDefined<StaffRow::kFaito>;
using OriginalItemStaffHaritsuke = OriginalItemStaffStatDefined<StaffRow::kHaritsuke>;
using OriginalItemStaffMetsubushi = OriginalItemStaffStatDefined<StaffRow::kMetsubushi>;
using OriginalItemStaffToumei = OriginalItemStaffStatDefined<StaffRow::kToumei>;

// The lightning staff with its own two routines: they replace the kind's
// effect and second routine, and its floor start leaves the kind's
// definition as the game has it (the definition reaches only the records).
class OriginalItemStaffIkazuchiOrg : public OriginalItemStaff {
public:
    void SetItemInfo() override;
    int WriteItemData(std::uint16_t kind) override;

    std::uint16_t damage = 0;
    std::uint16_t secondRoutineId = 0;
};

// The jump onto the target, with its own second routine.
class OriginalItemStaffTobitsuki : public OriginalItemStaff {
public:
    void SetItemInfo() override;
    int WriteItemData(std::uint16_t kind) override;

    std::uint16_t secondRoutineId = 0;
};

// Restores the target's HP fully.
class OriginalItemStaffKaifuku2 : public OriginalItemStaffDefined<StaffRow::kKaifuku2> {
public:
    int WriteItemData(std::uint16_t kind) override;
};

// Restores the hero's strength once a staff of its kind, carried or lying
// (place 0 or 72), has lost charges: a record's +499 keeps the charges last
// seen, and the hero's record is the next to see the use.
class OriginalItemStaffDokukeshi : public OriginalItemStaffDefined<StaffRow::kDokukeshi> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;

protected:
    void ClearState() override;

private:
    bool usePending_ = false;
};

// Every staff of its kind draws one of four effects anew on each new turn.
class OriginalItemStaffMadou : public OriginalItemStaffDefined<StaffRow::kMadou> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Whenever a staff's +404 has run out, it loses the charges of its +504
// (not below 0) and both draw a new count of 1 to 25.
class OriginalItemStaffMizugame : public OriginalItemStaffDefined<StaffRow::kMizugame> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// The base of the cheering staff: two sets of three states with their
// values; the target's kind chooses the set.
class OriginalItemStaffStat2 : public OriginalItemStaff {
public:
    // Called every tick with the four lists, in this order, before they are
    // written into the routine.
    using TickCallback = std::function<void(Data::Array<std::uint8_t>& numbersA, Data::Array<std::uint8_t>& numbersB,
                                            Data::Array<std::uint16_t>& valuesA, Data::Array<std::uint16_t>& valuesB)>;

    Data::Array<std::uint8_t> numbersA;
    Data::Array<std::uint8_t> numbersB;
    Data::Array<std::uint16_t> valuesA;
    Data::Array<std::uint16_t> valuesB;
    TickCallback tickCallback;
};

// Links its routine with the four lists at floor start; while it has a
// callback, every tick rewrites the routine's 18 state bytes from the lists
// the callback leaves. An empty list links and writes nothing, and a value
// above 255 (one operand byte) is never written.
class OriginalItemStaffOuen : public OriginalItemStaffStat2 {
public:
    explicit OriginalItemStaffOuen(std::uint16_t routine);
    void SetItemInfo() override;
    int WriteItemData(std::uint16_t kind) override;
    void OnTick(std::uint16_t kind) override;

private:
    // The routine linked at this floor's start; none when it linked nothing.
    game::StaffOuenRoutine routine_{};
};

// For the callbacks of the cheering staff: element `index` of a list, or
// element 0 of a list too short for it; an empty list stays as it is.
template <typename T>
void SetOuenEntry(Data::Array<T>& list, std::uint32_t index, T value) {
    if (list.empty()) return;
    list[index < list.size() ? index : 0] = value;
}
// Element 2, or element 0 of a list of two or fewer.
template <typename T>
void SetOuenEntry(Data::Array<T>& list, T value) {
    SetOuenEntry(list, 2, value);
}

}  // namespace items
