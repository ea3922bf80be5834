#pragma once

#include <string>

// The user's documents folder as a Linux desktop names it: XDG_DOCUMENTS_DIR
// from the environment, else from the user's "user-dirs.dirs" (in
// $XDG_CONFIG_HOME, else ~/.config), else $HOME/Documents. Empty when none of
// these gives an absolute folder (no HOME at all).
std::string FindUserDocumentsFolder();

// The value of XDG_DOCUMENTS_DIR in the text of a "user-dirs.dirs" file,
// with a leading "$HOME" replaced by `home`; empty when the file does not set
// it to an absolute folder.
std::string ParseUserDirsDocuments(const std::string& text, const std::string& home);
