# The page as an app a phone installs and plays offline: its manifest and icons (drawn by the
# icon maker of packaging/ from the title mark's own code, run under node), the mirror of the
# screen for screen readers and the keyboard (mirror.js, fed by src/app/page_mirror_view.cpp), and the
# service worker that keeps every file of the page, versioned by a hash of them (sw.js, written
# after the game is linked; offline.js hands the page to it).
add_executable(sudoku_icons ${CMAKE_CURRENT_SOURCE_DIR}/packaging/make_icons.cpp)
target_link_libraries(sudoku_icons PRIVATE sudoku_design sudoku_sdl)
# Compiled at once from the file: this Emscripten would fetch() the wasm when node has fetch.
target_link_options(sudoku_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
set_property(TARGET sudoku_icons PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
# Emscripten's own way to run a program passes node an option Debian's node does not know.
find_program(_node NAMES node nodejs REQUIRED)
set(_app_icons manifest.json icon-192.png icon-512.png icon-maskable-512.png)
list(TRANSFORM _app_icons PREPEND "${CMAKE_BINARY_DIR}/" OUTPUT_VARIABLE _app_icon_files)
add_custom_command(OUTPUT ${_app_icon_files}
  COMMAND ${_node} $<TARGET_FILE:sudoku_icons> --page ${CMAKE_BINARY_DIR}
  DEPENDS sudoku_icons
  COMMENT "Drawing the page's icons and writing its manifest" VERBATIM)

configure_file(${_page}/mirror.js ${CMAKE_BINARY_DIR}/mirror.js COPYONLY)
configure_file(${_page}/offline.js ${CMAKE_BINARY_DIR}/offline.js COPYONLY)
# Every file the page loads; another file of the page joins this list to be kept offline.
set(SUDOKU_PAGE_FILES index.html game.js game.wasm game.data mirror.js offline.js ${_app_icons})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} "-DFILES=${SUDOKU_PAGE_FILES}" -DTEMPLATE=${_page}/sw.js
          -P ${_page}/page_version.cmake
  DEPENDS sudoku ${_app_icon_files} ${_page}/sw.js ${_page}/page_version.cmake ${CMAKE_BINARY_DIR}/index.html
          ${CMAKE_BINARY_DIR}/mirror.js ${CMAKE_BINARY_DIR}/offline.js
  COMMENT "Versioning the page's service worker" VERBATIM)
add_custom_target(page_app ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
