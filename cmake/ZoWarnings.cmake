# Compiler flags shared by every target of the project.
add_compile_options(-Wall -Wextra)
if(ZO_WERROR)
  add_compile_options(-Werror)
endif()

if(ZO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZO_TSAN)
  if(ZO_SANITIZE)
    message(FATAL_ERROR "ZO_TSAN and ZO_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
