#pragma once

class ZoTextNode;
class ZoParagraphNode;
class ZoLineNode;
class ZoStringNode;
class ZoColorNode;
class ZoEndColorNode;
class ZoFontNode;
class ZoEndFontNode;
class ZoRefNode;
class ZoEndRefNode;

// An operation over the text tree: each node's Accept calls the operation
// for its class. Containers visit their own children.
class ZoTextVisitor {
public:
    virtual ~ZoTextVisitor() = default;
    virtual void Visit(ZoTextNode& node) = 0;
    virtual void Visit(ZoParagraphNode& node) = 0;
    virtual void Visit(ZoLineNode& node) = 0;
    virtual void Visit(ZoStringNode& node) = 0;
    virtual void Visit(ZoColorNode& node) = 0;
    virtual void Visit(ZoEndColorNode& node) = 0;
    virtual void Visit(ZoFontNode& node) = 0;
    virtual void Visit(ZoEndFontNode& node) = 0;
    virtual void Visit(ZoRefNode& node) = 0;
    virtual void Visit(ZoEndRefNode& node) = 0;
};
