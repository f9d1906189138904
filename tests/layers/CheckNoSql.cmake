# cmake -DSOURCE_DIR=<tree> "-DFOLDERS=<folder;...>" -P CheckNoSql.cmake
# cmake -DSOURCE_DIR=<tree> "-DOUTSIDE=<folder;...>" "-DDATABASE=<folder;...>"
#       "-DNOT_CLEAN=<folder;...>" ["-DCONNECTING=<folder;...>"] -P CheckNoSql.cmake
# Fails when a source holds SQL: a string literal that begins with a
# statement ("select ...", "update or insert ...", "execute block ...") or
# calls a generator ("gen_id("), or an include of the database's classes
# (the Firebird layer, the dataset over a query, the query helpers, the
# connection). The datasets in memory (memory tables, data sources, their
# fields and item models) reach no database: a window may show them.
# Such a folder reaches the database only through an interface it owns,
# which a storage class implements. Comment lines are not read.
#
# With FOLDERS it reads those folders (and the folders below them). Without,
# it reads the whole tree below SOURCE_DIR, except:
# - the storage folders: a folder whose name ends in "storage" (with what
#   lies below it), e.g. planning/storage, technology/storage;
# - the folders that are the database layer itself (DATABASE, with what
#   lies below them): the Firebird layer, the datasets, the connection's
#   database module and the recipes' storage;
# - the tree's folders that are no part of the program (OUTSIDE: tests,
#   benchmarks, fuzz targets; and every build folder);
# - the folders not yet clean (NOT_CLEAN): "a/b" is that folder alone,
#   "a/b/*" that folder with every folder below it.
# So a new folder is read from its first source on.
#
# The folders that make the connections and hand them to their stores
# (CONNECTING, with what lies below them: the composition root) may include
# the connection and nothing more of the database: the connection module
# (core/DBConnection.h), the services engine (core/ISCEngine.h) and, of the
# Firebird layer, the client library, the database and its connect string
# (FbClient.h, FbDatabase.h, FbConnectString.h). A statement, a transaction,
# a query, the dataset over a query or the query helpers stay faults there.

cmake_minimum_required(VERSION 3.25)
set(statement "(select|insert|update|delete|merge|execute|savepoint|release|rollback|commit|create|alter|recreate|drop)[ \t(]")
set(database "#[ \t]*include[ \t]*[<\"](platform/firebird/|platform/dataset/FIBDataSet\\.h|core/database/(QueryHelpers|QueryDataSets|DBConnection|ISCEngine)\\.h)")
set(connection "#[ \t]*include[ \t]*[<\"](core/database/(DBConnection|ISCEngine)\\.h|platform/firebird/(FbClient|FbDatabase|FbConnectString)\\.h)[>\"]")

# Whether the folder <folder> (relative, "" for the root) is under one of
# <entries> ("a/b" that folder and below) and sets <out>.
function(under_one folder entries out)
  foreach(entry IN LISTS entries)
    if(folder STREQUAL entry OR folder MATCHES "^${entry}/")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Whether the folder is read in the whole tree's pass.
function(is_read folder out)
  set(${out} FALSE PARENT_SCOPE)
  if(folder MATCHES "(^|/)[^/]*storage(/|$)")
    return()
  endif()
  under_one("${folder}" "${DATABASE};${OUTSIDE}" skipped)
  if(skipped)
    return()
  endif()
  foreach(entry IN LISTS NOT_CLEAN)
    if(entry MATCHES "^(.*)/\\*$")
      under_one("${folder}" "${CMAKE_MATCH_1}" below)
      if(below)
        return()
      endif()
    elseif(folder STREQUAL entry)
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

set(sources "")
if(DEFINED FOLDERS)
  foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(what "${FOLDERS}")
else()
  # A build folder (it holds a CMakeCache.txt) is no part of the tree either.
  file(GLOB found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
  file(GLOB tops RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES TRUE ${SOURCE_DIR}/*)
  foreach(top IN LISTS tops)
    if(IS_DIRECTORY ${SOURCE_DIR}/${top} AND NOT top MATCHES "^\\." AND NOT EXISTS ${SOURCE_DIR}/${top}/CMakeCache.txt)
      under_one("${top}" "${OUTSIDE}" outside)
      if(NOT outside)
        file(GLOB_RECURSE below RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
        list(APPEND found ${below})
      endif()
    endif()
  endforeach()
  foreach(name IN LISTS found)
    get_filename_component(folder "${name}" DIRECTORY)
    is_read("${folder}" read)
    if(read)
      list(APPEND sources ${SOURCE_DIR}/${name})
    endif()
  endforeach()
  set(what "the tree but its storage, database, outside and not yet clean folders")
endif()

set(faults "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
  file(STRINGS ${source} lines ENCODING UTF-8)
  get_filename_component(folder "${name}" DIRECTORY)
  under_one("${folder}" "${CONNECTING}" connecting)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    string(TOLOWER "${line}" lower)
    if(connecting AND line MATCHES "${connection}")
      continue()
    endif()
    if(lower MATCHES "\"[ \t]*${statement}" OR lower MATCHES "(^|[^a-z0-9_])gen_id[ \t]*\\(" OR line MATCHES "${database}")
      string(STRIP "${line}" text)
      string(APPEND faults "\n  ${name}:${number}: ${text}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "SQL or the database's classes where the layers hold none:${faults}")
endif()
message("No SQL in ${what}.")
