/*
 * Keeps the registered save-file sections in the order they were added and runs their writers or
 * readers over a saved game's root.
 */
#include "game/SaveSections.h"

#include <tinyxml.h>
#include <utility>

void SaveSections::Add(const char* element, Writer write, Reader read) {
    sections.push_back(Section{element, std::move(write), std::move(read)});
}

void SaveSections::WriteAll(TiXmlNode& root) const {
    for (const Section& section : sections)
        section.write(root);
}

void SaveSections::ReadAll(const TiXmlNode& root) const {
    // Readers run in registration order, not in the file's order, and a section missing from the
    // file is skipped.
    for (const Section& section : sections)
        if (const TiXmlElement* element = root.FirstChildElement(section.element.c_str()))
            section.read(*element);
}
