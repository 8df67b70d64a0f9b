# How our own code is compiled: against the ANSI interface of Windows 7, with GBK literals and no warning.
# GB18030 encodes all of GBK alike, and also the micro sign in <chrono>, which GBK lacks.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=GB18030;-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>"
    "$<$<COMPILE_LANGUAGE:RC>:--codepage=65001>")
