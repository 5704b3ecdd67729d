# The web build: the game's headless command line (`script`, `sim` and `bench`) compiled by
# emscripten into build-web/ludo-cli.js for node, with the script tests and the bench
# signature check run through it, and the game's page for browsers (cmake/WebPage.cmake).
# Included from CMakeLists.txt under that toolchain.

# The header-only libraries. Their CMake packages are not found from emscripten's sysroot,
# and the host's include folder must not be searched (its C library headers would hide
# emscripten's), so only their own folders are linked into the build tree.
set(LUDO_HOST_HEADERS "/usr/include" CACHE PATH "Folder holding the host's nlohmann/ and CLI/ headers")
set(LUDO_WEB_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${LUDO_WEB_HEADERS}")
foreach(folder nlohmann CLI)
  if(NOT EXISTS "${LUDO_HOST_HEADERS}/${folder}")
    message(FATAL_ERROR "${LUDO_HOST_HEADERS}/${folder} is missing: run scripts/install-deps")
  endif()
  file(REMOVE "${LUDO_WEB_HEADERS}/${folder}")
  file(CREATE_LINK "${LUDO_HOST_HEADERS}/${folder}" "${LUDO_WEB_HEADERS}/${folder}" SYMBOLIC)
endforeach()

# Exceptions are off by default in emscripten; the game throws and catches them, so compile
# and link with them on alike.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Drawing throws nothing, and with exceptions on every call that could throw past a
# destructor goes out to JavaScript and back: the scene's drawing, the art and the page's
# canvas are compiled without them.
file(GLOB LUDO_DRAWING_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/platform/render/*.cpp"
  "${CMAKE_SOURCE_DIR}/src/platform/art/*.cpp"
  "${CMAKE_SOURCE_DIR}/src/platform/web/WebCanvas.cpp"
  "${CMAKE_SOURCE_DIR}/src/platform/web/WebPainter.cpp")
set_source_files_properties(${LUDO_DRAWING_SOURCES} PROPERTIES COMPILE_OPTIONS -fno-exceptions)

add_library(ludo_core STATIC ${LUDO_CORE_SOURCES})
target_include_directories(ludo_core PUBLIC "${CMAKE_SOURCE_DIR}/src")
# Standard headers that emscripten's library lacks (<coroutine>).
target_include_directories(ludo_core PUBLIC "${CMAKE_SOURCE_DIR}/src/platform/web/compat")
target_include_directories(ludo_core SYSTEM PUBLIC "${LUDO_WEB_HEADERS}")
ludo_strict_warnings(ludo_core)

# The session layer with the single-thread worker pool of src/session/web/ for the
# process-forking one.
file(GLOB LUDO_SESSION_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/session/*.cpp")
list(FILTER LUDO_SESSION_SOURCES EXCLUDE REGEX "/WorkerPool\\.cpp$")
add_library(ludo_session STATIC ${LUDO_SESSION_SOURCES}
  "${CMAKE_SOURCE_DIR}/src/session/web/WorkerPool.cpp")
# The pool's fields serve the forking pool; the single-thread one needs none of them.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/session/web/WorkerPool.cpp"
  PROPERTIES COMPILE_OPTIONS -Wno-unused-private-field)
target_link_libraries(ludo_session PUBLIC ludo_core)
ludo_strict_warnings(ludo_session)

# The command line without what needs the SDL back end (`play`, `screenshot`,
# `bench --render`) or the server's libraries (`serve`, `loadtest`).
file(GLOB LUDO_CLI_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/app/*.cpp")
list(FILTER LUDO_CLI_SOURCES EXCLUDE REGEX
  "/(main|PlayCommand|ScreenshotCommand|RenderBench|ServeCommand|LoadTestCommand)\\.cpp$")
add_executable(ludo-cli ${LUDO_CLI_SOURCES})
target_link_libraries(ludo-cli PRIVATE ludo_session)
# A node program that sees the real file system (scripts, --prefs-dir), ends with main's
# status and grows its memory as needed.
target_link_options(ludo-cli PRIVATE
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
# The link runs emscripten's JavaScript optimiser, which needs acorn: Debian installs it as a
# node module outside node's own search path.
set(LUDO_NODE_MODULES "/usr/share/nodejs" CACHE PATH "Folder of Debian's node modules (acorn)")
set_target_properties(ludo-cli PROPERTIES
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${LUDO_NODE_MODULES}")
ludo_strict_warnings(ludo-cli)


# --- tests: the native build's transcripts and signature, through node ------------------
enable_testing()
include("${CMAKE_SOURCE_DIR}/cmake/ScriptTests.cmake")
ludo_add_script_tests("$<TARGET_FILE:ludo-cli>" "${CMAKE_CROSSCOMPILING_EMULATOR}")
ludo_add_bench_signature_test("$<TARGET_FILE:ludo-cli>" "${CMAKE_CROSSCOMPILING_EMULATOR}")

# --- the game's page for browsers, and its test in headless Chromium -----------------------
include("${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake")
