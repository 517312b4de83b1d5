# velmira_add_plugin(name LANG C|CXX SOURCES file...)
# A plug-in library: a loadable module named "<name>.plg" that exports PLGMain and, where it
# defines it, PLGGetResource (its resources; written as a pattern, so that a library without it
# links), and nothing else, and resolves every symbol at link time outside sanitizer builds.
function(velmira_add_plugin name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "LANG;OUTPUT_DIRECTORY" "SOURCES")
  if(NOT ARG_LANG MATCHES "^(C|CXX)$")
    message(FATAL_ERROR "velmira_add_plugin(${name}): LANG must be C or CXX")
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX ".plg"
    LINKER_LANGUAGE ${ARG_LANG}
    C_STANDARD 11
    C_STANDARD_REQUIRED ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/VelmiraPlugin.map)
  if(ARG_OUTPUT_DIRECTORY)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_options(${name} PRIVATE "-Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/VelmiraPlugin.map")
  # Sanitizer runtimes live in the program, so their symbols stay undefined in the module.
  if(NOT VELMIRA_SANITIZE AND NOT VELMIRA_TSAN AND NOT VELMIRA_FUZZ)
    target_link_options(${name} PRIVATE "-Wl,--no-undefined")
  endif()
endfunction()
