set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Game rules compare floats strictly, so a multiply and an add must never be fused.
add_compile_options(-ffp-contract=off -pthread)
add_link_options(-pthread)

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wsuggest-override)
# Options structs are filled with designated initialisers that name only what differs.
add_compile_options(-Wno-missing-field-initializers)
# Vectors zero themselves, which makes copying one in a loop look costlier than it is.
add_compile_options(-Wno-range-loop-construct)
# GCC 12 raises these inside the standard library on correct code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)

set(BONKO_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(BONKO_SANITIZERS)
    add_compile_options(-fsanitize=${BONKO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BONKO_SANITIZERS})
endif()

# A cross compiler looks for a linker under its target's prefix, which mold does not install.
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
