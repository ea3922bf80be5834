# The keeper's dice game: a green baize tray, the hidden sum in two brass
# digits at the top, five ivory dice the player turns face by face, the
# button that shows them and the way back. The keeper comments each throw
# (portrait 8, the keeper at his dice).
zo_puzzle_picture(Dices/Board.png 480x320 fill=${WOOD_DARK}
  rect=20,20,440,280,${WOOD} "rect=34,34,412,252,#2f5a3cff" frame=34,34,412,252,4,${BRASS_DARK}
  rect=200,30,80,70,${WOOD_DARK} frame=200,30,80,70,3,${BRASS})
# The pips of each face on a 48-pixel die: left/centre/right columns at 13,
# 24 and 35, rows likewise.
set(pips_1 "24,24")
set(pips_2 "13,13;35,35")
set(pips_3 "13,13;24,24;35,35")
set(pips_4 "13,13;35,13;13,35;35,35")
set(pips_5 "13,13;35,13;24,24;13,35;35,35")
set(pips_6 "13,13;35,13;13,24;35,24;13,35;35,35")
foreach(v RANGE 1 6)
  set(ops fill=${CLEAR} rect=2,2,44,44,${PARCHMENT} frame=2,2,44,44,2,${BRASS_DARK})
  foreach(pip IN LISTS pips_${v})
    list(APPEND ops "circle=${pip},4,${WOOD_DARK}")
  endforeach()
  zo_puzzle_picture(Dices/Face${v}.png 48x48 ${ops})
endforeach()
foreach(digit RANGE 9)
  set(ops fill=${WOOD_DARK})
  zo_pixel_text(ops "${digit}" 4 6 4 ${LANTERN})
  zo_puzzle_picture(Dices/Digit${digit}.png 28x40 ${ops})
endforeach()
set(ok_text)
zo_pixel_text(ok_text "THROW" 12 10 2 ${WOOD_DARK})
zo_puzzle_picture(Dices/Ok_up.png 96x34 fill=${BRASS} frame=0,0,96,34,2,${BRASS_DARK} ${ok_text})
zo_puzzle_picture(Dices/Ok_down.png 96x34 fill=${LANTERN} frame=0,0,96,34,2,${BRASS_DARK} ${ok_text})
zo_puzzle_picture(Dices/Ok_disabled.png 96x34 fill=${STONE} frame=0,0,96,34,2,${STONE_DARK})

# Portrait 8: the keeper over his dice tray.
set(portrait ${ZO_GAME_DIR}/2D/Dialogs/Character_8.png)
add_custom_command(
  OUTPUT ${portrait}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZO_GAME_DIR}/2D/Dialogs
  COMMAND zo_picture ${portrait} 128x128 channels=3 vgrad=2f5a3c,0b1220
    tri=64,88,10,128,118,128,5a4030 circle=64,52,28,d9b08c
    circle=64,84,24,c8c8c0 tri=44,84,84,84,64,122,c8c8c0
    circle=53,50,3,0b1220 circle=75,50,3,0b1220
    rect=92,98,24,24,efe3c8 circle=98,104,2,3b2a18 circle=110,116,2,3b2a18
  DEPENDS zo_picture
  COMMENT "Drawing demo picture 2D/Dialogs/Character_8.png"
  VERBATIM)
list(APPEND demo_puzzle_outputs ${portrait})

set(voices_dir ${ZO_GAME_DIR}/Sounds/Dialogs)
set(keeper_en en+m7)
set(ysolde_en en+f3)
# The keeper's comments: the sum at the start, a wrong sum, how many dice
# were found, the last try, the win; and Ysolde's line of the balance.
zo_voice(en Co3328.ogg ${keeper_en} "Five dice under my cup. Their sum is on the tray: find them.")
zo_voice(en Co3329.ogg ${keeper_en} "Count again: your dice do not make my sum.")
zo_voice(en Co3330.ogg ${keeper_en} "Not one of my dice. Try again.")
zo_voice(en Co3332.ogg ${keeper_en} "One of them is right.")
zo_voice(en Co3333.ogg ${keeper_en} "Two of them are right.")
zo_voice(en Co3334.ogg ${keeper_en} "Three of them are right. You are close.")
zo_voice(en Co3331.ogg ${keeper_en} "No more tries. The dice keep their secret.")
zo_voice(en Co3337.ogg ${keeper_en} "Well found! Those were my five dice.")
zo_voice(en Ma2741.ogg ${ysolde_en} "I must choose a weight first.")
list(APPEND demo_puzzle_outputs ${demo_voices})

zo_demo_copy(${CMAKE_CURRENT_SOURCE_DIR}/GUI/PuzzleDices.lua GUI/PuzzleDices.lua
  demo_puzzle_outputs)
