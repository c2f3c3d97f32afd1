# clipview shows a nested clip on the frame the game shows: placed from its parent's frame 3, it shows
# its own frame 1 there and its frame 3 on the parent's frame 5.
foreach(pair "3;255,0,0" "5;0,0,255")
  list(GET pair 0 frame)
  list(GET pair 1 colour)
  execute_process(COMMAND ${CLIPVIEW} --content ${FIXTURES} --symbol t.Outer --frames ${frame}
    --out ${WORK}/nested-${frame}.png RESULT_VARIABLE drawn OUTPUT_QUIET ERROR_QUIET)
  if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "clipview failed on frame ${frame}")
  endif()
  execute_process(COMMAND ${CONVERT} ${WORK}/nested-${frame}.png -format "%[pixel:p{10,10}]" info:
    OUTPUT_VARIABLE seen)
  if(NOT seen STREQUAL "srgb(${colour})")
    message(FATAL_ERROR "frame ${frame} of the parent shows ${seen}, not srgb(${colour})")
  endif()
endforeach()
