# One direction of the interoperability test. Every listing is one line per member, name=value,
# doubles as their bits; the reference's reading of its own file is the expectation.
#   reference_to_game: files the reference writes (its usual layout and a shuffled one) are read
#                      by the game exactly;
#   game_to_reference: the file the game writes is read by the reference exactly.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The name: a text, none ("null"), or one that is not UTF-8 ("broken", which the game writes
# mended, so the reference writes the mended name).
if(NAME STREQUAL "text")
  set(name_arg "")
else()
  set(name_arg ${NAME})
endif()

function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

function(expect_same what expected actual)
  if(NOT expected STREQUAL actual)
    file(WRITE "${WORK}/expected.txt" "${expected}")
    file(WRITE "${WORK}/actual.txt" "${actual}")
    message(FATAL_ERROR "${what} differs; compare ${WORK}/expected.txt and ${WORK}/actual.txt")
  endif()
endfunction()

run(ignored ${MONO} ${REFERENCE} write ${WORK}/reference.tovak ${name_arg})
run(expected ${MONO} ${REFERENCE} read ${WORK}/reference.tovak)
string(REGEX MATCHALL "\n" lines "${expected}")
list(LENGTH lines count)
if(NOT count EQUAL 167)
  message(FATAL_ERROR "the reference listed ${count} members, not 167:\n${expected}")
endif()

if(DIRECTION STREQUAL "reference_to_game")
  run(actual ${TOOL} read ${WORK}/reference.tovak)
  expect_same("the game's reading of the reference's file" "${expected}" "${actual}")
  run(ignored ${MONO} ${REFERENCE} shuffle ${WORK}/shuffled.tovak ${name_arg})
  run(actual ${TOOL} read ${WORK}/shuffled.tovak)
  expect_same("the game's reading of the reference's shuffled file" "${expected}" "${actual}")
else()
  run(ignored ${TOOL} write ${WORK}/game.tovak ${name_arg})
  run(actual ${MONO} ${REFERENCE} read ${WORK}/game.tovak)
  expect_same("the reference's reading of the game's file" "${expected}" "${actual}")
endif()
