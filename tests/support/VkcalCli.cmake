# Shared by the scripts that drive the real vkcal binary (cmake -P): run it, check what it says.
# VKCAL_RUN is the command line in front of the arguments (default: the binary alone).

if(NOT DEFINED VKCAL_RUN)
    set(VKCAL_RUN ${VKCAL})
endif()

# Runs vkcal with the arguments; fails unless it exits with expected_status. Sets out and err.
function(vkcal expected_status)
    execute_process(COMMAND ${VKCAL_RUN} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "vkcal ${ARGN}: exit status ${status}, not ${expected_status}\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_text actual expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "expected:\n${expected}\ngot:\n${actual}")
    endif()
endfunction()

function(expect_match text regex)
    if(NOT "${text}" MATCHES "${regex}")
        message(FATAL_ERROR "expected to match '${regex}':\n${text}")
    endif()
endfunction()

function(expect_same a b)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "${a} and ${b} differ")
    endif()
endfunction()

# A fresh data folder WORK whose Schedules folder holds the sample schedules and names file.
function(data_folder_with_samples)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK}/Schedules)
    foreach(name Hoops.vks Hoops.vkn Calls.vks Events.vks)
        file(COPY ${FIXTURES}/${name} DESTINATION ${WORK}/Schedules)
    endforeach()
endfunction()
