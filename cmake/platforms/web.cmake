# WebAssembly: the core, the kit, the command-line programs and the tests,
# run under node, and the browser page (src/web/), played in Chromium.
set(VELMARO_GUI OFF)
set(VELMARO_BENCH OFF)

set(VELMARO_SEED_TICKS seed_ticks_web.cpp)
if(EXISTS ${PROJECT_SOURCE_DIR}/src/web/CMakeLists.txt)
  list(APPEND VELMARO_FRONT_ENDS web)
endif()

# The replay driver ends a game that runs out of draws by catching what the
# random source throws through the core, so C++ exceptions are on throughout.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Programs started from the command line under node: the real file system
# (the replay scripts, the pictures, standard input), their own exit status,
# and the program compiled as it loads, which needs no fetch of the .wasm.
set(VELMARO_COMMAND_LINE_LINK_OPTIONS
    -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
