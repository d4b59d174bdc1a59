# The rooms of src/ and the rooms each stands on, lowest first. A room's library links the rooms it
# stands on; its files include headers of their own room and of every room below it through those
# links, and of no other. The include check (tests/CheckIncludes.cmake) holds every #include of
# src/ to this table, so a new room gets its row here first.
set(TAPFORGE_ROOMS base nrbf engine render sdl web art state ui economy equipment battle lifecycle scenes tools play sim app)

set(TAPFORGE_ON_base)                  # log, clock, random, files, preferences, number texts
set(TAPFORGE_ON_nrbf base)             # the MS-NRBF codec: no game type, base's UTF-8 alone
set(TAPFORGE_ON_engine base)           # objects, components, elements, sprites, the frame
set(TAPFORGE_ON_render engine)         # the Painter seam, SceneRenderer, DrawList, pointer input
set(TAPFORGE_ON_sdl render)            # the SDL2 front end
set(TAPFORGE_ON_web render)            # the browser front end
set(TAPFORGE_ON_art engine)            # the game's pictures and sounds, by name
set(TAPFORGE_ON_state engine nrbf)     # Player, the save file, the formatter

# The components are one floor. A component holds references to others, set by the scene data,
# only where the game needs them, and then only towards the interface shell: ui is the floor's
# lowest room, which the monster rows (and later the start-up) ask to show things. No other room
# of the floor includes another, so each can be read, and tested, with state and ui alone.
set(TAPFORGE_ON_ui state)
set(TAPFORGE_ON_economy state)
set(TAPFORGE_ON_equipment state)
set(TAPFORGE_ON_battle state ui)
set(TAPFORGE_ON_lifecycle state ui)

set(TAPFORGE_ON_scenes battle economy equipment lifecycle art)  # knows every component; no front end

# The game without a front end. The tools read the save file and write the pictures and sounds
# out: they need no scene and start no game. Play starts one on the scene data (data directory,
# log, preferences, advert settings, scenes) for every entry point and the simulator alike, and
# drives it by script, by the names scripts know; the simulator plays it for hours by those names.
set(TAPFORGE_ON_tools state art render)      # save tool, asset and sound dumps, JSON, value texts
set(TAPFORGE_ON_play scenes render tools)    # the start-up, scripted play, the names scripts know
set(TAPFORGE_ON_sim play)                    # the play simulator and its report
set(TAPFORGE_ON_app sim play tools sdl web)  # the entry points and their command line

# The libraries whose headers only one room includes: SDL only in the SDL front end.
set(TAPFORGE_ONLY_SDL sdl)
