#pragma once

#include <QFont>
#include <QString>

class QApplication;

// The application's look: the interface fonts from the program's own assets, the palette and a
// style sheet that gives every widget the clinic's colours.
class Theme {
public:
    // Registers the bundled Outfit, Fraunces and Tajawal faces; returns how many were added.
    static int registerFonts();
    // Outfit, with Tajawal for the Arabic letters Outfit lacks: Arabic in the window (labels,
    // right-to-left inputs, placeholders) then looks the same on every system and matches the
    // report, instead of taking whichever font the system's fallback finds first.
    static QFont interfaceFont();
    static void apply(QApplication& app);
    static QString styleSheet();
};
