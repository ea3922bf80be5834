# What every puzzle screen shares: the way back (a brass disc with an
# arrow) and the turning arrows.
zo_puzzle_picture(Common/Exit.png 40x40 fill=${CLEAR} circle=20,20,19,${WOOD_DARK}
  ring=20,20,18,2,${BRASS} tri=9,20,21,10,21,30,${PARCHMENT} rect=20,17,11,7,${PARCHMENT})
zo_puzzle_picture(Common/ArrowLeft.png 40x40 fill=${CLEAR} circle=20,20,19,${WOOD_DARK}
  ring=20,20,18,2,${BRASS} tri=10,20,28,9,28,31,${LANTERN})
zo_puzzle_picture(Common/ArrowRight.png 40x40 fill=${CLEAR} circle=20,20,19,${WOOD_DARK}
  ring=20,20,18,2,${BRASS} tri=30,20,12,9,12,31,${LANTERN})
