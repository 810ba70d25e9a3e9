# Every CTest name is the same from build to build, so that `ctest -R NAME` finds again the
# test a report named. A parameter printed as its bytes ("40-byte object <…>") or an address
# ("0x55…") changes with every link; a printed value left in the name ("# GetParam() = …")
# holds blanks and brackets that -R reads as a pattern. Two tests of one name cannot be told
# apart. The names are read from `ctest -N`, so tests added anywhere are checked too.
# Run as: cmake -DCTEST=<ctest> -DBUILD=<build dir> -P test_names.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CTEST}" --test-dir "${BUILD}" -N
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N failed in ${BUILD}")
endif()

string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" lines "${listing}")
if(NOT lines)
    message(FATAL_ERROR "ctest -N lists no test in ${BUILD}")
endif()

set(faults "")
set(names "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${line}")
    if(name MATCHES "byte object <")
        list(APPEND faults "${name}\n    a parameter printed as its bytes: give it a name generator")
    elseif(name MATCHES "(^|[^0-9A-Za-z])0x[0-9a-fA-F]+")
        list(APPEND faults "${name}\n    an address in the name")
    elseif(name MATCHES "GetParam\\(\\)|TypeParam =|#")
        list(APPEND faults "${name}\n    a printed value in the name: discover with NO_PRETTY_VALUES")
    endif()
    list(APPEND names "${name}")
endforeach()

# Repeated names, found as equal neighbours once sorted.
list(LENGTH names count)
set(sorted ${names})
list(SORT sorted)
set(previous "")
foreach(name IN LISTS sorted)
    if(name STREQUAL previous)
        list(APPEND faults "${name}\n    given to two tests")
    endif()
    set(previous "${name}")
endforeach()

if(faults)
    list(LENGTH faults fault_count)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${fault_count} of ${count} test names cannot be asked for again with ctest -R:\n${text}")
endif()
message(STATUS "${count} test names, each stable and given once")
