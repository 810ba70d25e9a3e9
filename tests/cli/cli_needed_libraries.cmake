# bulex-cli's start: the libraries the executable itself needs hold no Qt, no ICU and none of
# the solver's (COIN-OR, LAPACK, BLAS, gfortran, OpenMP), which it loads only when a run asks.
# cmake -DREADELF=... -DEXECUTABLE=... -P cli_needed_libraries.cmake
execute_process(COMMAND ${READELF} --dynamic ${EXECUTABLE}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${EXECUTABLE}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]*\\]" entries "${dynamic}")
if(NOT entries)
    message(FATAL_ERROR "no NEEDED entries in ${EXECUTABLE}")
endif()
foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" library "${entry}")
    if(library MATCHES "Qt|icu|Cbc|Clp|Osi|Cgl|Coin|lapack|blas|gfortran|gomp|glib|pcre")
        message(FATAL_ERROR "${EXECUTABLE} needs ${library} at start")
    endif()
    message(STATUS "needs ${library}")
endforeach()
