# Windows: the core, the kit, the command-line programs and the tests, as
# static programs that need no DLL beside them. On a Linux machine they run
# under Wine, in a Wine prefix this build keeps for itself.
set(VELMARO_GUI OFF)
set(VELMARO_BENCH OFF)

set(VELMARO_SEED_TICKS seed_ticks_windows.cpp)
if(EXISTS ${PROJECT_SOURCE_DIR}/src/win32/CMakeLists.txt)
  list(APPEND VELMARO_FRONT_ENDS win32)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(VELMARO_WINE wine REQUIRED)
  set(VELMARO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(VELMARO_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine-template)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/run-under-wine.in ${CMAKE_BINARY_DIR}/run-under-wine
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                        WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine)
  # ctest starts the prefix's wineserver before the tests and stops it after.
  file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
       "set(CTEST_CUSTOM_PRE_TEST \"${CMAKE_CROSSCOMPILING_EMULATOR} --start-server\")\n"
       "set(CTEST_CUSTOM_POST_TEST \"${CMAKE_CROSSCOMPILING_EMULATOR} --stop-server\")\n")
endif()
