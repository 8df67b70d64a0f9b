# The kinds of target. Each is made of all the sources in and below the calling folder, so a new file needs no entry.
# DEPENDS takes our own targets, `jsoncpp` and Windows libraries (gdiplus, comctl32, ...) alike.
include(GoogleTest)

function(qvn_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.def)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, but for those named.
function(qvn_add_subfolders)
    cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        if(NOT folder IN_LIST ARG_EXCEPT)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# qvn_add_room(<target> [ROOT <folder>] [DEPENDS <library>...])
# A static library. Its headers are found from ROOT (by default the calling folder), and only by those that link it.
function(qvn_add_room target)
    cmake_parse_arguments(ARG "" "ROOT" "DEPENDS" ${ARGN})
    if(NOT ARG_ROOT)
        set(ARG_ROOT .)
    endif()
    cmake_path(ABSOLUTE_PATH ARG_ROOT NORMALIZE)
    qvn_folder_sources(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${ARG_ROOT}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} qvn_resource_ids)
endfunction()

# qvn_add_dll(<target> [DEPENDS <library>...])
# <target>.dll, which exports what the folder's .def file lists.
function(qvn_add_dll target)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    qvn_folder_sources(sources)
    add_library(${target} SHARED ${sources})
    set_target_properties(${target} PROPERTIES PREFIX "")
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
endfunction()

# A console program that holds the library's resources and finds QvnRun.dll beside it.
function(qvn_add_test_program target)
    qvn_folder_sources(sources)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE .)
    target_link_libraries(${target} PRIVATE ${ARGN} qvn_test_support qvn_resources qvn_test_manifest)
    add_dependencies(${target} QvnRun)
endfunction()

# qvn_add_test(<folder> [TIME_LIMIT <seconds>] [DEPENDS <library>...])
# <folder>_tests.exe. Each case is the CTest test <folder>.<Suite>.<Case>, run in a process and on a desktop of its own.
function(qvn_add_test name)
    cmake_parse_arguments(ARG "" "TIME_LIMIT" "DEPENDS" ${ARGN})
    if(NOT ARG_TIME_LIMIT)
        set(ARG_TIME_LIMIT 90)
    endif()
    qvn_add_test_program(${name}_tests ${ARG_DEPENDS} qvn_test_main)
    set_target_properties(${name}_tests PROPERTIES
        CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/lib/run-test;${ARG_TIME_LIMIT}")
    gtest_discover_tests(${name}_tests
        TEST_PREFIX "${name}." NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${ARG_TIME_LIMIT}
        WORKING_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
        PROPERTIES LABELS ${name} RESOURCE_GROUPS desktop:1)
endfunction()

# qvn_add_bench(<folder> [DEPENDS <library>...])
# <folder>_bench.exe, which scripts/bench builds and runs.
function(qvn_add_bench name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    qvn_add_test_program(${name}_bench ${ARG_DEPENDS} qvn_bench_support qvn_test_main)
    set_target_properties(${name}_bench PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(benchmarks ${name}_bench)
endfunction()

# Includes point one way: a room may link only rooms of a lower layer, so that no subsystem sees another's headers; a
# host may link only the contract and the host's services.
function(qvn_check_layers)
    # Lowest first; the rooms of one layer are separated by commas.
    set(layers
        "qvn_contract"
        "qvn_framework"
        "Nexil64"
        "qvn_core"
        "qvn_kit"
        "qvn_stat,qvn_futures,qvn_options,qvn_notepad,qvn_instruments,qvn_popups,qvn_tools"
        "QvnRun")
    set(rank 0)
    set(rooms qvn_host_services QvnHost MinimalHost)
    foreach(layer IN LISTS layers)
        string(REPLACE "," ";" layer "${layer}")
        foreach(room IN LISTS layer)
            set(rank_of_${room} ${rank})
            list(APPEND rooms ${room})
        endforeach()
        math(EXPR rank "${rank} + 1")
    endforeach()

    foreach(room IN LISTS rooms)
        if(NOT TARGET ${room})
            continue()
        endif()
        get_target_property(links ${room} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(NOT DEFINED rank_of_${link})
                continue()
            elseif(NOT DEFINED rank_of_${room})
                if(NOT link STREQUAL "qvn_contract")
                    message(FATAL_ERROR "${room} may know the library only through include/qvnrun, not ${link}")
                endif()
            elseif(NOT rank_of_${link} LESS rank_of_${room})
                message(FATAL_ERROR "${room} may not link ${link}: includes point from the exports to the subsystems, "
                                    "and on to kit, core, platform and include/qvnrun")
            endif()
        endforeach()
    endforeach()
endfunction()
