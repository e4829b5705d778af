# Read by ctest before the tests of a build folder are listed (the folders'
# TEST_INCLUDE_FILES, see tests/CMakeLists.txt): every test defined after it,
# in this folder and below, runs through privat-miljoe.sh, whatever its
# command is: a test program, a script or an interpreter. A command that
# already starts with it is left as it is.
if(COMMAND vexa_privat_miljoe_indlaest)
  return()
endif()
function(vexa_privat_miljoe_indlaest)
endfunction()

function(add_test navn kommando)
  set(launcher "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/privat-miljoe.sh")
  # The arguments are passed on one by one in brackets, so that empty ones
  # and ones holding semicolons arrive as they were.
  set(kald "_add_test([=====[${navn}]=====]")
  if(NOT kommando STREQUAL launcher)
    string(APPEND kald " [=====[${launcher}]=====]")
  endif()
  math(EXPR sidste "${ARGC} - 1")
  foreach(i RANGE 1 ${sidste})
    string(APPEND kald " [=====[${ARGV${i}}]=====]")
  endforeach()
  cmake_language(EVAL CODE "${kald})")
endfunction()
