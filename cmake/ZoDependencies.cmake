# Every library the engine calls comes from a Debian package
# (see scripts/install-deps.sh). zo_deps carries their headers and libraries.
find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET theoradec)

find_path(TOLUA_INCLUDE_DIR tolua++.h PATH_SUFFIXES lua5.1 REQUIRED)
find_library(TOLUA_LIBRARY NAMES tolua++5.1 REQUIRED)
find_path(TINYXML_INCLUDE_DIR tinyxml.h REQUIRED)
find_library(TINYXML_LIBRARY NAMES tinyxml REQUIRED)

add_library(zo_deps INTERFACE)
target_include_directories(zo_deps INTERFACE ${CMAKE_SOURCE_DIR}
                           ${TOLUA_INCLUDE_DIR} ${TINYXML_INCLUDE_DIR})
# Debian builds TinyXML with its own string class switched on.
target_compile_definitions(zo_deps INTERFACE TIXML_USE_STL)
target_link_libraries(zo_deps INTERFACE
  PkgConfig::SDL2 OpenGL::GL PkgConfig::OPENAL ZLIB::ZLIB PNG::PNG JPEG::JPEG
  PkgConfig::LUA ${TOLUA_LIBRARY} ${TINYXML_LIBRARY}
  PkgConfig::VORBIS PkgConfig::THEORA Threads::Threads)
