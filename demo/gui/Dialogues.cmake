# The pictures of the dialogue box and of the answer list (GUI/dialog.lua,
# GUI/questions.lua, GUI/answer.lua) and the speakers' portraits under
# 2D/Dialogs. Included by CMakeLists.txt, whose helpers and palette it uses.
set(dialogs_dir 2D/Dialogs)

zo_gui_script(dialog.lua)
zo_gui_script(questions.lua)
zo_gui_script(answer.lua)

# The box: a parchment strip framed in brass, with a darker frame on the
# left where the portrait sits.
zo_gui_picture(${dialogs_dir}/Strip.png 640x160 channels=3 vgrad=f3e9d2,e3d3b0
  frame=0,0,640,160,3,${BRASS_DARK} frame=6,6,628,148,1,${BRASS}
  frame=18,14,112,132,2,${BRASS_DARK})

zo_gui_picture(${dialogs_dir}/Veil.png 8x8 fill=${NIGHT}80)
zo_gui_picture(${dialogs_dir}/Panel.png 380x200
  fill=${DEEP}e0 frame=0,0,380,200,3,${BRASS} frame=8,8,364,184,1,${BRASS_DARK})
zo_gui_picture(${dialogs_dir}/Answer_up.png 320x40
  fill=${PANEL} frame=0,0,320,40,2,${BRASS_DARK})
zo_gui_picture(${dialogs_dir}/Answer_down.png 320x40
  fill=${TEAL} frame=0,0,320,40,2,${LANTERN})

# Portrait 0, Ysolde: auburn hair about her face, a sea-blue cloak.
zo_gui_picture(${dialogs_dir}/Character_0.png 128x128 channels=3 vgrad=${SEA},${DEEP}
  circle=64,58,38,8a3b22 rect=26,58,76,50,8a3b22
  tri=64,92,8,128,120,128,2f5f8a
  circle=64,62,27,e8c3a0 rect=40,34,48,12,8a3b22
  circle=54,62,3,${SHADOW} circle=74,62,3,${SHADOW}
  rect=57,76,14,3,b0574a)

# Portrait 1, the keeper: a bald head, a long grey beard, his lantern.
zo_gui_picture(${dialogs_dir}/Character_1.png 128x128 channels=3 vgrad=${PANEL},${SHADOW}
  tri=64,88,10,128,118,128,5a4030
  circle=64,52,28,d9b08c
  circle=64,84,24,c8c8c0 tri=44,84,84,84,64,122,c8c8c0
  circle=53,50,3,${SHADOW} circle=75,50,3,${SHADOW}
  rect=50,42,10,2,c8c8c0 rect=68,42,10,2,c8c8c0
  rect=96,86,14,20,${BRASS} circle=103,96,5,${LANTERN})
