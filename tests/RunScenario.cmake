# Runs one headless script in a fresh data directory and compares standard output and exit status
# with NAME.expected beside it. The expected file's first line is "exit N".
string(REGEX REPLACE "\\.script$" ".expected" expected_file "${SCRIPT}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(seed 1)
set(clock "12:00")
file(STRINGS "${SCRIPT}" options REGEX "^#! ")
foreach(line ${options})
  if(line MATCHES "^#! seed ([0-9]+)")
    set(seed ${CMAKE_MATCH_1})
  elseif(line MATCHES "^#! clock ([0-9:]+)")
    set(clock ${CMAKE_MATCH_1})
  endif()
endforeach()
execute_process(
  COMMAND "${BINARY}" --headless --data-dir "${WORK}" --seed ${seed} --clock ${clock} --script "${SCRIPT}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ "${expected_file}" expected)
set(actual "exit ${status}\n${out}")
if(NOT actual STREQUAL expected)
  file(WRITE "${WORK}/actual.txt" "${actual}")
  message(FATAL_ERROR "output differs from ${expected_file}\n--- expected\n${expected}--- actual\n${actual}--- stderr\n${err}")
endif()
