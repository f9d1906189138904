# Helpers shared by the module folders: the layers of the program, their
# module folders and their tests (docs/architecture.md).

set(PABULON_WARNINGS -Wall -Wextra -Wno-unused-parameter)
set(PABULON_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport)
# What a model layer (NO_WIDGETS) compiles and links against of Qt.
set(PABULON_QT_MODEL_LIBS Qt6::Core)

# pabulon_layer(<layer> FOLDERS <folders>... [DEPENDS <layers>...] [LIBS <targets>...] [NO_QT | NO_WIDGETS])
# Declares a layer, bottom-up: the shared library pabulon_<layer>, made of
# the module folders named and linked to the layers it depends on. A NO_QT
# layer neither compiles against Qt nor links it, and may depend only on
# layers that are NO_QT too; its tests run without Qt. Its
# sources see the headers of its own folders and of the layers below it
# only, through an include view of the build tree, so an include of a
# higher layer's header fails to compile; the library links with
# --no-undefined, so a call into a higher layer fails to link.
# A model layer (NO_WIDGETS) compiles against Qt Core only: its sources do
# not find a widget or GUI header (<QWidget>, <QColor>), nor a header of a
# lower layer that includes one, and links Qt Core only; it depends on
# model layers only. Its tests run on a QCoreApplication and load no widget
# library (Layers.<test>.LoadsNoWidgets).
# pabulon_add_layers() makes them once every layer is declared.
function(pabulon_layer layer)
  cmake_parse_arguments(ARG "NO_WIDGETS" "" "FOLDERS;DEPENDS;LIBS" ${ARGN})
  cmake_parse_arguments(QT "NO_QT" "" "" ${ARGN})
  set_property(GLOBAL PROPERTY PABULON_LAYER_${layer}_NO_QT ${QT_NO_QT})
  set_property(GLOBAL APPEND PROPERTY PABULON_LAYERS ${layer})
  set_property(GLOBAL PROPERTY PABULON_LAYER_${layer}_NO_WIDGETS ${ARG_NO_WIDGETS})
  set_property(GLOBAL PROPERTY PABULON_LAYER_${layer}_FOLDERS ${ARG_FOLDERS})
  set_property(GLOBAL PROPERTY PABULON_LAYER_${layer}_DEPENDS ${ARG_DEPENDS})
  set_property(GLOBAL PROPERTY PABULON_LAYER_${layer}_LIBS ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY PABULON_ALL_FOLDERS ${ARG_FOLDERS})
  foreach(folder IN LISTS ARG_FOLDERS)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set_property(GLOBAL PROPERTY PABULON_FOLDER_LAYER_${key} ${layer})
  endforeach()
endfunction()

# The folders a layer's sources see: its own and those of every layer it
# depends on, directly or through another.
function(pabulon_layer_visible_folders layer out)
  set(result)
  set(pending ${layer})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_property(folders GLOBAL PROPERTY PABULON_LAYER_${current}_FOLDERS)
    get_property(depends GLOBAL PROPERTY PABULON_LAYER_${current}_DEPENDS)
    list(APPEND result ${folders})
    list(APPEND pending ${depends})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Puts `folder` into the view at `root`: a link to the source folder, or,
# when a folder of another layer lies inside it, a folder of links to its
# entries without that one. With a prefix (tests), `prefix/folder` is put
# for the layer folder `folder`.
# A view is rebuilt over what an earlier layout left (a folder that moved
# inside another one was a link before): the view's folders are made
# component by component, an old link in the way is removed, never
# followed, so nothing outside the build tree is ever written or deleted.
function(_pabulon_view_dir root rel)
  file(MAKE_DIRECTORY ${root})
  set(path ${root})
  string(REPLACE "/" ";" parts "${rel}")
  foreach(part IN LISTS parts)
    if(part STREQUAL "")
      continue()
    endif()
    set(path ${path}/${part})
    if(IS_SYMLINK ${path})
      file(REMOVE ${path})
    endif()
    file(MAKE_DIRECTORY ${path})
  endforeach()
endfunction()

function(_pabulon_view_add root folder)
  set(prefix "${ARGV2}")
  set(source ${CMAKE_SOURCE_DIR}/${prefix}${folder})
  if(NOT EXISTS ${source})
    return()
  endif()
  get_property(all GLOBAL PROPERTY PABULON_ALL_FOLDERS)
  set(inner FALSE)
  foreach(other IN LISTS all)
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      set(inner TRUE)
    endif()
  endforeach()
  set(target ${root}/${prefix}${folder})
  if(NOT inner)
    get_filename_component(parentRel ${prefix}${folder} DIRECTORY)
    _pabulon_view_dir(${root} "${parentRel}")
    if(IS_SYMLINK ${target})
      file(READ_SYMLINK ${target} linked)
      if(linked STREQUAL source)
        return()
      endif()
      file(REMOVE ${target})
    elseif(EXISTS ${target})
      file(REMOVE_RECURSE ${target})
    endif()
    file(CREATE_LINK ${source} ${target} SYMBOLIC)
    return()
  endif()
  _pabulon_view_dir(${root} ${prefix}${folder})
  file(GLOB entries RELATIVE ${source} LIST_DIRECTORIES true ${source}/*)
  foreach(entry IN LISTS entries)
    set(path ${folder}/${entry})
    if(path IN_LIST all)
      continue() # another layer's folder: in this view only if a layer below owns it
    endif()
    _pabulon_view_add(${root} ${path} "${prefix}")
  endforeach()
endfunction()

# Removes from the view at `root` every link the layer no longer sees: one
# of a folder that has left its layers (an older build's layout), whose
# nearest layer folder is not among `folders`, and one whose source is
# gone. Only links are removed, never followed.
function(_pabulon_view_prune root folders)
  set(prefix "${ARGV2}")
  if(NOT IS_DIRECTORY ${root})
    return()
  endif()
  get_property(all GLOBAL PROPERTY PABULON_ALL_FOLDERS)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(entry IN LISTS entries)
    if(NOT IS_SYMLINK ${root}/${entry})
      continue()
    endif()
    if(NOT EXISTS ${root}/${entry})
      file(REMOVE ${root}/${entry})
      continue()
    endif()
    set(path ${entry})
    if(prefix)
      string(FIND "${path}" "${prefix}" at)
      if(NOT at EQUAL 0)
        continue() # the shared test harness
      endif()
      string(LENGTH "${prefix}" length)
      string(SUBSTRING "${path}" ${length} -1 path)
    endif()
    # The layer folder that owns the path: the longest one it lies in.
    set(owner "")
    foreach(folder IN LISTS all)
      string(FIND "${path}/" "${folder}/" at)
      string(LENGTH "${folder}" length)
      string(LENGTH "${owner}" ownerLength)
      if(at EQUAL 0 AND length GREATER ownerLength)
        set(owner ${folder})
      endif()
    endforeach()
    if(NOT owner IN_LIST folders)
      file(REMOVE ${root}/${entry})
    endif()
  endforeach()
endfunction()

# Makes (or refreshes) the include view of a layer under the build tree and
# returns its path.
function(pabulon_include_view layer out)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  pabulon_layer_visible_folders(${layer} folders)
  list(SORT folders)
  _pabulon_view_prune(${root} "${folders}")
  foreach(folder IN LISTS folders)
    _pabulon_view_add(${root} ${folder})
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# Makes (or refreshes) the include view of a layer's tests and returns its
# path: the test folders of the layer and of the layers below it, and the
# shared test harness (tests/support).
function(pabulon_test_include_view layer out)
  set(root ${CMAKE_BINARY_DIR}/layers/tests/${layer})
  pabulon_layer_visible_folders(${layer} folders)
  list(SORT folders)
  _pabulon_view_prune(${root} "${folders}" "tests/")
  foreach(folder IN LISTS folders)
    _pabulon_view_add(${root} ${folder} "tests/")
  endforeach()
  _pabulon_view_add(${root} support "tests/")
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The Qt libraries a layer's code links: none for a NO_QT layer, Qt Core
# for a model layer (NO_WIDGETS), the widget set otherwise.
function(pabulon_layer_qt_libraries layer out)
  get_property(noQt GLOBAL PROPERTY PABULON_LAYER_${layer}_NO_QT)
  get_property(noWidgets GLOBAL PROPERTY PABULON_LAYER_${layer}_NO_WIDGETS)
  if(noQt)
    set(${out} "" PARENT_SCOPE)
  elseif(noWidgets)
    set(${out} ${PABULON_QT_MODEL_LIBS} PARENT_SCOPE)
  else()
    set(${out} ${PABULON_QT_LIBS} PARENT_SCOPE)
  endif()
endfunction()

# True when a folder of the layer is built (has a CMakeLists.txt).
function(pabulon_layer_present layer out)
  get_property(folders GLOBAL PROPERTY PABULON_LAYER_${layer}_FOLDERS)
  set(present FALSE)
  foreach(folder IN LISTS folders)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
      set(present TRUE)
    endif()
  endforeach()
  set(${out} ${present} PARENT_SCOPE)
endfunction()

# The libraries a layer links: those of the layers it depends on, and for a
# layer not built yet, what that one would depend on.
function(pabulon_layer_libraries layer out)
  get_property(depends GLOBAL PROPERTY PABULON_LAYER_${layer}_DEPENDS)
  set(result)
  foreach(dep IN LISTS depends)
    pabulon_layer_present(${dep} present)
    if(present)
      list(APPEND result pabulon_${dep})
    else()
      pabulon_layer_libraries(${dep} below)
      list(APPEND result ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Makes every declared layer that has a module folder: its include view,
# its library and its module folders (each with a CMakeLists.txt that calls
# pabulon_module). Also writes the layer table that the layer check reads.
function(pabulon_add_layers)
  get_property(layers GLOBAL PROPERTY PABULON_LAYERS)
  set(table "# The layers as the top CMakeLists.txt declares them (generated).\n")
  string(APPEND table "set(PABULON_LAYERS ${layers})\n")
  foreach(layer IN LISTS layers)
    get_property(folders GLOBAL PROPERTY PABULON_LAYER_${layer}_FOLDERS)
    get_property(depends GLOBAL PROPERTY PABULON_LAYER_${layer}_DEPENDS)
    string(APPEND table "set(PABULON_LAYER_${layer}_FOLDERS ${folders})\n")
    string(APPEND table "set(PABULON_LAYER_${layer}_DEPENDS ${depends})\n")
    get_property(noWidgets GLOBAL PROPERTY PABULON_LAYER_${layer}_NO_WIDGETS)
    string(APPEND table "set(PABULON_LAYER_${layer}_NO_WIDGETS ${noWidgets})\n")
    get_property(noQt GLOBAL PROPERTY PABULON_LAYER_${layer}_NO_QT)
    string(APPEND table "set(PABULON_LAYER_${layer}_NO_QT ${noQt})\n")
    foreach(dep IN LISTS depends)
      get_property(depNoQt GLOBAL PROPERTY PABULON_LAYER_${dep}_NO_QT)
      get_property(depNoWidgets GLOBAL PROPERTY PABULON_LAYER_${dep}_NO_WIDGETS)
      if(noQt AND NOT depNoQt)
        message(FATAL_ERROR "The layer ${layer} is NO_QT but depends on ${dep}, which links Qt")
      endif()
      if(noWidgets AND NOT depNoWidgets AND NOT depNoQt)
        message(FATAL_ERROR "The model layer ${layer} depends on ${dep}, which has windows")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/LayerTable.cmake CONTENT "${table}" @ONLY)
  foreach(layer IN LISTS layers)
    pabulon_layer_present(${layer} present)
    if(NOT present)
      continue()
    endif()
    get_property(folders GLOBAL PROPERTY PABULON_LAYER_${layer}_FOLDERS)
    get_property(libs GLOBAL PROPERTY PABULON_LAYER_${layer}_LIBS)
    pabulon_include_view(${layer} view)
    set(lib pabulon_${layer})
    add_library(${lib} SHARED)
    set_target_properties(${lib} PROPERTIES
      BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN" LINKER_LANGUAGE CXX)
    # A sanitizer build of the fuzzers links clang's runtime into the
    # executables only, which leaves its symbols undefined in the layers;
    # the ordinary build keeps the check.
    if(NOT PABULON_BUILD_FUZZ)
      target_link_options(${lib} PRIVATE -Wl,--no-undefined)
    endif()
    pabulon_layer_libraries(${layer} deps)
    pabulon_layer_qt_libraries(${layer} qtLibs)
    target_link_libraries(${lib} PUBLIC ${deps} ${qtLibs} ${libs})
    # What links the layer (the program, a tool) sees what the layer sees.
    target_include_directories(${lib} INTERFACE ${view})
    target_compile_definitions(${lib} INTERFACE PABULON_VERSION_TEXT="${PROJECT_VERSION}")
    target_link_libraries(pabulon INTERFACE ${lib})
    set_property(GLOBAL PROPERTY PABULON_LAYER_${layer}_VIEW ${view})
    foreach(folder IN LISTS folders)
      if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
        set(PABULON_CURRENT_LAYER ${layer})
        add_subdirectory(${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/${folder})
      endif()
    endforeach()
  endforeach()
endfunction()

# The layer that owns a folder (the nearest folder of a layer upward).
function(pabulon_layer_of folder out)
  set(current ${folder})
  while(current)
    string(MAKE_C_IDENTIFIER "${current}" key)
    get_property(layer GLOBAL PROPERTY PABULON_FOLDER_LAYER_${key})
    if(layer)
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(current ${current} DIRECTORY)
  endwhile()
  message(FATAL_ERROR "${folder} belongs to no layer: name it in a pabulon_layer() of the top CMakeLists.txt")
endfunction()

# The moc step of an incremental Ninja build re-runs only when a file it saw
# last time changed, so a header added with Q_OBJECT would leave its class
# without a vtable. When a target's file list changes, its stamp is removed
# and moc looks at every file again.
function(_pabulon_moc_follows_new_files target sources)
  set(listFile ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(JOIN "\n" listText ${sources})
  set(oldListText "")
  if(EXISTS ${listFile})
    file(READ ${listFile} oldListText)
  endif()
  if(NOT oldListText STREQUAL listText)
    file(WRITE ${listFile} "${listText}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# The .cpp and .h files under the calling folder, without those of
# sub-folders that are targets of their own (a CMakeLists.txt).
function(_pabulon_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    get_filename_component(relDir ${rel} DIRECTORY)
    while(relDir)
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${relDir}/CMakeLists.txt)
        list(REMOVE_ITEM sources ${src})
        break()
      endif()
      get_filename_component(relDir ${relDir} DIRECTORY)
    endwhile()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Precompiled headers (-DPABULON_PCH=ON, as the test build sets it): each
# module and test compiles the standard and Qt headers it shares with the
# others once, through one precompiled set per kind (cmake/pch): std for the
# layers without Qt, core for the model layers (so that a model source still
# sees no widget header), widgets for the window layers, tests for the test
# programs (model_tests for the tests of the model layers, which see no
# widget header either). The sets are made by small donor targets and reused.
function(_pabulon_pch_donor kind header)
  set(donor pabulon_pch_${kind})
  if(TARGET ${donor})
    return()
  endif()
  add_library(${donor} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/Empty.cpp)
  set_target_properties(${donor} PROPERTIES AUTOMOC OFF)
  target_compile_options(${donor} PRIVATE ${PABULON_WARNINGS})
  target_compile_definitions(${donor} PRIVATE PABULON_VERSION_TEXT="${PROJECT_VERSION}")
  target_link_libraries(${donor} PRIVATE ${ARGN})
  target_precompile_headers(${donor} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
endfunction()

function(_pabulon_use_pch target kind)
  if(NOT PABULON_PCH)
    return()
  endif()
  if(kind STREQUAL "std")
    _pabulon_pch_donor(std Std.h)
  elseif(kind STREQUAL "core")
    _pabulon_pch_donor(core Core.h ${PABULON_QT_MODEL_LIBS})
  elseif(kind STREQUAL "widgets")
    _pabulon_pch_donor(widgets Widgets.h ${PABULON_QT_LIBS})
  elseif(kind STREQUAL "model_tests")
    _pabulon_pch_donor(model_tests Tests.h ${PABULON_QT_MODEL_LIBS} GTest::gtest GTest::gmock)
  else()
    _pabulon_pch_donor(tests Tests.h ${PABULON_QT_LIBS} GTest::gtest GTest::gmock)
  endif()
  target_precompile_headers(${target} REUSE_FROM pabulon_pch_${kind})
endfunction()

# pabulon_module(<name> [LIBS <targets>...])
# Every .cpp under the calling folder (recursively) forms the object library
# pabulon_<name>_module, which becomes part of its layer's library. Sub-folders that
# are modules or tools of their own (a CMakeLists.txt) are left to them.
function(pabulon_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  _pabulon_folder_sources(sources)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  pabulon_layer_of(${folder} layer)
  get_property(view GLOBAL PROPERTY PABULON_LAYER_${layer}_VIEW)
  pabulon_layer_libraries(${layer} deps)
  set(target pabulon_${name}_module)
  add_library(${target} OBJECT ${sources})
  pabulon_layer_qt_libraries(${layer} qtLibs)
  if(qtLibs)
    _pabulon_moc_follows_new_files(${target} "${sources}")
  else()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
  # The view only: the source root itself would show every layer.
  target_include_directories(${target} PUBLIC ${view})
  target_compile_options(${target} PRIVATE ${PABULON_WARNINGS})
  target_compile_definitions(${target} PUBLIC PABULON_VERSION_TEXT="${PROJECT_VERSION}")
  get_property(noWidgets GLOBAL PROPERTY PABULON_LAYER_${layer}_NO_WIDGETS)
  if(noWidgets)
    # The layers below bring their widget headers with them; a model
    # module takes only their code (its view already shows their headers).
    list(TRANSFORM deps REPLACE "(.+)" "$<LINK_ONLY:\\1>")
  endif()
  target_link_libraries(${target} PUBLIC ${qtLibs} ${deps} ${ARG_LIBS})
  if(NOT qtLibs)
    _pabulon_use_pch(${target} std)
  elseif(noWidgets)
    _pabulon_use_pch(${target} core)
  else()
    _pabulon_use_pch(${target} widgets)
  endif()
  target_link_libraries(pabulon_${layer} PRIVATE ${target})
  # What the module links to outside the program reaches the layer's users.
  if(ARG_LIBS)
    target_link_libraries(pabulon_${layer} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# pabulon_test(<name> [LAYER <layer>] [LIBS <targets>...])
# Every .cpp under the calling tests folder (but a sub-folder with a
# CMakeLists.txt of its own) forms one GoogleTest executable.
# It links the layer of its folder (tests/core: core), or the LAYER given,
# with everything below it, and nothing above: a test of core that needs
# the application object does not link. It sees the layer's include view
# and the tests of that layer and those below (pabulon_test_include_view),
# not the source root: a test cannot include upward either. LAYER app is
# refused outside tests/app.
# A test of a NO_QT layer has no Qt either: GoogleTest's own main and the
# layer's include view. A test of a model layer (NO_WIDGETS) runs on a
# QCoreApplication and must load no widget library: the layer check reads
# what its executable loads (Layers.<test>.LoadsNoWidgets).
function(pabulon_test name)
  cmake_parse_arguments(ARG "" "LAYER" "LIBS" ${ARGN})
  _pabulon_folder_sources(sources)
  if(NOT ARG_LAYER)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    pabulon_layer_of(${folder} ARG_LAYER)
  endif()
  set(target test_${name})
  file(RELATIVE_PATH testFolder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # Only the application's own tests link it: a lower layer is tested in a
  # context made for it, a road through the whole program in tests/app
  # (held by Layers.NoSourceIncludesAHigherLayer too).
  if(ARG_LAYER STREQUAL "app" AND NOT testFolder MATCHES "^tests/app(/|$)")
    message(FATAL_ERROR "${testFolder}: a test program outside tests/app does not link the application (LAYER app)")
  endif()
  add_executable(${target} ${sources})
  set_property(GLOBAL APPEND PROPERTY PABULON_TESTS "${testFolder}|${ARG_LAYER}")
  get_property(noQt GLOBAL PROPERTY PABULON_LAYER_${ARG_LAYER}_NO_QT)
  if(noQt)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests BUILD_RPATH ${PABULON_PROGRAM_DIR})
    target_compile_options(${target} PRIVATE ${PABULON_WARNINGS})
    target_link_libraries(${target} PRIVATE pabulon_${ARG_LAYER} GTest::gtest GTest::gtest_main ${ARG_LIBS})
    _pabulon_register_tests(${target} "")
    return()
  endif()
  _pabulon_moc_follows_new_files(${target} "${sources}")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH ${PABULON_PROGRAM_DIR})
  target_compile_options(${target} PRIVATE ${PABULON_WARNINGS})
  pabulon_test_include_view(${ARG_LAYER} testView)
  target_include_directories(${target} PRIVATE ${testView})
  get_property(noWidgets GLOBAL PROPERTY PABULON_LAYER_${ARG_LAYER}_NO_WIDGETS)
  if(noWidgets)
    set(testMain pabulon_testmain_model)
    set(pchKind model_tests)
    set_property(GLOBAL APPEND PROPERTY PABULON_MODEL_TESTS ${target})
  else()
    set(testMain pabulon_testmain_widgets)
    set(pchKind tests)
  endif()
  target_link_libraries(${target} PRIVATE pabulon_${ARG_LAYER} ${testMain} pabulon_testsupport GTest::gtest GTest::gmock
                        ${ARG_LIBS})
  add_dependencies(${target} pabulon_program_folder)
  _pabulon_use_pch(${target} ${pchKind})
  _pabulon_register_tests(${target} "QT_QPA_PLATFORM=offscreen;PABULON_PROGRAM_DIR=${PABULON_PROGRAM_DIR}")
endfunction()

# Declares the ctest tests of a test executable: one per test suite (see
# cmake/PabulonSuites.cmake), or one per test case with
# -DPABULON_CTEST_PER_CASE=ON (slower: a process per case).
function(_pabulon_register_tests target env)
  if(PABULON_CTEST_PER_CASE)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}" DISCOVERY_TIMEOUT 60)
    return()
  endif()
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(WRITE ${include}
    "set(PABULON_CMAKE [==[${CMAKE_COMMAND}]==])\n"
    "set(PABULON_SUITE_EXE [==[${CMAKE_BINARY_DIR}/tests/${target}]==])\n"
    "set(PABULON_SUITE_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])\n"
    "set(PABULON_SUITE_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "set(PABULON_SUITE_ENV [==[${env}]==])\n"
    "include([==[${CMAKE_SOURCE_DIR}/cmake/PabulonSuites.cmake]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
