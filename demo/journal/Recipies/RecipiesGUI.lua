-- The recipe book of the brotherhood (see GUI/Book.lua).
dofile("GUI/Book.lua")("recipies")
