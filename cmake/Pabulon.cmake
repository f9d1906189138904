# Helpers shared by the module folders.

set(PABULON_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# pabulon_module(<name> [LIBS <targets>...])
# Every .cpp under the calling folder (recursively) forms the object library
# pabulon_<name>, which becomes part of the shared library "pabulon".
function(pabulon_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # Sub-folders that are modules of their own are left to them.
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    get_filename_component(relDir ${rel} DIRECTORY)
    while(relDir)
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${relDir}/CMakeLists.txt)
        list(REMOVE_ITEM sources ${src})
        break()
      endif()
      get_filename_component(relDir ${relDir} DIRECTORY)
    endwhile()
  endforeach()
  set(target pabulon_${name})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PABULON_WARNINGS})
  target_compile_definitions(${target} PUBLIC
    PABULON_VERSION_TEXT="${PROJECT_VERSION}")
  target_link_libraries(${target} PUBLIC
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport ${ARG_LIBS})
  target_link_libraries(pabulon PUBLIC ${target})
endfunction()

# pabulon_test(<name> [LIBS <targets>...])
# Every .cpp under the calling tests folder forms one GoogleTest executable.
function(pabulon_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(target test_${name})
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH ${PABULON_PROGRAM_DIR})
  target_compile_options(${target} PRIVATE ${PABULON_WARNINGS})
  target_link_libraries(${target} PRIVATE pabulon pabulon_testsupport GTest::gtest GTest::gmock ${ARG_LIBS})
  add_dependencies(${target} pabulon_program_folder)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PABULON_PROGRAM_DIR=${PABULON_PROGRAM_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
