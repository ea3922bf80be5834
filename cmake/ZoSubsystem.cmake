# One static library per subsystem folder, made of every .cpp file in it
# (the folder's main.cpp is the program's entry and stays out).
function(zo_add_subsystem name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(zo_${name} STATIC ${sources})
    target_link_libraries(zo_${name} PUBLIC zo_deps)
    set_property(GLOBAL APPEND PROPERTY ZO_ENGINE_LIBS zo_${name})
  endif()
endfunction()

# The subsystems call each other in both directions (the core's language
# fallback asks the file layer, screens are built from scripts and scripts
# drive screens), so the program links them as one group.
function(zo_link_engine)
  get_property(libs GLOBAL PROPERTY ZO_ENGINE_LIBS)
  add_library(zo_engine INTERFACE)
  list(JOIN libs "," joined)
  target_link_libraries(zo_engine INTERFACE "$<LINK_GROUP:RESCAN,${joined}>" zo_deps)
endfunction()
