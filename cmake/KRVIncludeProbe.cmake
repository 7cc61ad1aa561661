# Compiles a file that includes one header with the include folders a part of
# the build compiles with, and checks that it compiles or that it is refused
# for want of a header:
#
#   cmake -DCOMPILER=<c++> -DINCLUDES=<folders> -DHEADER=<name> -DEXPECT=compiles|refused
#         [-DMISSING=<name>] -DWORK=<folder> -P KRVIncludeProbe.cmake
#
# MISSING is the header the compiler must fail to find (HEADER by default).
cmake_minimum_required(VERSION 3.20)
foreach(var COMPILER HEADER EXPECT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "KRVIncludeProbe: ${var} is not set")
  endif()
endforeach()
if(NOT MISSING)
  set(MISSING ${HEADER})
endif()

string(MAKE_C_IDENTIFIER "${HEADER}" stem)
set(probe ${WORK}/probe_${stem}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
set(flags)
foreach(folder ${INCLUDES})
  list(APPEND flags -I${folder})
endforeach()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${probe}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)

if(EXPECT STREQUAL "compiles")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile here:\n${out}")
  endif()
elseif(EXPECT STREQUAL "refused")
  string(REPLACE "." "\\." pattern "${MISSING}")
  # GCC: "X.h: No such file or directory"; clang: "'X.h' file not found".
  if(result EQUAL 0 OR NOT out MATCHES "${pattern}('|: No such file| file not found)")
    message(FATAL_ERROR "${HEADER} should be refused here for want of ${MISSING}:\n${out}")
  endif()
  message(STATUS "${HEADER}: refused (${MISSING} is not seen)")
else()
  message(FATAL_ERROR "KRVIncludeProbe: EXPECT is compiles or refused, not ${EXPECT}")
endif()
