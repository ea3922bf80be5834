-- The how-to page in English.
dofile("GUI/HowToScreen.lua")("HOW TO PLAY", table.concat({
    "Drag the mouse, or hold the arrows at the edges, to look around.",
    "Click a door or a path to walk there.",
    "Click the things you see: some go into your satchel.",
    "Open the satchel with the button at the bottom right; drag an object",
    "onto another, or onto the scene, to use them together.",
    "The button at the bottom left shows every place worth a click.",
    "The game saves itself each time you change place; the menu",
    "button at the top right takes you back to the main menu.",
}, "<br/>"), "Back")
