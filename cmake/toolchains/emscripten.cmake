# WebAssembly with Debian's Emscripten. Its linker runs JavaScript tools that
# need the acorn parser, which Debian keeps in /usr/share/nodejs: Debian's own
# node looks there, a node from elsewhere only when NODE_PATH says so. The
# tests run under node (Emscripten's toolchain file makes it the emulator).
set(velmaro_node_modules /usr/share/nodejs)
set(ENV{NODE_PATH} ${velmaro_node_modules})
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${velmaro_node_modules})
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_CXX_LINKER_LAUNCHER})
