/*
 * Logs and deep-copies the nodes of the text tree. Each container's copy constructor copies its
 * own fields, then clones every child through the child's virtual Copy, so the copy owns new nodes
 * of the children's own classes and shares nothing with the source. Dump walks root, paragraphs,
 * lines and words in the same order, logging a marker before and after each container's children.
 */
#include "gui/ZoTextTree.h"

#include "foundation/ZoLog.h"

namespace {

template <typename Node>
void CopyChildren(const std::vector<std::unique_ptr<Node>>& from,
                  std::vector<std::unique_ptr<Node>>& to) {
    // Copy returns a ZoTextTree*. The cast back holds because every shown Copy returns a new node
    // of its own class, and that class is the kind of node the vector already held.
    for (const auto& child : from)
        to.emplace_back(static_cast<Node*>(child->Copy()));
}

} // namespace

void ZoStringNode::Dump() {
    Log("%s\n", word.CStr());
}

void ZoColorNode::Dump() {
    Log("*** Color\n");
}

void ZoEndColorNode::Dump() {
    Log("*** Fin de Color\n");
}

void ZoFontNode::Dump() {
    Log("*** Font : %s\n", font.CStr());
}

void ZoEndFontNode::Dump() {
    Log("*** Fin de Font\n");
}

void ZoRefNode::Dump() {
    Log("*** Ref : %s\n", href.CStr());
}

void ZoEndRefNode::Dump() {}

ZoLineNode::ZoLineNode(const ZoLineNode& other)
    : ZoTextTree(other), width(other.width), height(other.height), startX(other.startX),
      justifyExtra(other.justifyExtra), justifyRemainder(other.justifyRemainder) {
    CopyChildren(other.words, words);
}

void ZoLineNode::Dump() {
    Log("** Ligne\n");
    for (auto& word : words)
        word->Dump();
    Log("** Fin de Ligne\n");
}

ZoParagraphNode::ZoParagraphNode(const ZoParagraphNode& other)
    : ZoTextTree(other), color(other.color), bColor(other.bColor), font(other.font),
      hAlign(other.hAlign) {
    CopyChildren(other.lines, lines);
}

void ZoParagraphNode::Dump() {
    Log("* Paragraphe\n");
    for (auto& line : lines)
        line->Dump();
    Log("* Fin de Paragraphe\n");
}

ZoTextNode::ZoTextNode(const ZoTextNode& other)
    : ZoTextTree(other), color(other.color), bColor(other.bColor), font(other.font),
      vAlign(other.vAlign), hAlign(other.hAlign), vOffset(other.vOffset) {
    CopyChildren(other.paragraphs, paragraphs);
}

void ZoTextNode::Dump() {
    Log("Text\n");
    for (auto& paragraph : paragraphs)
        paragraph->Dump();
    Log("Fin de Text\n");
}
