# The astral chart: six rings of the night sky around the sun, each with a
# lantern notch at its top, the marks the help lamp shows (even rings up,
# odd rings down), the ring buttons, the year counter's digits and buttons,
# and the keeper's page. The chart's pictures live under "2D/puzzles/".
set(NIGHT_SKY "#14203aff")
set(NIGHT_TEAL "#2f6f73ff")
set(NIGHT_BLUE "#1b2a44ff")

# zo_astral_picture(<file under 2D/puzzles/AstralTheme/> <WIDTHxHEIGHT> ...)
function(zo_astral_picture file size)
  zo_puzzle_picture(../puzzles/AstralTheme/${file} ${size} ${ARGN})
  set(demo_puzzle_outputs ${demo_puzzle_outputs} PARENT_SCOPE)
endfunction()

zo_astral_picture(Fond.png 480x320 fill=${PARCHMENT} noise=11,6 rect=344,8,130,304,${WOOD_DARK}
  frame=344,8,130,304,3,${BRASS_DARK})
zo_astral_picture(Sun.png 256x256 fill=${CLEAR} circle=128,128,124,${NIGHT_SKY}
  circle=128,128,16,${LANTERN} ring=128,128,16,3,${BRASS})
foreach(i RANGE 5)
  math(EXPR outer "124 - 18 * ${i}")
  math(EXPR tip_y "128 - ${outer} + 1")
  math(EXPR base_y "128 - ${outer} + 15")
  math(EXPR bottom_tip "128 + ${outer} - 1")
  math(EXPR bottom_base "128 + ${outer} - 15")
  math(EXPR parity "${i} % 2")
  if(parity)
    set(colour ${NIGHT_TEAL})
    set(mark tri=128,${bottom_tip},121,${bottom_base},135,${bottom_base},${BRASS})
  else()
    set(colour ${NIGHT_BLUE})
    set(mark tri=128,${tip_y},121,${base_y},135,${base_y},${BRASS})
  endif()
  zo_astral_picture(Ring${i}.png 256x256 fill=${CLEAR}
    ring=128,128,${outer},16,${colour} ring=128,128,${outer},1,${BRASS_DARK}
    tri=128,${tip_y},120,${base_y},136,${base_y},${LANTERN})
  zo_astral_picture(Marker${i}.png 256x256 fill=${CLEAR} ${mark})
  math(EXPR n "${i} + 1")
  set(ops fill=${CLEAR} circle=24,24,23,${NIGHT_BLUE} ring=24,24,23,3,${BRASS})
  zo_pixel_text(ops "${n}" 19 17 2 ${LANTERN})
  zo_astral_picture(Button${i}.png 48x48 ${ops})
endforeach()
foreach(d RANGE 9)
  set(ops fill=${PARCHMENT} frame=0,0,40,56,3,${BRASS_DARK})
  zo_pixel_text(ops "${d}" 5 7 6 ${WOOD_DARK})
  zo_astral_picture(${d}.png 40x56 ${ops})
endforeach()
set(ops fill=${CLEAR} circle=20,20,19,${WOOD_DARK} ring=20,20,18,2,${BRASS})
zo_pixel_text(ops "+" 11 13 3 ${LANTERN})
zo_astral_picture(Plus.png 40x40 ${ops})
set(ops fill=${CLEAR} circle=20,20,19,${WOOD_DARK} ring=20,20,18,2,${BRASS})
zo_pixel_text(ops "-" 11 13 3 ${LANTERN})
zo_astral_picture(Minus.png 40x40 ${ops})
zo_astral_picture(HelpOn.png 48x48 fill=${CLEAR} circle=24,24,23,${WOOD_DARK}
  circle=24,24,12,${LANTERN} ring=24,24,23,3,${BRASS})
zo_astral_picture(HelpOff.png 48x48 fill=${CLEAR} circle=24,24,23,${WOOD_DARK}
  circle=24,24,12,${STONE_DARK} ring=24,24,23,3,${BRASS})
zo_astral_picture(Diary.png 48x48 fill=${CLEAR} rect=8,6,32,36,${RED}
  frame=8,6,32,36,3,${WOOD_DARK} rect=12,10,24,4,${PARCHMENT})
set(ops fill=${PARCHMENT} frame=0,0,288,268,4,${BRASS_DARK})
set(y 40)
foreach(line "SET EACH RING" "AT ITS MARK" "" "THEN COUNT THE" "YEARS UNTIL" "THE SKY COMES" "BACK AGAIN")
  if(NOT line STREQUAL "")
    zo_pixel_text(ops "${line}" 24 ${y} 3 ${WOOD_DARK})
  endif()
  math(EXPR y "${y} + 30")
endforeach()
zo_astral_picture(Page.png 288x268 ${ops})
zo_puzzle_gui(PuzzleAstralTheme.lua)

# The keeper's two comments at the chart, spoken like the dialogues' lines
# (zo_voice of demo/dialogues).
if(COMMAND zo_voice)
  set(voices_dir ${ZO_GAME_DIR}/Sounds/Dialogs)
  set(demo_voices)
  zo_voice(en Ma2739.ogg en+m7 "First set each ring at its mark; the years come after.")
  zo_voice(en Ma1103.ogg en+m7 "Twelve years: the year the keeper wrote of in his diary.")
  zo_voice(fr Ma2739.ogg fr+m7 "D'abord chaque anneau sur sa marque ; les années viendront après.")
  zo_voice(fr Ma1103.ogg fr+m7 "Douze ans : l'année dont le gardien parle dans son journal.")
  list(APPEND demo_puzzle_outputs ${demo_voices})
endif()
