# Lays out the program folder beside the executable so that running from
# the build tree behaves like an installation: help/, icons/, languages/, reports/, sql/.
# Later steps add the distribution database here as well.
set(PABULON_DATA_FOLDERS help icons languages reports sql)

set(stamps)
foreach(folder IN LISTS PABULON_DATA_FOLDERS)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*)
  set(stamp ${CMAKE_BINARY_DIR}/stamps/${folder}.stamp)
  # A folder that has no files yet is not in a clone: create it empty.
  file(MAKE_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PABULON_PROGRAM_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/${folder} ${PABULON_PROGRAM_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files}
    COMMENT "Program folder: ${folder}/")
  list(APPEND stamps ${stamp})
endforeach()

add_custom_target(pabulon_program_folder ALL DEPENDS ${stamps})

# The distribution database "PabulonOvrant-GlobDB.fdb", made from sql/create/
# by the build's own tool (platform/firebird/mkdb). The syntax check builds
# no tool to run.
if(PABULON_SYNTAX_CHECK)
  return()
endif()
if(TARGET pabulon_dist_db)
  add_dependencies(pabulon_program_folder pabulon_dist_db)
endif()
# The exams' training databases beside it (app/examtraining).
if(TARGET pabulon_exam_training_dbs)
  add_dependencies(pabulon_program_folder pabulon_exam_training_dbs)
endif()
