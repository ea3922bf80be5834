-- The keeper's diary (see GUI/Book.lua).
dofile("GUI/Book.lua")("diary")
