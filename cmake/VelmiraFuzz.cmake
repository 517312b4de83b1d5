# Fuzz targets. Each tests/fuzz/<Module>.fuzz.cpp defines one LLVMFuzzerTestOneInput; its
# corpus and broken-file fixtures live in tests/data/fuzz/<Module>/.
#
# -DVELMIRA_FUZZ=ON (clang only) instruments the whole build for libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer and makes each target a libFuzzer program fuzz_<Module>
# (scripts/run-fuzz drives it). In the test build the targets are linked into one replay
# program instead, and CTest runs each as fuzz_<Module> over every file of its corpus, under
# the sanitizers of that build.
#
# Included before the libraries are declared, so that the fuzz build instruments them too.

option(VELMIRA_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)

# What every fuzz target links: the program's core libraries.
set(VELMIRA_FUZZ_LIBRARIES velmira_core velmira_files velmira_recording velmira_paintcore velmira_plugins velmira_controls velmira_app)

if(VELMIRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMIRA_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

file(GLOB VELMIRA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.fuzz.cpp)
if(VELMIRA_FUZZ)
  foreach(source IN LISTS VELMIRA_FUZZ_SOURCES)
    get_filename_component(module ${source} NAME)
    string(REPLACE ".fuzz.cpp" "" module ${module})
    add_executable(fuzz_${module} ${source})
    target_link_options(fuzz_${module} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${module} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(fuzz_${module} PRIVATE ${VELMIRA_FUZZ_LIBRARIES})
  endforeach()
elseif(VELMIRA_TESTS AND NOT VELMIRA_TSAN)
  # The test build links every target into one replay program, which runs the target named
  # first over the inputs named after it: one link instead of one per target. Each target's
  # entry point is renamed after its module by a generated wrapper source, so that the targets
  # compile in batches like the suites, and a generated table finds each by name.
  enable_testing()
  set(table "#include \"tests/fuzz/FuzzTargets.h\"\n\n")
  set(entries "")
  add_executable(velmira_fuzz_replay ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzReplay.cpp
                 ${CMAKE_BINARY_DIR}/generated/tests/fuzz/FuzzTargets.cpp)
  foreach(source IN LISTS VELMIRA_FUZZ_SOURCES)
    get_filename_component(module ${source} NAME)
    string(REPLACE ".fuzz.cpp" "" module ${module})
    string(MAKE_C_IDENTIFIER "VelmiraFuzz_${module}" entry)
    set(wrapper ${CMAKE_BINARY_DIR}/generated/tests/fuzz/${module}.replay.cpp)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    file(CONFIGURE OUTPUT ${wrapper} CONTENT
         "#define LLVMFuzzerTestOneInput ${entry}\n#include \"${relative}\"\n#undef LLVMFuzzerTestOneInput\n")
    target_sources(velmira_fuzz_replay PRIVATE ${wrapper})
    string(APPEND table "extern \"C\" int ${entry}(const uint8_t* data, size_t size);\n")
    string(APPEND entries "    {\"${module}\", &${entry}},\n")
    add_test(NAME fuzz_${module} COMMAND velmira_fuzz_replay ${module} ${CMAKE_SOURCE_DIR}/tests/data/fuzz/${module})
    set_tests_properties(fuzz_${module} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
  endforeach()
  string(APPEND table "\nconst std::vector<TFuzzTarget>& FuzzTargets() {\n"
                      "  static const std::vector<TFuzzTarget> targets{\n${entries}  };\n  return targets;\n}\n")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/tests/fuzz/FuzzTargets.cpp CONTENT "${table}" @ONLY)
  set_target_properties(velmira_fuzz_replay PROPERTIES UNITY_BUILD ${VELMIRA_UNITY} JOB_POOL_COMPILE velmira_test_batches)
  velmira_test_build_options(velmira_fuzz_replay)
  velmira_precompile(velmira_fuzz_replay ${VELMIRA_TEST_PCH})
  set_target_properties(velmira_fuzz_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_link_libraries(velmira_fuzz_replay PRIVATE ${VELMIRA_FUZZ_LIBRARIES})
endif()
