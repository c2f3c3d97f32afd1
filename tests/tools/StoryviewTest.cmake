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

# The names a player gives the heroine and the sprite: a player's-like pair unless given, as the texts
# show them.
foreach(given IN ITEMS "" "小铃")
  set(options)
  set(sprite 顶顶)
  if(given)
    set(options --set jinglingName=${given})
    set(sprite ${given})
  endif()
  execute_process(COMMAND ${STORYVIEW} --content ${CONTENT} opening --out ${WORK}/storyview-names.png --at 30000
      --verbose ${options}
    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0 OR NOT said MATCHES "runDialogText[^\n]*你就是姑婆天天念叨的林小满吧"
      OR NOT said MATCHES "runDialogText[^\n]*可是${sprite}，店是开了")
    message(FATAL_ERROR "the names are not 林小满 and ${sprite} (exit ${result}):\n${said}")
  endif()
endforeach()
