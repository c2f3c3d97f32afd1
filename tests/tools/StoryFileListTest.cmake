# The story file list: every story file once, by the name and path the game loads it under, scripts with
# their "transparent" flag; and two files of one name stop the build with a line naming both.
set(root ${WORK}/story-list)
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/story/KodReelProject.json "{\"init\":{\"kodSrc\":\"story/\"}}")
file(WRITE ${root}/story/STORY.md "")
file(WRITE ${root}/story/scripts/opening.json "{\"exps\":[]}")
file(WRITE ${root}/story/scripts/dream.json "{\"transparent\":1,\"exps\":[]}")
file(WRITE ${root}/story/scripts/aside.txt "{\"transparent\":true,\"exps\":[]}")
file(WRITE ${root}/story/scripts/broken.json "{\"transparent\":1,")
file(WRITE ${root}/story/img/bg_street_morning.png.svg "<svg/>")
file(WRITE ${root}/story/img/photo.v2.jpg "")
file(WRITE ${root}/story/snd/bgm_morning.abc "")
file(WRITE ${root}/story/snd/se_page.sfx "")
file(WRITE ${root}/story/snd/amb_street.mp3 "")

function(make_list result_var error_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root}/story -DSHOWN=content/game/story
      -DOUTPUT=${root}/KodReelFileList.json -P ${SCRIPT}
    RESULT_VARIABLE result ERROR_VARIABLE error)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

make_list(result error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the list was not made: ${error}")
endif()
file(READ ${root}/KodReelFileList.json made)
set(expected [=[{"files":[
  {"name":"bg_street_morning","src":"img/bg_street_morning.png"},
  {"name":"photo","src":"img/photo.v2.jpg"},
  {"name":"aside","src":"scripts/aside.txt","para":{"transparent":1}},
  {"name":"broken","src":"scripts/broken.json","para":{"transparent":0}},
  {"name":"dream","src":"scripts/dream.json","para":{"transparent":1}},
  {"name":"opening","src":"scripts/opening.json","para":{"transparent":0}},
  {"name":"amb_street","src":"snd/amb_street.mp3"},
  {"name":"bgm_morning","src":"snd/bgm_morning.mp3"},
  {"name":"se_page","src":"snd/se_page.mp3"}
]}
]=])
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "the list made:\n${made}\nexpected:\n${expected}")
endif()

file(WRITE ${root}/story/snd/bg_street_morning.sfx "")
make_list(result error)
string(FIND "${error}"
  "content/game/story/img/bg_street_morning.png.svg and content/game/story/snd/bg_street_morning.sfx have the same name 'bg_street_morning'"
  named)
if(result EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "two files of one name were let through (exit ${result}): ${error}")
endif()
file(REMOVE ${root}/story/snd/bg_street_morning.sfx)

file(WRITE ${root}/story/snd/door.wav "")
make_list(result error)
string(FIND "${error}" "content/game/story/snd/door.wav: a story file is" named)
if(result EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "a file of a kind the engine cannot load was let through (exit ${result}): ${error}")
endif()
