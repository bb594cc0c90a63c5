#pragma once

#include <QString>

class QApplication;

// The application's look: the interface fonts from the program's own assets, the palette and a
// style sheet that gives every widget the clinic's colours.
class Theme {
public:
    // Registers the bundled Outfit and Fraunces faces; returns how many faces were added.
    static int registerFonts();
    static void apply(QApplication& app);
    static QString styleSheet();
};
