#pragma once

#include <QStringList>

#include "ui/dialog_frame.h"

class QPushButton;

// Asks before stored reports are deleted, naming the first eight of them. Accepted by the red
// "Delete" button; "Keep" (the default) rejects it.
class DeleteReportsDialog : public DialogFrame {
    Q_OBJECT
public:
    static constexpr int kNamedTitles = 8;

    // `count` reports are deleted; `titles` are those of them still in the library.
    DeleteReportsDialog(int count, const QStringList& titles, QWidget* parent);

    QPushButton* keepButton() const { return keep_; }
    QPushButton* deleteButton() const { return delete_; }
    // The lines of the body, top to bottom.
    QStringList lines() const;

private:
    QWidget* body_;
    QPushButton* keep_;
    QPushButton* delete_;
};
