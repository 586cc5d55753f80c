# Programs that run during the build (the picture drawer, the icon
# renderer and its icon file's writer) run on the build machine. A cross build therefore builds them a
# second time, in a build of this project of their own with the build
# machine's compiler, and uses them from there as imported programs of the
# same names.
include_guard(GLOBAL)
set(host_tools ${VELMARO_BUILD_TOOLS})

# Or, given VELMARO_HOST_TOOLS, it uses those a build for the build machine
# has made and named there (VELMARO_EXPORT_HOST_TOOLS), as scripts/test does
# with its Linux build's.
set(VELMARO_HOST_TOOLS "" CACHE FILEPATH
    "The build machine's tools as another build of this project names them (its host-tools.cmake); unset, they are built here")
if(VELMARO_HOST_TOOLS)
  include(${VELMARO_HOST_TOOLS})
  foreach(tool IN LISTS host_tools)
    set_target_properties(${tool} PROPERTIES IMPORTED_GLOBAL TRUE)
  endforeach()
  return()
endif()

include(ExternalProject)
find_program(VELMARO_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(host_build ${CMAKE_BINARY_DIR}/host-tools)

set(host_programs)
foreach(tool IN LISTS host_tools)
  list(APPEND host_programs ${host_build}/tools/${tool})
endforeach()

# With make, the host build shares the outer build's jobs.
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(build_tools $(MAKE) ${host_tools})
else()
  set(build_tools ${CMAKE_COMMAND} --build ${host_build} --target ${host_tools})
endif()

ExternalProject_Add(velmaro_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_build}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VELMARO_HOST_CXX} -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${host_build}/tools
               -DVELMARO_GUI=OFF -DVELMARO_TESTS=OFF
    BUILD_COMMAND ${build_tools}
    BUILD_BYPRODUCTS ${host_programs}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")

foreach(tool IN LISTS host_tools)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_build}/tools/${tool})
  add_dependencies(${tool} velmaro_host_tools)
endforeach()
