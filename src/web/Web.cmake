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
  # fonts, at the same paths as on the desktop, so both draw the same glyphs).
  file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(tapforge_web ${PROJECT_SOURCE_DIR}/src/app/WebMain.cpp ${WEB_SOURCES})
  set_target_properties(tapforge_web PROPERTIES OUTPUT_NAME index SUFFIX .html
                        LINK_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/library.js;${CMAKE_CURRENT_LIST_DIR}/storage.js;${CMAKE_CURRENT_LIST_DIR}/shell.html")
  target_link_libraries(tapforge_web PRIVATE tapforge_app tapforge_render tapforge_art)
  set(fonts /usr/share/fonts/truetype/dejavu)
  # The page carries the fonts cut to what the game writes and players' names may hold: Latin,
  # Latin-1 and Latin Extended, typographic punctuation, and the game's own symbols (the ellipsis
  # of cut texts, the close cross, the replacement character). Any other character draws the
  # font's box, which is kept. The outlines and metrics are the desktop's, so both draw alike.
  find_program(TAPFORGE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  execute_process(COMMAND ${TAPFORGE_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
                  OUTPUT_QUIET ERROR_QUIET)
  if(no_fonttools)
    message(FATAL_ERROR "fontTools is missing: install python3-fonttools (scripts/deps test does)")
  endif()
  set(web_characters "U+0020-007E,U+00A0-024F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2715,U+FFFD")
  set(web_fonts)
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    set(cut ${CMAKE_CURRENT_BINARY_DIR}/fonts/${font})
    add_custom_command(OUTPUT ${cut}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
      COMMAND ${TAPFORGE_PYTHON} -m fontTools.subset ${fonts}/${font} --output-file=${cut}
              --unicodes=${web_characters} --notdef-outline --no-hinting --layout-features=*
      DEPENDS ${fonts}/${font} VERBATIM)
    list(APPEND web_fonts ${cut})
    target_link_options(tapforge_web PRIVATE "SHELL:--preload-file ${cut}@${fonts}/${font}")
  endforeach()
  set_property(TARGET tapforge_web APPEND PROPERTY LINK_DEPENDS ${web_fonts})
  add_custom_target(tapforge_web_fonts DEPENDS ${web_fonts})
  add_dependencies(tapforge_web tapforge_web_fonts)
  target_link_options(tapforge_web PRIVATE
    "SHELL:--shell-file ${CMAKE_CURRENT_LIST_DIR}/shell.html"
    "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/library.js"
    "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/storage.js"
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString'])
endif()
