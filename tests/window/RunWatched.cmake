# Plays a script in a window (invisible: SDL's offscreen driver, software renderer) and headless,
# and expects the very same answers from both.
file(REMOVE_RECURSE "${WORK}")
foreach(mode window headless)
  set(args --data-dir "${WORK}/${mode}" --seed 1 --clock 12:00 --script "${SCRIPT}")
  if(mode STREQUAL "headless")
    list(PREPEND args --headless)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "${BINARY}" ${args}
    OUTPUT_VARIABLE out_${mode} ERROR_VARIABLE err RESULT_VARIABLE status_${mode} TIMEOUT 60)
  if(NOT status_${mode} EQUAL 0)
    message(FATAL_ERROR "${mode}: exit ${status_${mode}}\n${out_${mode}}${err}")
  endif()
endforeach()
if(NOT out_window STREQUAL out_headless)
  message(FATAL_ERROR "the window answered\n${out_window}and headless play\n${out_headless}")
endif()
file(READ "${WORK}/window/tapforge.log" log)
if(NOT log MATCHES "First frame presented")
  message(FATAL_ERROR "the window never presented a frame:\n${log}")
endif()
