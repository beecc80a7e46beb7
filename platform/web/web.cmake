# The browser build's programs, linked from the same libraries twice: the page's game
# (index.html, taltrix.js, taltrix.wasm, taltrix.data and the songs in midi/, in
# TALTRIX_WEB_SITE) and the same game under Node (node/taltrix.js), which the tests run
# headless against the desktop's.
set(TALTRIX_WEB_DATA "" CACHE PATH "The data directory the desktop build generated")
set(TALTRIX_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page and its files go")
if(NOT IS_DIRECTORY "${TALTRIX_WEB_DATA}")
  message(FATAL_ERROR "TALTRIX_WEB_DATA must name the data directory the desktop build generated")
endif()

set(WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)
set(WEB_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  --js-library ${WEB_DIR}/library_taltrix.js)

# In the page the game's waits give the browser its turn (Asyncify); the saved state of
# the calls under a wait (a fade inside a screen's set-up, through the screen table)
# needs room. The headless game never waits, so under Node it runs without.
add_executable(taltrix_web app/main.cpp)
target_link_libraries(taltrix_web PRIVATE taltrix_core)
target_link_options(taltrix_web PRIVATE ${WEB_LINK_OPTIONS} -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web -lidbfs.js --pre-js ${WEB_DIR}/taltrix_page.js
  "SHELL:--preload-file ${TALTRIX_WEB_DATA}@/data"
  "SHELL:--exclude-file ${TALTRIX_WEB_DATA}/icons"
  "SHELL:--exclude-file ${TALTRIX_WEB_DATA}/.generated"
  "SHELL:--exclude-file *.ogg")
set_target_properties(taltrix_web PROPERTIES OUTPUT_NAME taltrix SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${TALTRIX_WEB_SITE}
  LINK_DEPENDS "${WEB_DIR}/library_taltrix.js;${WEB_DIR}/taltrix_page.js;${TALTRIX_WEB_DATA}/.generated")
configure_file(${WEB_DIR}/index.html ${TALTRIX_WEB_SITE}/index.html COPYONLY)

# The songs' renderings are served beside the page and streamed when a song starts, rather
# than loaded with the data before the game can start.
file(GLOB SONG_RENDERINGS CONFIGURE_DEPENDS ${TALTRIX_WEB_DATA}/midi/*.ogg)
set(SITE_RENDERINGS)
foreach(rendering ${SONG_RENDERINGS})
  get_filename_component(name ${rendering} NAME)
  add_custom_command(OUTPUT ${TALTRIX_WEB_SITE}/midi/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${rendering} ${TALTRIX_WEB_SITE}/midi/${name}
    DEPENDS ${rendering})
  list(APPEND SITE_RENDERINGS ${TALTRIX_WEB_SITE}/midi/${name})
endforeach()
add_custom_target(web_songs ALL DEPENDS ${SITE_RENDERINGS})

add_executable(taltrix_node app/main.cpp)
target_link_libraries(taltrix_node PRIVATE taltrix_core)
target_link_options(taltrix_node PRIVATE ${WEB_LINK_OPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set_target_properties(taltrix_node PROPERTIES OUTPUT_NAME taltrix SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node
  LINK_DEPENDS ${WEB_DIR}/library_taltrix.js)
