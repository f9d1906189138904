# cmake -DEXECUTABLE=<test program> -DPROGRAM_DIR=<program folder> -P CheckNoWidgets.cmake
# Fails when the program, or a library it loads (its own layers' libraries
# and theirs, followed through their needed entries), is a widget or GUI
# library of Qt. Lists what it loads of Qt and of the program.

cmake_minimum_required(VERSION 3.25)
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${EXECUTABLE} DIRECTORIES ${PROGRAM_DIR}
  RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(widgets)
set(qt)
set(layers)
foreach(dependency IN LISTS resolved unresolved)
  get_filename_component(name ${dependency} NAME)
  if(name MATCHES "^libQt6(Widgets|Gui|PrintSupport|Charts|OpenGL|OpenGLWidgets|Svg|SvgWidgets|Qml|Quick)[.]")
    list(APPEND widgets ${name})
  endif()
  if(name MATCHES "^libQt")
    list(APPEND qt ${name})
  elseif(name MATCHES "^libpabulon_")
    list(APPEND layers ${name})
  endif()
endforeach()
list(SORT qt)
list(SORT layers)
get_filename_component(program ${EXECUTABLE} NAME)
if(widgets)
  message(FATAL_ERROR "${program} loads widget libraries: ${widgets}")
endif()
list(LENGTH layers layerCount)
message("${program} loads no widget library. Qt: ${qt}. Layers (${layerCount}): ${layers}")
