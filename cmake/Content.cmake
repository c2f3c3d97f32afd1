# The content build: text sources under content/<game>/ become the files a game loads, beside its
# executable in bin/content/<game>/. Incremental and parallel like any other build step:
#   *.abc (score)        -> *.mp3   abc2midi, fluidsynth, lame
#   *.sfx (effect recipe) -> *.mp3  sox, lame
#   *.png.svg            -> *.png   rsvg-convert
#   anything else         copied as it is
# and a story folder's file list, story/KodReelFileList.json, is made from the files beside it.
# A file there that no source builds any more (one renamed or deleted) is removed.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(LAME lame REQUIRED)
find_program(SOX sox REQUIRED)

set(MQ_CONTENT_OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content)

function(mq_content game)
  set(source_root ${PROJECT_SOURCE_DIR}/content/${game})
  set(output_root ${MQ_CONTENT_OUTPUT}/${game})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${source_root} ${source_root}/*)
  set(outputs)
  set(built)
  foreach(relative IN LISTS sources)
    set(source ${source_root}/${relative})
    get_filename_component(folder ${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${output_root}/${folder})
    if(relative MATCHES "\\.(abc|sfx)$")
      set(kind ${CMAKE_MATCH_1})
      string(REGEX REPLACE "\\.(abc|sfx)$" ".mp3" target ${relative})
      add_custom_command(OUTPUT ${output_root}/${target}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/content/make-sound.sh ${kind} ${source} ${output_root}/${target}
        DEPENDS ${source} ${PROJECT_SOURCE_DIR}/tools/content/make-sound.sh
        COMMENT "Sound ${game}/${target}" VERBATIM)
    elseif(relative MATCHES "\\.png\\.svg$")
      string(REGEX REPLACE "\\.svg$" "" target ${relative})
      add_custom_command(OUTPUT ${output_root}/${target}
        COMMAND ${RSVG_CONVERT} -o ${output_root}/${target} ${source}
        DEPENDS ${source}
        COMMENT "Picture ${game}/${target}" VERBATIM)
    elseif(relative MATCHES "(^|/)(STORY|README)\\.md$")
      continue()
    else()
      set(target ${relative})
      add_custom_command(OUTPUT ${output_root}/${target}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output_root}/${target}
        DEPENDS ${source} VERBATIM)
    endif()
    list(APPEND outputs ${output_root}/${target})
    string(APPEND built "${target}\n")
  endforeach()
  # What no source builds any more goes, once the rest is built: the list is written anew whenever a
  # source comes or goes.
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/content_${game}.list)
  set(pruned ${CMAKE_CURRENT_BINARY_DIR}/content_${game}.pruned)
  # A story folder's file list is made from its files (cmake/StoryFileList.cmake), anew when one of them
  # changes and when one comes or goes, which writes the manifest anew.
  set(story_list story/KodReelFileList.json)
  if(EXISTS ${source_root}/${story_list})
    message(FATAL_ERROR "content/${game}/${story_list} is made by the build from the story files: remove it")
  endif()
  if(IS_DIRECTORY ${source_root}/story)
    list(FILTER sources INCLUDE REGEX "^story/")
    list(TRANSFORM sources PREPEND ${source_root}/)
    add_custom_command(OUTPUT ${output_root}/${story_list}
      COMMAND ${CMAKE_COMMAND} -DROOT=${source_root}/story -DSHOWN=content/${game}/story
        -DOUTPUT=${output_root}/${story_list} -P ${PROJECT_SOURCE_DIR}/cmake/StoryFileList.cmake
      DEPENDS ${sources} ${manifest} ${PROJECT_SOURCE_DIR}/cmake/StoryFileList.cmake
      COMMENT "Story file list ${game}/${story_list}" VERBATIM)
    list(APPEND outputs ${output_root}/${story_list})
    string(APPEND built "${story_list}\n")
  endif()
  file(WRITE ${manifest} "${built}")
  add_custom_command(OUTPUT ${pruned}
    COMMAND ${CMAKE_COMMAND} -DROOT=${output_root} -DMANIFEST=${manifest} -P ${PROJECT_SOURCE_DIR}/cmake/PruneContent.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${pruned}
    DEPENDS ${outputs} ${manifest} ${PROJECT_SOURCE_DIR}/cmake/PruneContent.cmake VERBATIM)
  add_custom_target(content_${game} ALL DEPENDS ${outputs} ${pruned})
  install(DIRECTORY ${output_root} DESTINATION ${CMAKE_INSTALL_BINDIR}/content OPTIONAL)
endfunction()
