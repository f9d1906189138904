# A folder that moved inside another one left a link in an old build's
# include view; rebuilding the view replaces the link and never reaches
# through it into the sources.
include(${PABULON_CMAKE_DIR}/Pabulon.cmake)
set(work ${WORK_DIR}/view-over-old-link)
file(REMOVE_RECURSE ${work})
file(WRITE ${work}/src/a/b/kept.h "// a source\n")
set(CMAKE_SOURCE_DIR ${work}/src)
set_property(GLOBAL PROPERTY PABULON_ALL_FOLDERS a/b)
# The old layout: the whole of a/ was one link.
file(MAKE_DIRECTORY ${work}/view)
file(CREATE_LINK ${work}/src/a ${work}/view/a SYMBOLIC)
_pabulon_view_add(${work}/view a/b)
if(NOT EXISTS ${work}/src/a/b/kept.h OR IS_SYMLINK ${work}/src/a/b)
  message(FATAL_ERROR "the view was made through the old link into the sources")
endif()
if(IS_SYMLINK ${work}/view/a OR NOT IS_SYMLINK ${work}/view/a/b OR NOT EXISTS ${work}/view/a/b/kept.h)
  message(FATAL_ERROR "the view does not show a/b through a folder of its own")
endif()
# A fresh build: the view's own folder does not exist yet.
set_property(GLOBAL PROPERTY PABULON_ALL_FOLDERS c)
file(WRITE ${work}/src/c/top.h "// a source\n")
_pabulon_view_add(${work}/fresh/view c)
if(NOT IS_SYMLINK ${work}/fresh/view/c OR NOT EXISTS ${work}/fresh/view/c/top.h)
  message(FATAL_ERROR "a fresh view does not show a top-level folder")
endif()
file(REMOVE_RECURSE ${work})
