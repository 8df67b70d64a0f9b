# How our own code is compiled: against the ANSI interface of Windows 7, with GBK literals and no warning.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=GBK;-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>"
    "$<$<COMPILE_LANGUAGE:RC>:--codepage=65001>")
