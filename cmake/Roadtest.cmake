# Shared build settings and helpers for the project's targets.

add_library(roadtest_options INTERFACE)
target_compile_options(roadtest_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_include_directories(roadtest_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(roadtest_options INTERFACE ROADTEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  ROADTEST_DATA_DIR="${ROADTEST_DATA_DIR}")
# Every test and tool links most of the engine with its debug info. Objects and binaries keep it
# compressed, or the three build trees of a CI run outgrow a crowded disk.
target_compile_options(roadtest_options INTERFACE -gz)
target_link_options(roadtest_options INTERFACE -Wl,--compress-debug-sections=zlib)
# Dozens of test programs link most of the engine and the game; lld links each in a fraction of
# the time the default linker takes, which is most of a one-file rebuild.
target_link_options(roadtest_options INTERFACE -fuse-ld=lld)
if(ROADTEST_DEBUG_SWITCH)
  target_compile_definitions(roadtest_options INTERFACE ROADTEST_DEBUG_SWITCH=1)
endif()
if(ROADTEST_WERROR)
  target_compile_options(roadtest_options INTERFACE -Werror)
endif()
# The sanitizers' reports need only functions and lines, so their builds keep line tables
# (-g1) rather than full debug info, which is most of a sanitizer tree's size.
if(ROADTEST_SANITIZE)
  target_compile_options(roadtest_options INTERFACE -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(roadtest_options INTERFACE -fsanitize=address,undefined)
endif()

if(ROADTEST_TSAN)
  target_compile_options(roadtest_options INTERFACE -g1 -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(roadtest_options INTERFACE -fsanitize=thread)
endif()

# ROADTEST_ONLY: an optional list of folders (relative to the top, e.g. "engine/core;tests/engine/core")
# that limits which modules are configured; handy while one module is being worked on.
set(ROADTEST_ONLY "" CACHE STRING "Configure only these module folders (empty: all)")

function(_roadtest_wanted rel out)
  if(NOT ROADTEST_ONLY)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(entry ${ROADTEST_ONLY})
    string(FIND "${entry}/" "${rel}/" a)
    string(FIND "${rel}/" "${entry}/" b)
    if(a EQUAL 0 OR b EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Adds every child folder of DIR that has a CMakeLists.txt, so a new module needs no edit here.
function(roadtest_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    cmake_path(NORMAL_PATH child)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${child})
      _roadtest_wanted(${rel} wanted)
      if(wanted)
        add_subdirectory(${child})
      endif()
    endif()
  endforeach()
endfunction()

# roadtest_library(NAME SOURCES a.cpp b.cpp DEPS lib...)
function(roadtest_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  # The game's modules stay static even then: some of them link each other both ways.
  if(ROADTEST_SHARED_MODULES AND name MATCHES "^engine_")
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PUBLIC roadtest_options ${ARG_DEPS})
endfunction()

# roadtest_test(NAME SOURCES a.cpp DEPS lib... [LABELS x] [SHARDS n]) : a GoogleTest program run by
# CTest. Tests run with the build's data folder and a scratch folder in the environment. A slow
# program (whole games run one after another) is split into n shards that CTest runs side by side.
function(roadtest_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE roadtest_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The thread-sanitizer build builds and runs only the tests whose code works across threads.
  if(ROADTEST_TSAN AND NOT "threads" IN_LIST ARG_LABELS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    return()
  endif()
  set(env "ROADTEST_TEST_DATA=${ROADTEST_DATA_DIR};SDL_AUDIODRIVER=dummy")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "${env};ROADTEST_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp/${name}" LABELS "${ARG_LABELS}")
  else()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(i RANGE ${last})
      set(shard ${name}_${i}of${ARG_SHARDS})
      add_test(NAME ${shard} COMMAND ${name})
      set_tests_properties(${shard} PROPERTIES
        ENVIRONMENT "${env};ROADTEST_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp/${shard};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}"
        LABELS "${ARG_LABELS}")
    endforeach()
  endif()
  add_dependencies(${name} content)
endfunction()

# roadtest_tool(NAME SOURCES ... DEPS ...) : a program in build/bin.
function(roadtest_tool name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE roadtest_options ${ARG_DEPS})
endfunction()
