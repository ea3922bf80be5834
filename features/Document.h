#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

// One collected document in a slot of the documents browser: the layout of
// "DocumentsBrowser/Document.lua" with the document's icon
// ("DocumentsBrowser/Documents/<id>.jpg") and its caption.
class Document : public ZoLayout {
public:
    Document() = default;
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void Load(const ZoString& id, const ZoString& caption);
    const ZoString& Id() const { return id; }

    // Fired with the document when its icon is clicked.
    ZoCallbackList1<Document*> onSelected;

    ZoLuaGUI gui;

private:
    bool OnClick();

    ZoString id;
};
