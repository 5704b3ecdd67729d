# The tests that run a build's command line as a user would: every tests/scripts/NAME.script
# that has a NAME.expected next to it becomes the test script/NAME (its standard output must
# match byte for byte), and bench/signature compares `bench`'s signature with the recorded one.

# EXECUTABLE is the command line's file; LAUNCHER, when not empty, the command that runs it
# (node for the web build).
function(ludo_add_script_tests executable launcher)
  file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/scripts/*.script")
  # Listed only so that adding or removing an .expected file re-runs the configure step.
  file(GLOB expected_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/scripts/*.expected")
  foreach(script IN LISTS scripts)
    get_filename_component(name "${script}" NAME_WE)
    get_filename_component(dir "${script}" DIRECTORY)
    set(expected "${dir}/${name}.expected")
    if(EXISTS "${expected}")
      add_test(NAME "script/${name}"
        COMMAND "${CMAKE_COMMAND}"
          "-DLUDO=${executable}"
          "-DLAUNCHER=${launcher}"
          "-DSCRIPT=${script}"
          "-DEXPECTED=${expected}"
          "-DACTUAL=${CMAKE_BINARY_DIR}/script-output/${name}.actual"
          -P "${CMAKE_SOURCE_DIR}/tests/run_script_test.cmake"
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
      set_tests_properties("script/${name}" PROPERTIES LABELS script TIMEOUT 300)
    endif()
  endforeach()
endfunction()

function(ludo_add_bench_signature_test executable launcher)
  add_test(NAME "bench/signature"
    COMMAND "${CMAKE_COMMAND}" "-DLUDO=${executable}" "-DLAUNCHER=${launcher}"
      "-DEXPECTED=${CMAKE_SOURCE_DIR}/bench/signature.txt"
      -P "${CMAKE_SOURCE_DIR}/tests/check_bench_signature.cmake")
  set_tests_properties("bench/signature" PROPERTIES LABELS sim TIMEOUT 900)
endfunction()
