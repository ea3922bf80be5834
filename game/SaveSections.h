#pragma once

#include <functional>
#include <string>
#include <vector>

class TiXmlElement;
class TiXmlNode;

// The sections of a saved game that the game's features own. Each feature
// registers its element with a writer and a reader; the sections are
// written in the order they were added, so registering in the saved game's
// element order keeps the file's layout.
class SaveSections {
public:
    // The writer appends the element `element` (and only it) to the root.
    using Writer = std::function<void(TiXmlNode& root)>;
    // The reader gets the saved element; it is called only when the saved
    // game has one.
    using Reader = std::function<void(const TiXmlElement& element)>;

    void Add(const char* element, Writer write, Reader read);
    void WriteAll(TiXmlNode& root) const;
    // Each section's reader with the first top-level element of its name.
    void ReadAll(const TiXmlNode& root) const;
    size_t Count() const { return sections.size(); }

private:
    struct Section {
        std::string element;
        Writer write;
        Reader read;
    };
    std::vector<Section> sections;
};
