#pragma once

#include <QWidget>

class QLabel;

// What the library list shows when no report is visible: a large line icon over a short text.
class LibraryEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit LibraryEmptyState(QWidget* parent = nullptr);

    // No report matches the trimmed search `query`; an empty query means the library is empty,
    // or, with `folderFailed`, that its folder could not be opened.
    void showFor(const QString& query, bool folderFailed);

    QLabel* textLabel() const { return text_; }

private:
    QLabel* icon_;
    QLabel* text_;
};
