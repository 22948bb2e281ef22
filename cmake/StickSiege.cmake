# Shared helpers for the rooms' CMakeLists.

set(STICKSIEGE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers
    # The game's arithmetic is 32-bit float step by step: no fused multiply-adds changing a last bit.
    -ffp-contract=off)
if(STICKSIEGE_WERROR)
  list(APPEND STICKSIEGE_WARNINGS -Werror)
endif()

# ss_library(<target> DEPS <targets...>): a static library of every .cpp in the calling folder
# (recursively), with src/ as the include root.
function(ss_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${STICKSIEGE_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# ss_test(<target> DEPS <targets...>): one GoogleTest binary of every .cpp in the calling folder.
function(ss_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  # The tests' own code is set-up and checks around the libraries' (which keep the build's optimisation):
  # -O1 compiles it in half the time and computes the same (no fast-math, no fused multiply-adds).
  target_compile_options(${target} PRIVATE ${STICKSIEGE_WARNINGS} $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  # Every test world runs on the headless backend's desktop platform (tests/TestWorld.h).
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} ss_backend_headless GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "STICKSIEGE_SOURCE_DIR=${PROJECT_SOURCE_DIR};STICKSIEGE_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()
