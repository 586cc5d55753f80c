# Writes one release of the page into a folder any static web server can
# serve, from the files the build made:
#   cmake -DPARTS=FOLDER -DPAGE=FOLDER -P release.cmake
# The program's JavaScript is written into velmaro.html, with the page's
# head and window the build wrote from the layout; its WebAssembly and
# the pictures are named by their contents (velmaro.<hash>.wasm,
# tic2.<hash>.bmp), so that a name always means the same bytes: velmaro.html
# names this release's files and nothing else, and no cache, the browser's or
# the service worker's, can give another release's file under one of them.
# The service worker is written with every file and its hash, and the
# release's own hash, so a new release is a new worker.
# Files are written before the page that names them, the page before the
# worker, and files of earlier releases removed last.
cmake_minimum_required(VERSION 3.25)
# The worker's template lies beside this script; the page's, with the
# front end in src/web/.
set(templates ${CMAKE_CURRENT_LIST_DIR})
set(page_template ${CMAKE_CURRENT_LIST_DIR}/../../src/web/velmaro.html.in)
foreach(folder PARTS PAGE)
  if(NOT ${folder})
    message(FATAL_ERROR "release.cmake: -D${folder}=FOLDER is needed")
  endif()
endforeach()
file(MAKE_DIRECTORY ${PAGE})

file(GLOB pictures RELATIVE ${PARTS} ${PARTS}/*.bmp)
list(SORT pictures)
# The pictures drawn for dense screens (tic2@2x.bmp) are named as the others,
# but the page asks for them only on a screen of their density.
set(dense_pictures ${pictures})
list(FILTER pictures EXCLUDE REGEX "@[0-9]+x\\.")
list(FILTER dense_pictures INCLUDE REGEX "@[0-9]+x\\.")
# What the page needs to start, and what installing it as an app needs.
set(named velmaro.wasm ${pictures} ${dense_pictures})
set(extras velmaro.webmanifest velmaro-192.png velmaro-512.png)

set(written)
set(served_names)   # "velmaro.wasm": "velmaro.<hash>.wasm", ... for the page
set(needed_hashes)  # "velmaro.<hash>.wasm": { hash: <sha256>, size: <bytes> }, ... for the worker
set(release_text)
foreach(file IN LISTS named)
  file(SHA256 ${PARTS}/${file} hash)
  string(SUBSTRING ${hash} 0 12 short)
  string(REGEX REPLACE "^([^.]*)\\.(.*)$" "\\1.${short}.\\2" served ${file})
  file(COPY_FILE ${PARTS}/${file} ${PAGE}/${served} ONLY_IF_DIFFERENT)
  list(APPEND written ${served})
  set(${file}_served ${served})
  list(APPEND served_names "\"${file}\": \"${served}\"")
  file(SIZE ${PARTS}/${file} size)
  list(APPEND needed_hashes "\"${served}\": { hash: '${hash}', size: ${size} }")
  string(APPEND release_text "${served} ${hash}\n")
endforeach()
foreach(file IN LISTS extras)
  file(COPY_FILE ${PARTS}/${file} ${PAGE}/${file} ONLY_IF_DIFFERENT)
  file(SHA256 ${PARTS}/${file} hash)
  list(APPEND written ${file})
  string(APPEND release_text "${file} ${hash}\n")
endforeach()

list(JOIN served_names ", " VELMARO_SERVED_NAMES)
set(VELMARO_PICTURES)
foreach(file IN LISTS pictures)
  list(APPEND VELMARO_PICTURES "\"${file}\"")
endforeach()
list(JOIN VELMARO_PICTURES ", " VELMARO_PICTURES)
# The four pictures are asked for as soon as the browser reads the page's
# head, as the program is; the page's own fetches of them take these answers.
set(VELMARO_PRELOADS)
foreach(file IN LISTS pictures)
  list(APPEND VELMARO_PRELOADS "<link rel=\"preload\" href=\"${${file}_served}\" as=\"fetch\" crossorigin>")
endforeach()
list(JOIN VELMARO_PRELOADS "\n" VELMARO_PRELOADS)
set(VELMARO_WASM ${velmaro.wasm_served})
file(READ ${PARTS}/velmaro-head.html VELMARO_HEAD)
file(READ ${PARTS}/velmaro-window.html VELMARO_WINDOW)
file(READ ${PARTS}/velmaro.js VELMARO_PROGRAM)
string(TOLOWER "${VELMARO_PROGRAM}" program)
if(program MATCHES "</script|<!--")
  message(FATAL_ERROR "release.cmake: velmaro.js holds what would end its script in velmaro.html")
endif()
configure_file(${page_template} ${PAGE}/velmaro.html @ONLY)
# The comments are the source's, not the page's: a line that is only a
# comment is left out of what every first visit loads.
file(READ ${PAGE}/velmaro.html page)
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" page "${page}")
file(WRITE ${PAGE}/velmaro.html "${page}")
file(SHA256 ${PAGE}/velmaro.html hash)
list(APPEND written velmaro.html)
file(SIZE ${PAGE}/velmaro.html size)
list(APPEND needed_hashes "\"velmaro.html\": { hash: '${hash}', size: ${size} }")
string(APPEND release_text "velmaro.html ${hash}\n")

string(SHA256 release ${release_text})
string(SUBSTRING ${release} 0 16 VELMARO_RELEASE)
list(JOIN needed_hashes ",\n  " VELMARO_NEEDED)
set(VELMARO_EXTRAS)
foreach(file IN LISTS extras)
  list(APPEND VELMARO_EXTRAS "'${file}'")
endforeach()
list(JOIN VELMARO_EXTRAS ", " VELMARO_EXTRAS)
configure_file(${templates}/service-worker.js.in ${PAGE}/service-worker.js @ONLY)
list(APPEND written service-worker.js)

file(GLOB present RELATIVE ${PAGE} ${PAGE}/*)
foreach(file IN LISTS present)
  if(NOT file IN_LIST written AND NOT IS_DIRECTORY ${PAGE}/${file})
    file(REMOVE ${PAGE}/${file})
  endif()
endforeach()
