set(BONKO_COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Holds the include path and the precompiled headers that every other target reuses.
add_library(common STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC fmt::fmt glm::glm)
target_precompile_headers(common PRIVATE ${BONKO_COMMON_HEADERS})

# A library of every source under `folder`, standing on `below`. Further arguments are libraries that it wraps.
function(bonko_library name folder below)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${name} PUBLIC ${below} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# The next floor of src/, standing on the one declared before it.
set(BONKO_FLOORS common)
macro(bonko_floor name)
    list(GET BONKO_FLOORS -1 floor_below)
    bonko_library(${name} src/${name} ${floor_below} ${ARGN})
    list(APPEND BONKO_FLOORS ${name})
endmacro()

function(bonko_program name pattern)
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
        target_precompile_headers(${name} REUSE_FROM common)
    endif()
endfunction()
