# plov_layer_root(TARGET SCOPE FOLDER): gives TARGET an include root that
# holds FOLDER (of the current source folder, or a whole path) and nothing
# else, as a link to it in the build tree, so that "FOLDER/file.h" is found
# and no other folder of the component is.
function(plov_layer_root target scope folder)
  get_filename_component(source ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${source} NAME)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include_roots/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# plov_layer(TARGET FOLDER SOURCES ... BELOW ...): one layer of a component,
# the sources of FOLDER as an object library. It reaches its own folder and
# those of the layers BELOW it, which come with their targets: an include of
# a layer above it or beside it does not compile.
function(plov_layer target folder)
  cmake_parse_arguments(L "" "" "SOURCES;BELOW" ${ARGN})
  add_library(${target} OBJECT ${L_SOURCES})
  plov_layer_root(${target} PUBLIC ${folder})
  target_link_libraries(${target} PUBLIC ${L_BELOW})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
