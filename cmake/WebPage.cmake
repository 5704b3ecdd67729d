# The game's page for browsers: build-web/index.html (web/index.html as it is), ludo.js and
# ludo.wasm, made from the same game sources as every other build: the session layer, the
# page's glue (src/web/) and the back ends of src/platform/web/ with their JavaScript side,
# src/platform/web/ludo-page.js.
# Included from cmake/WebCli.cmake, after the core library and the node settings.

file(GLOB LUDO_PAGE_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/web/*.cpp"
  "${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp")
set(LUDO_PAGE_LIBRARY "${CMAKE_SOURCE_DIR}/src/platform/web/ludo-page.js")

# A browser program whose runtime stays after main has set the page up, growing its memory
# as needed, with ludo-page.js for everything it asks of the browser and emscripten's
# WebSocket library for the link to the game server; OUTPUT.js and OUTPUT.wasm.
function(ludo_add_page target output)
  add_executable(${target} ${LUDO_PAGE_SOURCES})
  target_link_libraries(${target} PRIVATE ludo_session)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
    "--js-library=${LUDO_PAGE_LIBRARY}" -lwebsocket.js)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output}
    SUFFIX ".js"
    LINK_DEPENDS "${LUDO_PAGE_LIBRARY}"
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${LUDO_NODE_MODULES}")
  ludo_strict_warnings(${target})
endfunction()

ludo_add_page(ludo-web ludo)
# For the browser tests only, never served to players: the same page able to run a script
# given in its address (?script=TEXT) and show the frame it ends on, as
# `ludo screenshot --script` does (ludo-script.js and ludo-script.wasm).
ludo_add_page(ludo-web-script ludo-script)
target_compile_definitions(ludo-web-script PRIVATE LUDO_PAGE_SCRIPT=1)

# The page itself, copied next to its script whenever it changes.
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/index.html"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${CMAKE_SOURCE_DIR}/web/index.html"
          "${CMAKE_BINARY_DIR}/index.html"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/index.html"
  COMMENT "Copying the page web/index.html")
add_custom_target(ludo-web-page ALL DEPENDS "${CMAKE_BINARY_DIR}/index.html")
add_dependencies(ludo-web ludo-web-page)
add_dependencies(ludo-web-script ludo-web-page)

# The page played in headless Chromium as a phone: home, a quick match against the computer
# by taps, pauses, victory and home again (tests/web/match.mjs). Skipped without chromium or
# without node_modules (npm ci); LUDO_WEB_SHOTS=DIR keeps its screenshots. The other browser
# tests below are skipped alike.
find_program(LUDO_NODE node)
if(LUDO_NODE)
  add_test(NAME web/page-match
    COMMAND "${LUDO_NODE}" "${CMAKE_SOURCE_DIR}/tests/web/match.mjs" "${CMAKE_BINARY_DIR}")
  set_tests_properties(web/page-match PROPERTIES
    LABELS browser TIMEOUT 300 SKIP_RETURN_CODE 77)

  # A reload keeps the preferences, the waiting page asks for no display frames, and the
  # offline worker starts the game with the network off (needs make web's sw.js).
  add_test(NAME web/page-revisit
    COMMAND "${LUDO_NODE}" "${CMAKE_SOURCE_DIR}/tests/web/revisit.mjs" "${CMAKE_BINARY_DIR}")
  set_tests_properties(web/page-revisit PROPERTIES
    LABELS browser TIMEOUT 300 SKIP_RETURN_CODE 77)

  # Seat names typed into the page's own text box are kept and remembered.
  add_test(NAME web/page-names
    COMMAND "${LUDO_NODE}" "${CMAKE_SOURCE_DIR}/tests/web/names.mjs" "${CMAKE_BINARY_DIR}")
  set_tests_properties(web/page-names PROPERTIES
    LABELS browser TIMEOUT 300 SKIP_RETURN_CODE 77)

  # Touch areas of 44 points and more, none over another, upright and sideways on two phones;
  # two quick taps on an advert's close open nothing; taps near a piece reach it.
  add_test(NAME web/page-touch
    COMMAND "${LUDO_NODE}" "${CMAKE_SOURCE_DIR}/tests/web/touch.mjs" "${CMAKE_BINARY_DIR}")
  set_tests_properties(web/page-touch PROPERTIES
    LABELS browser TIMEOUT 300 SKIP_RETURN_CODE 77)

  # The page's still of tests/web/shot.script against the native build's screenshot of it.
  add_test(NAME web/page-shot
    COMMAND "${LUDO_NODE}" "${CMAKE_SOURCE_DIR}/tests/web/shot.mjs" "${CMAKE_BINARY_DIR}"
            "${CMAKE_SOURCE_DIR}/build/ludo")
  set_tests_properties(web/page-shot PROPERTIES
    LABELS browser TIMEOUT 300 SKIP_RETURN_CODE 77)

  # The page served by `ludo serve --web` opens its link to its own origin and is welcomed
  # there (the test build's window.ludoNet); needs the native build/ludo.
  add_test(NAME web/page-link
    COMMAND "${LUDO_NODE}" "${CMAKE_SOURCE_DIR}/tests/web/link.mjs" "${CMAKE_BINARY_DIR}"
            "${CMAKE_SOURCE_DIR}/build/ludo")
  set_tests_properties(web/page-link PROPERTIES
    LABELS browser TIMEOUT 300 SKIP_RETURN_CODE 77)

  # Four phones play a room of `ludo serve --web` by taps: one opens it, three join by its
  # link, all play it to the end on one position, ask to play again, and in the second match
  # one page is reloaded and another closed (the computer stands in, the others say so) and
  # opened again, each coming back to its seat (tests/web/online.mjs); needs build/ludo.
  add_test(NAME web/page-online
    COMMAND "${LUDO_NODE}" "${CMAKE_SOURCE_DIR}/tests/web/online.mjs" "${CMAKE_BINARY_DIR}"
            "${CMAKE_SOURCE_DIR}/build/ludo")
  set_tests_properties(web/page-online PROPERTIES
    LABELS browser TIMEOUT 420 SKIP_RETURN_CODE 77)
endif()
