# cmake -DLIBRARY=<shared library> -P CheckNoQt.cmake
# Fails when the library, or a library it loads, is a Qt library.

cmake_minimum_required(VERSION 3.25)
file(GET_RUNTIME_DEPENDENCIES LIBRARIES ${LIBRARY}
  RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(qt)
foreach(dependency IN LISTS resolved unresolved)
  get_filename_component(name ${dependency} NAME)
  if(name MATCHES "^libQt")
    list(APPEND qt ${name})
  endif()
endforeach()
if(qt)
  message(FATAL_ERROR "${LIBRARY} loads Qt: ${qt}")
endif()
message("${LIBRARY} loads no Qt library.")
