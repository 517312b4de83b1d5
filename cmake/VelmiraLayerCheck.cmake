# Fails when a layer source includes a file of a layer that its layer does not link.
# Run by the build (see VelmiraLayers.cmake) with ROOT (the source tree) and MANIFEST
# (see VelmiraManifest.cmake).

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/VelmiraManifest.cmake)
velmira_read_manifest(${MANIFEST})

set(violations 0)
foreach(file IN LISTS VELMIRA_MANIFEST_FILES)
  set(layer "${owner_${file}}")
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${include}")
    set(target "${owner_${header}}")
    if(target AND NOT target IN_LIST reach_${layer})
      message(SEND_ERROR "${file} (${layer}) includes ${header} (${target}), a layer that ${layer} does not link")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layer order")
endif()
