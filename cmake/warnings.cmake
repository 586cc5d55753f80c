# The compiler's usual warnings, in the spelling of the compilers that know
# them (Emscripten's em++ is Clang).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra)
elseif(MSVC)
  add_compile_options(/W4)
endif()
