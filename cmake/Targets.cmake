# Sets `result` to the C++ sources below FOLDERS, leaving out those below EXCEPT.
function(kivo_sources result)
  cmake_parse_arguments(arg "" "" "FOLDERS;EXCEPT" ${ARGN})
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
  foreach(folder IN LISTS arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# With CMAKE_UNITY_BUILD, which the sanitizer presets set, each folder of a target is compiled as one file.
# That saves most of their build time, and asks that file-local names are unique within a folder.
function(kivo_group_by_folder target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(source IN LISTS ARGN)
    cmake_path(GET source PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "in_${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# A static library of the sources below FOLDERS. The calling directory is its include root.
function(kivo_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE" ${ARGN})
  kivo_sources(sources FOLDERS ${arg_FOLDERS} EXCEPT ${arg_EXCEPT})
  add_library(${name} STATIC ${sources})
  kivo_group_by_folder(${name} ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# A GoogleTest program of the sources below FOLDERS. CTest runs each case in a process of its own.
function(kivo_tests name)
  cmake_parse_arguments(arg "" "" "FOLDERS;EXCEPT;LIBRARIES" ${ARGN})
  kivo_sources(sources FOLDERS ${arg_FOLDERS} EXCEPT ${arg_EXCEPT})
  add_executable(${name} ${sources})
  kivo_group_by_folder(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} kivo_test_support GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Gives `target` the header "GlslSources.h", in which the text of each file NAME.EXT of `folder` is the
# constant glsl::NAME_EXT.
function(kivo_embed_glsl target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
  set(constants "")
  foreach(source IN LISTS sources)
    cmake_path(GET source FILENAME name)
    string(MAKE_C_IDENTIFIER ${name} name)
    file(READ ${source} text)
    string(APPEND constants "inline constexpr const char* ${name} = R\"glsl(${text})glsl\";\n")
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/glsl)
  file(CONFIGURE OUTPUT ${output}/GlslSources.h CONTENT "#pragma once\nnamespace glsl {\n@constants@}\n" @ONLY)
  target_include_directories(${target} PRIVATE ${output})
endfunction()
