# The standard and JSON headers most files include, compiled once per library
# (WORDGAME_PRECOMPILE, on by default, clang only): a clean build takes a fifth
# less time. GCC 12 at -O2 sees false array bounds in std::string through a
# precompiled header, so GCC builds compile the headers in each file. Every
# file still includes what it uses; scripts/check-includes reads the files.
set(WORDGAME_COMMON_HEADERS <algorithm> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <vector> <nlohmann/json.hpp>)
function(wordgame_precompile target)
  if(WORDGAME_PRECOMPILE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_precompile_headers(${target} PRIVATE ${WORDGAME_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()

# One static library per source folder, or (FOLDERS) per set of sibling folders.
# Sources are picked up from the folders so adding a file needs no CMake edit; a
# sub-folder with its own library has its own CMakeLists.txt.
function(wordgame_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;FOLDERS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS ".")
  endif()
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${folder_sources})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    wordgame_precompile(${name})
  else()
    # A folder whose first class has not been written yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tests/<folder> becomes the program tests_<folder>. OWN_PCH: headers precompiled
# for this program alone (its DEPS bring definitions, as SDL's, that testsupport's lack).
function(wordgame_test_folder_at folder)
  cmake_parse_arguments(ARG "OWN_PCH" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${folder} ${sources})
  target_link_libraries(tests_${folder} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  if(ARG_OWN_PCH)
    wordgame_precompile(tests_${folder} <gtest/gtest.h> <gmock/gmock.h>)
  elseif(WORDGAME_PRECOMPILE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_precompile_headers(tests_${folder} REUSE_FROM testsupport)
  endif()
  gtest_discover_tests(tests_${folder} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${folder}.")
endfunction()
