#pragma once

// The four ShinsouMPI hacks by variant, for the family's fixtures: a name for
// traces, and the selection of the variant's hack on any hack scaffold.

#include <type_traits>

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_variant.h"

namespace sim {

using hacks::shinsou_mpi::SmpiVariant;

inline constexpr SmpiVariant kSmpiVariants[] = {SmpiVariant::kNormal, SmpiVariant::kEasy, SmpiVariant::kHard,
                                                SmpiVariant::k106F};

inline const char* SmpiVariantName(SmpiVariant variant) {
    switch (variant) {
    case SmpiVariant::kNormal: return "Normal";
    case SmpiVariant::kEasy: return "Easy";
    case SmpiVariant::kHard: return "Hard";
    case SmpiVariant::k106F: break;
    }
    return "106F";
}

// Calls `visit` with the std::type_identity of the variant's hack class.
template <typename Visit>
decltype(auto) VisitSmpiHack(SmpiVariant variant, Visit&& visit) {
    switch (variant) {
    case SmpiVariant::kNormal: return visit(std::type_identity<hacks::VeyraHackShinsouMPI>{});
    case SmpiVariant::kEasy: return visit(std::type_identity<hacks::VeyraHackShinsouMPIEasy>{});
    case SmpiVariant::kHard: return visit(std::type_identity<hacks::VeyraHackShinsouMPIHard>{});
    case SmpiVariant::k106F: break;
    }
    return visit(std::type_identity<hacks::VeyraHackSMPIH106F>{});
}

// A hack scaffold (HackPassTest or one derived from it) that selects by variant.
template <typename Scaffold>
class SmpiSelecting : public Scaffold {
protected:
    using Scaffold::Scaffold;

    // The variant's hack, newly selected.
    hacks::VeyraHackShinsouMPI& SelectAs(SmpiVariant variant) {
        return VisitSmpiHack(variant, [this](auto hack) -> hacks::VeyraHackShinsouMPI& {
            return this->template Select<typename decltype(hack)::type>();
        });
    }
    // The variant's hack, the one selected if it is already.
    hacks::VeyraHackShinsouMPI& SelectedAs(SmpiVariant variant) {
        return VisitSmpiHack(variant, [this](auto hack) -> hacks::VeyraHackShinsouMPI& {
            return this->template Selected<typename decltype(hack)::type>();
        });
    }
};

}  // namespace sim
