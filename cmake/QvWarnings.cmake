# Compiler warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Woverloaded-virtual -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Tables computed at compile time (the cipher's S-box) need more steps than clang's default.
  add_compile_options(-fconstexpr-steps=100000000)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false "maybe uninitialized" paths once sanitizers instrument the code.
  add_compile_options(-Wno-maybe-uninitialized)
endif()
if(QV_WERROR)
  add_compile_options(-Werror)
endif()
if(QV_SANITIZE)
  add_compile_options(-fsanitize=${QV_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${QV_SANITIZE})
endif()
if(QV_FUZZ)
  # Coverage feedback for libFuzzer from the layers under test, not only from the targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
