-- The question before a story save is loaded.
dofile("GUI/ConfirmScreen.lua")("Load this save? The game you are playing will be lost.")
