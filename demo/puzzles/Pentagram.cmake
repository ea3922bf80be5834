# The pentagram: five concentric rings of stone on a dark wall, each with
# one brass point of the star at the top of its band, and the five ring
# buttons, numbered from the outermost ring.
zo_puzzle_picture(Pentagram/Fond.png 480x320 fill=${STONE_DARK} noise=7,6
  rect=372,10,96,300,${WOOD_DARK} frame=372,10,96,300,3,${BRASS_DARK})
set(ring_colours ${STONE} "#a69d8cff" ${STONE} "#a69d8cff" ${STONE})
foreach(i RANGE 4)
  math(EXPR outer "124 - 22 * ${i}")
  math(EXPR point_y "128 - ${outer} + 10")
  math(EXPR tip_y "128 - ${outer} + 1")
  math(EXPR base_y "128 - ${outer} + 20")
  list(GET ring_colours ${i} colour)
  zo_puzzle_picture(Pentagram/Ring${i}.png 256x256 fill=${CLEAR}
    ring=128,128,${outer},20,${colour} ring=128,128,${outer},2,${STONE_DARK}
    tri=128,${tip_y},119,${base_y},137,${base_y},${BRASS}
    circle=128,${point_y},3,${LANTERN})
  math(EXPR n "${i} + 1")
  set(ops fill=${CLEAR} circle=24,24,23,${STONE} ring=24,24,23,3,${BRASS})
  zo_pixel_text(ops "${n}" 20 17 2 ${WOOD_DARK})
  zo_puzzle_picture(Pentagram/Button${i}.png 48x48 ${ops})
endforeach()
zo_puzzle_gui(PuzzlePentagram.lua)
