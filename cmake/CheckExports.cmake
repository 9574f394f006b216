# Fails unless the library's dynamic symbol table defines exactly the
# functions listed under "global:" in the version script, and no load or
# unload hook.
execute_process(COMMAND nm -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(defined)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  list(APPEND defined "${name}")
endforeach()
list(SORT defined)

file(READ ${EXPECTED} script)
string(REGEX MATCHALL "Java_[A-Za-z0-9_]+" expected "${script}")
list(SORT expected)

if(NOT defined STREQUAL expected)
  message(FATAL_ERROR "exported symbols differ\n  exported: ${defined}\n  expected: ${expected}")
endif()
message(STATUS "exports exactly: ${defined}")
