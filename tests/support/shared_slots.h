#pragma once

// The census of the slots hack classes share: the monster statuses a class
// fills from a shared body at its floor start, and the synthesis rules it
// takes. Each family lists its own classes in a shared_slots.cpp beside its
// tests; the menu's tests, which see every class, take every list in and
// hold each class of the menu to its row (a class in no row leaves both
// empty).
//
//   const sim::SharedStatusRows kStatusRows{{hacks::ClearDropTypes286To288, {"VeyraHackTanren"}}};
//   const sim::SharedSynthesisRows kSynthesisRows{
//       {sim::SynthesisRules::kMonsterPlus2020, {"VeyraHackMonsterPlus2020"}}};

#include <initializer_list>
#include <string_view>
#include <vector>

#include "hack/monster_status_control.h"

namespace sim {

// Class names without the hacks namespace.
using ClassNames = std::vector<std::string_view>;

// The classes whose floor start fills their statuses by `routine` alone;
// no routine: status tables of their own, tested with those tables.
struct StatusSlotRow {
    void (*routine)(hack::MonsterStatusControl&);
    ClassNames classes;
};

enum class SynthesisRules {
    kMonsterPlus2020,  // the group's sixty rules, appended
    kOwn,              // rules of their own, tested with the class
};
struct SynthesisSlotRow {
    SynthesisRules rules;
    ClassNames classes;
};

// Rows registered for the program's life: define them at namespace scope.
template <typename Row>
class SlotRows {
public:
    SlotRows(std::initializer_list<Row> rows) { All().insert(All().end(), rows); }
    // Every registered row.
    static std::vector<Row>& All() {
        static std::vector<Row> rows;
        return rows;
    }
};
using SharedStatusRows = SlotRows<StatusSlotRow>;
using SharedSynthesisRows = SlotRows<SynthesisSlotRow>;

}  // namespace sim
