// The element kinds of an XML screen: what each one creates and how the
// modifier elements change the object created last.
#include "gui/ZoXMLGUI.h"

#include "foundation/ZoLog.h"
#include "gui/ZoButton.h"
#include "gui/ZoCheckBox.h"
#include "gui/ZoCurve.h"
#include "gui/ZoMovement2.h"
#include "gui/ZoMovement3.h"
#include "gui/ZoMovementChannel.h"
#include "gui/ZoSprite.h"
#include "gui/ZoSpriteButton.h"
#include "gui/ZoSpriteButton2.h"
#include "gui/ZoText2.h"
#include "gui/ZoXMLReading.h"
#include "media/ZoMusic.h"
#include "media/ZoSFX.h"
#include "media/ZoSoundPlayer.h"
#include "media/ZoVideoPlayer.h"
#include "platform/ZoFile.h"
#include "render/ZoResourceManager.h"

#include <strings.h>
#include <tinyxml.h>

namespace {

using R = ZoXMLReading;

// A missing attribute becomes the empty string.
ZoString TextOf(const char* text) {
    return ZoString(text ? text : "");
}

// Each of "x", "y", "z" that is present replaces that component.
ZoVector3f32 ReplacedComponents(const TiXmlElement& element, ZoVector3f32 v) {
    // A missing attribute keeps the component from `v`. With v = (1, 2, 3) and only x="5", the
    // result is (5, 2, 3).
    v.x = R::Float(element, "x", v.x);
    v.y = R::Float(element, "y", v.y);
    v.z = R::Float(element, "z", v.z);
    return v;
}

ZoVector3f32 Vector(const TiXmlElement& element) {
    // Unlike ReplacedComponents, each component comes from R::Float without a fallback of its own,
    // so position, size and scale modifiers replace the whole vector.
    return ZoVector3f32(R::Float(element, "x"), R::Float(element, "y"), R::Float(element, "z"));
}

void ReadScaleCenter(const TiXmlElement& element, ZoI3DObject& object) {
    // Only the first <scaleCenter> child counts, and its components replace those of the current
    // anchor.
    if (const TiXmlElement* center = element.FirstChildElement("scaleCenter"))
        object.SetAnchor(ReplacedComponents(*center, object.Anchor()));
}

template <typename T> void ReadMargins(const TiXmlElement& element, T& widget) {
    // Margins are child elements, not attributes. An absent one keeps the widget's current value.
    widget.leftMargin = R::ChildValue(element, "leftMargin", widget.leftMargin);
    widget.rightMargin = R::ChildValue(element, "rightMargin", widget.rightMargin);
    widget.bottomMargin = R::ChildValue(element, "bottomMargin", widget.bottomMargin);
    widget.topMargin = R::ChildValue(element, "topMargin", widget.topMargin);
}

// The attributes and children of a picture button element.
void ReadSpriteButton(const TiXmlElement& element, ZoSpriteButtonBase& button) {
    ReadMargins(element, button);
    ReadScaleCenter(element, button);
    // SetPictures takes the disabled, up and down files in that order. A missing attribute passes
    // an empty string.
    button.SetPictures(TextOf(R::Attribute(element, "disable_file")),
                       TextOf(R::Attribute(element, "up_file")),
                       TextOf(R::Attribute(element, "down_file")));
    if (R::Attribute(element, "enable"))
        button.SetEnabled(R::Int(element, "enable") > 0);
    if (const char* text = R::Attribute(element, "text"))
        button.SetCaption(ZoString(text));
    // "visible" goes through ExactAttribute and strtol, while "enable" uses Attribute and Int. Any
    // value above 0 shows the button.
    if (const char* visible = R::ExactAttribute(element, "visible"))
        button.SetVisible(std::strtol(visible, nullptr, 10) > 0);
}

void ReadValues(const TiXmlElement& channel, ZoMovement2::Channel& into) {
    // Start and end are read as double. A missing child keeps the channel's current value.
    if (const char* start = R::ChildText(channel, "StartValue"))
        into.startValue = R::ToDouble(start);
    if (const char* end = R::ChildText(channel, "EndValue"))
        into.endValue = R::ToDouble(end);
}

// Relative movements have no start value.
void ReadValues(const TiXmlElement& channel, ZoMovement3::Channel& into) {
    // The end value is read as float, unlike the double values of ZoMovement2.
    if (const char* end = R::ChildText(channel, "EndValue"))
        into.endValue = R::ToFloat(end);
}

// "StartValue" (absolute movements only), "EndValue" and "Interpolation"
// of each channel element; a channel without "Interpolation" stays off.
template <typename Channel> void ReadChannels(const TiXmlElement& element, Channel* channels) {
    for (int i = 0; i < ZO_MOVE_CHANNEL_COUNT; ++i) {
        // Channel i is the child named ZoMovementChannelName(i), stored at the same index. A
        // channel missing from the element keeps its constructed state.
        const TiXmlElement* channel = element.FirstChildElement(ZoMovementChannelName(i));
        if (!channel)
            continue;
        ReadValues(*channel, channels[i]);
        if (const TiXmlElement* curve = channel->FirstChildElement("Interpolation"))
            channels[i].curve = ParseInterpolation(curve->GetText());
    }
}

double ReadDuration(const TiXmlElement& element, double fallback) {
    const char* text = R::ChildText(element, "Duration");
    // Without a <Duration> child the caller's fallback is kept; the creators pass the movement's
    // own default.
    return text ? R::ToDouble(text) : fallback;
}

// The markup of a text element: its child nodes from the first child
// element on, written back as XML.
ZoString MarkupOf(const TiXmlElement& element) {
    TiXmlPrinter printer;
    printer.SetIndent("");
    printer.SetLineBreak("");
    // Starting at the first child element drops any text before it, while text after that element
    // is kept. For <text2> hi <t>A</t></text2> the markup is "<t>A</t>". Indent and line breaks
    // are emptied, so the printer adds no whitespace of its own.
    for (const TiXmlNode* node = element.FirstChildElement(); node; node = node->NextSibling())
        node->Accept(&printer);
    return ZoString(printer.CStr());
}

} // namespace

bool ZoXMLGUI::CreateWidget(const TiXmlElement& element, const ZoString& kind,
                            const ZoString& fullName) {
    // Each creator returns false for kinds it does not make, so HandleElement can try the next one
    // and then fall back to the modifiers.
    if (kind == "sprite")
        CreateSprite(element, fullName);
    else if (kind == "button")
        CreateButton(element, fullName);
    else if (kind == "sprite_button")
        CreateSpriteButton(element, fullName, spriteButtons, SPRITE_BUTTON);
    else if (kind == "sprite_button2")
        CreateSpriteButton(element, fullName, spriteButtons2, SPRITE_BUTTON2);
    else if (kind == "check_box")
        CreateCheckBox(element, fullName);
    else if (kind == "text2")
        CreateText(element, fullName);
    else if (kind == "zovideoplayer")
        CreateVideoPlayer(element, fullName);
    else
        return false;
    return true;
}

bool ZoXMLGUI::CreateSound(const TiXmlElement& element, const ZoString& kind,
                           const ZoString& fullName) {
    if (kind == "music")
        CreateMusic(element, fullName);
    else if (kind == "sfx")
        CreateSFX(element, fullName);
    else if (kind == "zosoundplayer")
        CreateSoundPlayer(element, fullName);
    else
        return false;
    return true;
}

bool ZoXMLGUI::CreateData(const TiXmlElement& element, const ZoString& kind,
                          const ZoString& fullName) {
    if (kind == "value")
        CreateValue(element, fullName);
    else if (kind == "img")
        CreateImage(element, fullName);
    else if (kind == "movement2")
        CreateMovement2(element, fullName);
    else if (kind == "movement3")
        CreateMovement3(element, fullName);
    else
        return false;
    return true;
}

void ZoXMLGUI::CreateSprite(const TiXmlElement& element, const ZoString& fullName) {
    ZoSprite* sprite = new ZoSprite();
    // The file is resolved against folder, the XML file's directory.
    if (const char* file = R::Attribute(element, "file"))
        sprite->Load(ZoFile::ResolvePath(ZoString(file), folder));
    if (R::Attribute(element, "visible"))
        sprite->SetVisible(R::Int(element, "visible") > 0);
    ReadScaleCenter(element, *sprite);
    // The sprite is parented to the GUI, stored under its full name, and made the target of the
    // modifiers that follow.
    sprite->SetParent(this);
    sprites.Insert(fullName, sprite);
    lastKind = SPRITE;
}

void ZoXMLGUI::CreateButton(const TiXmlElement& element, const ZoString& fullName) {
    ZoButton* button = new ZoButton();
    // No pictures are read, only the enabled state and visibility. Its size and position come from
    // modifiers.
    if (R::Attribute(element, "enable"))
        button->SetEnabled(R::Int(element, "enable") > 0);
    if (R::Attribute(element, "visible"))
        button->SetVisible(R::Int(element, "visible") > 0);
    button->SetParent(this);
    buttons.Insert(fullName, button);
    lastKind = BUTTON;
}

template <typename T>
void ZoXMLGUI::CreateSpriteButton(const TiXmlElement& element, const ZoString& fullName,
                                  ZoMap<ZoString, T*>& map, int32_t kind) {
    T* button = new T();
    button->SetParent(this);
    // Both button classes are read as ZoSpriteButtonBase. `kind` goes into lastKind so that the
    // following modifiers reach this button.
    ReadSpriteButton(element, *button);
    map.Insert(fullName, button);
    lastKind = kind;
}

void ZoXMLGUI::CreateCheckBox(const TiXmlElement& element, const ZoString& fullName) {
    ZoCheckBox* box = new ZoCheckBox();
    box->SetParent(this);
    ReadMargins(element, *box);
    // Pictures are given in SetPictures order: disabled inactive, disabled active, inactive,
    // active. Their paths are not resolved against folder, and a missing one passes null.
    const char* names[4] = {"disable_unactive_file", "disable_active_file", "unactive_file",
                            "active_file"};
    ZoIntrusivePtr<ZoImg> pictures[4];
    for (int i = 0; i < 4; ++i)
        if (const char* file = R::Attribute(element, names[i]))
            pictures[i] = ZoResourceManager::Instance()->GetResource<ZoImg>(ZoPath(file));
    box->SetPictures(pictures[0].Get(), pictures[1].Get(), pictures[2].Get(), pictures[3].Get());
    // Visibility is set on the hit zone, then the pictures are brought in line with it.
    if (R::Attribute(element, "visible")) {
        box->hitZone.SetVisible(R::Int(element, "visible") > 0);
        box->UpdatePictures();
    }
    // Only "normal" and "radio" are recognised. Any other mode keeps the box's default.
    if (const char* mode = R::Attribute(element, "mode")) {
        if (ZoString(mode) == "normal")
            box->mode = ZoCheckBox::NORMAL;
        else if (ZoString(mode) == "radio")
            box->mode = ZoCheckBox::RADIO;
    }
    checkBoxes.Insert(fullName, box);
    lastKind = CHECK_BOX;
}

void ZoXMLGUI::CreateMusic(const TiXmlElement& element, const ZoString& fullName) {
    ZoMusic* music = new ZoMusic();
    // Repeat is on unless "repeat" is present and 0 or less. No attribute or repeat="1" repeats,
    // while repeat="0" turns it off.
    music->SetRepeat(!R::Attribute(element, "repeat") || R::Int(element, "repeat") > 0);
    music->Load(ZoPath(TextOf(R::Attribute(element, "file"))));
    musics.Insert(fullName, music);
    lastKind = MUSIC;
}

void ZoXMLGUI::CreateSFX(const TiXmlElement& element, const ZoString& fullName) {
    ZoSFX* sfx = new ZoSFX();
    sfx->Load(ZoPath(TextOf(R::Attribute(element, "file"))));
    sfxs.Insert(fullName, sfx);
    lastKind = SFX;
}

void ZoXMLGUI::CreateValue(const TiXmlElement& element, const ZoString& fullName) {
    // The string is owned by the GUI and deleted by ClearOthers.
    values.Insert(fullName, new ZoString(TextOf(R::Attribute(element, "value"))));
    lastKind = VALUE;
}

void ZoXMLGUI::CreateImage(const TiXmlElement& element, const ZoString& fullName) {
    const ZoPath file(TextOf(R::Attribute(element, "file")));
    ZoIntrusivePtr<ZoImg> image;
    if (!file.IsEmpty())
        image = ZoResourceManager::Instance()->GetResource<ZoImg>(file);
    // Nothing is stored, and lastKind becomes NONE so the following modifiers do not fall on the
    // object created before.
    if (!image) {
        lastKind = NONE;
        return;
    }
    images.Insert(fullName, image);
    lastKind = IMG;
}

void ZoXMLGUI::CreateVideoPlayer(const TiXmlElement& element, const ZoString& fullName) {
    ZoVideoPlayer* player = new ZoVideoPlayer();
    // The audio and video paths are resolved against folder.
    player->SetParent(this);
    // "show_first_frame" is accepted: the first frame always shows.
    if (const char* audio = R::Attribute(element, "audio_file"))
        player->SetAudioFile(ZoFile::ResolvePath(ZoString(audio), folder));
    if (const char* video = R::Attribute(element, "video_file"))
        player->SetVideoFile(ZoFile::ResolvePath(ZoString(video), folder));
    videoPlayers.Insert(fullName, player);
    lastKind = VIDEO_PLAYER;
}

void ZoXMLGUI::CreateVideoPlayerButton(const TiXmlElement& element) {
    // The button attaches to the last video player. Without one, the element is logged and
    // skipped.
    if (videoPlayers.IsEmpty()) {
        Log("[ZoXMLGUI::Load] videoplayerbutton sans zovideoplayer : ignore.\n");
        return;
    }
    auto last = videoPlayers.Last();
    ZoSpriteButton* button = new ZoSpriteButton();
    // Only the up picture is set, and x and y place the button at depth 0.
    button->SetPictures(ZoString(), TextOf(R::Attribute(element, "file")), ZoString());
    button->SetPosition(ZoVector3f32(R::Float(element, "x"), R::Float(element, "y"), 0.0f));
    last.Value()->SetExitButton(button);
    // The button is stored as "<player name>.exitButton" among the picture buttons, so Clear hides
    // and queues it with them. lastKind is left unchanged.
    ZoString name = last.Key();
    name.Append(".exitButton");
    spriteButtons.Insert(name, button);
}

void ZoXMLGUI::CreateMovement2(const TiXmlElement& element, const ZoString& fullName) {
    ZoMovement2* movement = new ZoMovement2();
    movement->duration = ReadDuration(element, movement->duration);
    ReadChannels(element, movement->channels);
    movements2.Insert(fullName, movement);
    lastKind = MOVEMENT2;
}

void ZoXMLGUI::CreateMovement3(const TiXmlElement& element, const ZoString& fullName) {
    ZoMovement3* movement = new ZoMovement3();
    movement->duration = ReadDuration(element, movement->duration);
    ReadChannels(element, movement->channels);
    movements3.Insert(fullName, movement);
    lastKind = MOVEMENT3;
}

void ZoXMLGUI::CreateSoundPlayer(const TiXmlElement& element, const ZoString& fullName) {
    ZoSoundPlayer* player = new ZoSoundPlayer();
    player->SetParent(this);
    if (const char* audio = R::Attribute(element, "audio_file"))
        player->SetAudioFile(ZoString(audio));
    // The player's own position, with any x, y or z given replacing its components. It is applied
    // only after the buttons are read.
    const ZoVector3f32 at = ReplacedComponents(element, player->Position());
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const ZoString name = R::LowerName(*child);
        // Other children are ignored here. Walk visits them later, but with lastKind at
        // SOUND_PLAYER, LastObject gives null and they change nothing.
        if (name == "playbutton")
            ReadSpriteButton(*child, player->playButton);
        else if (name == "stopbutton")
            ReadSpriteButton(*child, player->stopButton);
    }
    // The stop button starts hidden, whatever its own "visible" says.
    player->stopButton.SetVisible(false);
    player->SetPosition(at);
    soundPlayers.Insert(fullName, player);
    lastKind = SOUND_PLAYER;
}

void ZoXMLGUI::CreateText(const TiXmlElement& element, const ZoString& fullName) {
    ZoText2* text = new ZoText2();
    text->SetParent(this);
    // The markup is set first; visibility and interline are applied to the text after it.
    text->SetText(MarkupOf(element));
    if (const char* visible = R::ExactAttribute(element, "visible"))
        text->SetVisible(std::strtol(visible, nullptr, 10) > 0);
    if (const char* interline = R::ExactAttribute(element, "interline"))
        text->SetInterline(R::ToFloat(interline));
    texts.Insert(fullName, text);
    lastKind = TEXT2;
}

ZoI3DObject* ZoXMLGUI::LastObject() {
    // Uses the last entry of lastKind's map. Music, sound effects, values, images, movements and
    // sound players give null here, so modifiers after them do nothing.
    switch (lastKind) {
    case SPRITE:
        return sprites.IsEmpty() ? nullptr : sprites.Last().Value();
    case BUTTON:
        return buttons.IsEmpty() ? nullptr : buttons.Last().Value();
    case SPRITE_BUTTON:
        return spriteButtons.IsEmpty() ? nullptr : spriteButtons.Last().Value();
    case SPRITE_BUTTON2:
        return spriteButtons2.IsEmpty() ? nullptr : spriteButtons2.Last().Value();
    case CHECK_BOX:
        return checkBoxes.IsEmpty() ? nullptr : checkBoxes.Last().Value();
    case VIDEO_PLAYER:
        return videoPlayers.IsEmpty() ? nullptr : videoPlayers.Last().Value();
    case TEXT2:
        return texts.IsEmpty() ? nullptr : texts.Last().Value();
    default:
        return nullptr;
    }
}

bool ZoXMLGUI::ApplyModifier(const TiXmlElement& element, const ZoString& kind) {
    // HandleElement ignores the result, so a modifier with no target or an unsuitable kind is
    // simply dropped.
    ZoI3DObject* target = LastObject();
    if (!target)
        return false;
    // Relies on SPRITE to CHECK_BOX being numbered 1 to 5 in a row. A kind added inside that range
    // would accept rotate and opacity.
    const bool widget = lastKind >= SPRITE && lastKind <= CHECK_BOX;
    const bool placed = widget || lastKind == VIDEO_PLAYER;
    // Which kinds take which modifier: position suits widgets, video players and texts; size and
    // scale suit widgets and video players; rotate and opacity suit widgets only; margin suits
    // check boxes and both picture button classes, whose cast to ZoSpriteButtonBase lastKind
    // guarantees; rect suits texts only, with integer x and y.
    if (kind == "position" && (placed || lastKind == TEXT2))
        target->SetPosition(Vector(element));
    else if (kind == "size" && placed)
        target->SetSize(Vector(element));
    else if (kind == "scale" && placed)
        target->SetScale(Vector(element));
    else if (kind == "rotate" && widget)
        target->SetRotationAngle(R::FirstValue(element));
    else if (kind == "opacity" && widget)
        target->SetOpacity(R::FirstValue(element));
    else if (kind == "margin" && lastKind == CHECK_BOX)
        checkBoxes.Last().Value()->SetMargins(R::Float(element, "x"), R::Float(element, "y"));
    else if (kind == "margin" && (lastKind == SPRITE_BUTTON || lastKind == SPRITE_BUTTON2))
        static_cast<ZoSpriteButtonBase*>(target)->SetMargins(R::Float(element, "x"),
                                                             R::Float(element, "y"));
    else if (kind == "rect" && lastKind == TEXT2)
        texts.Last().Value()->SetRect(R::Int(element, "x"), R::Int(element, "y"));
    else
        return false;
    return true;
}
