find_package(PkgConfig REQUIRED)

# Makes the calling folder a library of all its sources but main.cpp. Its headers are included as
# "FOLDER/…" through a link that only its users get on their path, so an include against the
# direction of the dependencies does not compile.
function(tolvane_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(headers ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${headers})
endfunction()
