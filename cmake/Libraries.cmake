# The outside libraries. Their Debian packages are listed in packages.txt.

find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz fontconfig libunibreak libcurl libcrypto zlib libzip
        libpcre2-8 cpp-httplib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
    # Feature macros inherited from their own dependencies would make the precompiled headers unusable.
    get_target_property(options PkgConfig::${name} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(FILTER options EXCLUDE REGEX "^-D_")
        set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
endforeach()

foreach(name glm fmt spdlog nlohmann_json CLI11 yaml-cpp GTest)
    find_package(${name} REQUIRED)
endforeach()

# MessagePack is headers only, and needs no Boost.
add_compile_definitions(MSGPACK_NO_BOOST GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
