#pragma once

// The hack classes of the menu, by name.

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "hack/hack_menu_table.h"
#include "hack/veyra_hack.h"
#include "menu/hack_list.h"

namespace menu_classes {

// The class's qualified name ("hacks::VeyraHackChaoticMP").
inline std::string ClassOf(const hack::VeyraHack& hack) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(hack).name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 ? name.get() : typeid(hack).name();
}

// Without the hacks namespace ("VeyraHackChaoticMP"); a nested namespace
// below it stays ("NS_X::X").
inline std::string ClassName(const hack::VeyraHack& hack) {
    std::string name = ClassOf(hack);
    constexpr std::string_view kHacks = "hacks::";
    return name.starts_with(kHacks) ? name.substr(kHacks.size()) : name;
}

// One object of every class of the menu (the 1 April menu, which holds every
// ordinary entry too), by class name.
inline std::map<std::string, std::unique_ptr<hack::VeyraHack>> EveryMenuClass() {
    auto entries = std::make_unique<std::array<hack::VeyraHackType, hack::kMaxHack>>();
    const hack::HackTable table(*entries);
    menu::InitCtrlAll(table, hack::MenuDay::kAprilFirst);
    std::map<std::string, std::unique_ptr<hack::VeyraHack>> classes;
    for (const hack::VeyraHackType& entry : *entries) {
        if (!entry.IsLeaf()) continue;
        std::unique_ptr<hack::VeyraHack> hack = entry.factory();
        std::string name = ClassName(*hack);
        classes.try_emplace(name, std::move(hack));
    }
    return classes;
}

}  // namespace menu_classes
