# clipview shows a nested clip on the frame the game shows: placed from its parent's frame 3, it shows
# its own frame 1 there and its frame 3 on the parent's frame 5. A language clip runs its class's script
# as in the game: on its parent's frame 3 it shows the language asked for (English unless asked), not
# its own frame 3.
foreach(case "t.Outer;3;en;255,0,0" "t.Outer;5;en;0,0,255" "t.Sign;3;en;255,0,0" "t.Sign;3;de;0,0,255")
  list(GET case 0 symbol)
  list(GET case 1 frame)
  list(GET case 2 language)
  list(GET case 3 colour)
  set(shot ${WORK}/nested-${symbol}-${frame}-${language}.png)
  execute_process(COMMAND ${CLIPVIEW} --content ${FIXTURES} --symbol ${symbol} --frames ${frame} --lang ${language}
    --out ${shot} RESULT_VARIABLE drawn OUTPUT_QUIET ERROR_QUIET)
  if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "clipview failed on frame ${frame} of ${symbol}")
  endif()
  execute_process(COMMAND ${CONVERT} ${shot} -format "%[pixel:p{10,10}]" info: OUTPUT_VARIABLE seen)
  if(NOT seen STREQUAL "srgb(${colour})")
    message(FATAL_ERROR "frame ${frame} of ${symbol} in ${language} shows ${seen}, not srgb(${colour})")
  endif()
endforeach()
