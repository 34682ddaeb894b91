include(GoogleTest)

set(ASSET_CACHE ${PROJECT_SOURCE_DIR}/build/asset-cache)

# A library of the sources under a folder, less its tests and its main().
function(add_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(_test|/main)\\.cpp$")
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
endfunction()

# Components register themselves and nothing else refers to them, so their layers are linked whole.
function(add_program name sources)
  add_executable(${name} EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE WHOLE_ARCHIVE,engine,bridge,activities)
endfunction()

function(add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
  list(TRANSFORM arg_FOLDERS APPEND "/*_test.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  add_program(${name} "${sources}" ${arg_LIBRARIES} GTest::gmock_main)
  set_property(TARGET ${name} PROPERTY EXCLUDE_FROM_ALL FALSE)
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE tools/testing/playthrough.h)
  add_dependencies(${name} playable)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# A package for the scene, in packages/ unless OUTPUT says where.
function(add_package scene result)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "OUTPUT" "")
  cmake_path(GET scene PARENT_PATH folder)
  cmake_path(GET folder FILENAME name)
  set(package ${PROJECT_BINARY_DIR}/packages/${name}.scenepack)
  if(arg_OUTPUT)
    set(package ${arg_OUTPUT})
  endif()
  cmake_path(GET package PARENT_PATH into)
  file(MAKE_DIRECTORY ${into})
  add_custom_command(OUTPUT ${package}
    COMMAND pack ${PROJECT_SOURCE_DIR} ${ASSET_CACHE} ${scene} ${package}
    DEPENDS pack ${scene}
    DEPFILE ${package}.d
    COMMENT "Packing ${name}"
    VERBATIM)
  set(${result} ${package} PARENT_SCOPE)
endfunction()

function(add_sample_host result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS sample/*.sql sample/*.svg)
  set(database ${PROJECT_BINARY_DIR}/sample/data/data/com.orvel.Vesk5/databases/sample.db)
  add_custom_command(OUTPUT ${database}
    COMMAND make-sample ${PROJECT_SOURCE_DIR} ${ASSET_CACHE} ${PROJECT_BINARY_DIR}/sample
    DEPENDS make-sample ${sources}
    COMMENT "Making the sample host"
    VERBATIM)
  set(${result} ${database} PARENT_SCOPE)
endfunction()
