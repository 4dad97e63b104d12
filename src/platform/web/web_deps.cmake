# The libraries of the browser build, under the target names the native build gets from its
# packages. SUDOKU_WEB_PREFIX is the prefix scripts/web-deps built (static WebAssembly libraries).
set(SUDOKU_WEB_PREFIX "" CACHE PATH "Prefix of the WebAssembly libraries (scripts/web-deps)")
if(NOT EXISTS "${SUDOKU_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "SUDOKU_WEB_PREFIX does not hold the WebAssembly libraries: run scripts/web")
endif()
set(_web "${SUDOKU_WEB_PREFIX}")

# No exception is caught on the game's way (JSON is parsed without them, files report through
# error codes), so none is compiled in: with catching on, every call that may throw inside a
# function with a destructor to run goes out to JavaScript and back (about a third of the first
# frame's time) and the wasm grows. A throw still ends the game with a message, as an uncaught
# one does anyway.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Standard headers Emscripten's libc++ lacks.
include_directories(SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/compat)

function(sudoku_web_target name)
  cmake_parse_arguments(T "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${T_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${T_LIBS}")
endfunction()

sudoku_web_target(SQLite::SQLite3 INCLUDES "${_web}/include" LIBS "${_web}/lib/libsqlite3.a")
sudoku_web_target(ZLIB::ZLIB INCLUDES "${_web}/include" LIBS "${_web}/lib/libz.a")
# nlohmann/json is header-only: the host's headers, seen alone (not all of /usr/include).
set(_json "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${_json}")
if(NOT EXISTS "${_json}/nlohmann")
  file(CREATE_LINK /usr/include/nlohmann "${_json}/nlohmann" SYMBOLIC)
endif()
sudoku_web_target(nlohmann_json::nlohmann_json INCLUDES "${_json}")
set(_freetype "${_web}/lib/libfreetype.a;${_web}/lib/libz.a")
sudoku_web_target(PkgConfig::SDL2 INCLUDES "${_web}/include/SDL2;${_web}/include"
  LIBS "${_web}/lib/libSDL2_ttf.a;${_web}/lib/libSDL2_mixer.a;${_web}/lib/libSDL2.a;${_freetype}")
sudoku_web_target(PkgConfig::CAIRO INCLUDES "${_web}/include/cairo"
  LIBS "${_web}/lib/libcairo.a;${_web}/lib/libpixman-1.a;${_web}/lib/libpng16.a;${_freetype}")
