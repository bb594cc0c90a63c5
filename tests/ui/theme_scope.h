#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QString>

#include "ui/theme.h"

// The program's own look (its fonts, palette and style sheet) for the length of a test; the
// plain look comes back afterwards, so other tests see what they always saw.
class ThemeScope {
public:
    ThemeScope()
        : font_(QApplication::font()),
          palette_(QApplication::palette()),
          styleSheet_(qApp->styleSheet()) {
        Theme::apply(*qApp);
    }
    ~ThemeScope() {
        qApp->setStyleSheet(styleSheet_);
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    ThemeScope(const ThemeScope&) = delete;
    ThemeScope& operator=(const ThemeScope&) = delete;

private:
    QFont font_;
    QPalette palette_;
    QString styleSheet_;
};
