-- La question avant qu'une nouvelle partie efface les sauvegardes.
dofile("GUI/ConfirmScreen.lua")("Commencer une nouvelle partie ? Toutes les sauvegardes seront perdues.")
