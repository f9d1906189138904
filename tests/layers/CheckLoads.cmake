# cmake (-DEXECUTABLE=<program> | -DLIBRARY=<shared library>) -DPROGRAM_DIR=<program folder>
#       -DFORBIDDEN=<regular expression> -DWHAT=<what it names> -P CheckLoads.cmake
# Fails when the program or library, or a library it loads (the program's
# own layers' libraries and theirs, followed through their needed entries),
# has a file name that FORBIDDEN matches: a Qt library for a layer without
# Qt, a widget or GUI library of Qt for a test of a model layer. Lists what
# it loads of Qt and of the program's layers.

cmake_minimum_required(VERSION 3.25)
if(EXECUTABLE)
  set(file ${EXECUTABLE})
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${EXECUTABLE} DIRECTORIES ${PROGRAM_DIR}
    RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
else()
  set(file ${LIBRARY})
  file(GET_RUNTIME_DEPENDENCIES LIBRARIES ${LIBRARY} DIRECTORIES ${PROGRAM_DIR}
    RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
endif()
set(forbidden)
set(qt)
set(layers)
foreach(dependency IN LISTS resolved unresolved)
  get_filename_component(name ${dependency} NAME)
  if(name MATCHES "${FORBIDDEN}")
    list(APPEND forbidden ${name})
  endif()
  if(name MATCHES "^libQt")
    list(APPEND qt ${name})
  elseif(name MATCHES "^libpabulon_")
    list(APPEND layers ${name})
  endif()
endforeach()
list(SORT qt)
list(SORT layers)
get_filename_component(name ${file} NAME)
if(forbidden)
  message(FATAL_ERROR "${name} loads ${WHAT}: ${forbidden}")
endif()
list(LENGTH layers layerCount)
message("${name} loads no ${WHAT}. Qt: ${qt}. Layers (${layerCount}): ${layers}")
