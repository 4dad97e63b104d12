# Run by CPack on the staged install before it packs it: the game's binary moves from bin/ to
# games/, where Debian keeps the programs of its section games.
file(GLOB staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*/bin" "${CPACK_TEMPORARY_DIRECTORY}/bin")
foreach(bin IN LISTS staged)
  get_filename_component(prefix "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${prefix}/games")
  file(RENAME "${bin}/sudoku" "${prefix}/games/sudoku")
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
