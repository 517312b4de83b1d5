# Source folders are globbed so that adding a module is adding its two files.

function(velmira_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The ThreadSanitizer build (VELMIRA_TSAN) builds only the test files whose suites match this
# expression, with the folder's helper sources, and the layers they link.
set(VELMIRA_TSAN_SUITES "Stress|Threads" CACHE STRING "Suites rebuilt and run under ThreadSanitizer (regular expression)")
# Builds every suite of this build; under ThreadSanitizer only the stress suites.
add_custom_target(stress_suites)

# Under ThreadSanitizer the stress tests reach a handful of the sources of the top layers (the
# shell, the main window, the palettes, the docking and the platform adapters), a small part of
# building those layers whole: a suite builds the sources it reaches of these layers itself.
set(VELMIRA_TSAN_SLICED_LAYERS velmira_app velmira_mainwindow velmira_palettes velmira_docking
    velmira_docking_kit velmira_platform)

# The layers whose headers `sources` include, directly or through headers under tests/, in
# `out`. The headers of the sliced layers so reached, with the source beside each, go to
# `sliced_out` instead, and what they include counts as included by `sources`.
function(velmira_layers_included out sliced_out)
  set(queue ${ARGN})
  set(seen)
  set(layers)
  set(sliced)
  while(queue)
    list(POP_FRONT queue file)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${include}")
      get_property(layer GLOBAL PROPERTY VELMIRA_LAYER_OF_${header})
      if(header IN_LIST seen)
      elseif(layer IN_LIST VELMIRA_TSAN_SLICED_LAYERS)
        list(APPEND seen ${header})
        string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
        foreach(part IN ITEMS ${header} ${source})
          get_property(owner GLOBAL PROPERTY VELMIRA_LAYER_OF_${part})
          if(owner AND NOT ${CMAKE_SOURCE_DIR}/${part} IN_LIST sliced)
            list(APPEND sliced ${CMAKE_SOURCE_DIR}/${part})
            list(APPEND queue ${CMAKE_SOURCE_DIR}/${part})
          endif()
        endforeach()
      elseif(layer)
        list(APPEND layers ${layer})
      elseif(header MATCHES "^tests/" AND EXISTS ${CMAKE_SOURCE_DIR}/${header})
        list(APPEND seen ${header})
        list(APPEND queue ${CMAKE_SOURCE_DIR}/${header})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES layers)
  set(${out} ${layers} PARENT_SCOPE)
  set(${sliced_out} ${sliced} PARENT_SCOPE)
endfunction()

# The library of the sliced layers' sources that a suite reaches, linked to the layers and the
# outside libraries that those sources need; it replaces `libraries` in `out`.
function(velmira_add_tsan_slice name sliced out)
  set(outside)
  foreach(file IN LISTS sliced)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
    get_property(layer GLOBAL PROPERTY VELMIRA_LAYER_OF_${relative})
    get_target_property(links ${layer} INTERFACE_LINK_LIBRARIES)
    list(FILTER links EXCLUDE REGEX "velmira_")
    list(APPEND outside ${links})
  endforeach()
  list(REMOVE_DUPLICATES outside)
  add_library(${name}_slice STATIC ${sliced})
  set_target_properties(${name}_slice PROPERTIES UNITY_BUILD ${VELMIRA_UNITY} AUTOMOC ON)
  target_include_directories(${name}_slice PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_slice PUBLIC ${ARGN} ${outside})
  set(${out} ${name}_slice PARENT_SCOPE)
endfunction()

# One GoogleTest executable per top-level folder; CTest runs its suites in parallel.
function(velmira_add_test_suite name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  # Test plug-ins (*.plg.cpp) are libraries of their own, loaded by the suite.
  list(FILTER sources EXCLUDE REGEX "\\.plg\\.cpp$")
  if(VELMIRA_TSAN)
    set(selected)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.test\\.cpp$")
        file(STRINGS ${source} stress REGEX "^TEST(_F|_P)?\\([A-Za-z0-9_]*(${VELMIRA_TSAN_SUITES})")
        if(stress)
          list(APPEND selected ${source})
        endif()
      endif()
    endforeach()
    if(NOT selected)
      return()
    endif()
    list(FILTER sources EXCLUDE REGEX "\\.test\\.cpp$")
    list(APPEND sources ${selected})
    # The suite's headers are reached through its sources, and those of other tests are not.
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    velmira_layers_included(libraries sliced ${compiled})
    if(sliced)
      velmira_add_tsan_slice(${name} "${sliced}" libraries ${libraries})
    endif()
  else()
    set(libraries ${ARGN})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VELMIRA_UNITY} JOB_POOL_COMPILE velmira_test_batches)
  velmira_test_build_options(${name})
  add_dependencies(stress_suites ${name})
  target_precompile_headers(${name} PRIVATE ${VELMIRA_TEST_PCH})
  target_link_libraries(${name} PRIVATE ${libraries} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  velmira_add_suite_tests(${name})
endfunction()

# The tests' own code is mostly the test framework's macros, which take twice as long to compile
# optimised as the rest of a source: ./test builds it with VELMIRA_TEST_COMPILE_OPTIONS=-O0,
# while the layers under test keep the build type's flags. A suite's batch takes up to 2.5 GB to
# compile: at most four at a time.
set(VELMIRA_TEST_COMPILE_OPTIONS "" CACHE STRING "Compile options added to the sources of the test programs")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS velmira_test_batches=4)

# What every test program of the build gets. Outside ThreadSanitizer (which wants a
# position-independent program) the programs are linked at a fixed address: the loader then has
# no relative relocations to apply, which takes about a third off the start of every test
# process under AddressSanitizer.
function(velmira_test_build_options target)
  target_compile_options(${target} PRIVATE ${VELMIRA_TEST_COMPILE_OPTIONS})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" AND NOT VELMIRA_TSAN)
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()

# velmira_test_path(NAME VALUE): a path the tests or benchmarks need, as a macro of the
# generated header tests/Velmira.TestPaths.h. VALUE may hold generator expressions.
function(velmira_test_path name value)
  set_property(GLOBAL APPEND PROPERTY VELMIRA_TEST_PATH_LINES "#define ${name} \"${value}\"")
endfunction()
