# Each layer's headers are seen through an include root of its own: a folder in the build
# tree that holds one link, <layer> -> src/<layer>. A target adds its own root and gets the
# roots of the layers it links, and no others, so that an include of a layer above it (or
# beside it) fails to compile: "#include "invkav/..."" in the dialogue layer finds nothing.
function(kav_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
