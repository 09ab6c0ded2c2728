# The program's layers, lowest first. Each layer is one library (the hacks:
# one per category folder) that links only the layers below it, and one C++
# namespace. The layer check (check_layers.cmake) holds every #include to the
# same order.

set(VEYRA_LAYERS game settings hack items net hacks menu ui shell)

# Source folders of each layer, relative to src/.
set(VEYRA_LAYER_game_DIRS app/util app/memory app/attach app/snapshot game)
set(VEYRA_LAYER_settings_DIRS app/settings)
set(VEYRA_LAYER_hack_DIRS hack/core)
set(VEYRA_LAYER_items_DIRS items)
set(VEYRA_LAYER_net_DIRS net)
set(VEYRA_LAYER_hacks_DIRS hacks)
# Hack categories whose classes derive from a family of another category.
set(VEYRA_HACKS_trap_USES reproduce)
set(VEYRA_LAYER_menu_DIRS hack/menu)
set(VEYRA_LAYER_ui_DIRS ui)
set(VEYRA_LAYER_shell_DIRS app/shell app/launcher)

# The layer of a path relative to src/ ("platform" for the platform layer,
# empty when no layer holds it).
function(veyra_layer_of relative out)
  if(relative MATCHES "^platform/")
    set(${out} platform PARENT_SCOPE)
    return()
  endif()
  foreach(layer IN LISTS VEYRA_LAYERS)
    foreach(dir IN LISTS VEYRA_LAYER_${layer}_DIRS)
      if(relative MATCHES "^${dir}/")
        set(${out} ${layer} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()
