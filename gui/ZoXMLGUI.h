#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoIntrusivePtr.h"
#include "foundation/ZoMap.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"
#include "gui/Zo3DObject.h"
#include "render/ZoImg.h"

#include <cstdint>

class TiXmlElement;
class TiXmlNode;
class ZoButton;
class ZoCheckBox;
class ZoMovement2;
class ZoMovement3;
class ZoMusic;
class ZoSFX;
class ZoSoundPlayer;
class ZoSprite;
class ZoSpriteButton;
class ZoSpriteButton2;
class ZoText2;
class ZoVideoPlayer;

// Loader and owner of one screen described in XML: pictures, hit zones,
// picture buttons, check boxes, texts, sounds, videos, movements and named
// strings of the 480 x 320 interface space. Every object is kept in the map
// of its kind under its full name: the names of the enclosing elements and
// its own "name", joined by '.' ("door.fondo"). A name may repeat; a lookup
// answers the first object of that name. The GUI owns every object and
// hands the widgets to the end-of-frame deletion queue when it is cleared,
// so a screen may be cleared from one of its own button callbacks.
class ZoXMLGUI : public Zo3DObject {
public:
    // Element kinds, in the order of the maps.
    enum Kind {
        NONE = 0,
        SPRITE = 1,
        BUTTON = 2,
        SPRITE_BUTTON = 3,
        SPRITE_BUTTON2 = 4,
        CHECK_BOX = 5,
        MUSIC = 6,
        SFX = 7,
        VALUE = 8,
        IMG = 9,
        VIDEO_PLAYER = 10,
        MOVEMENT2 = 11,
        MOVEMENT3 = 12,
        SOUND_PLAYER = 13,
        TEXT2 = 14
    };

    ZoXMLGUI();
    ~ZoXMLGUI() override;

    // Clears, then reads `path` (or the same file name in the language's
    // folder, else in the "en" folder) and creates what it describes. A file
    // that cannot be read or parsed is logged and leaves the GUI empty.
    bool Load(const ZoString& path);
    void Unload();
    // Hides and queues every widget, deletes the values, releases the
    // images and empties every map and the group list.
    void Clear();
    bool IsLoaded() const { return loaded; }
    // The file actually read by the last Load.
    const ZoPath& ChosenPath() const { return chosenPath; }

    ZoSprite* GetSprite(const ZoString& name);
    ZoButton* GetButton(const ZoString& name);
    ZoSpriteButton* GetSpriteButton(const ZoString& name);
    ZoSpriteButton2* GetSpriteButton2(const ZoString& name);
    ZoCheckBox* GetCheckBox(const ZoString& name);
    ZoMusic* GetMusic(const ZoString& name);
    ZoSFX* GetSFX(const ZoString& name);
    ZoString* GetValue(const ZoString& name);
    ZoIntrusivePtr<ZoImg> GetImage(const ZoString& name);
    ZoMovement2* GetMovement2(const ZoString& name);
    ZoMovement3* GetMovement3(const ZoString& name);
    ZoVideoPlayer* GetVideoPlayer(const ZoString& name);
    ZoSoundPlayer* GetSoundPlayer(const ZoString& name);
    ZoText2* GetText(const ZoString& name);
    // True when a "group" element had this (plain) name.
    bool HasGroup(const ZoString& name) const;

    ZoArray<ZoString> groups;
    ZoMap<ZoString, ZoSprite*> sprites;
    ZoMap<ZoString, ZoButton*> buttons;
    ZoMap<ZoString, ZoSpriteButton*> spriteButtons;
    ZoMap<ZoString, ZoSpriteButton2*> spriteButtons2;
    ZoMap<ZoString, ZoCheckBox*> checkBoxes;
    ZoMap<ZoString, ZoMusic*> musics;
    ZoMap<ZoString, ZoSFX*> sfxs;
    ZoMap<ZoString, ZoString*> values;
    ZoMap<ZoString, ZoIntrusivePtr<ZoImg>> images;
    ZoMap<ZoString, ZoMovement2*> movements2;
    ZoMap<ZoString, ZoMovement3*> movements3;
    ZoMap<ZoString, ZoVideoPlayer*> videoPlayers;
    ZoMap<ZoString, ZoSoundPlayer*> soundPlayers;
    ZoMap<ZoString, ZoText2*> texts;
    int32_t lastKind = NONE;
    ZoString folder;
    bool loaded = false;

    // The file Load reads for `path`: the path itself when it exists, else
    // the language's folder, else the "en" folder (existing or not).
    static ZoPath ChooseFile(const ZoString& path);

private:
    // Depth first, an element before its children.
    void Walk(const TiXmlNode& parent, const ZoString& prefix);
    // Handles one element; false when its content is to be skipped.
    bool HandleElement(const TiXmlElement& element, const ZoString& kind, const ZoString& fullName);
    bool CreateWidget(const TiXmlElement& element, const ZoString& kind, const ZoString& fullName);
    bool CreateSound(const TiXmlElement& element, const ZoString& kind, const ZoString& fullName);
    bool CreateData(const TiXmlElement& element, const ZoString& kind, const ZoString& fullName);
    bool ApplyModifier(const TiXmlElement& element, const ZoString& kind);

    void CreateSprite(const TiXmlElement& element, const ZoString& fullName);
    void CreateButton(const TiXmlElement& element, const ZoString& fullName);
    template <typename T>
    void CreateSpriteButton(const TiXmlElement& element, const ZoString& fullName,
                            ZoMap<ZoString, T*>& map, int32_t kind);
    void CreateCheckBox(const TiXmlElement& element, const ZoString& fullName);
    void CreateMusic(const TiXmlElement& element, const ZoString& fullName);
    void CreateSFX(const TiXmlElement& element, const ZoString& fullName);
    void CreateValue(const TiXmlElement& element, const ZoString& fullName);
    void CreateImage(const TiXmlElement& element, const ZoString& fullName);
    void CreateVideoPlayer(const TiXmlElement& element, const ZoString& fullName);
    void CreateVideoPlayerButton(const TiXmlElement& element);
    void CreateMovement2(const TiXmlElement& element, const ZoString& fullName);
    void CreateMovement3(const TiXmlElement& element, const ZoString& fullName);
    void CreateSoundPlayer(const TiXmlElement& element, const ZoString& fullName);
    void CreateText(const TiXmlElement& element, const ZoString& fullName);

    // The last object of the map of lastKind, as a 3D object (null for the
    // kinds without one and for an empty map).
    ZoI3DObject* LastObject();
    void ClearWidgets();
    void ClearOthers();

    ZoPath chosenPath;
};
