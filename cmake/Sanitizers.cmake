# Builds that look for memory and undefined-behaviour faults: every target of the build then carries ASan,
# UBSan and the standard library's own checks (bounds of vectors, spans and strings).
#   STICKSIEGE_SANITIZE: the game, the tests and the tools so (scripts/test --sanitize).
#   STICKSIEGE_FUZZ: the same with clang, plus the libFuzzer targets of fuzz/ (scripts/fuzz).
option(STICKSIEGE_SANITIZE "Build with ASan, UBSan and the standard library's assertions" OFF)
option(STICKSIEGE_FUZZ "Build the libFuzzer targets (clang), with the sanitizers" OFF)
if(STICKSIEGE_SANITIZE OR STICKSIEGE_FUZZ)
  set(STICKSIEGE_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_compile_options(${STICKSIEGE_SANITIZERS} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${STICKSIEGE_SANITIZERS})
  if(STICKSIEGE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(FATAL_ERROR "STICKSIEGE_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
