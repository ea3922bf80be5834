-- The question before a new game wipes the saves.
dofile("GUI/ConfirmScreen.lua")("Start a new game? Every saved game will be lost.")
