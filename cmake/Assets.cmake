# The target `assets` turns assets/ into TOLVANE_ASSET_DIR. The scripts redo only what changed.
set(TOLVANE_ASSET_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the built assets go")
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

set(source ${PROJECT_SOURCE_DIR}/assets)
set(scripts ${PROJECT_SOURCE_DIR}/tools/assets)
set(stamps "")

# Runs COMMAND again when a file that matches INPUTS is changed, added or removed.
function(asset_step name)
  cmake_parse_arguments(PARSE_ARGV 1 step "" "COMMENT" "INPUTS;COMMAND")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${step_INPUTS})
  set(stamp ${PROJECT_BINARY_DIR}/stamps/${name})
  file(CONFIGURE OUTPUT ${stamp}.inputs CONTENT "${inputs}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${step_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs} ${stamp}.inputs
    COMMENT ${step_COMMENT}
    VERBATIM)
  set(stamps ${stamps} ${stamp} PARENT_SCOPE)
endfunction()

asset_step(art
  COMMENT "Drawing the pictures"
  INPUTS ${source}/art/*.svg ${scripts}/art.py
  COMMAND ${PYTHON} -B ${scripts}/art.py build ${source}/art ${TOLVANE_ASSET_DIR}/art)

asset_step(sound
  COMMENT "Recording the music and the effects"
  INPUTS ${source}/music/* ${source}/effects/* ${scripts}/*.py
  COMMAND ${PYTHON} -B ${scripts}/sound.py build ${source} ${TOLVANE_ASSET_DIR}/sound)

# What needs no building is linked, so an edit shows at the next start.
file(MAKE_DIRECTORY ${TOLVANE_ASSET_DIR}/fonts)
foreach(folder IN ITEMS clips text)
  file(CREATE_LINK ${source}/${folder} ${TOLVANE_ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

find_file(WORDS_FONT migmix-2p-bold.ttf PATHS /usr/share/fonts/truetype/migmix REQUIRED)
find_file(NUMBERS_FONT BIZUDPGothic-Bold.ttf PATHS /usr/share/fonts/truetype/bizud-gothic REQUIRED)
file(COPY_FILE ${WORDS_FONT} ${TOLVANE_ASSET_DIR}/fonts/words.ttf ONLY_IF_DIFFERENT)
file(COPY_FILE ${NUMBERS_FONT} ${TOLVANE_ASSET_DIR}/fonts/numbers.ttf ONLY_IF_DIFFERENT)

add_custom_target(assets ALL DEPENDS ${stamps})

set(TOLVANE_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/tolvane)
install(DIRECTORY ${TOLVANE_ASSET_DIR}/art ${TOLVANE_ASSET_DIR}/sound ${TOLVANE_ASSET_DIR}/fonts
                  ${source}/clips ${source}/text
        DESTINATION ${TOLVANE_INSTALLED_ASSETS})
