# storyview on the game's own built story: the generated file list loads through the engine's start-up,
# the opening prepares and plays, every click wait is clicked through until the story is complete, and
# two runs give the same contact sheet.
set(sheets)
foreach(run IN ITEMS 1 2)
  set(sheet ${WORK}/storyview-${run}.png)
  file(REMOVE ${sheet})
  execute_process(COMMAND ${STORYVIEW} --content ${CONTENT} opening --out ${sheet} --at 0,2500,20000,600000
    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT said MATCHES "4 shots of opening, the story complete by the last")
    message(FATAL_ERROR "storyview run ${run} (exit ${result}): ${said}\n${errors}")
  endif()
  list(APPEND sheets ${sheet})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${sheets} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "two runs of one story gave different sheets: ${sheets}")
endif()
