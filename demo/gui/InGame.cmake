# The pictures of the in-game interface (GUI/InGame.lua), in the main
# menu's colours, beside the panorama markers under 2D/Menus/InGame.
# Included by CMakeLists.txt, whose helpers and palette it uses.
set(in_game_dir 2D/Menus/InGame)

zo_gui_script(InGame.lua)

zo_icon_button(${in_game_dir} Inventory)
zo_icon_button(${in_game_dir} Help)
zo_icon_button(${in_game_dir} MainMenu)
zo_label_button(${in_game_dir} SkipVideo "SKIP" 120 40)

# Behind a playing video (letterbox bars included): plain black in every
# state, so that a click on it changes nothing on screen.
foreach(state up down disabled)
  zo_gui_picture(${in_game_dir}/VideoBackground_${state}.png 4x4 fill=000000ff)
endforeach()

# The arrows that turn the view, half transparent over the panorama: a pale
# triangle over its shadow, lit while held. `points` lists the triangle's
# corners (x1;y1;x2;y2;x3;y3) in a picture of `size`; the shadow lies two
# pixels down and right.
function(zo_arrow_button file size points)
  set(shifted)
  foreach(coordinate IN LISTS points)
    math(EXPR coordinate "${coordinate} + 2")
    list(APPEND shifted ${coordinate})
  endforeach()
  list(JOIN shifted "," shifted)
  string(REPLACE ";" "," points "${points}")
  set(shadow tri=${shifted},${SHADOW}60)
  zo_gui_picture(${in_game_dir}/${file}_up.png ${size} fill=00000000
    ${shadow} tri=${points},${PARCHMENT}80)
  zo_gui_picture(${in_game_dir}/${file}_down.png ${size} fill=00000000
    ${shadow} tri=${points},${LANTERN}c0)
  zo_gui_picture(${in_game_dir}/${file}_disabled.png ${size} fill=00000000
    tri=${points},${GREY_TEXT}50)
  set(demo_gui_outputs ${demo_gui_outputs} PARENT_SCOPE)
endfunction()

zo_arrow_button(ArrowLeft 40x64 "33;8;7;32;33;56")
zo_arrow_button(ArrowRight 40x64 "7;8;33;32;7;56")
zo_arrow_button(ArrowUp 64x40 "8;33;32;7;56;33")
zo_arrow_button(ArrowDown 64x40 "8;7;32;33;56;7")

# The thermometer of the player's warmth, 32 x 160: the empty glass in its
# brass case, and the warm liquid alone (transparent elsewhere), which the
# game crops from the top as warmth is lost. The bulb is at the bottom, so
# the last of the liquid stays in it.
set(liquid c8553a)
zo_gui_picture(${in_game_dir}/Health_empty.png 32x160 fill=00000000
  circle=16,140,16,${BRASS} rect=8,8,16,132,${BRASS} circle=16,9,8,${BRASS}
  circle=16,140,12,${NIGHT} rect=12,9,8,131,${NIGHT} circle=16,10,4,${NIGHT}
  rect=25,30,5,2,${BRASS_DARK} rect=25,60,5,2,${BRASS_DARK} rect=25,90,5,2,${BRASS_DARK}
  rect=25,120,5,2,${BRASS_DARK})
zo_gui_picture(${in_game_dir}/Health_full.png 32x160 fill=00000000
  circle=16,140,12,${liquid} rect=12,9,8,131,${liquid} circle=16,10,4,${liquid}
  rect=14,12,2,124,e07a5a circle=12,136,3,e07a5a)
