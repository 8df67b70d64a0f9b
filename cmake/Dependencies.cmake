# Debian ships jsoncpp and GoogleTest as binaries for Linux only, so both are cross-built from Debian's sources.
set(QVN_JSONCPP_SOURCE "${PROJECT_SOURCE_DIR}/.cache/jsoncpp" CACHE PATH "jsoncpp's sources")
set(QVN_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's sources")

if(NOT EXISTS "${QVN_JSONCPP_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "No jsoncpp in ${QVN_JSONCPP_SOURCE}: run scripts/build once, or set QVN_JSONCPP_SOURCE.")
endif()

block()
    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
    set(BUILD_SHARED_LIBS OFF)
    set(BUILD_OBJECT_LIBS OFF)
    foreach(feature TESTS POST_BUILD_UNITTEST PKGCONFIG_SUPPORT CMAKE_PACKAGE)
        set(JSONCPP_WITH_${feature} OFF)
    endforeach()
    add_subdirectory("${QVN_JSONCPP_SOURCE}" third_party/jsoncpp EXCLUDE_FROM_ALL SYSTEM)
    add_library(jsoncpp ALIAS jsoncpp_static)

    if(QVN_BUILD_TESTS OR QVN_BUILD_BENCH)
        set(INSTALL_GTEST OFF)
        add_subdirectory("${QVN_GOOGLETEST_SOURCE}" third_party/googletest EXCLUDE_FROM_ALL SYSTEM)
    endif()
endblock()
