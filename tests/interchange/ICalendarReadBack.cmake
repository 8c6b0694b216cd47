# An export of the sample schedules read back by Debian's python3-icalendar:
#   cmake -DVKCAL=... -DPYTHON3=... -DREADER=read_back_ics.py -DWORK=... -DFIXTURES=... -P ...

include(${CMAKE_CURRENT_LIST_DIR}/../support/VkcalCli.cmake)
data_folder_with_samples()
# An empty preferences file: names shown by the default option.
vkcal(0 --data ${WORK} export-ics --show Hoops.vks --show Events.vks --show Calls.vks
      ${WORK}/samples.ics)
execute_process(COMMAND ${PYTHON3} ${READER} ${WORK}/samples.ics RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "python3-icalendar read-back failed:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK})
