# The content build's levels. Two scores, one sparse and peaky, one held and even, come out as loud as each
# other (through the same weighting the build uses) and well clear of full scale; their loops' length and seam
# are LoopSeamTest's, read by the game's own decoder. Of two effects, a knock keeps its peak just under full
# scale and a held tone is turned down under the ceiling; an effect that loops is levelled as an ambience.
include(${CMAKE_CURRENT_LIST_DIR}/SoundLevels.cmake)

# Makes one sound from its fixture and measures it into NAME_level and NAME_peak.
macro(make kind name)
  execute_process(COMMAND ${MAKE_SOUND} ${kind} ${FIXTURES}/${name}.${kind} ${WORK}/${name}.mp3 RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "make-sound.sh failed on ${name}.${kind} (exit ${result})")
  endif()
  measure(${WORK}/${name}.mp3 ${name}_level ${name}_peak)
endmacro()

foreach(score sparse dense)
  make(abc ${score})
  if(${score}_peak GREATER -5.5)
    message(FATAL_ERROR "${score}: peak ${${score}_peak} dBFS (under -6 dBFS expected)")
  endif()
endforeach()
execute_process(COMMAND awk "BEGIN { d = ${sparse_level} - (${dense_level}); print (d < 0 ? -d : d) }"
  OUTPUT_VARIABLE apart OUTPUT_STRIP_TRAILING_WHITESPACE)
if(apart GREATER 1)
  message(FATAL_ERROR "the tunes are ${apart} dB apart (${sparse_level} and ${dense_level} dB weighted)")
endif()

make(sfx knock)
make(sfx held)
# (the levels are 10 dB down, as above: the ceiling of -12.5 dB reads as -22.5)
if(knock_peak LESS -4 OR knock_peak GREATER -2 OR held_peak GREATER -2 OR held_level GREATER -22)
  message(FATAL_ERROR "knock: peak ${knock_peak} dBFS; held tone: peak ${held_peak} dBFS, ${held_level} dB weighted")
endif()

# A looping recipe is an ambience, 6 dB under the tunes, and no peakier than they are.
make(sfx bed)
execute_process(COMMAND awk "BEGIN { d = ${sparse_level} - (${bed_level}); print (d < 5 || d > 7) }"
  OUTPUT_VARIABLE off OUTPUT_STRIP_TRAILING_WHITESPACE)
if(off OR bed_peak GREATER -5.5)
  message(FATAL_ERROR "ambience: ${bed_level} dB weighted, the tunes ${sparse_level} dB; peak ${bed_peak} dBFS")
endif()
