# The layers include one way only: engine nothing above it; common nothing of engine;
# export engine and common; cli and ui export, engine and common, never each other; cancel
# common alone. The shared include root lets any file name any header, so this is checked here.
# Run as: cmake -DROOT=<source dir> -P include_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(forbidden_engine common export cli ui cancel tests bench)
set(forbidden_common engine export cli ui cancel tests bench)
set(forbidden_export cli ui cancel tests bench)
set(forbidden_cli ui cancel tests bench)
set(forbidden_ui cli cancel tests bench)
set(forbidden_cancel engine export cli ui tests bench)

set(faults "")
foreach(layer engine common export cli ui cancel)
    file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
            string(REGEX MATCH "^[^/]+" top "${header}")
            if(header MATCHES "(^|/)\\.\\./")
                list(APPEND faults "${source}: ${header} reaches out of its folder")
            elseif(top IN_LIST forbidden_${layer})
                list(APPEND faults "${source}: ${layer} must not include ${header}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Includes against the layers:\n${report}")
endif()
