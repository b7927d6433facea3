# Small helpers shared by the folder CMakeLists.

# pawvilla_library(NAME DIR DEPS...): a static library made of every .cpp under DIR.
# Sources are globbed so that new files in a subsystem folder join the build by themselves.
function(pawvilla_library name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    # A folder whose code has not arrived yet still makes a (tiny) library.
    set(_stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${_stub}" "// nothing here yet\n")
    set(_srcs "${_stub}")
  endif()
  add_library(${name} STATIC ${_srcs})
endfunction()

# pawvilla_test(NAME DIR LIBS...): one GoogleTest executable per test folder.
function(pawvilla_test name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} pawvilla_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PAWVILLA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PAWVILLA_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
    PAWVILLA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PAWVILLA_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# Every test of an executable in one process, in shuffled orders: seed 1, then a new seed each
# run (gtest prints it). No test may depend on what an earlier one left behind.
#   pawvilla_shuffled_test(TARGET [SEEDS 1 0] [ENVIRONMENT VAR=VALUE...])
function(pawvilla_shuffled_test target)
  cmake_parse_arguments(_s "" "" "SEEDS;ENVIRONMENT" ${ARGN})
  if(NOT _s_SEEDS)
    set(_s_SEEDS 1 0)
  endif()
  set(_runs "")
  foreach(_seed ${_s_SEEDS})
    if(_runs)
      string(APPEND _runs " && ")
    endif()
    string(APPEND _runs "\"$0\" --gtest_shuffle --gtest_random_seed=${_seed} --gtest_brief=1")
  endforeach()
  add_test(NAME ${target}_shuffled COMMAND sh -c "${_runs}" $<TARGET_FILE:${target}>)
  if(_s_ENVIRONMENT)
    set_tests_properties(${target}_shuffled PROPERTIES ENVIRONMENT "${_s_ENVIRONMENT}")
  endif()
endfunction()
