# The program's layers: one static library each, linked only to the layers below it. Every
# layer's sources are recorded, and the build fails when a source includes a header of a
# layer that its own layer does not link (an upward or sideways include).
#
#   velmira_add_layer(<target>
#     FOLDERS <folder>...            # globbed recursively, from the repository root
#     [FILES <file>...]              # single files, from the repository root
#     [EXCLUDE <regex>...]           # taken out of the globbed sources
#     [LINKS <layer>...]             # the layers right below it
#     [PUBLIC <library>...]          # outside libraries its headers need
#     [PCH <header>...]              # outside headers to precompile (when the layer
#                                    # compiles enough units, see velmira_precompile)
#     [PCH_FROM <layer>])            # or: use the precompiled headers of a layer built
#                                    # with the same definitions
#
# A new folder's library is one call, e.g.
#   velmira_add_layer(velmira_plugins FOLDERS plugins LINKS velmira_document)

set_property(GLOBAL PROPERTY VELMIRA_LAYERS "")

function(velmira_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH_FROM" "FOLDERS;FILES;EXCLUDE;LINKS;PUBLIC;PCH")
  velmira_collect_sources(sources ${arg_FOLDERS})
  foreach(file IN LISTS arg_FILES)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  foreach(pattern IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  # A file claimed by a layer declared earlier stays there (the base takes files of core/).
  get_property(claimed GLOBAL PROPERTY VELMIRA_LAYER_FILES)
  if(claimed)
    list(REMOVE_ITEM sources ${claimed})
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMIRA_LAYER_FILES ${sources})
  set_property(GLOBAL APPEND PROPERTY VELMIRA_LAYERS ${name})

  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VELMIRA_UNITY})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LINKS} ${arg_PUBLIC})
  if(arg_PCH)
    velmira_precompile(${name} ${arg_PCH})
  elseif(arg_PCH_FROM)
    get_target_property(shared ${arg_PCH_FROM} PRECOMPILE_HEADERS)
    if(shared)
      target_precompile_headers(${name} REUSE_FROM ${arg_PCH_FROM})
      set_target_properties(${arg_PCH_FROM} PROPERTIES VELMIRA_PCH_REUSED ON)
    endif()
  endif()
  add_dependencies(${name} velmira_layer_check)

  # What the layer may include: itself and, transitively, every layer it links.
  set(allowed ${name})
  foreach(below IN LISTS arg_LINKS)
    get_property(reach GLOBAL PROPERTY VELMIRA_LAYER_REACH_${below})
    list(APPEND allowed ${reach})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY VELMIRA_LAYER_REACH_${name} ${allowed})

  set(manifest "")
  foreach(file IN LISTS sources)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
    string(APPEND manifest "file ${name} ${relative}\n")
    set_property(GLOBAL PROPERTY VELMIRA_LAYER_OF_${relative} ${name})
  endforeach()
  string(REPLACE ";" "," reach "${allowed}")
  string(APPEND manifest "layer ${name} ${reach}\n")
  set_property(GLOBAL APPEND_STRING PROPERTY VELMIRA_LAYER_MANIFEST "${manifest}")
  set_property(GLOBAL APPEND PROPERTY VELMIRA_LAYER_SOURCES ${sources})
endfunction()

# The check runs in every build that touches a layer and again whenever a layer source
# changes; call it after the last velmira_add_layer.
function(velmira_finish_layers)
  get_property(manifest GLOBAL PROPERTY VELMIRA_LAYER_MANIFEST)
  get_property(sources GLOBAL PROPERTY VELMIRA_LAYER_SOURCES)
  set(manifest_file ${CMAKE_BINARY_DIR}/velmira_layers.txt)
  file(WRITE ${manifest_file}.new "${manifest}")
  file(COPY_FILE ${manifest_file}.new ${manifest_file} ONLY_IF_DIFFERENT)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/velmira_layers.stamp
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DMANIFEST=${manifest_file}
            -P ${CMAKE_SOURCE_DIR}/cmake/VelmiraLayerCheck.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/velmira_layers.stamp
    DEPENDS ${manifest_file} ${sources} ${CMAKE_SOURCE_DIR}/cmake/VelmiraLayerCheck.cmake
    COMMENT "Checking that each layer includes only the layers below it"
    VERBATIM)
endfunction()

add_custom_target(velmira_layer_check DEPENDS ${CMAKE_BINARY_DIR}/velmira_layers.stamp)
