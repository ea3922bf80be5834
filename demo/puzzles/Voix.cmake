# The voice levers: two levers of three notches in a wooden panel, a brass
# plate between them, and the speaking grille that sends the answer. The
# screen itself is per language ("Texts/en/", "Texts/fr/").
set(lever_x 130 350)
set(band_y 194 251 297) # band centres, from the top of a frame
set(ops fill=${WOOD} "vgrad=#5e4028ff,#3b2a18ff" rect=208,20,66,60,${WOOD_DARK}
  frame=208,20,66,60,3,${BRASS})
foreach(x IN LISTS lever_x)
  math(EXPR left "${x} - 6")
  list(APPEND ops "rect=${left},150,12,152,${WOOD_DARK}")
  foreach(y IN LISTS band_y)
    math(EXPR tick "${x} + 14")
    list(APPEND ops "rect=${tick},${y},10,3,${BRASS}")
  endforeach()
endforeach()
zo_puzzle_picture(Voix/Fondo.png 480x320 ${ops})
# The plate's hint: the left lever's notch in the middle, the right one's
# at the bottom.
zo_puzzle_picture(Voix/Level.png 102x140 fill=${BRASS} frame=0,0,102,140,3,${BRASS_DARK}
  rect=28,14,6,112,${BRASS_DARK} rect=68,14,6,112,${BRASS_DARK} circle=31,70,7,${WOOD_DARK}
  circle=71,118,7,${WOOD_DARK})
foreach(side 0 1)
  list(GET lever_x ${side} x)
  set(ops fill=${CLEAR})
  foreach(frame 0 1 2)
    list(GET band_y ${frame} y)
    math(EXPR y "${y} + 320 * (2 - ${frame})")
    math(EXPR rod "${y} - 32")
    math(EXPR rod_x "${x} - 3")
    list(APPEND ops "rect=${rod_x},${rod},6,32,${BRASS_DARK}" "circle=${x},${y},14,${BRASS}"
         "ring=${x},${y},14,2,${BRASS_DARK}")
  endforeach()
  if(side EQUAL 0)
    zo_puzzle_picture(Voix/LeverLeft.png 480x960 ${ops})
  else()
    zo_puzzle_picture(Voix/LeverRight.png 480x960 ${ops})
  endif()
endforeach()
set(ops fill=${CLEAR})
foreach(frame 0 1 2 3)
  math(EXPR cy "21 + 43 * (3 - ${frame})")
  math(EXPR r "9 + 2 * ${frame}")
  list(APPEND ops "circle=21,${cy},${r},${LANTERN}" "ring=21,${cy},${r},2,${BRASS_DARK}")
endforeach()
zo_puzzle_picture(Voix/Chat.png 42x172 ${ops})
foreach(language en fr)
  zo_puzzle_screen(${CMAKE_CURRENT_SOURCE_DIR}/Texts/${language}/PuzzleVoix.xml
                   ${language}/PuzzleVoix.xml)
endforeach()
