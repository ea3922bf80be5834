/*
 * Loads one XML screen into objects and takes them down again. Load clears the GUI, picks the file
 * with ChooseFile, parses it with TinyXML and walks it depth first. Walk builds each element's
 * dotted full name, and HandleElement sends the element, by the kind LowerName gives, to the
 * creators or, failing them, to the modifiers, which act on the object lastKind points at. The
 * creators fill the per-kind maps. Clear empties those maps, hiding widgets and handing them to
 * DeleteLater, stopping movements and deleting value strings outright.
 */
#include "gui/ZoXMLGUI.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "gui/ZoButton.h"
#include "gui/ZoCheckBox.h"
#include "gui/ZoMovement2.h"
#include "gui/ZoMovement3.h"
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

#include <tinyxml.h>

namespace {

template <typename T> T* FirstOf(ZoMap<ZoString, T*>& map, const ZoString& name) {
    // Gives null for a name that is not in the map.
    return map.Get(name, nullptr);
}

template <typename T> void QueueAll(ZoMap<ZoString, T*>& map) {
    // This only queues; the map keeps its pointers until Clear empties it.
    for (auto& entry : map)
        DeleteLater(entry.value);
}

void HideSpriteButton(ZoSpriteButtonBase& button) {
    button.upPicture.SetVisible(false);
    button.downPicture.SetVisible(false);
    button.disabledPicture.SetVisible(false);
    button.hitZone.SetVisible(false);
}

} // namespace

ZoXMLGUI::ZoXMLGUI() = default;

ZoXMLGUI::~ZoXMLGUI() {
    // Every owned object is queued or deleted here, as on any Clear.
    Clear();
}

ZoPath ZoXMLGUI::ChooseFile(const ZoString& path) {
    const ZoPath asked(path);
    if (ZoFile::Exists(asked))
        return asked;
    const ZoPath directory = ZoPath::DirectoryOf(asked);
    const ZoPath name = ZoPath::FileNameOf(asked);
    // The localised path is the asked file's directory, then the language code, "/" and the file
    // name. The "en" path is returned even when it is missing, so LoadFile reports the failure.
    ZoString localised = directory;
    localised.Append(ZoCore::Instance()->Language());
    localised.Append("/");
    localised.Append(name);
    if (ZoFile::Exists(localised))
        return ZoPath(localised);
    ZoString english = directory;
    english.Append("en/");
    english.Append(name);
    return ZoPath(english);
}

bool ZoXMLGUI::Load(const ZoString& path) {
    Clear();
    // The previous content is gone: a failed load must not look loaded.
    loaded = false;
    chosenPath = ChooseFile(path);
    TiXmlDocument document;
    const ZoPath resolved = ZoFile::ResolvePath(chosenPath, ZoString());
    // Parsed with TinyXML's legacy encoding. On failure the file and error position are logged,
    // and the GUI stays empty and not loaded.
    if (!document.LoadFile(resolved.CStr(), TIXML_ENCODING_LEGACY)) {
        Log("[ZoXMLGUI::Load] file :%s error : %s ligne : %d colonne : %d\n", chosenPath.CStr(),
            document.ErrorDesc(), document.ErrorRow(), document.ErrorCol());
        return false;
    }
    // No object exists yet, so a modifier before the first creator has no target. folder is the
    // base for the relative sprite and video paths.
    lastKind = NONE;
    folder = ZoPath::DirectoryOf(chosenPath);
    Walk(document, ZoString());
    loaded = true;
    return true;
}

void ZoXMLGUI::Unload() {
    Clear();
    loaded = false;
}

void ZoXMLGUI::Walk(const TiXmlNode& parent, const ZoString& prefix) {
    for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        const TiXmlElement* element = node->ToElement();
        // Nodes that are not elements are walked with the same prefix, so they add no name
        // segment.
        if (!element) {
            Walk(*node, prefix);
            continue;
        }
        const char* name = ZoXMLReading::Attribute(*element, "name");
        ZoString fullName = prefix;
        // A missing name adds an empty segment: under "door" it gives "door.", and at the top
        // level it gives the empty string.
        if (!prefix.IsEmpty())
            fullName.Append(".");
        fullName.Append(name ? name : "");
        // Children of a created object are walked under its full name, so a <position> inside a
        // <sprite> moves that sprite.
        if (HandleElement(*element, ZoXMLReading::LowerName(*element), fullName))
            Walk(*element, fullName);
    }
}

bool ZoXMLGUI::HandleElement(const TiXmlElement& element, const ZoString& kind,
                             const ZoString& fullName) {
    if (kind == "group") {
        const char* name = ZoXMLReading::Attribute(element, "name");
        // The plain name is stored, not the full one, and the group's children are read as usual.
        groups.PushBack(ZoString(name ? name : ""));
        return true;
    }
    if (kind == "platform") {
        const char* type = ZoXMLReading::Attribute(element, "type");
        // Content for any other platform type is skipped whole.
        return !type || !*type || ZoString(type) == "iPhone";
    }
    if (kind == "videoplayerbutton") {
        CreateVideoPlayerButton(element);
        return true;
    }
    if (CreateWidget(element, kind, fullName) || CreateSound(element, kind, fullName) ||
        CreateData(element, kind, fullName))
        return true;
    // Anything else modifies the object created last. Unknown kinds change nothing, but their
    // children are still walked.
    ApplyModifier(element, kind);
    return true;
}

bool ZoXMLGUI::HasGroup(const ZoString& name) const {
    return groups.Contains(name);
}

ZoSprite* ZoXMLGUI::GetSprite(const ZoString& name) {
    return FirstOf(sprites, name);
}

ZoButton* ZoXMLGUI::GetButton(const ZoString& name) {
    return FirstOf(buttons, name);
}

ZoSpriteButton* ZoXMLGUI::GetSpriteButton(const ZoString& name) {
    return FirstOf(spriteButtons, name);
}

ZoSpriteButton2* ZoXMLGUI::GetSpriteButton2(const ZoString& name) {
    return FirstOf(spriteButtons2, name);
}

ZoCheckBox* ZoXMLGUI::GetCheckBox(const ZoString& name) {
    return FirstOf(checkBoxes, name);
}

ZoMusic* ZoXMLGUI::GetMusic(const ZoString& name) {
    return FirstOf(musics, name);
}

ZoSFX* ZoXMLGUI::GetSFX(const ZoString& name) {
    return FirstOf(sfxs, name);
}

ZoString* ZoXMLGUI::GetValue(const ZoString& name) {
    return FirstOf(values, name);
}

ZoIntrusivePtr<ZoImg> ZoXMLGUI::GetImage(const ZoString& name) {
    return images.Get(name, ZoIntrusivePtr<ZoImg>());
}

ZoMovement2* ZoXMLGUI::GetMovement2(const ZoString& name) {
    return FirstOf(movements2, name);
}

ZoMovement3* ZoXMLGUI::GetMovement3(const ZoString& name) {
    return FirstOf(movements3, name);
}

ZoVideoPlayer* ZoXMLGUI::GetVideoPlayer(const ZoString& name) {
    return FirstOf(videoPlayers, name);
}

ZoSoundPlayer* ZoXMLGUI::GetSoundPlayer(const ZoString& name) {
    return FirstOf(soundPlayers, name);
}

ZoText2* ZoXMLGUI::GetText(const ZoString& name) {
    return FirstOf(texts, name);
}

void ZoXMLGUI::Clear() {
    // The two clear functions go through the maps, so the maps are emptied only after them.
    // Emptying the image map drops the GUI's references to the images.
    ClearWidgets();
    ClearOthers();
    groups.Clear();
    sprites.Clear();
    buttons.Clear();
    spriteButtons.Clear();
    spriteButtons2.Clear();
    checkBoxes.Clear();
    musics.Clear();
    sfxs.Clear();
    values.Clear();
    images.Clear();
    movements2.Clear();
    movements3.Clear();
    videoPlayers.Clear();
    soundPlayers.Clear();
    texts.Clear();
    lastKind = NONE;
}

// Hidden first, so that nothing draws or answers input until the queue is
// flushed at the end of the frame.
void ZoXMLGUI::ClearWidgets() {
    for (auto& entry : sprites)
        entry.value->SetVisible(false);
    QueueAll(sprites);
    for (auto& entry : buttons)
        entry.value->SetVisible(false);
    QueueAll(buttons);
    for (auto& entry : spriteButtons) {
        HideSpriteButton(*entry.value);
        entry.value->caption.SetVisible(false);
    }
    QueueAll(spriteButtons);
    for (auto& entry : spriteButtons2) {
        HideSpriteButton(*entry.value);
        entry.value->caption.SetVisible(false);
    }
    QueueAll(spriteButtons2);
    for (auto& entry : checkBoxes) {
        entry.value->hitZone.SetVisible(false);
        // As in CreateCheckBox, the pictures are updated after the hit zone's visibility changes.
        entry.value->UpdatePictures();
    }
    QueueAll(checkBoxes);
}

// Running movements are stopped at once: their targets are on their way
// out, and a queued movement must not be updated again.
void ZoXMLGUI::ClearOthers() {
    QueueAll(musics);
    QueueAll(sfxs);
    // Values are plain strings, so they are deleted now rather than queued.
    for (auto& entry : values)
        delete entry.value;
    for (auto& entry : movements2)
        entry.value->Stop();
    QueueAll(movements2);
    for (auto& entry : movements3)
        entry.value->Stop();
    QueueAll(movements3);
    QueueAll(videoPlayers);
    // The players' buttons draw through the GUI as their parent: hidden,
    // they no longer reach it should the GUI go before the queue is flushed.
    for (auto& entry : soundPlayers) {
        for (ZoSpriteButton* button : {&entry.value->playButton, &entry.value->stopButton}) {
            HideSpriteButton(*button);
            button->caption.SetVisible(false);
        }
    }
    QueueAll(soundPlayers);
    for (auto& entry : texts)
        entry.value->SetVisible(false);
    QueueAll(texts);
}
