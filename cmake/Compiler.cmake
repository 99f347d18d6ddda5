set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(KIVO_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/kivo)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# The sanitizer presets: assertions on, and just enough optimisation for the search to be usable.
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# Each node class has an `init` with arguments of its own, which hides that of its base on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    -Wno-overloaded-virtual -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # g++ 12 reports these inside std::string and std::optional, for correct code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
  # RapidJSON's iterators compare in a way that C++20 has made ambiguous.
  add_compile_options(-Wno-ambiguous-reversed-operator)
  # Where g++ has an instruction for an atomic struct, clang may call the library.
  link_libraries(atomic)
endif()
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # A source that is included in its folder's one file is taken for a header, which may not use file-local types.
  add_compile_options(-Wno-subobject-linkage)
endif()
add_link_options(LINKER:--as-needed)

set(KIVO_SANITIZE "" CACHE STRING "Value of -fsanitize=, or empty")
if(KIVO_SANITIZE)
  add_compile_options(-fsanitize=${KIVO_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KIVO_SANITIZE})
endif()
if(KIVO_SANITIZE MATCHES fuzzer)
  set(ignored ${PROJECT_SOURCE_DIR}/tests/fuzz/sanitizer.ignore)
  add_compile_options(-fsanitize-ignorelist=${ignored} -fsanitize-coverage-ignorelist=${ignored})
endif()
if(KIVO_SANITIZE STREQUAL thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # Boost.Asio uses memory fences, which ThreadSanitizer warns that it cannot follow.
  add_compile_options(-Wno-tsan)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
