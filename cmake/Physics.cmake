# The two physics libraries, Box2D for 2D and Bullet for 3D, as the targets gilvo::box2d and gilvo::bullet.
# Debian's packages serve where their builds compute floats as written. On 64-bit ARM the packaged builds fuse
# multiplies and adds into one rounding, which x86-64 has not, so the same seed would play out differently there:
# there the released sources of the same versions are compiled here, with the project's float rules.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(gilvo_physics_default ON)
  set(gilvo_debian_arch arm64)
else()
  set(gilvo_physics_default OFF)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE gilvo_debian_arch OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
option(GILVO_PHYSICS_FROM_SOURCE "Compile Box2D and Bullet from their released sources with the project's float rules"
       ${gilvo_physics_default})

if(NOT GILVO_PHYSICS_FROM_SOURCE)
  find_package(box2d REQUIRED CONFIG)
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
  add_library(gilvo::box2d ALIAS box2d::box2d)
  add_library(gilvo::bullet ALIAS PkgConfig::BULLET)
  return()
endif()

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/physics-sources.sh ${gilvo_debian_arch}
                        ${PROJECT_BINARY_DIR}/_physics
                OUTPUT_VARIABLE gilvo_physics_dirs OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE gilvo_physics_result)
if(NOT gilvo_physics_result EQUAL 0)
  message(FATAL_ERROR "The physics libraries' sources could not be fetched (see above)")
endif()
string(REPLACE "\n" ";" gilvo_physics_dirs "${gilvo_physics_dirs}")
list(GET gilvo_physics_dirs 0 gilvo_bullet_dir)
list(GET gilvo_physics_dirs 1 gilvo_box2d_dir)

# Built as Debian builds them (optimised, no SIMD paths on Linux, Bullet's single-precision defaults), only without
# the fused steps; their own warnings are theirs.
set(gilvo_physics_options -O2 -fno-fast-math -ffp-contract=off -w)

add_library(gilvo_bullet STATIC ${gilvo_bullet_dir}/src/btLinearMathAll.cpp
                                ${gilvo_bullet_dir}/src/btBulletCollisionAll.cpp
                                ${gilvo_bullet_dir}/src/btBulletDynamicsAll.cpp)
target_include_directories(gilvo_bullet SYSTEM PUBLIC ${gilvo_bullet_dir}/src)
target_compile_definitions(gilvo_bullet PRIVATE USE_GRAPHICAL_BENCHMARK)
target_compile_options(gilvo_bullet PRIVATE ${gilvo_physics_options})
add_library(gilvo::bullet ALIAS gilvo_bullet)

file(GLOB_RECURSE gilvo_box2d_sources CONFIGURE_DEPENDS ${gilvo_box2d_dir}/src/*.cpp)
add_library(gilvo_box2d STATIC ${gilvo_box2d_sources})
target_include_directories(gilvo_box2d SYSTEM PUBLIC ${gilvo_box2d_dir}/include PRIVATE ${gilvo_box2d_dir}/src)
target_compile_options(gilvo_box2d PRIVATE ${gilvo_physics_options})
add_library(gilvo::box2d ALIAS gilvo_box2d)
