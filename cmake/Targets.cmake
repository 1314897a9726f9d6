# The few shapes that the project's targets come in.

# Headers that nearly every file needs and that never change, compiled once.
set(VELMORA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <nlohmann/json_fwd.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp CONTENT "")
add_library(velmora_common_headers OBJECT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
target_link_libraries(velmora_common_headers PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_precompile_headers(velmora_common_headers PRIVATE ${VELMORA_COMMON_HEADERS})

# velmora_group_sources(<target> <sources>...)
#
# A unity build compiles each folder as one file. Most of a small file's time goes on headers and templates that its
# neighbours share, so a clean build is several times quicker. In return, file-local names must be unique in a folder.
function(velmora_group_sources target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# velmora_library(<name> <folder> [PUBLIC <libraries>] [PRIVATE <libraries>])
#
# One library from every source below a folder, except main.cpp. It is an object library because components register
# themselves by name, and a linker drops the members of an archive that no code mentions.
function(velmora_library name folder)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}
        PUBLIC velmora_common_headers ${arg_PUBLIC}
        PRIVATE ${arg_PRIVATE}
        INTERFACE $<TARGET_OBJECTS:${name}>)
    target_precompile_headers(${name} REUSE_FROM velmora_common_headers)
    velmora_group_sources(${name} ${sources})
endfunction()

# velmora_optimise(<target> <flag>)
#
# Compiles a target at one level in every preset. GCC 12 crashes on headers that were precompiled at another level.
function(velmora_optimise target flag)
    target_compile_options(${target} PRIVATE ${flag})
    set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
endfunction()

# velmora_link(<program> <libraries>...)
#
# Goes through an interface library, because a program that names an object library itself gets its objects twice.
function(velmora_link program)
    add_library(${program}_libraries INTERFACE)
    target_link_libraries(${program}_libraries INTERFACE ${ARGN})
    target_link_libraries(${program} PRIVATE ${program}_libraries)
endfunction()

# velmora_program(<name> <main source> <libraries>...)
function(velmora_program name source)
    add_executable(${name} ${source})
    velmora_link(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM velmora_common_headers)
endfunction()
