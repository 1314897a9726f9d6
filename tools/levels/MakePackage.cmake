# Puts the level package in place, generating and checking it only if no cache holds one made from the same sources.
#
# The caches are the folder named by the environment variable VELMORA_CONTENT_CACHE, this build's own, and the release
# build's, which spares the sanitizer build the work.

set(digests "")
foreach(source ${SOURCES})
    file(SHA256 ${source} digest)
    cmake_path(GET source FILENAME name)
    string(APPEND digests ${name} ${digest})
endforeach()
string(SHA256 key "${digests}")
set(cached_name puzzles-${key}.zip)

set(caches $ENV{VELMORA_CONTENT_CACHE} ${OWN_CACHE} ${RELEASE_CACHE})
find_file(cached ${cached_name} PATHS ${caches} NO_DEFAULT_PATH NO_CACHE)

if(NOT cached)
    file(REMOVE_RECURSE ${OWN_CACHE})
    list(GET caches 0 cache)
    file(MAKE_DIRECTORY ${cache})
    set(cached ${cache}/${cached_name})
    # Other builds may be reading the cache, so the package gets its name only once it has passed.
    string(SHA1 builder ${PACKAGE})
    set(draft ${cache}/draft-${builder}.zip)
    # As many threads as the build may run jobs, if it says.
    set(threads "")
    if("$ENV{CMAKE_BUILD_PARALLEL_LEVEL}" MATCHES "^[1-9][0-9]*$")
        set(threads --threads $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
    endif()
    execute_process(COMMAND ${TOOL} generate ${draft} --handmade ${CMAKE_CURRENT_LIST_DIR}/handmade ${threads}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${TOOL} check ${draft} COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${draft} ${cached})
endif()

cmake_path(GET PACKAGE PARENT_PATH bundles)
file(MAKE_DIRECTORY ${bundles})
file(COPY_FILE ${cached} ${PACKAGE})
file(CHMOD ${PACKAGE} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(TOUCH ${PACKAGE})
