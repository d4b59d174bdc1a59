# Takes a screenshot of the main scene of a new player in the first fight, past the loading scene
# and the name entry (tests/screens/tutorial_tap.script), and checks its pixels: not a blank
# picture, the gold amount drawn in its label's place in the gold colour (and not beside it), the
# health bar in red where the battle area puts it. Then a size no window has, refused.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${BINARY}" --screenshot "${WORK}/main.png" --data-dir "${WORK}/data" --seed 1 --clock 12:00
          --script "${NEW_PLAYER}"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screenshot failed (exit ${status}): ${err}")
endif()
# Each check: a rect of the canvas, a colour, and the least and most pixels of that colour in it.
execute_process(
  COMMAND "${CHECK}" "${WORK}/main.png"
          distinct 200
          "222 6 244 46 f5c542 150 100000"    # GoldDisplay "Gold: 12", right of its coin
          "0 6 170 24 f5c542 0 0"              # nothing gold to its left, where the name is
          "140 482 260 18 e5484d 3000 100000"  # the health bar, under the monster
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the picture ${WORK}/main.png fails its checks:\n${out}${err}")
endif()

# A size that no window has is refused with the usage, before anything is played.
execute_process(
  COMMAND "${BINARY}" --screenshot "${WORK}/none.png" --size 0x960 --data-dir "${WORK}/data"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "--size needs[^\n]*\nusage: tapforge " OR EXISTS "${WORK}/none.png")
  message(FATAL_ERROR "--size 0x960 gave exit ${status} and said:\n${err}")
endif()
