# cmake -DSOURCE_DIR=<tree> "-DOUTSIDE=<folder;...>" [-DROOT=<folder>] -P CheckLoggerLookups.cmake
# Fails when a source below the application (every top folder of the tree
# but ROOT, app by default, the folders OUTSIDE, hidden and build folders)
# looks the program's log up instead of writing into the log it is handed
# (through its constructor or its context, ILog of core/Logger.h):
# - a call of AppLogger(), SetAppLogger() or FreeAppLogger();
# - a logger kept with the running application object: a source that
#   keeps a part of that object (ApplicationPart<>, ApplicationParts.h)
#   and names the logger (TAppLogger, ILog, TLogRelay);
# - the sink the lower layers' lines once went through: its header
#   (platform/base/LogSink.h), SetLogSink, SinkInto, TLogSink, TLogSinkPart,
#   or a free WriteLog(text, TLogLevel) (the line log handed in,
#   ILineLog of platform/base/LineLog.h, takes their place; a member or a
#   host's hook of that name is not the sink).
# Comment lines are not read. The application owns the run's logger and
# hands it on; only ROOT may look it up.

cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT)
  set(ROOT app)
endif()
set(lookup "(^|[^A-Za-z0-9_])(Set|Free)?AppLogger[ \t]*\\(")
set(part "ApplicationPart[ \t]*<")
set(sink "platform/base/LogSink\\.h|(^|[^A-Za-z0-9_])(SetLogSink|SinkInto|TLogSink|TLogSinkPart)([^A-Za-z0-9_]|$)|(^|[^A-Za-z0-9_.>:])WriteLog[ \t]*\\([^;]*TLogLevel")
set(logger "(^|[^A-Za-z0-9_])(TAppLogger|ILog|TLogRelay)([^A-Za-z0-9_]|$)")

set(faults)
include(${CMAKE_CURRENT_LIST_DIR}/SourcesBelowRoot.cmake)
sources_below_root(sources)
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines)
  set(findsPart FALSE)
  set(namesLogger FALSE)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*(//|/\\*|\\*)")
      continue()
    endif()
    string(REGEX REPLACE "/\\*.*\\*/" "" code "${line}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    if(code MATCHES "${lookup}")
      list(APPEND faults "${source}:${number}: looks the log up: ${CMAKE_MATCH_0}")
    endif()
    if(code MATCHES "${sink}")
      list(APPEND faults "${source}:${number}: writes through the log sink: ${CMAKE_MATCH_0}")
    endif()
    if(code MATCHES "${part}")
      set(findsPart TRUE)
    endif()
    if(code MATCHES "${logger}")
      set(namesLogger TRUE)
    endif()
  endforeach()
  if(findsPart AND namesLogger)
    list(APPEND faults "${source}: keeps a logger with the application object")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "The log is looked up below ${ROOT}/ (hand it in through the constructor or the context):\n${text}")
endif()
message(STATUS "No lookup of the log below ${ROOT}/")
