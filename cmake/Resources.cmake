# plov_add_resources(TARGET SCRIPT): compiles a resource script with plovrc at
# build time and adds the generated source to TARGET, which then registers
# the script's dialogs, strings and bitmaps under the instance of whichever
# module it is linked into. Call it in the folder that defines TARGET; TARGET
# (or what it is linked into) must link the platform (plovplatform, or
# plat_resources and plat_system).
set(PLOV_PLATFORM_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/../platform/include)

function(plov_add_resources target script)
  get_filename_component(script ${script} ABSOLUTE)
  get_filename_component(script_dir ${script} DIRECTORY)
  get_filename_component(script_name ${script} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_resources.cpp)
  string(MAKE_C_IDENTIFIER "${target}_${script_name}_resources" symbol)
  # The bitmaps and ids headers a script names lie in its folder or below it.
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${script_dir}/*.bmp ${script_dir}/*.h)
  add_custom_command(
    OUTPUT ${output}
    COMMAND plovrc ${script} ${output} ${symbol}
    DEPENDS ${script} plovrc ${inputs}
    COMMENT "Compiling resources ${script_name}.rc"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PRIVATE ${PLOV_PLATFORM_INCLUDE})
endfunction()
