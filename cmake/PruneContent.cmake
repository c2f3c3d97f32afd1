# Removes the files below ROOT that MANIFEST (one path a line, relative to ROOT) does not list: what a
# source that was renamed or deleted had built, so that nothing reads it twice or installs it.
#   cmake -DROOT=bin/content/<game> -DMANIFEST=<list> -P PruneContent.cmake
cmake_minimum_required(VERSION 3.25)
# The names are UTF-8: without it, file(STRINGS) cuts a name at every byte outside printable ASCII.
file(STRINGS ${MANIFEST} keep ENCODING UTF-8)
file(GLOB_RECURSE present RELATIVE ${ROOT} ${ROOT}/*)
foreach(file IN LISTS present)
  if(NOT file IN_LIST keep)
    file(REMOVE ${ROOT}/${file})
  endif()
endforeach()
