# Runs a replay through the headless game and checks its trace: every line of the
# expected file (blank lines and '#' comments aside) must turn up as a trace event, in
# that order, with other events allowed in between; and no error may be traced.
#   cmake -DBINARY=... -DSCENE=... -DREPLAY=... -DEXPECTED=... -P CheckReplay.cmake
execute_process(
  COMMAND "${BINARY}" --headless --scene "${SCENE}" --seed 1 --replay "${REPLAY}" --trace
  OUTPUT_VARIABLE trace
  ERROR_VARIABLE messages
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${REPLAY}: the game exited with ${status}\n${messages}")
endif()

string(REGEX REPLACE "\n$" "" trace "${trace}")
string(REPLACE "\n" ";" trace_lines "${trace}")
set(events "")
foreach(line IN LISTS trace_lines)
  string(REGEX REPLACE "^[0-9]+ " "" event "${line}")
  if(event MATCHES "^error ")
    message(FATAL_ERROR "${REPLAY}: ${line}")
  endif()
  list(APPEND events "${event}")
endforeach()

file(STRINGS "${EXPECTED}" expected_lines)
list(LENGTH events event_count)
set(next 0)
foreach(expected IN LISTS expected_lines)
  if(expected STREQUAL "" OR expected MATCHES "^#")
    continue()
  endif()
  set(found FALSE)
  while(next LESS event_count)
    list(GET events ${next} event)
    math(EXPR next "${next} + 1")
    if(event STREQUAL expected)
      set(found TRUE)
      break()
    endif()
  endwhile()
  if(NOT found)
    message(FATAL_ERROR "${REPLAY}: \"${expected}\" is not in the trace where expected\n${trace}")
  endif()
endforeach()
