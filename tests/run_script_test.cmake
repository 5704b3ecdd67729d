# Runs one script through `ludo script FILE` and checks that its standard output matches
# the expected transcript byte for byte. Called by CTest with -DLUDO, -DSCRIPT, -DEXPECTED,
# and -DLAUNCHER (a list, e.g. node and its flags) when the executable is run through one.
cmake_minimum_required(VERSION 3.25)

foreach(var LUDO SCRIPT EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_script_test.cmake: -D${var}=... is required")
  endif()
endforeach()

execute_process(
  COMMAND ${LAUNCHER} "${LUDO}" script "${SCRIPT}"
  INPUT_FILE /dev/null
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

if(NOT status STREQUAL "0")
  # Plain message() prints the text as it is; FATAL_ERROR would rewrap it.
  message("--- stderr ---\n${errors}--- stdout ---\n${actual}")
  message(FATAL_ERROR "ludo script ${SCRIPT} exited with status ${status}")
endif()

file(READ "${EXPECTED}" expected)
if(actual STREQUAL expected)
  return()
endif()

if(DEFINED ACTUAL)
  file(WRITE "${ACTUAL}" "${actual}")
endif()

# Walk both texts a line at a time (not as CMake lists, so ';' in the text is harmless) to
# report the first line that differs.
set(line 1)
set(exp_rest "${expected}")
set(act_rest "${actual}")
while(TRUE)
  string(FIND "${exp_rest}" "\n" exp_nl)
  string(FIND "${act_rest}" "\n" act_nl)
  if(exp_nl EQUAL -1)
    set(exp_line "${exp_rest}")
  else()
    string(SUBSTRING "${exp_rest}" 0 ${exp_nl} exp_line)
  endif()
  if(act_nl EQUAL -1)
    set(act_line "${act_rest}")
  else()
    string(SUBSTRING "${act_rest}" 0 ${act_nl} act_line)
  endif()
  if(NOT exp_line STREQUAL act_line OR exp_nl EQUAL -1 OR act_nl EQUAL -1)
    break()
  endif()
  math(EXPR line "${line} + 1")
  math(EXPR exp_nl "${exp_nl} + 1")
  math(EXPR act_nl "${act_nl} + 1")
  string(SUBSTRING "${exp_rest}" ${exp_nl} -1 exp_rest)
  string(SUBSTRING "${act_rest}" ${act_nl} -1 act_rest)
endwhile()

if(exp_rest STREQUAL "")
  set(exp_line "<end of file>")
elseif(exp_nl EQUAL -1)
  set(exp_line "${exp_line}<no newline at end of file>")
endif()
if(act_rest STREQUAL "")
  set(act_line "<end of output>")
elseif(act_nl EQUAL -1)
  set(act_line "${act_line}<no newline at end of output>")
endif()

string(CONCAT report "first difference at line ${line}:\n"
  "- ${exp_line}\n"
  "+ ${act_line}\n")

find_program(DIFF_PROGRAM diff)
if(DIFF_PROGRAM AND DEFINED ACTUAL)
  execute_process(
    COMMAND "${DIFF_PROGRAM}" -u "${EXPECTED}" "${ACTUAL}"
    OUTPUT_VARIABLE unified)
  string(APPEND report "--- full diff (expected vs actual) ---\n${unified}")
endif()
message("${report}")
message(FATAL_ERROR "output of ${SCRIPT} differs from ${EXPECTED}")
