# Run by CTest before it runs the tests (see velmira_add_suite_tests): lists the cases of one
# test program and adds its tests: each stress suite alone, "<program>.<suite>", and the other
# suites in parts of about VELMIRA_SUITE_PART_CASES cases, "<program>.part<N>", each part's
# cases in one process. The list is made again only when the program or this script is newer
# than it.
#
# Set by the including file: VELMIRA_SUITE_PROGRAM, VELMIRA_SUITE_NAME, VELMIRA_SUITE_LIST,
# VELMIRA_SUITE_DIRECTORY, VELMIRA_SUITE_TIMEOUT, VELMIRA_SUITE_PART_CASES, VELMIRA_SUITE_CMAKE.

if(NOT EXISTS "${VELMIRA_SUITE_PROGRAM}")
  add_test("${VELMIRA_SUITE_NAME}_NOT_BUILT" "${VELMIRA_SUITE_NAME}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${VELMIRA_SUITE_LIST}" OR "${VELMIRA_SUITE_PROGRAM}" IS_NEWER_THAN "${VELMIRA_SUITE_LIST}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${VELMIRA_SUITE_LIST}")
  execute_process(
    COMMAND "${VELMIRA_SUITE_CMAKE}" -E env QT_QPA_PLATFORM=offscreen
            "${VELMIRA_SUITE_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${VELMIRA_SUITE_DIRECTORY}"
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE listing_errors
    RESULT_VARIABLE listing_result
    TIMEOUT 120)
  if(NOT listing_result EQUAL 0)
    message(FATAL_ERROR "Cannot list the tests of ${VELMIRA_SUITE_PROGRAM} (${listing_result}):\n"
                        "${listing}${listing_errors}")
  endif()

  # Each suite line ("Suite." or "Prefix/Suite.", perhaps with a comment) is followed by its
  # cases, indented ("  Case" or "  Case/0", perhaps with a comment).
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites)
  set(suite)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.( |$)")
      set(suite ${CMAKE_MATCH_1})
      list(APPEND suites ${suite})
      set(stress_cases_${suite})
      set(plain_cases_${suite})
    elseif(suite AND line MATCHES "^  ([A-Za-z0-9_/]+)")
      set(case ${CMAKE_MATCH_1})
      # The stress tests carry a label of their own, so that they can also run alone (ctest -L
      # stress), as the thread sanitizer build does: the cases named *Stress*, and every case
      # of the suites named *Stress* or *Threads.
      if("${suite}.${case}" MATCHES "Stress|Threads\\.")
        list(APPEND stress_cases_${suite} ${case})
      else()
        list(APPEND plain_cases_${suite} ${case})
      endif()
    elseif(NOT line STREQUAL "")
      set(suite)
    endif()
  endforeach()

  # A clean build has no record of how long each test took, so CTest is told to start the tests
  # with more cases first: a long test started last would run alone at the end.
  set(properties "ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;VELMIRA_NET_LOOPBACK_ONLY=1]==] TIMEOUT ${VELMIRA_SUITE_TIMEOUT} WORKING_DIRECTORY [==[${VELMIRA_SUITE_DIRECTORY}]==]")
  # The suites gathered so far become the next part; the stress cases of a suite that also has
  # plain ones are left out of it.
  macro(velmira_close_part)
    math(EXPR part "${part} + 1")
    string(REPLACE ";" ":" filter "${part_suites}")
    if(part_stress)
      string(REPLACE ";" ":" stress "${part_stress}")
      string(APPEND filter "-${stress}")
    endif()
    string(APPEND script
      "add_test([==[${VELMIRA_SUITE_NAME}.part${part}]==] [==[${VELMIRA_SUITE_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${VELMIRA_SUITE_NAME}.part${part}]==] PROPERTIES ${properties} COST ${part_count})\n")
    set(part_suites)
    set(part_stress)
    set(part_count 0)
  endmacro()
  set(script "")
  set(part 0)
  set(part_suites)
  set(part_stress)
  set(part_count 0)
  foreach(suite IN LISTS suites)
    list(LENGTH plain_cases_${suite} plain_count)
    list(LENGTH stress_cases_${suite} stress_count)
    if(stress_count)
      set(test "${VELMIRA_SUITE_NAME}.${suite}")
      set(filter "${suite}.*")
      if(plain_count)
        set(filter "${suite}.*Stress*")
        list(APPEND part_stress ${filter})
      endif()
      string(APPEND script
        "add_test([==[${test}]==] [==[${VELMIRA_SUITE_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${test}]==] PROPERTIES ${properties} COST ${stress_count} LABELS stress)\n")
    endif()
    if(plain_count)
      list(APPEND part_suites "${suite}.*")
      math(EXPR part_count "${part_count} + ${plain_count}")
      if(part_count GREATER_EQUAL VELMIRA_SUITE_PART_CASES)
        velmira_close_part()
      endif()
    endif()
  endforeach()
  if(part_count GREATER 0)
    velmira_close_part()
  endif()
  file(WRITE "${VELMIRA_SUITE_LIST}" "${script}")
endif()

include("${VELMIRA_SUITE_LIST}")
