# Linux: the Qt 6 desktop front end with its desktop packaging, the
# benchmarks, the fuzz targets, and a build under the sanitizers.
option(VELMARO_GUI "Build the Qt 6 desktop front end and its packaging" ON)
option(VELMARO_BENCH "Build the benchmarks" OFF)
option(VELMARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMARO_FUZZ "Build the fuzz targets (clang's libFuzzer) under both sanitizers" OFF)

set(VELMARO_SEED_TICKS seed_ticks_posix.cpp)
if(VELMARO_GUI)
  list(APPEND VELMARO_FRONT_ENDS gui)
endif()

if((VELMARO_SANITIZE OR VELMARO_FUZZ) AND NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "The sanitizers need GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
endif()

# Debian's hardening for the Linux build: checked buffer functions (they need
# the optimiser, so not in a debug build, nor under the sanitizers of the
# sanitizer and fuzz builds, which replace the same functions), stack
# protection, and a relocation table that is read-only once the program has
# started.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fstack-protector-strong)
  if(NOT VELMARO_SANITIZE AND NOT VELMARO_FUZZ)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  add_link_options(-Wl,-z,relro,-z,now)
endif()
if(VELMARO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELMARO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
