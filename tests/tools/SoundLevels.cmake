# Measures a sound as the content build levels it: its loudness, the RMS through the ear's weighting (a
# gentle cut below 38 Hz, a lift of 4 dB above 1.7 kHz), and its peak, both in dB.

# measure(FILE LEVEL PEAK): the loudness of the whole file into LEVEL, its peak into PEAK.
# (the weighted level is measured 10 dB down, so that the weighting cannot clip; it reads 10 dB low)
function(measure file level peak)
  execute_process(COMMAND ${SOX} ${file} -n gain -10 highpass 38 0.5q treble 4 1681 0.7071q stats
    ERROR_VARIABLE weighted RESULT_VARIABLE result)
  execute_process(COMMAND ${SOX} ${file} -n stats ERROR_VARIABLE plain)
  string(REGEX MATCH "RMS lev dB +([-0-9.]+)" _ "${weighted}")
  set(rms ${CMAKE_MATCH_1})
  string(REGEX MATCH "Pk lev dB +([-0-9.]+)" _ "${plain}")
  set(${peak} ${CMAKE_MATCH_1} PARENT_SCOPE)
  if(NOT result EQUAL 0 OR rms STREQUAL "")
    message(FATAL_ERROR "cannot measure ${file}: ${weighted}")
  endif()
  set(${level} "${rms}" PARENT_SCOPE)
endfunction()

# loudest(FILE LEVEL): the loudness of the file's loudest 0.4 s (of windows a tenth of a second apart, the
# whole of a shorter file), read 10 dB low as above.
function(loudest file level)
  execute_process(COMMAND ${SOX} --i -D ${file} OUTPUT_VARIABLE length OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(best -200)
  set(tenths 0)
  while(true)
    math(EXPR whole "${tenths} / 10")
    math(EXPR part "${tenths} % 10")
    execute_process(COMMAND ${SOX} ${file} -n trim ${whole}.${part} 0.4 gain -10 highpass 38 0.5q treble 4 1681 0.7071q
      stats ERROR_VARIABLE weighted)
    if("${weighted}" MATCHES "RMS lev dB +([-0-9.]+)" AND CMAKE_MATCH_1 GREATER best)
      set(best ${CMAKE_MATCH_1})
    endif()
    math(EXPR tenths "${tenths} + 1")
    math(EXPR whole "(${tenths} + 4) / 10")
    math(EXPR part "(${tenths} + 4) % 10")
    if(${whole}.${part} GREATER length)
      break()
    endif()
  endwhile()
  set(${level} ${best} PARENT_SCOPE)
endfunction()
