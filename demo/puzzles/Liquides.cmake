# The liquids grid: seven by seven cells of 40 pixels on a dark tray; the
# three liquids (red, grey, blue) fill the cells a path is drawn through.
set(ops fill=${WOOD_DARK} rect=96,16,288,288,${BRASS_DARK} "rect=100,20,280,280,#2a2420ff")
foreach(i RANGE 7)
  math(EXPR at "99 + 40 * ${i}")
  list(APPEND ops "rect=${at},20,2,280,#4a3a2aff")
  math(EXPR at "19 + 40 * ${i}")
  list(APPEND ops "rect=100,${at},280,2,#4a3a2aff")
endforeach()
zo_puzzle_picture(Liquides/Background.png 480x320 ${ops})
foreach(liquid "Rouge;#a8443aff;#6e2a24ff" "Gris;#8e969cff;#5b6168ff" "Bleu;#4f7fbfff;#2f4f7fff")
  list(GET liquid 0 name)
  list(GET liquid 1 colour)
  list(GET liquid 2 edge)
  zo_puzzle_picture(Liquides/${name}.png 40x40 fill=${CLEAR} rect=4,4,32,32,${colour}
    frame=4,4,32,32,2,${edge} "circle=14,14,4,#ffffff40")
endforeach()
zo_puzzle_screen(${CMAKE_CURRENT_SOURCE_DIR}/Texts/PuzzleLiquides.xml PuzzleLiquides.xml)
