# Runs `ludo bench` and compares the signature it prints with the recorded one.
# Usage: cmake -DLUDO=path/to/ludo -DEXPECTED=bench/signature.txt -P check_bench_signature.cmake
# (with -DLAUNCHER=..., a list such as node and its flags, for an executable run through one).
execute_process(COMMAND ${LAUNCHER} "${LUDO}" bench --jobs 0 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ludo bench failed (${rc}): ${err}")
endif()
string(REGEX MATCH "\"signature\":\"([^\"]*)\"" found "${out}")
if(NOT found)
  message(FATAL_ERROR "no signature in: ${out}")
endif()
set(actual "${CMAKE_MATCH_1}")
file(READ "${EXPECTED}" expected)
string(STRIP "${expected}" expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "bench signature ${actual} differs from the recorded ${expected}: a change of the rules or of the random draws changed what matches play; if intended, record the new one in bench/signature.txt with the reason in the commit")
endif()
message(STATUS "bench signature ${actual} matches")
