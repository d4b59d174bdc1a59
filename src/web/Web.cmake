# Our own rasteriser draws texts with stb_truetype, from Debian's libstb-dev (header only).
set(TAPFORGE_STB_DIR /usr/include/stb)
if(NOT EXISTS ${TAPFORGE_STB_DIR}/stb_truetype.h)
  message(FATAL_ERROR "stb_truetype.h is missing: install libstb-dev (scripts/deps does)")
endif()
target_include_directories(tapforge_render SYSTEM PRIVATE ${TAPFORGE_STB_DIR})

if(EMSCRIPTEN)
  # Debian's emscripten has an older C++ library: fill in the C++20 pieces the game uses.
  string(APPEND CMAKE_CXX_FLAGS " -include ${CMAKE_CURRENT_LIST_DIR}/OldLibcxx.h")

  # The game as a web page: build/web/index.html with index.js, index.wasm and index.data (the
  # fonts, at the same paths as on the desktop, so both draw the same bytes).
  file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(tapforge_web ${PROJECT_SOURCE_DIR}/src/app/WebMain.cpp ${WEB_SOURCES})
  set_target_properties(tapforge_web PROPERTIES OUTPUT_NAME index SUFFIX .html
                        LINK_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/library.js;${CMAKE_CURRENT_LIST_DIR}/storage.js;${CMAKE_CURRENT_LIST_DIR}/shell.html")
  target_link_libraries(tapforge_web PRIVATE tapforge_app tapforge_render tapforge_art)
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_link_options(tapforge_web PRIVATE
    "SHELL:--shell-file ${CMAKE_CURRENT_LIST_DIR}/shell.html"
    "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/library.js"
    "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/storage.js"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf"
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString'])
endif()
