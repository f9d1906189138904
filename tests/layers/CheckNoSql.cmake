# cmake -DSOURCE_DIR=<tree> "-DFOLDERS=<folder;...>" -P CheckNoSql.cmake
# Fails when a source of the folders (below SOURCE_DIR) holds SQL: a string
# literal that begins with a statement ("select ...", "update or insert
# ...", "execute block ...") or calls a generator ("gen_id("), or an include
# of the database's classes (the Firebird layer, the datasets, the query
# helpers, the connection). Such a folder reaches the database only through
# an interface it owns, which a layer above implements. Comment lines are
# not read.

cmake_minimum_required(VERSION 3.25)
set(statement "(select|insert|update|delete|merge|execute|savepoint|release|rollback|commit|create|alter|recreate|drop)[ \t(]")
set(database "#[ \t]*include[ \t]*[<\"](platform/firebird/|platform/dataset/|core/QueryHelpers\\.h|core/QueryDataSets\\.h|core/DBConnection\\.h|core/ISCEngine\\.h)")
set(faults "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    file(STRINGS ${source} lines ENCODING UTF-8)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*//")
        continue()
      endif()
      string(TOLOWER "${line}" lower)
      if(lower MATCHES "\"[ \t]*${statement}" OR lower MATCHES "(^|[^a-z0-9_])gen_id[ \t]*\\(" OR line MATCHES "${database}")
        string(STRIP "${line}" text)
        string(APPEND faults "\n  ${name}:${number}: ${text}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "SQL or the database's classes where the layers hold none:${faults}")
endif()
message("No SQL in ${FOLDERS}.")
