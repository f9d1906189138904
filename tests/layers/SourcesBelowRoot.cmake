# Every source (.cpp, .h) below the application of the tree SOURCE_DIR, as
# paths relative to it: the top folders but ROOT, the folders OUTSIDE and
# hidden and build folders. Shared by the checks that scan those sources.
function(sources_below_root out)
  set(result)
  file(GLOB tops RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES true ${SOURCE_DIR}/*)
  foreach(top IN LISTS tops)
    if(NOT IS_DIRECTORY ${SOURCE_DIR}/${top} OR top STREQUAL ROOT OR top MATCHES "^(\\.|build)")
      continue()
    endif()
    list(FIND OUTSIDE ${top} outside)
    if(NOT outside EQUAL -1)
      continue()
    endif()
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.h)
    list(APPEND result ${sources})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
