# The program's layers: one static library each, linked only to the layers below it. A layer
# is whole folders: it takes every source under the folders it names, except the subfolders
# that another layer or a program names. Configuration fails on a folder named twice and on a
# source that lies in no layer's or program's folder; the build fails when a source includes
# a header of a layer that its own layer does not link (an upward or sideways include).
#
#   velmira_add_layer(<target>
#     FOLDERS <folder>...            # from the repository root
#     [LINKS <layer>...]             # the layers right below it
#     [PUBLIC <library>...]          # outside libraries its headers need
#     [PCH <header>...]              # outside headers to precompile (when the layer
#                                    # compiles enough units, see velmira_precompile)
#     [PCH_FROM <layer>])            # or: use the precompiled headers of a layer built
#                                    # with the same definitions
#   velmira_add_program_folders(<folder>...)   # folders of programs and plug-ins, outside
#                                              # every layer
#
# A new folder's library is one call, e.g.
#   velmira_add_layer(velmira_plugins FOLDERS plugins LINKS velmira_document)

set_property(GLOBAL PROPERTY VELMIRA_LAYERS "")
set_property(GLOBAL PROPERTY VELMIRA_LAYER_FOLDERS "")

# The top-level folders that hold no program sources; every other one is checked.
set(VELMIRA_NON_SOURCE_FOLDERS tests bench data scripts cmake build)

function(velmira_claim_folders owner)
  get_property(claimed GLOBAL PROPERTY VELMIRA_LAYER_FOLDERS)
  foreach(folder IN LISTS ARGN)
    string(REGEX REPLACE "/+$" "" folder "${folder}")
    if(folder IN_LIST claimed)
      get_property(other GLOBAL PROPERTY VELMIRA_FOLDER_OWNER_${folder})
      message(FATAL_ERROR "Folder ${folder} is claimed by both ${other} and ${owner}")
    endif()
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "${owner} names folder ${folder}, which does not exist")
    endif()
    list(APPEND claimed ${folder})
    set_property(GLOBAL PROPERTY VELMIRA_FOLDER_OWNER_${folder} ${owner})
  endforeach()
  set_property(GLOBAL PROPERTY VELMIRA_LAYER_FOLDERS ${claimed})
endfunction()

function(velmira_add_program_folders)
  velmira_claim_folders("(program)" ${ARGN})
endfunction()

function(velmira_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH_FROM" "FOLDERS;LINKS;PUBLIC;PCH")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velmira_add_layer(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  velmira_claim_folders(${name} ${arg_FOLDERS})
  set_property(GLOBAL APPEND PROPERTY VELMIRA_LAYERS ${name})

  # The sources come once every layer has named its folders (velmira_finish_layers).
  add_library(${name} STATIC)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VELMIRA_UNITY} VELMIRA_PCH "${arg_PCH}"
                        VELMIRA_PCH_FROM "${arg_PCH_FROM}" VELMIRA_FOLDERS "${arg_FOLDERS}"
                        VELMIRA_LINKS "${arg_LINKS}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LINKS} ${arg_PUBLIC})
  add_dependencies(${name} velmira_layer_check)

  # What the layer may include: itself and, transitively, every layer it links.
  set(allowed ${name})
  foreach(below IN LISTS arg_LINKS)
    get_property(reach GLOBAL PROPERTY VELMIRA_LAYER_REACH_${below})
    list(APPEND allowed ${reach})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY VELMIRA_LAYER_REACH_${name} ${allowed})
endfunction()

# The owner of a file: the layer or program that names the deepest folder holding it.
function(velmira_owner_of out relative)
  set(folder ${relative})
  set(owner "")
  while(NOT owner)
    get_filename_component(folder ${folder} DIRECTORY)
    if(NOT folder)
      break()
    endif()
    get_property(owner GLOBAL PROPERTY VELMIRA_FOLDER_OWNER_${folder})
  endwhile()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# Hands every layer its sources and runs the include check in every build that touches a
# layer, again whenever a layer source changes; call it after the last velmira_add_layer and
# velmira_add_program_folders.
function(velmira_finish_layers)
  file(GLOB tops LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/*)
  set(found)
  foreach(top IN LISTS tops)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${top} AND NOT top IN_LIST VELMIRA_NON_SOURCE_FOLDERS
       AND NOT top MATCHES "^\\.")
      file(GLOB_RECURSE here CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
           ${CMAKE_SOURCE_DIR}/${top}/*.cpp ${CMAKE_SOURCE_DIR}/${top}/*.h ${CMAKE_SOURCE_DIR}/${top}/*.c)
      list(APPEND found ${here})
    endif()
  endforeach()
  list(SORT found)

  get_property(layers GLOBAL PROPERTY VELMIRA_LAYERS)
  set(outside)
  foreach(relative IN LISTS found)
    velmira_owner_of(owner ${relative})
    if(NOT owner)
      list(APPEND outside ${relative})
    elseif(NOT owner STREQUAL "(program)")
      if(relative MATCHES "\\.c$")
        list(APPEND outside ${relative})
      else()
        list(APPEND sources_${owner} ${CMAKE_SOURCE_DIR}/${relative})
        set_property(GLOBAL PROPERTY VELMIRA_LAYER_OF_${relative} ${owner})
      endif()
    endif()
  endforeach()
  if(outside)
    list(JOIN outside "\n  " outside)
    message(FATAL_ERROR "Sources outside every layer's and program's folders:\n  ${outside}")
  endif()

  set(manifest "")
  set(all_sources)
  foreach(name IN LISTS layers)
    if(NOT sources_${name})
      message(FATAL_ERROR "Layer ${name} has no sources in its folders")
    endif()
    target_sources(${name} PRIVATE ${sources_${name}})
    list(APPEND all_sources ${sources_${name}})
    get_target_property(pch ${name} VELMIRA_PCH)
    get_target_property(pch_from ${name} VELMIRA_PCH_FROM)
    if(pch)
      velmira_precompile(${name} ${pch})
    elseif(pch_from)
      get_target_property(shared ${pch_from} PRECOMPILE_HEADERS)
      if(shared)
        target_precompile_headers(${name} REUSE_FROM ${pch_from})
        set_target_properties(${pch_from} PROPERTIES VELMIRA_PCH_REUSED ON)
      endif()
    endif()
    foreach(file IN LISTS sources_${name})
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
      string(APPEND manifest "file ${name} ${relative}\n")
    endforeach()
    get_property(allowed GLOBAL PROPERTY VELMIRA_LAYER_REACH_${name})
    string(REPLACE ";" "," reach "${allowed}")
    string(APPEND manifest "layer ${name} ${reach}\n")
    get_target_property(folders ${name} VELMIRA_FOLDERS)
    get_target_property(links ${name} VELMIRA_LINKS)
    string(REPLACE ";" "," folders "${folders}")
    string(REPLACE ";" "," links "${links}")
    if(NOT links)
      set(links "-")
    endif()
    string(APPEND manifest "folders ${name} ${folders}\n" "links ${name} ${links}\n")
  endforeach()

  set(manifest_file ${CMAKE_BINARY_DIR}/velmira_layers.txt)
  file(WRITE ${manifest_file}.new "${manifest}")
  file(COPY_FILE ${manifest_file}.new ${manifest_file} ONLY_IF_DIFFERENT)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/velmira_layers.stamp
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DMANIFEST=${manifest_file}
            -P ${CMAKE_SOURCE_DIR}/cmake/VelmiraLayerCheck.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/velmira_layers.stamp
    DEPENDS ${manifest_file} ${all_sources} ${CMAKE_SOURCE_DIR}/cmake/VelmiraLayerCheck.cmake
    COMMENT "Checking that each layer includes only the layers below it"
    VERBATIM)
endfunction()

add_custom_target(velmira_layer_check DEPENDS ${CMAKE_BINARY_DIR}/velmira_layers.stamp)
