# Include roots: every target is compiled against folders of its own in the
# build tree, so that it can include only what it may. Includes are written
# from the source tree's src/ folder ("win/windows.h", "quillbox/text/...",
# "host/...", "cli/..."); a root holds symbolic links under those names:
#   a whole source folder, for a target's own code (quillbox_folder_root);
#   single files, for a public header list (quillbox_header_root).
# An include of anything a root does not hold fails to compile.
set(QUILLBOX_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# quillbox_folder_root(ROOT NAME FOLDER): ROOT/NAME is a link to FOLDER.
function(quillbox_folder_root root name folder)
  set(dir ${QUILLBOX_INCLUDE_ROOTS}/${root})
  file(MAKE_DIRECTORY ${dir})
  # The link alone is removed, never what it points to.
  file(REMOVE ${dir}/${name})
  file(CREATE_LINK ${folder} ${dir}/${name} SYMBOLIC)
endfunction()

# quillbox_header_root(ROOT PREFIX FOLDER HEADER...): ROOT/PREFIX/HEADER is
# a link to FOLDER/HEADER for each header. The root is made afresh on every
# configure, so that a header dropped from the list is gone.
function(quillbox_header_root root prefix folder)
  set(dir ${QUILLBOX_INCLUDE_ROOTS}/${root})
  file(REMOVE_RECURSE ${dir})
  foreach(header ${ARGN})
    if(NOT EXISTS ${folder}/${header})
      message(FATAL_ERROR "Public header ${folder}/${header} does not exist")
    endif()
    get_filename_component(link_dir ${dir}/${prefix}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${link_dir})
    file(CREATE_LINK ${folder}/${header} ${dir}/${prefix}/${header} SYMBOLIC)
  endforeach()
endfunction()

# quillbox_own_root(TARGET SCOPE NAME): TARGET's code includes its own folder
# (the current source folder) as "NAME/..."; SCOPE PUBLIC passes that on to
# what links TARGET.
function(quillbox_own_root target scope name)
  quillbox_folder_root(${name} ${name} ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${target} ${scope} ${QUILLBOX_INCLUDE_ROOTS}/${name})
endfunction()
