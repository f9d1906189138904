# cmake -DSOURCE_DIR=<tree> -DLAYER_TABLE=<LayerTable.cmake> -DALLOWED=<list file>
#       [-DTOP_LAYER=app] -P CheckProcessWide.cmake
# Fails when a source of a layer below the top one defines a process-wide
# mutable object: a `static` (or `thread_local`) object that is not const,
# in a function, a class or at namespace scope, or an object at namespace
# scope that is not const (a global pointer, a hook, a cache, an object in
# an anonymous namespace). A function returning such an object needs one of
# these definitions, so it is found through its object. Constant tables
# (const, constexpr) are allowed. What a class or a window needs of the
# running program comes through the context it is handed instead.
#
# The list file names the objects not yet moved into a context, one a line
# as "<file>: <name>" ('#' starts a comment); the check fails on a found
# object the list does not name, and on an entry whose object is gone, so
# that the list only shrinks.
#
# A scan of lines, not a compiler: string and character literals and
# comments are dropped, braces are followed to know namespace scope, and a
# definition is a line of "<type> <name>" followed by '=', '{', '[' or ';'.
# In a function's body (a brace that opens neither a namespace nor a class)
# "static <type> <name>(<arguments>);" makes an object too: there it is no
# declaration of a member function.

cmake_minimum_required(VERSION 3.25)
if(NOT TOP_LAYER)
  set(TOP_LAYER app)
endif()
include(${LAYER_TABLE})

set(keywords "^(const|constexpr|using|typedef|class|struct|enum|union|template|extern|namespace|friend|return|typename|operator|goto|case|default|public|private|protected|else|do|delete|new|throw|co_return|Q_[A-Z_]+)([^A-Za-z0-9_]|$)")
set(declaration "^[A-Za-z_][A-Za-z0-9_:]*[ *&]+([A-Za-z_][A-Za-z0-9_:]*[ *&]+)*([A-Za-z_][A-Za-z0-9_:]*)[ ]*$")

# Every source of every layer below the top one.
set(sources)
foreach(layer IN LISTS PABULON_LAYERS)
  if(layer STREQUAL TOP_LAYER)
    continue()
  endif()
  foreach(folder IN LISTS PABULON_LAYER_${layer}_FOLDERS)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
endforeach()
# A folder of a layer holds the folder of a layer above it (dictionaries/raw
# holds dictionaries/raw/forms): each source once.
list(REMOVE_DUPLICATES sources)
list(SORT sources)

set(found "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
  # A line without a brace, a parenthesis, an = or a ; neither defines nor
  # changes the scope (but may open a namespace or a comment).
  file(STRINGS ${source} lines ENCODING UTF-8)
  set(stack "")           # one letter per open brace: n namespace, c class, o other
  set(pendingClass FALSE)
  set(parens 0)
  set(inComment FALSE)
  set(pendingNamespace FALSE)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(inComment)
      string(FIND "${line}" "*/" end)
      if(end EQUAL -1)
        continue()
      endif()
      math(EXPR end "${end} + 2")
      string(SUBSTRING "${line}" ${end} -1 line)
      set(inComment FALSE)
    endif()
    if(line MATCHES "^[ \t]*(#|//)" OR NOT line MATCHES "[{}()=;]|namespace|class|struct|union|/[*]")
      continue()
    endif()
    string(REGEX REPLACE "\\\\." "" line "${line}")
    string(REGEX REPLACE "\"[^\"]*\"" "\"\"" line "${line}")
    string(REGEX REPLACE "'[^']*'" "''" line "${line}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " line "${line}")
    string(FIND "${line}" "/*" open)
    if(NOT open EQUAL -1)
      string(SUBSTRING "${line}" 0 ${open} line)
      set(inComment TRUE)
    endif()
    string(REGEX REPLACE "//.*$" "" line "${line}")
    string(STRIP "${line}" text)

    # A definition, read at the scope where the line starts.
    if(parens EQUAL 0 AND text MATCHES "[={;[]")
      set(head "${text}")
      string(REGEX REPLACE "^((inline|constinit|volatile)[ \t]+)+" "" head "${head}")
      set(isStatic FALSE)
      # A static after the brace of a one-line body or after a label.
      if(NOT head MATCHES "^(static|thread_local)[ \t]+" AND head MATCHES "[{;:][ \t]*((static|thread_local)[ \t]+.*)$")
        set(head "${CMAKE_MATCH_1}")
      endif()
      if(head MATCHES "^(static|thread_local)[ \t]+")
        set(isStatic TRUE)
        string(REGEX REPLACE "^((static|thread_local|inline|constinit|volatile)[ \t]+)+" "" head "${head}")
      endif()
      if((isStatic OR stack MATCHES "^n*$") AND NOT head MATCHES "${keywords}")
        # The template arguments of the type, innermost first.
        set(previous "")
        while(NOT previous STREQUAL head)
          set(previous "${head}")
          string(REGEX REPLACE "<[^<>]*>" "" head "${head}")
        endwhile()
        if(head MATCHES "^([^={;[]*)[={;[]")
          set(head "${CMAKE_MATCH_1}")
          string(REGEX REPLACE "[ \t]+" " " head "${head}")
          if(NOT head MATCHES "[()]" AND NOT head MATCHES "(^|[^A-Za-z0-9_])(const|constexpr|operator)([^A-Za-z0-9_]|$)"
             AND head MATCHES "${declaration}")
            set(object "${CMAKE_MATCH_2}")
            string(APPEND found "${name}: ${object}\n")
            string(MAKE_C_IDENTIFIER "where_${name}_${object}" where)
            string(APPEND ${where} "\n  ${name}:${number}: ${text}")
          elseif(isStatic AND stack MATCHES "o$"
                 AND NOT head MATCHES "(^|[^A-Za-z0-9_])(const|constexpr|operator)([^A-Za-z0-9_]|$)"
                 AND head MATCHES "^([^()]*[^ ()])[ ]*[(]")
            # "static QLocale c(QLocale::C);" in a function's body.
            set(object "${CMAKE_MATCH_1}")
            if(object MATCHES "${declaration}")
              set(object "${CMAKE_MATCH_2}")
              string(APPEND found "${name}: ${object}\n")
              string(MAKE_C_IDENTIFIER "where_${name}_${object}" where)
              string(APPEND ${where} "\n  ${name}:${number}: ${text}")
            endif()
          endif()
        endif()
      endif()
    endif()

    # The scope after the line.
    if(text MATCHES "^namespace([ \t]+[A-Za-z0-9_:]+)?[ \t]*$")
      set(pendingNamespace TRUE)
    endif()
    # A class's body (its head may stand on the line before the brace; a
    # template's "class T" and a declaration ending in ';' open none).
    if(text MATCHES "(^|[ \t])(class|struct|union)[ \t]+[A-Za-z_]" AND NOT text MATCHES "[<,(][ \t]*(class|struct|union)[ \t]"
       AND (text MATCHES "{" OR NOT text MATCHES ";[ \t]*$"))
      set(pendingClass TRUE)
    endif()
    set(namespaceOpen FALSE)
    if(pendingNamespace OR text MATCHES "(^|[^A-Za-z0-9_])namespace([ \t]+[A-Za-z0-9_:]+)?[ \t]*{" OR text MATCHES "extern \"\"[ \t]*{")
      set(namespaceOpen TRUE)
    endif()
    string(REGEX MATCHALL "[{}]" braces "${text}")
    foreach(brace IN LISTS braces)
      if(brace STREQUAL "{")
        if(namespaceOpen)
          string(APPEND stack "n")
          set(namespaceOpen FALSE)
          set(pendingNamespace FALSE)
        elseif(pendingClass)
          string(APPEND stack "c")
          set(pendingClass FALSE)
        else()
          string(APPEND stack "o")
        endif()
      else()
        string(LENGTH "${stack}" depth)
        if(depth GREATER 0)
          math(EXPR depth "${depth} - 1")
          string(SUBSTRING "${stack}" 0 ${depth} stack)
        endif()
      endif()
    endforeach()
    string(REGEX MATCHALL "[(]" opened "${text}")
    string(REGEX MATCHALL "[)]" closed "${text}")
    list(LENGTH opened o)
    list(LENGTH closed c)
    math(EXPR parens "${parens} + ${o} - ${c}")
    if(parens LESS 0)
      set(parens 0)
    endif()
  endforeach()
endforeach()

# The list of the objects not yet moved.
set(allowed "")
if(ALLOWED)
  file(STRINGS ${ALLOWED} entries ENCODING UTF-8)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "#.*$" "" entry "${entry}")
    string(STRIP "${entry}" entry)
    if(entry)
      string(APPEND allowed "${entry}\n")
    endif()
  endforeach()
endif()

set(faults "")
string(REPLACE "\n" ";" foundList "${found}")
list(REMOVE_DUPLICATES foundList)
foreach(entry IN LISTS foundList)
  if(entry)
    string(FIND "${allowed}" "${entry}\n" at)
    if(at EQUAL -1)
      string(REPLACE ": " "_" where "where_${entry}")
      string(MAKE_C_IDENTIFIER "${where}" where)
      string(APPEND faults "${${where}}")
    endif()
  endif()
endforeach()
set(stale "")
string(REPLACE "\n" ";" allowedList "${allowed}")
foreach(entry IN LISTS allowedList)
  if(entry)
    string(FIND "${found}" "${entry}\n" at)
    if(at EQUAL -1)
      string(APPEND stale "\n  ${entry}")
    endif()
  endif()
endforeach()

if(faults OR stale)
  set(message "")
  if(faults)
    string(APPEND message "Process-wide mutable objects below ${TOP_LAYER}/ (hand them through the context instead):${faults}\n")
  endif()
  if(stale)
    string(APPEND message "Entries of ${ALLOWED} whose object is gone (remove them):${stale}\n")
  endif()
  message(FATAL_ERROR "${message}")
endif()
string(REPLACE "\n" ";" allowedList "${allowed}")
list(REMOVE_ITEM allowedList "")
list(LENGTH allowedList count)
message("No process-wide mutable object below ${TOP_LAYER}/ but the ${count} still listed.")
