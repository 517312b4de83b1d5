# Registers a test program's cases with CTest: a test per stress suite, and the other suites in
# parts of about 40 cases.
#
# A part's cases run in one process: under the sanitizers the start of a process (the
# sanitizers' own set-up with their globals, the leak check's scan at exit, Qt's) takes about
# 0.4 s of processor time, several times what most cases do, and the suites hold about five
# cases each. Stress suites run alone, also under ThreadSanitizer (ctest -L stress). The cases
# are listed when CTest starts (see VelmiraSuiteTestList.cmake), so that the build needs no
# program run.
set(VELMIRA_SUITE_TEST_LIST ${CMAKE_CURRENT_LIST_DIR}/VelmiraSuiteTestList.cmake)

function(velmira_add_suite_tests name)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(VELMIRA_SUITE_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(VELMIRA_SUITE_NAME [==[${name}]==])
set(VELMIRA_SUITE_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(VELMIRA_SUITE_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(VELMIRA_SUITE_TIMEOUT 600)
set(VELMIRA_SUITE_PART_CASES 40)
set(VELMIRA_SUITE_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${VELMIRA_SUITE_TEST_LIST}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
