# Every target of ours gets the same warnings; third-party headers come in as system headers.
add_library(mq_warnings INTERFACE)
target_compile_options(mq_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
if(MQ_WERROR)
  target_compile_options(mq_warnings INTERFACE -Werror)
endif()
# The fast linker keeps a rebuild after one change to seconds: every test program links again.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld MQ_HAVE_LLD)
if(MQ_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
  # GCC splits functions into hot and cold parts; linked by lld, an error thrown from a cold part is
  # at times not found by the handler that waits for it, and the program ends instead. Kept whole.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-reorder-blocks-and-partition)
  endif()
endif()
if(MQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
