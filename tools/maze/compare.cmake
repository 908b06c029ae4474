# Runs the maze tool on a layout and fails when its output differs from the committed maze.
execute_process(COMMAND ${EMULATOR} ${TOOL} ${LAYOUT} ${NAME} ${SIZE} ${OFFSET_Y} OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the maze tool refused ${LAYOUT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${EXPECTED} is not what the maze tool makes of ${LAYOUT}: run the tool again")
endif()
