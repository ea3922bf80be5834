#pragma once

// The program's warning boxes (no owner window, one OK button, caption
// "DuZereda"). They block until the user closes them, so tests install a
// handler of their own that records the text instead.
class ZoMessageBox {
public:
    using Handler = void (*)(const char* text, const char* caption);

    static constexpr const char* CAPTION = "DuZereda";

    static void ShowWarning(const char* text);
    // Null restores the system's message box.
    static void SetHandler(Handler handler);
};
