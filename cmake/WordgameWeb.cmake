# The browser build, configured by scripts/web with emscripten's toolchain.
# Debian's emscripten finds nothing of the host's, so the one header-only
# library we use is staged from the host's include folder; the store and HTTP
# have browser implementations (src/platform/web), so SQLite and libcurl are
# not needed here.
set(WORDGAME_WINDOW OFF CACHE BOOL "" FORCE)
set(WORDGAME_BENCH OFF CACHE BOOL "" FORCE)

set(WORDGAME_HOST_INCLUDE "/usr/include" CACHE PATH "Where the host's nlohmann/json.hpp lives")
if(NOT EXISTS "${WORDGAME_HOST_INCLUDE}/nlohmann/json.hpp")
  message(FATAL_ERROR "nlohmann/json.hpp not found under ${WORDGAME_HOST_INCLUDE} (scripts/deps installs nlohmann-json3-dev)")
endif()
set(WORDGAME_STAGED_INCLUDE "${CMAKE_BINARY_DIR}/staged-include")
file(COPY "${WORDGAME_HOST_INCLUDE}/nlohmann" DESTINATION "${WORDGAME_STAGED_INCLUDE}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${WORDGAME_STAGED_INCLUDE}")

# Routines compile against std::experimental here (see platform/Coroutine.h),
# which this clang marks deprecated. A routine handing control straight to
# another (symmetric transfer) is a tail call, which clang 14 refuses to emit
# for WebAssembly without the tail-call feature (every current browser has it).
# The game throws and catches exceptions: with WebAssembly's own (every
# browser with tail calls has them), not the JavaScript emulation, whose every
# call that may throw goes out to JavaScript and back (it made the start about
# a fifth slower and the module 300 KB larger).
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)
