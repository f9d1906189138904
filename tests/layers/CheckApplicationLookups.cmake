# cmake -DSOURCE_DIR=<tree> -DALLOWED=<list file> "-DOUTSIDE=<folder;...>"
#       [-DROOT=<folder>] -P CheckApplicationLookups.cmake
# Fails when a source below the application (every top folder of the tree
# but ROOT, app by default, the folders OUTSIDE, hidden and build folders)
# looks something up through the running application object that the list
# file does not name:
# - a part of that object, ApplicationPart<T>() (platform/base/ApplicationParts.h),
#   listed as "<file>: T";
# - the Qt application itself, TQtApplication::Current(), listed as
#   "<file>: TQtApplication::Current()" (its definition is no lookup).
# It fails too on an entry that no source uses any more, so that the list
# only shrinks: hand a class what it needs through its constructor or its
# context, then remove its line. Comment lines and comments are not read;
# '#' starts a comment in the list.

cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT)
  set(ROOT app)
endif()
set(part "ApplicationPart[ \t]*<[ \t]*([A-Za-z_][A-Za-z0-9_:]*)[ \t]*>")
set(current "TQtApplication::Current[ \t]*\\(")
set(definition "^[ \t]*TQtApplication[ \t]*\\*[ \t]*TQtApplication::Current[ \t]*\\([ \t]*\\)[ \t]*(const)?[ \t]*$")

set(allowed)
file(STRINGS ${ALLOWED} entries)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "#.*$" "" entry "${entry}")
  string(STRIP "${entry}" entry)
  if(NOT entry STREQUAL "")
    list(APPEND allowed "${entry}")
  endif()
endforeach()

set(found)
include(${CMAKE_CURRENT_LIST_DIR}/SourcesBelowRoot.cmake)
sources_below_root(sources)
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(//|/\\*|\\*)")
      continue()
    endif()
    string(REGEX REPLACE "/\\*.*\\*/" "" code "${line}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    string(REGEX MATCHALL "${part}" parts "${code}")
    foreach(match IN LISTS parts)
      string(REGEX REPLACE "${part}" "\\1" type "${match}")
      list(APPEND found "${source}: ${type}")
    endforeach()
    if(code MATCHES "${current}" AND NOT code MATCHES "${definition}")
      list(APPEND found "${source}: TQtApplication::Current()")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES found)

set(faults)
foreach(lookup IN LISTS found)
  list(FIND allowed "${lookup}" at)
  if(at EQUAL -1)
    list(APPEND faults "${lookup}: looked up through the application object, not in the list")
  endif()
endforeach()
foreach(entry IN LISTS allowed)
  list(FIND found "${entry}" at)
  if(at EQUAL -1)
    list(APPEND faults "${entry}: no longer looked up, take the line out of the list")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Lookups through the application object below ${ROOT}/ that ${ALLOWED} does not match "
                      "(hand it in through the constructor or the context):\n${text}")
endif()
list(LENGTH found count)
message(STATUS "${count} lookups through the application object below ${ROOT}/, each one listed")
