# The options menu, the credits and the how-to page (GUI/OptionsMenu.lua,
# GUI/Credits.lua, GUI/HowTo.lua, each in English and French), with their
# pictures under 2D/Menus/Options. Included by CMakeLists.txt, whose helpers
# and palette it uses.
set(options_dir 2D/Menus/Options)

foreach(screen OptionsMenu Credits HowTo)
  zo_gui_script(${screen}Screen.lua)
  zo_gui_script(en/${screen}.lua)
  zo_gui_script(fr/${screen}.lua)
endforeach()

# A plain button, 150 x 44, whose label the screen writes over it.
foreach(state up down disabled)
  zo_state_colours(${state})
  zo_gui_picture(${options_dir}/Plain_${state}.png 150x44
    fill=${fill} frame=0,0,150,44,2,${line})
endforeach()

# The box of an option, 36 x 36: ticked (on) or empty (off), each also
# greyed for the disabled states.
function(zo_option_box file line fill tick)
  set(ops fill=${fill} frame=0,0,36,36,3,${line})
  if(tick)
    list(APPEND ops rect=9,9,18,18,${tick})
  endif()
  zo_gui_picture(${options_dir}/${file}.png 36x36 ${ops})
  set(demo_gui_outputs ${demo_gui_outputs} PARENT_SCOPE)
endfunction()

zo_option_box(Box_on ${BRASS} ${PANEL} ${LANTERN})
zo_option_box(Box_off ${BRASS} ${PANEL} "")
zo_option_box(Box_on_disabled ${GREY_LINE} ${GREY_FILL} ${GREY_TEXT})
zo_option_box(Box_off_disabled ${GREY_LINE} ${GREY_FILL} "")

# The panel behind the options and the how-to text, shown at its own size.
zo_gui_picture(${options_dir}/Panel.png 520x500
  fill=${DEEP}c8 frame=0,0,520,500,3,${BRASS} frame=8,8,504,484,1,${BRASS_DARK})
