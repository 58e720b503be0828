# mirvak_layer(NAME DEPS...): a static library from every .cpp of the current
# directory (and its subdirectories given in SUBDIRS), leaving out tests
# (*_test.cpp), fuzz targets (*_fuzz.cpp) and program mains (main.cpp).
# The tests of the layer become one GoogleTest binary NAME_tests.
function(mirvak_layer name)
  cmake_parse_arguments(L "" "" "DEPS;SUBDIRS;TEST_DEPS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${L_SUBDIRS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB all CONFIGURE_DEPENDS ${globs})
  set(sources)
  set(tests)
  foreach(f ${all})
    get_filename_component(n ${f} NAME)
    if(n MATCHES "_test\\.cpp$")
      list(APPEND tests ${f})
    elseif(n MATCHES "_fuzz\\.cpp$" OR n STREQUAL "main.cpp")
    else()
      list(APPEND sources ${f})
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  if(MIRVAK_TESTS AND NOT MIRVAK_FUZZ AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${L_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
      MIRVAK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      MIRVAK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
