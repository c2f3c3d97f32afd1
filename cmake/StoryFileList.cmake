# Writes the file list of a game's story folder, which the story engine reads at start-up: one entry per
# story file, named by its base name (the file name before its first "."), with its path below the story
# folder as the game loads it (a picture or sound by the name the content build gives it), and on a
# script its "transparent" flag. Two files of one base name would load into one name, so they stop the
# build with a line that names both.
#   cmake -DROOT=content/<game>/story -DSHOWN=<ROOT as it is named in messages> -DOUTPUT=<list> -P StoryFileList.cmake
cmake_minimum_required(VERSION 3.25)

set(project_file KodReelProject.json)

# The fault on one line of its own, as the content's other checks write theirs; the error that ends the
# build follows it.
function(refuse)
  string(CONCAT line ${ARGV})
  message(NOTICE "${line}")
  message(FATAL_ERROR "the story file list of ${SHOWN} is not made")
endfunction()
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
list(SORT sources)

set(names)
set(owners)
set(entries)
foreach(source IN LISTS sources)
  get_filename_component(file_name ${source} NAME)
  if(source STREQUAL project_file OR file_name MATCHES "^\\." OR file_name MATCHES "\\.md$")
    continue()
  endif()
  # What the content build makes of it.
  if(source MATCHES "\\.png\\.svg$")
    string(REGEX REPLACE "\\.svg$" "" built ${source})
  elseif(source MATCHES "\\.(abc|sfx)$")
    string(REGEX REPLACE "\\.(abc|sfx)$" ".mp3" built ${source})
  else()
    set(built ${source})
  endif()
  if(NOT built MATCHES "\\.(json|txt|png|jpg|mp3)$")
    refuse("${SHOWN}/${source}: a story file is a script (.json, .txt), a picture (.png.svg, .png, .jpg) or a "
      "sound (.abc, .sfx, .mp3)")
  endif()
  if(source MATCHES "[\"\\]")
    refuse("${SHOWN}/${source}: a story file's path holds no quote and no backslash")
  endif()
  string(REGEX REPLACE "\\..*$" "" name ${file_name})
  list(FIND names ${name} earlier)
  if(NOT earlier EQUAL -1)
    list(GET owners ${earlier} other)
    refuse("${SHOWN}/${other} and ${SHOWN}/${source} have the same name '${name}': story files must differ "
      "before the first '.' of their names")
  endif()
  list(APPEND names ${name})
  list(APPEND owners ${source})

  set(entry "{\"name\":\"${name}\",\"src\":\"${built}\"")
  if(built MATCHES "\\.(json|txt)$")
    # A script that is not JSON counts as opaque here; the checker and the engine name its fault.
    file(READ ${ROOT}/${source} text)
    string(JSON flag ERROR_VARIABLE not_there GET "${text}" transparent)
    set(transparent 0)
    if(NOT not_there AND flag MATCHES "^(1(\\.0*)?|ON)$")
      set(transparent 1)
    endif()
    string(APPEND entry ",\"para\":{\"transparent\":${transparent}}")
  endif()
  list(APPEND entries "${entry}}")
endforeach()

list(JOIN entries ",\n  " listed)
if(listed STREQUAL "")
  set(text "{\"files\":[]}\n")
else()
  set(text "{\"files\":[\n  ${listed}\n]}\n")
endif()
file(WRITE ${OUTPUT} "${text}")
