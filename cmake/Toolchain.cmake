# Compiler, linker and cache settings shared by every target.
# The engine's sources start from a precompiled header, which the cache takes only when told that the header's
# defines and time macros need not be checked apart from the header itself.
# A launcher given when configuring wins: the bench's cold build gives an empty one, to build without the cache.
find_program(CCACHE ccache)
if(CCACHE AND NOT DEFINED CACHE{CMAKE_CXX_COMPILER_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# mold links fastest, where the compiler can use it (a cross compiler may find none for its target).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold GILVO_LINKS_WITH_MOLD)
if(GILVO_LINKS_WITH_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Debug sections are kept compressed, in objects and programs alike: a build folder takes half the room, for about
# the same build time, and debuggers read them as they are (zlib, which valgrind reads too).
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gz GILVO_COMPRESSES_DEBUG)
check_linker_flag(CXX -gz GILVO_LINKS_COMPRESSED_DEBUG)
if(GILVO_COMPRESSES_DEBUG AND GILVO_LINKS_COMPRESSED_DEBUG)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# A library is a thin archive that names its objects rather than copying them in, so an edit to one file does not
# rewrite the whole library before the programs are linked again.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

option(GILVO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(GILVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(GILVO_SANITIZE=1)
endif()

# Every project target calls this: warnings are errors, no fast-math, and floats as written: no multiply and add
# fused into one step (which some CPUs have and others not), so that the same run gives the same numbers on each.
function(gilvo_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    -fno-fast-math -ffp-contract=off)
  # GCC for 64-bit ARM notes every function passing a small pair of floats whose calling convention changed in an
  # old compiler release; all of this program is built by one compiler, so the note says nothing here.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    target_compile_options(${target} PRIVATE -Wno-psabi)
  endif()
endfunction()

# The kit, the framework, the game families and the tests are many small files that read the same headers and make
# the same templates: each compiles in batches of eight files to one object, which reads and makes them once per
# batch and so takes about half the compiling. A name kept to one file (in an unnamed namespace or static) must
# therefore not be reused by another file of the same target. The engine, whose files an everyday edit touches,
# keeps one object per file.
# GCC takes the sources a batch includes for headers, and warns of a type in a header that has a member of a type
# kept to one file (a coroutine's frame holding such a local, say); for a source file that is no fault.
function(gilvo_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
