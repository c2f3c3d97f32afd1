# contentcheck given a folder that is not there says so in one line and exits 1, as for a fault, and
# still checks the folders it was given after it.
execute_process(COMMAND ${CONTENTCHECK} ${WORK}/no-such-content ${FIXTURES}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "exit ${code}, not 1: ${err}")
endif()
if(NOT err STREQUAL "contentcheck: ${WORK}/no-such-content: no such folder\n")
  message(FATAL_ERROR "not one line naming the folder: ${err}")
endif()
if(NOT out MATCHES "contentcheck: fixtures: [0-9]+ files")
  message(FATAL_ERROR "the folder after it went unchecked: ${out}")
endif()
