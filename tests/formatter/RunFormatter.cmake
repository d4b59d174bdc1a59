# One set of values through both formatters: the game's tool writes the doubles, the reference
# hashes its texts of them, the tool compares those with its own; on a difference the reference's
# texts of the differing values are shown beside the game's.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  message("${stdout}${stderr}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endfunction()

run(${TOOL} values ${SET} ${WORK}/values.bin)
run(${MONO} ${REFERENCE} hash ${WORK}/values.bin ${WORK}/hashes.bin)
execute_process(COMMAND ${TOOL} compare ${WORK}/values.bin ${WORK}/hashes.bin ${WORK}/mismatches.bin
                RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
message("${stdout}${stderr}")
if(NOT status EQUAL 0)
  if(EXISTS ${WORK}/mismatches.bin)
    execute_process(COMMAND ${MONO} ${REFERENCE} print ${WORK}/mismatches.bin OUTPUT_VARIABLE reference)
    message("The reference writes (F2 | F0 | default | short form):\n${reference}")
  endif()
  message(FATAL_ERROR "the game's number texts differ from the reference's")
endif()
