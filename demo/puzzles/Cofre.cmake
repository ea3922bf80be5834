# The chest: three numbered wheels of twelve positions in the chest's
# front, a brass pin that tries the lock, and the sounds of a wheel that
# falls into its notch or passes it.
set(wheel_x 120 205 290)
set(ops fill=${WOOD} rect=0,40,480,14,${BRASS_DARK} rect=0,280,480,14,${BRASS_DARK}
  rect=205,220,70,60,${WOOD_DARK} circle=240,250,22,${BRASS} ring=240,250,22,3,${BRASS_DARK})
foreach(x IN LISTS wheel_x)
  math(EXPR left "${x} - 4")
  list(APPEND ops "rect=${left},117,79,77,${WOOD_DARK}" "frame=${left},117,79,77,3,${BRASS}")
endforeach()
zo_puzzle_picture(Cofre/Fondo.png 480x320 ${ops})
set(ops fill=${PARCHMENT})
foreach(k RANGE 11)
  math(EXPR top "69 * (11 - ${k})")
  math(EXPR text_y "${top} + 17")
  list(APPEND ops "frame=0,${top},71,69,2,${BRASS_DARK}")
  if(k LESS 10)
    zo_pixel_text(ops "${k}" 24 ${text_y} 5 ${WOOD_DARK})
  else()
    zo_pixel_text(ops "${k}" 6 ${text_y} 5 ${WOOD_DARK})
  endif()
endforeach()
zo_puzzle_picture(Cofre/Roll.png 71x828 ${ops})
zo_puzzle_picture(Cofre/Open.png 50x50 fill=${CLEAR} rect=3,3,44,44,${BRASS}
  frame=3,3,44,44,3,${BRASS_DARK} circle=25,20,7,${WOOD_DARK} tri=25,22,19,40,31,40,${WOOD_DARK})
zo_puzzle_sound(puzzle-wheel-good Roue_bonne.ogg)
zo_puzzle_sound(puzzle-wheel-wrong Roue_mauvaise.ogg)
zo_puzzle_screen(${CMAKE_CURRENT_SOURCE_DIR}/Texts/PuzzleCofre.xml PuzzleCofre.xml)
