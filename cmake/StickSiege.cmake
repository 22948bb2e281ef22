# Shared helpers for the rooms' CMakeLists.

set(STICKSIEGE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers
    # The game's arithmetic is 32-bit float step by step: no fused multiply-adds changing a last bit.
    -ffp-contract=off)
if(STICKSIEGE_WERROR)
  list(APPEND STICKSIEGE_WARNINGS -Werror)
endif()

# Unity builds: the .cpp files of one folder of a target compile as one unit, up to 16 at a time, so the
# headers they share (the standard library, Box2D, GoogleTest, our own) are parsed once per unit, not once per
# file; that was most of a file's compile. So two files of a folder must not give file-local helpers the same
# name.
option(STICKSIEGE_UNITY "Compile the .cpp files of a folder of a target as one unit" ON)
set(STICKSIEGE_UNITY_SIZE 16)

# ss_unity(<target> <sources...>): the sources' unity units, folder by folder.
function(ss_unity target)
  if(NOT STICKSIEGE_UNITY)
    return()
  endif()
  set(folders)
  foreach(source ${ARGN})
    if(source MATCHES "\\.cpp$")
      get_filename_component(folder ${source} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      list(APPEND files_${key} ${source})
      list(APPEND folders ${folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set(files ${files_${key}})
    list(SORT files)
    list(LENGTH files n)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${name}" name)
    # As even as they come: 20 files make two units of 10, not 16 and 4.
    math(EXPR units "(${n} + ${STICKSIEGE_UNITY_SIZE} - 1) / ${STICKSIEGE_UNITY_SIZE}")
    math(EXPR last_unit "${units} - 1")
    foreach(u RANGE ${last_unit})
      math(EXPR first "${u} * ${n} / ${units}")
      math(EXPR last "(${u} + 1) * ${n} / ${units} - 1")
      set(unit_files)
      foreach(i RANGE ${first} ${last})
        list(GET files ${i} f)
        list(APPEND unit_files ${f})
      endforeach()
      set_source_files_properties(${unit_files} PROPERTIES UNITY_GROUP "${name}_${u}")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a .cpp the unit includes for a header, and warns of a test fixture in its anonymous namespace
  # as it would of one in a header; in a .cpp of its own it is what it should be.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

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
  ss_unity(${target} ${ARG_SOURCES})
endfunction()

# ss_test(<target> DEPS <targets...>): one GoogleTest binary of every .cpp in the calling folder.
function(ss_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  ss_unity(${target} ${sources})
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
