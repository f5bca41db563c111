# One static library per source folder, and the order between them.
#
#   tinytasks_folder_library(<target> <folder> [PUBLIC <targets>...] [PRIVATE <targets>...])
#
# builds every .cpp in <folder> and its subfolders (new files are picked up on the next build). The targets
# after PUBLIC and PRIVATE are the ones it uses (PUBLIC when its headers include theirs). A target
# sees only its own folder and the folders of what it uses, directly or through them: its include
# path is a tree of links under the build directory, so an include of a folder it does not use
# fails to compile. Targets must be declared after the ones they use, which makes the order
# one-way. Component types and modules register themselves from static initialisers, so every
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

# Records what `target` may see: `own` folders plus everything its `uses` may see.
function(tinytasks_visible_folders target own uses)
  set(folders ${own})
  foreach(used ${uses})
    tinytasks_is_ours(${used} ours)
    if(NOT ours)
      continue()
    endif()
    get_property(used_folders GLOBAL PROPERTY TINYTASKS_FOLDERS_${used})
    if(NOT used_folders)
      message(FATAL_ERROR "${target} uses ${used}, which is not declared before it")
    endif()
    list(APPEND folders ${used_folders})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_property(GLOBAL PROPERTY TINYTASKS_FOLDERS_${target} ${folders})
endfunction()

function(tinytasks_folder_library target folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  tinytasks_visible_folders(${target} ${folder} "${ARG_PUBLIC};${ARG_PRIVATE}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    # Headers only: nothing to build or link, only what it uses to pass on.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
    return()
  endif()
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

# A program or test binary over `uses`, seeing their folders and its own `folders`.
function(tinytasks_program_include_tree target own uses)
  tinytasks_visible_folders(${target} "${own}" "${uses}")
  tinytasks_link_tree(${target})
endfunction()
