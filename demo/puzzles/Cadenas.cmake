# The padlock: a brass lock with four digit wheels and five lamps that
# light one by one as the wheels find the code from the left.
set(ops fill=${STONE_DARK} "vgrad=#3a3430ff,#24201cff" ring=240,92,74,18,${STONE}
  rect=100,80,280,215,${BRASS} frame=100,80,280,215,4,${BRASS_DARK}
  rect=228,240,24,36,${WOOD_DARK} circle=240,240,14,${WOOD_DARK})
foreach(i RANGE 4)
  math(EXPR x "192 + 24 * ${i}")
  list(APPEND ops "circle=${x},104,9,${WOOD_DARK}")
endforeach()
foreach(i RANGE 3)
  math(EXPR x "133 + 56 * ${i}")
  list(APPEND ops "rect=${x},147,46,76,${WOOD_DARK}")
endforeach()
zo_puzzle_picture(Cadenas/Background.png 480x320 ${ops})
zo_puzzle_picture(Cadenas/Lamp.png 16x16 fill=${CLEAR} circle=8,8,7,${LANTERN}
  ring=8,8,7,1,${BRASS_DARK})
foreach(digit RANGE 9)
  set(ops fill=${PARCHMENT} frame=0,0,40,70,2,${BRASS_DARK})
  zo_pixel_text(ops "${digit}" 6 14 6 ${WOOD_DARK})
  zo_puzzle_picture(Cadenas/Digit${digit}.png 40x70 ${ops})
endforeach()
zo_puzzle_screen(${CMAKE_CURRENT_SOURCE_DIR}/Texts/PuzzleCadenas.xml PuzzleCadenas.xml)
