# Run by ctest when it starts (a TEST_INCLUDE_FILES script of the test
# folder): lists the test suites of one GoogleTest executable and declares
# one ctest test per suite, which runs the suite's tests in one process.
# Starting a test program (loading the layers, Qt, the database engine)
# costs as much as many small tests; one process per suite pays it once and
# lets a suite share what it sets up. The list is read again only when the
# executable is newer than it.
#
# Expects: PABULON_CMAKE, PABULON_SUITE_EXE, PABULON_SUITE_LIST (the cached declarations),
# PABULON_SUITE_DIR (working directory), PABULON_SUITE_ENV (a list of
# NAME=value pairs for the tests and for the listing).

if(NOT EXISTS "${PABULON_SUITE_EXE}")
  add_test("${PABULON_SUITE_EXE}_NOT_BUILT" "${PABULON_SUITE_EXE}")
  return()
endif()

if(NOT EXISTS "${PABULON_SUITE_LIST}" OR "${PABULON_SUITE_EXE}" IS_NEWER_THAN "${PABULON_SUITE_LIST}")
  execute_process(
    COMMAND "${PABULON_CMAKE}" -E env ${PABULON_SUITE_ENV} "${PABULON_SUITE_EXE}" --gtest_list_tests
    WORKING_DIRECTORY "${PABULON_SUITE_DIR}"
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result
    TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Cannot list the tests of ${PABULON_SUITE_EXE} (${result}):\n${listing}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(declarations "")
  foreach(line IN LISTS lines)
    # A suite line stands at the start of the line and ends with a dot,
    # perhaps followed by a comment naming a type parameter.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND declarations
        "add_test([==[${suite}]==] [==[${PABULON_SUITE_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${PABULON_SUITE_DIR}]==]"
        " ENVIRONMENT [==[${PABULON_SUITE_ENV};PABULON_ALL_SKIPPED_EXIT_CODE=77]==]"
        " SKIP_RETURN_CODE 77)\n")
    endif()
  endforeach()
  file(WRITE "${PABULON_SUITE_LIST}" "${declarations}")
endif()
include("${PABULON_SUITE_LIST}")
