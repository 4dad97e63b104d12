# The page: game.js + game.wasm + game.data (levels, texts, fonts) beside index.html.
file(GLOB WEB_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/*.cpp)
target_sources(sudoku_sdl PRIVATE ${WEB_SRC})

set(_page "${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web")
# Fonts cut to the glyphs of the game's texts (scripts/web-fonts), where the game looks for them.
set(SUDOKU_WEB_FONTS "" CACHE PATH "Folder of the subset fonts (scripts/web-fonts)")
set_target_properties(sudoku PROPERTIES OUTPUT_NAME game SUFFIX ".js")
# The levels, one pack per difficulty read by offset (scripts/web-levels): a few files for the
# page's file system to make instead of 2,000.
file(GLOB_RECURSE _levels CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/levels/*.json)
set(_packs "${CMAKE_BINARY_DIR}/levels")
set(_pack_files ${_packs}/Easy.pack ${_packs}/Medium.pack ${_packs}/Hard.pack ${_packs}/Expert.pack)
add_custom_command(OUTPUT ${_pack_files}
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-levels ${CMAKE_CURRENT_SOURCE_DIR}/data/levels ${_packs}
  DEPENDS ${_levels} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-levels
  COMMENT "Packing the levels for the page")
add_custom_target(level_packs DEPENDS ${_pack_files})
add_dependencies(sudoku level_packs)
target_link_options(sudoku PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=_main,_sudoku_run_script,_sudoku_back,_sudoku_frame_now,_sudoku_wake,_sudoku_locate,_sudoku_paste,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,ENV"
  "SHELL:--js-library ${_page}/library_sudoku.js"
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/data/lang@/res/lang"
  "SHELL:--preload-file ${_packs}@/res/levels"
  "SHELL:--preload-file ${SUDOKU_WEB_FONTS}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file ${SUDOKU_WEB_FONTS}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "SHELL:--preload-file ${SUDOKU_WEB_FONTS}/NotoSansCJKsc-Regular.otf@/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf"
  "SHELL:--preload-file ${SUDOKU_WEB_FONTS}/NotoSansCJKsc-Bold.otf@/usr/share/fonts/opentype/noto/NotoSansCJKsc-Bold.otf")
file(GLOB_RECURSE _lang CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/lang/*)
set_property(TARGET sudoku APPEND PROPERTY LINK_DEPENDS ${_lang} ${_pack_files} ${_page}/library_sudoku.js
  ${SUDOKU_WEB_FONTS}/DejaVuSans.ttf ${SUDOKU_WEB_FONTS}/NotoSansCJKsc-Regular.otf)
configure_file(${_page}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
target_sources(sudoku_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/page_calls.cpp)
# Emscripten's JavaScript tools find Debian's node modules (acorn, ...) only through NODE_PATH.
set_property(TARGET sudoku PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
include(${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/web_app.cmake)  # installable, offline, the mirror
