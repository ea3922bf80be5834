-- Constructors shared by the demo's screens. A screen file loads them with
-- `local widgets = dofile("GUI/Widgets.lua")` (paths are relative to the
-- program's folder); like the engine's constructors, each answers the
-- layout it makes, so that they nest.

local widgets = {}

-- A sprite showing the picture `image` over the whole of its parent;
-- `properties` adds or overrides keys.
function widgets.filling(name, image, properties)
    properties = properties or {}
    properties.name = name
    properties.image = image
    properties.sizeType = Percent
    properties.size = properties.size or {1, 1}
    return ZoSpriteLayout(properties)
end

-- A button of `width` x `height` pixels showing `pictures` .. "_up.png",
-- "_down.png" and "_disabled.png", which reacts over `zone` (fractions of
-- its size, a little beyond its picture); `extra` adds or overrides keys.
function widgets.button(name, pictures, width, height, zone, extra)
    local properties = {
        name = name,
        sizeType = Pixel,
        size = {width, height, 0},
        upLayout = widgets.filling(name .. "Up", pictures .. "_up.png"),
        downLayout = widgets.filling(name .. "Down", pictures .. "_down.png"),
        disabledLayout = widgets.filling(name .. "Disabled", pictures .. "_disabled.png"),
        hitZone = ZoLayout{ name = name .. "Zone", sizeType = Percent, size = zone },
    }
    for key, value in pairs(extra or {}) do
        properties[key] = value
    end
    return ZoButtonLayout(properties)
end

-- A button of `size` (fractions of its parent) centred at `position`,
-- showing the picture `image` in every state.
function widgets.pictureButton(name, image, size, position)
    return ZoButtonLayout{
        name = name,
        sizeType = Percent,
        size = size,
        position = position,
        upLayout = widgets.filling(name .. "Picture", image),
    }
end

-- A layout kept square whatever the window's shape, as large as fits in
-- `size` (fractions of its parent) and centred at `position`; `children`
-- lists its children.
function widgets.square(name, size, position, children)
    children.name = name
    children.sizeType = Percent
    children.size = size
    children.position = position
    children.ratio = 1
    children.ratioMode = LetterBox
    return ZoLayout(children)
end

-- Appends to `children` the layouts "quadrant0" to "quadrant" .. count - 1:
-- concentric rings over the whole of their parent, ring i showing the
-- picture `dir` .. "Ring" .. i .. ".png", each turning about the centre.
function widgets.rings(children, count, dir)
    for i = 0, count - 1 do
        children[#children + 1] = ZoLayout{
            name = "quadrant" .. i,
            sizeType = Percent,
            size = {1, 1},
            widgets.filling("quadrant" .. i .. "Picture", dir .. "Ring" .. i .. ".png"),
        }
    end
    return children
end

-- A picture behind a whole screen that keeps its shape: it takes the
-- window's height and as much of its width as the window shows (its sides
-- are cropped).
function widgets.backdrop(name, image)
    return ZoSpriteLayout{
        name = name,
        sizeType = Percent,
        size = {1, 1},
        ratioMode = PanScan,
        safeAreaRatio = 1,
        image = image,
    }
end

-- A plain button of `width` x 44 pixels centred at `position`, showing
-- `label` in `style` (markup) in its text layout `name` .. "Label".
function widgets.labelledButton(name, label, width, position, style)
    return widgets.button(name, "2D/Menus/Options/Plain", width, 44, {1.05, 1.1}, {
        validationSound = "Sounds/SFX/ChoixMenu.wav",
        position = position,
        ZoTextLayout{
            name = name .. "Label",
            sizeType = Pixel,
            size = {width - 10, 20, 0},
            position = {0.5, 0.55, 0},
            text = '<section style="center"/>' .. style .. label,
        },
    })
end

return widgets
