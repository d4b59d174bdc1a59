# Runs one headless script in a fresh data directory and compares standard output and exit status
# with NAME.expected beside it. The expected file's first line is "exit N".
#
# A line "#! restart" ends a run of the application and starts the next on the same data
# directory ("#! restart clock HH:MM" with the clock at that time); the expectation is then each
# run's "exit N" line and output, one after the other.
string(REGEX REPLACE "\\.script$" ".expected" expected_file "${SCRIPT}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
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

file(READ "${SCRIPT}" rest)
set(actual "")
set(stderr_all "")
set(run 0)
while(TRUE)
  string(FIND "${rest}" "\n#! restart" at)
  if(at EQUAL -1)
    set(part "${rest}")
  else()
    math(EXPR cut "${at} + 1")
    string(SUBSTRING "${rest}" 0 ${cut} part)
  endif()
  math(EXPR run "${run} + 1")
  file(WRITE "${WORK}/run${run}.script" "${part}")
  execute_process(
    COMMAND "${BINARY}" --headless --data-dir "${WORK}/data" --seed ${seed} --clock ${clock}
            --script "${WORK}/run${run}.script"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(APPEND actual "exit ${status}\n${out}")
  string(APPEND stderr_all "--- run ${run}\n${err}")
  if(at EQUAL -1)
    break()
  endif()
  # The restart line: its clock, then the next run's script after it.
  string(SUBSTRING "${rest}" ${cut} -1 rest)
  string(FIND "${rest}" "\n" eol)
  if(eol EQUAL -1)
    set(restart_line "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${eol} restart_line)
    math(EXPR next "${eol} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endif()
  if(restart_line MATCHES "^#! restart clock ([0-9:]+)")
    set(clock ${CMAKE_MATCH_1})
  endif()
endwhile()

file(READ "${expected_file}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${WORK}/actual.txt" "${actual}")
  message(FATAL_ERROR "output differs from ${expected_file}\n--- expected\n${expected}--- actual\n${actual}--- stderr\n${stderr_all}")
endif()
