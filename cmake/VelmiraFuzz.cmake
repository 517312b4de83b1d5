# Fuzz targets. Each tests/fuzz/<Module>.fuzz.cpp defines one LLVMFuzzerTestOneInput; its
# corpus and broken-file fixtures live in tests/data/fuzz/<Module>/.
#
# -DVELMIRA_FUZZ=ON (clang only) instruments the whole build for libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer and makes each target a libFuzzer program fuzz_<Module>
# (scripts/run-fuzz drives it). In the test build each target is linked with a replay
# driver instead, and CTest runs it as fuzz_<Module> over every file of its corpus, under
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
if(VELMIRA_FUZZ OR (VELMIRA_TESTS AND NOT VELMIRA_TSAN))
  enable_testing()
  if(NOT VELMIRA_FUZZ)
    # The replay driver is the same for every target: compiled once.
    add_library(velmira_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzReplay.cpp)
    velmira_test_build_options(velmira_fuzz_replay)
  endif()
  foreach(source IN LISTS VELMIRA_FUZZ_SOURCES)
    get_filename_component(module ${source} NAME)
    string(REPLACE ".fuzz.cpp" "" module ${module})
    set(target fuzz_${module})
    set(corpus ${CMAKE_SOURCE_DIR}/tests/data/fuzz/${module})
    if(VELMIRA_FUZZ)
      add_executable(${target} ${source})
      target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
      add_executable(${target} ${source})
      velmira_test_build_options(${target})
      target_link_libraries(${target} PRIVATE velmira_fuzz_replay)
      add_test(NAME ${target} COMMAND ${target} ${corpus})
      set_tests_properties(${target} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
    endif()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(${target} PRIVATE ${VELMIRA_FUZZ_LIBRARIES})
  endforeach()
endif()
