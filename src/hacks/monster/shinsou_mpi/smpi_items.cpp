// The family's item rules.

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_item_rules.h"

namespace hacks {

// Passes the hack itself, from which ConvertSmpiItem reads the variant; the extended view is not
// used.
hack::VeyraHack::Mask VeyraHackShinsouMPI::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    return shinsou_mpi::ConvertSmpiItem(*this, obj, objAddress);
}

hack::VeyraHack::Mask VeyraHackShinsouMPIEasy::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackShinsouMPI::ObjConvertItem(obj, ext, objAddress);
}

// Adds nothing of its own: Hard's tables are chosen by Variant(), not by this override.
hack::VeyraHack::Mask VeyraHackShinsouMPIHard::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackShinsouMPI::ObjConvertItem(obj, ext, objAddress);
}

// Both calls run and their masks are joined. C++ leaves their order open, which does no harm as no
// kind or turn row touches 216.
hack::VeyraHack::Mask VeyraHackSMPIH106F::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return VeyraHackShinsouMPIHard::ObjConvertItem(obj, ext, objAddress) |
           shinsou_mpi::WriteClearProofTexts(obj, objAddress);
}

}  // namespace hacks
