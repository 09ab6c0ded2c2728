# The program's layers, lowest first. Each layer is one top folder under
# src/ of the same name, one library (the hacks: one per category folder, and
# hacks/common, which every category links) that links only the layers below
# it, and one C++ namespace. The layer check (check_layers.cmake) holds every
# #include to the same order.

cmake_policy(SET CMP0057 NEW)
set(VEYRA_LAYERS game settings hack items net hacks menu ui shell)

# Hack categories whose classes derive from a family of another category.
set(VEYRA_HACKS_trap_USES reproduce)
set(VEYRA_HACKS_special_attack_USES synthesis)

# The layer of a path relative to src/ ("platform" for the platform layer,
# empty when no layer holds it).
function(veyra_layer_of relative out)
  string(REGEX MATCH "^[^/]+/" top "${relative}")
  string(REGEX REPLACE "/$" "" top "${top}")
  if(top STREQUAL "platform" OR (NOT top STREQUAL "" AND top IN_LIST VEYRA_LAYERS))
    set(${out} ${top} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
