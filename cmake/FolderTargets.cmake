# One static library per source folder, and the order between them.
#
#   tinytasks_folder_library(<target> <folder> [PUBLIC <targets>...] [PRIVATE <targets>...])
#
# builds every .cpp in <folder> and its subfolders (new files are picked up on the next build). The targets
# after PUBLIC and PRIVATE are the ones it uses (PUBLIC when its headers include theirs). A target
# sees only its own folder and the folders that what it uses shows: its include path is a tree of
# links under the build directory, so an include of a folder it does not use fails to compile. A
# target shows its users its own folder and what its PUBLIC uses show; a PRIVATE use stays inside
# it (a level sees the shell's headers, not the services the shell uses). Programs and tests see
# every folder below them. Targets must be declared after the ones they use, which makes the
# order one-way. Component types and modules register themselves from static initialisers, so every
# library is linked whole.
set(TINYTASKS_TREES_DIR ${CMAKE_BINARY_DIR}/include)

function(tinytasks_link_tree target)
  get_property(folders GLOBAL PROPERTY TINYTASKS_FOLDERS_${target})
  set(tree ${TINYTASKS_TREES_DIR}/${target})
  file(REMOVE_RECURSE ${tree})
  foreach(folder ${folders})
    get_filename_component(parent ${tree}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${tree})
endfunction()

# Ours are the targets of our folders; the others are libraries from outside.
function(tinytasks_is_ours name result)
  if(name MATCHES "^(engine_|game)")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# `own` folders plus the folders `kind` (SHOWN or ALL) of each of `uses`, into `result`.
function(tinytasks_collect_folders result kind target own uses)
  set(folders ${own})
  foreach(used ${uses})
    tinytasks_is_ours(${used} ours)
    if(NOT ours)
      continue()
    endif()
    get_property(used_folders GLOBAL PROPERTY TINYTASKS_${kind}_${used})
    if(NOT used_folders)
      message(FATAL_ERROR "${target} uses ${used}, which is not declared before it")
    endif()
    list(APPEND folders ${used_folders})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

# Records the folders of `target`: those its own tree holds (FOLDERS: `own` and what every use
# shows), those it shows its users (SHOWN: `own` and what its `public` uses show) and every
# folder below it (ALL, for programs).
function(tinytasks_visible_folders target own public private)
  tinytasks_collect_folders(shown SHOWN ${target} "${own}" "${public}")
  tinytasks_collect_folders(folders SHOWN ${target} "${shown}" "${private}")
  tinytasks_collect_folders(all ALL ${target} "${own}" "${public};${private}")
  set_property(GLOBAL PROPERTY TINYTASKS_SHOWN_${target} ${shown})
  set_property(GLOBAL PROPERTY TINYTASKS_FOLDERS_${target} ${folders})
  set_property(GLOBAL PROPERTY TINYTASKS_ALL_${target} ${all})
endfunction()

function(tinytasks_folder_library target folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    # Headers only: nothing to build or link, only what it uses to pass on (and show).
    tinytasks_visible_folders(${target} ${folder} "${ARG_PUBLIC};${ARG_PRIVATE}" "")
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
    return()
  endif()
  tinytasks_visible_folders(${target} ${folder} "${ARG_PUBLIC}" "${ARG_PRIVATE}")
  add_library(${target} STATIC ${sources})
  tinytasks_link_tree(${target})
  target_link_libraries(${target} PRIVATE tinytasks_warnings)
  foreach(scope PUBLIC PRIVATE)
    foreach(used ${ARG_${scope}})
      tinytasks_is_ours(${used} ours)
      if(ours)
        get_target_property(used_type ${used} TYPE)
      endif()
      if(ours AND NOT used_type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${used}>")
      else()
        target_link_libraries(${target} ${scope} ${used})
      endif()
    endforeach()
  endforeach()
endfunction()

# A program or test binary over `uses`, seeing its own folders and every folder below them.
function(tinytasks_program_include_tree target own uses)
  tinytasks_collect_folders(folders ALL ${target} "${own}" "${uses}")
  set_property(GLOBAL PROPERTY TINYTASKS_FOLDERS_${target} ${folders})
  tinytasks_link_tree(${target})
endfunction()
