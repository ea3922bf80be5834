# The game script API's Lua bindings are generated at build time by Debian's
# tolua++ generator from game/GameScriptApi.pkg and compiled into zo_game.
find_program(TOLUA_GENERATOR NAMES tolua++5.1 REQUIRED)

function(zo_generate_script_api)
  set(pkg ${CMAKE_SOURCE_DIR}/game/GameScriptApi.pkg)
  set(out ${CMAKE_BINARY_DIR}/generated/GameScriptApiBindings.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${TOLUA_GENERATOR} -n GameScript -o ${out} ${pkg}
    DEPENDS ${pkg}
    COMMENT "Generating the game script API bindings"
    VERBATIM)
  target_sources(zo_game PRIVATE ${out})
  # Generated code: its style is the generator's, not ours.
  set_source_files_properties(${out} PROPERTIES COMPILE_OPTIONS "-w")
endfunction()
