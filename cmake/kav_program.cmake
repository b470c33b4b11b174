# A program folder: everything but main.cpp goes into a library that the tests can drive on
# the scripted console; main.cpp makes the program, which answers its command line first
# (command_line) and is installed with its manual page.
function(kav_program folder program)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${folder}_lib STATIC ${sources})
  kav_include_root(${folder}_lib PUBLIC)
  target_link_libraries(${folder}_lib PUBLIC dialogue numlib catalogue)
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${folder}_lib command_line)
  kav_install_program(${program})
endfunction()
