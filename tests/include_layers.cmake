# The layers include one way only: engine nothing above it; common nothing of engine;
# export engine and common; cli and ui export, engine and common, never each other; cancel
# common alone. Inside the engine, the search and the circuit are libraries of their own: they
# include nothing of engine/ outside their folder but the shared headers listed for each (the
# search knows nothing of a run: the run's stage builds its table and reads its result), and
# engine/system reaches the search through its public headers only. The shared include root
# lets any file name any header, so this is checked here.
# Run as: cmake -DROOT=<source dir> -P include_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(forbidden_engine common export cli ui cancel tests bench)
set(forbidden_common engine export cli ui cancel tests bench)
set(forbidden_export cli ui cancel tests bench)
set(forbidden_cli ui cancel tests bench)
set(forbidden_ui cli cancel tests bench)
set(forbidden_cancel engine export cli ui tests bench)
# The texts' marking and lookup, which every layer includes, include no layer.
set(forbidden_i18n engine common export cli ui cancel tests bench)

# The engine's headers each inner folder may include besides its own.
set(shared_search
    engine/cover_complexity.h engine/cover_count.h engine/memory_budget.h
    engine/process_memory.h engine/search_monitor.h engine/system/system_cost.h engine/term.h)
set(shared_circuit
    engine/cover_complexity.h engine/run_data.h engine/system/function_system.h
    engine/system/system_run.h engine/term.h engine/utf8_text.h)
# The search's headers other folders may include: its entry with its questions and parameters.
set(public_search
    engine/search/cover_search.h engine/search/search_params.h engine/search/cover_problem.h
    engine/search/open_sets.h engine/search/system_cover_question.h)
# The solver's folder forwards the search's calls of the integer-programming solver to the
# module that defines them: those headers besides the public ones.
set(forwarded_by_solver engine/search/covering_mip.h engine/search/system_cover_mip.h)

set(faults "")
foreach(layer engine common export cli ui cancel i18n)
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

# A header named from an engine file: its own folder's when given without a folder.
function(engine_header source header out)
    if(header MATCHES "^engine/")
        set(${out} "${header}" PARENT_SCOPE)
    else()
        file(RELATIVE_PATH relative "${ROOT}" "${source}")
        get_filename_component(folder "${relative}" DIRECTORY)
        set(${out} "${folder}/${header}" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE engine_sources "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp")
foreach(source IN LISTS engine_sources)
    file(RELATIVE_PATH relative "${ROOT}" "${source}")
    get_filename_component(folder "${relative}" DIRECTORY)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        # The texts' marking and lookup are every layer's, the inner folders' too.
        if(header MATCHES "^i18n/")
            continue()
        endif()
        engine_header("${source}" "${header}" named)
        get_filename_component(named_folder "${named}" DIRECTORY)
        if(folder STREQUAL named_folder)
            continue()
        endif()
        if(folder MATCHES "^engine/(search|circuit)$")
            set(inner "${CMAKE_MATCH_1}")
            if(NOT named IN_LIST shared_${inner})
                list(APPEND faults "${source}: ${folder} must not include ${named}")
            endif()
        elseif(folder STREQUAL "engine/solver" AND named IN_LIST forwarded_by_solver)
            continue()
        elseif(named_folder STREQUAL "engine/search" AND NOT named IN_LIST public_search)
            list(APPEND faults "${source}: ${named} is the search's own")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Includes against the layers:\n${report}")
endif()
