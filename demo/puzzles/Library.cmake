# The sliding blocks: a board of 6 x 6 cells of 64 pixels with the middle
# square marked, blocks of dark and light wood, the arrows of the standing
# blocks and the drawer's pull shown when the middle is clear.
set(ops fill=${WOOD_DARK} noise=5,5)
foreach(k RANGE 6)
  math(EXPR at "${k} * 64 - 1")
  if(at LESS 0)
    set(at 0)
  endif()
  list(APPEND ops "rect=${at},0,2,384,${WOOD}" "rect=0,${at},384,2,${WOOD}")
endforeach()
list(APPEND ops frame=128,128,128,128,4,${LANTERN} frame=0,0,384,384,6,${BRASS_DARK})
zo_puzzle_picture(Library/Board.png 384x384 ${ops})
zo_puzzle_picture(Library/Fond.png 480x320 fill=${WOOD} noise=9,6
  rect=0,0,480,12,${WOOD_DARK} rect=0,308,480,12,${WOOD_DARK})
zo_puzzle_picture(Library/SmallHorizontal.png 128x64 fill=${WOOD} noise=3,8
  frame=0,0,128,64,5,${WOOD_DARK})
zo_puzzle_picture(Library/LongHorizontal.png 192x64 fill=${BRASS_DARK} noise=4,8
  frame=0,0,192,64,5,${WOOD_DARK})
zo_puzzle_picture(Library/SmallVertical.png 64x128 fill=${STONE} noise=6,8
  frame=0,0,64,128,5,${STONE_DARK})
zo_puzzle_picture(Library/ArrowUp.png 40x40 fill=${CLEAR} circle=20,20,19,${WOOD_DARK}
  ring=20,20,18,2,${BRASS} tri=20,10,9,28,31,28,${LANTERN})
zo_puzzle_picture(Library/ArrowDown.png 40x40 fill=${CLEAR} circle=20,20,19,${WOOD_DARK}
  ring=20,20,18,2,${BRASS} tri=20,30,9,12,31,12,${LANTERN})
zo_puzzle_picture(Library/Drawer.png 128x128 fill=${CLEAR} rect=8,8,112,112,${WOOD_DARK}
  frame=8,8,112,112,4,${BRASS} circle=64,64,18,${BRASS} ring=64,64,18,3,${LANTERN})
foreach(file PuzzleLibrary.lua PuzzleLibraryBlock.lua PuzzleLibrarySmallHorizontal.lua
             PuzzleLibraryLongHorizontal.lua PuzzleLibrarySmallVertical.lua)
  zo_puzzle_gui(${file})
endforeach()
