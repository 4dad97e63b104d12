# cmake -DDIR=... -DFILES="a;b;..." -DTEMPLATE=sw.js -P page_version.cmake
# Writes DIR/sw.js from TEMPLATE: the service worker keeps FILES (paths below DIR) under a
# version that is a hash of their contents, so any change to one of them is a new version.
set(_sums "")
foreach(f IN LISTS FILES)
  file(SHA256 "${DIR}/${f}" _sum)
  string(APPEND _sums "${f} ${_sum}\n")
endforeach()
string(SHA256 _all "${_sums}")
string(SUBSTRING "${_all}" 0 16 SUDOKU_PAGE_VERSION)
# The page itself is kept as "./" (its address whatever the query), beside the other files.
set(_list "\"./\"")
foreach(f IN LISTS FILES)
  if(NOT f STREQUAL "index.html")
    string(APPEND _list ", \"${f}\"")
  endif()
endforeach()
set(SUDOKU_PAGE_FILES "[${_list}]")
configure_file("${TEMPLATE}" "${DIR}/sw.js" @ONLY)
