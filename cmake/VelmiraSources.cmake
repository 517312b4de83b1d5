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

# A precompiled header pays only for a target that compiles enough units: the headers that
# every source includes parse in one to three seconds, and building the header from them takes
# six to ten. velmira_precompile(<target> <header>...) precompiles them when the target compiles
# at least VELMIRA_PCH_MIN_UNITS units (batches in a unity build).
set(VELMIRA_PCH_MIN_UNITS 5)

function(velmira_compiled_units out target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  list(LENGTH sources count)
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    math(EXPR count "(${count} + ${CMAKE_UNITY_BUILD_BATCH_SIZE} - 1) / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
  endif()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(velmira_precompile target)
  velmira_compiled_units(units ${target})
  if(units GREATER_EQUAL VELMIRA_PCH_MIN_UNITS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# The ThreadSanitizer build (VELMIRA_TSAN) builds only the test files whose suites match this
# expression, with the folder's helper sources, and the layers they link.
set(VELMIRA_TSAN_SUITES "Stress|Threads" CACHE STRING "Suites rebuilt and run under ThreadSanitizer (regular expression)")
# Builds every suite of this build; under ThreadSanitizer only the stress suites.
add_custom_target(stress_suites)

# The headers that `file` includes with quotes, as written.
function(velmira_includes_of out file)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  list(TRANSFORM includes REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1")
  set(${out} ${includes} PARENT_SCOPE)
endfunction()

# The layers whose headers `sources` include, directly or through headers under tests/.
function(velmira_layers_included out)
  set(queue ${ARGN})
  set(seen)
  set(layers)
  while(queue)
    list(POP_FRONT queue file)
    velmira_includes_of(headers ${file})
    foreach(header IN LISTS headers)
      get_property(layer GLOBAL PROPERTY VELMIRA_LAYER_OF_${header})
      if(layer)
        list(APPEND layers ${layer})
      elseif(NOT header IN_LIST seen AND header MATCHES "^tests/" AND EXISTS ${CMAKE_SOURCE_DIR}/${header})
        list(APPEND seen ${header})
        list(APPEND queue ${CMAKE_SOURCE_DIR}/${header})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES layers)
  set(${out} ${layers} PARENT_SCOPE)
endfunction()

# Under ThreadSanitizer the stress tests reach a part of each layer they link. After the last
# suite, every layer keeps only the sources reached from the stress suites' sources (recorded
# with velmira_tsan_roots): a header reached brings the source beside it and the sources of
# that stem that have no header of their own (Module.Part.cpp); what those include is reached
# in turn. A layer that nothing reaches keeps its first source, as a library needs one.
function(velmira_tsan_roots)
  set_property(GLOBAL APPEND PROPERTY VELMIRA_TSAN_ROOTS ${ARGN})
endfunction()

function(velmira_prune_tsan_layers)
  get_property(queue GLOBAL PROPERTY VELMIRA_TSAN_ROOTS)
  get_property(layers GLOBAL PROPERTY VELMIRA_LAYERS)
  list(FILTER queue INCLUDE REGEX "\\.cpp$")
  set(seen)
  set(reached)
  while(queue)
    list(POP_FRONT queue file)
    velmira_includes_of(headers ${file})
    foreach(header IN LISTS headers)
      if(header IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${header})
      get_property(layer GLOBAL PROPERTY VELMIRA_LAYER_OF_${header})
      if(layer)
        string(REGEX REPLACE "\\.h$" "" stem ${header})
        get_filename_component(folder ${CMAKE_SOURCE_DIR}/${header} DIRECTORY)
        get_filename_component(name ${stem} NAME)
        file(GLOB parts ${folder}/${name}.*.cpp)
        set(found ${CMAKE_SOURCE_DIR}/${header})
        if(EXISTS ${CMAKE_SOURCE_DIR}/${stem}.cpp)
          list(APPEND found ${CMAKE_SOURCE_DIR}/${stem}.cpp)
        endif()
        foreach(part IN LISTS parts)
          string(REGEX REPLACE "\\.cpp$" ".h" part_header ${part})
          if(NOT EXISTS ${part_header})
            list(APPEND found ${part})
          endif()
        endforeach()
        foreach(part IN LISTS found)
          if(NOT part IN_LIST reached)
            list(APPEND reached ${part})
            list(APPEND queue ${part})
          endif()
        endforeach()
      elseif(header MATCHES "^tests/" AND EXISTS ${CMAKE_SOURCE_DIR}/${header})
        list(APPEND queue ${CMAKE_SOURCE_DIR}/${header})
      endif()
    endforeach()
  endwhile()
  foreach(layer IN LISTS layers)
    # Only the layer's own files are pruned; generated sources (resources) stay.
    get_target_property(sources ${layer} SOURCES)
    set(pruned)
    set(others)
    set(first)
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
      get_property(owner GLOBAL PROPERTY VELMIRA_LAYER_OF_${relative})
      if(NOT owner STREQUAL layer)
        list(APPEND others ${source})
      elseif(source IN_LIST reached)
        list(APPEND pruned ${source})
      elseif(NOT first AND source MATCHES "\\.cpp$")
        set(first ${source})
      endif()
    endforeach()
    if(NOT pruned)
      set(pruned ${first})
    endif()
    set_property(TARGET ${layer} PROPERTY SOURCES ${pruned} ${others})
    # What is left of a layer may be too little to pay for its own precompiled header.
    get_target_property(reused ${layer} VELMIRA_PCH_REUSED)
    get_target_property(own ${layer} PRECOMPILE_HEADERS)
    velmira_compiled_units(units ${layer})
    if(own AND NOT reused AND units LESS VELMIRA_PCH_MIN_UNITS)
      set_property(TARGET ${layer} PROPERTY PRECOMPILE_HEADERS "")
    endif()
  endforeach()
endfunction()

# One GoogleTest executable per top-level folder (or a list of them); CTest runs its suites in
# parallel.
function(velmira_add_test_suite name dirs)
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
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
    velmira_layers_included(libraries ${compiled})
    # Outside libraries the suite names (Qt's test library) are linked as they are.
    get_property(layers GLOBAL PROPERTY VELMIRA_LAYERS)
    foreach(library IN LISTS ARGN)
      if(NOT library IN_LIST layers)
        list(APPEND libraries ${library})
      endif()
    endforeach()
    velmira_tsan_roots(${compiled})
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
  velmira_precompile(${name} ${VELMIRA_TEST_PCH})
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
# The tests' own code leaves out three checks of the undefined-behaviour sanitizer that cost a
# third of its compile and find little in it: the dynamic type of each polymorphic access (the
# test framework's classes), the alignment and the null check of every access (a null access
# stops the test under AddressSanitizer all the same). The code under test keeps every check.
function(velmira_test_build_options target)
  target_compile_options(${target} PRIVATE ${VELMIRA_TEST_COMPILE_OPTIONS})
  if(VELMIRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr,alignment,null)
  endif()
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
