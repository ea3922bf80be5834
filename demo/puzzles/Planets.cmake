# The balance of the planets: six brass arms one above the other on a tall
# night sky that scrolls, planets hanging where the brotherhood left them,
# and the player's stock of small, medium and big weights on the right.
set(sky_ops "vgrad=#0f1a30ff,#2a3f5fff")
foreach(star "40,60" "400,30" "300,200" "90,330" "350,420" "60,560" "420,610" "200,480")
  list(APPEND sky_ops "circle=${star},2,${PARCHMENT}")
endforeach()
zo_puzzle_picture(Planets/Sky.png 480x640 ${sky_ops})
zo_puzzle_picture(Planets/Panel.png 80x320 fill=${WOOD_DARK} frame=0,0,80,320,3,${BRASS_DARK})
zo_puzzle_picture(Planets/Arm.png 300x16 fill=${CLEAR} rect=0,5,300,6,${BRASS}
  frame=0,5,300,6,1,${BRASS_DARK} tri=150,6,140,16,160,16,${BRASS_DARK})
zo_puzzle_picture(Planets/Slot.png 48x48 fill=${CLEAR} ring=24,24,20,2,${BRASS_DARK})
zo_puzzle_picture(Planets/Help.png 48x48 fill=${CLEAR} ring=24,24,23,3,${LANTERN})
# The weights: a hook over a brass bob, bigger by kind.
foreach(kind "Small;10" "Medium;14" "Big;19")
  list(GET kind 0 name)
  list(GET kind 1 r)
  zo_puzzle_picture(Planets/${name}.png 48x48 fill=${CLEAR} rect=23,0,2,8,${BRASS_DARK}
    circle=24,27,${r},${BRASS} ring=24,27,${r},2,${BRASS_DARK})
  zo_puzzle_picture(Planets/${name}_on.png 48x48 fill=${LANTERN} frame=0,0,48,48,3,${BRASS}
    circle=24,24,${r},${BRASS} ring=24,24,${r},2,${BRASS_DARK})
  zo_puzzle_picture(Planets/${name}_off.png 48x48 fill=${WOOD} frame=0,0,48,48,3,${BRASS_DARK}
    circle=24,24,${r},${BRASS} ring=24,24,${r},2,${BRASS_DARK})
endforeach()
# The brotherhood's planets, fixed on their slots.
zo_puzzle_picture(Planets/Saturn.png 48x48 fill=${CLEAR} "circle=24,24,14,#d8b878ff"
  "rect=2,22,44,4,#b89858ff")
zo_puzzle_picture(Planets/Moon.png 48x48 fill=${CLEAR} "circle=24,24,9,#e8e4d8ff"
  "circle=28,21,3,#b8b4a8ff")
zo_puzzle_picture(Planets/Jupiter.png 48x48 fill=${CLEAR} "circle=24,24,21,#c89868ff"
  "rect=5,18,38,3,#a87848ff" "rect=4,27,40,3,#a87848ff")
zo_puzzle_picture(Planets/Help_on.png 48x48 fill=${LANTERN} frame=0,0,48,48,3,${BRASS}
  ring=24,24,14,3,${WOOD_DARK})
zo_puzzle_picture(Planets/Help_off.png 48x48 fill=${WOOD} frame=0,0,48,48,3,${BRASS_DARK}
  ring=24,24,14,3,${BRASS})

# The counts of the stock, 0 to 9, where the screen looks them up.
foreach(count RANGE 9)
  set(ops fill=${WOOD_DARK})
  zo_pixel_text(ops "${count}" 4 4 3 ${LANTERN})
  set(out ${ZO_GAME_DIR}/2D/puzzles/Planets/compeur${count}.png)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZO_GAME_DIR}/2D/puzzles/Planets
    COMMAND zo_picture ${out} 23x29 ${ops}
    DEPENDS zo_picture
    COMMENT "Drawing demo picture 2D/puzzles/Planets/compeur${count}.png"
    VERBATIM)
  list(APPEND demo_puzzle_outputs ${out})
endforeach()

foreach(file PuzzleWidgets.lua PuzzlePlanets.lua PuzzlePlanetsAxis.lua PuzzlePlanetsSmallMasse.lua
             PuzzlePlanetsMediumMasse.lua PuzzlePlanetsBigMasse.lua PuzzlePlanetsSaturn.lua
             PuzzlePlanetsMoon.lua PuzzlePlanetsJupiter.lua)
  zo_demo_copy(${CMAKE_CURRENT_SOURCE_DIR}/GUI/${file} GUI/${file} demo_puzzle_outputs)
endforeach()
foreach(n RANGE 5)
  zo_demo_copy(${CMAKE_CURRENT_SOURCE_DIR}/GUI/PuzzlePlanetsAxis${n}.lua
    GUI/PuzzlePlanetsAxis${n}.lua demo_puzzle_outputs)
endforeach()
