#pragma once

#include <QFrame>
#include <optional>

#include "models/sig_image.h"
#include "ui/elided_label.h"
#include "ui/fitted_picture.h"
#include "ui/form/form_context.h"

class QLabel;
class QToolButton;

// The signature image of the sign-off: the report's own signature with its file name and a
// button back to the default, or the clinic's default signature with "Default signature —
// click to replace", or, when the clinic has none, an empty slot that says how to add one.
// A click on the picture or the caption picks a new signature; decoding runs off the GUI
// thread and the result goes to the document it was picked for.
class SignatureSlot : public QFrame {
    Q_OBJECT
public:
    static constexpr int kPictureHeight = 58;

    explicit SignatureSlot(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const std::optional<SigImage>& signature);

    QLabel* picture() const { return picture_; }
    QLabel* caption() const { return caption_; }
    QToolButton* removeButton() const { return remove_; }
    // Picks a new signature, as a click on the picture does.
    void pick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormContext context_;
    QToolButton* remove_;
    FittedPicture* picture_;
    ElidedLabel* caption_;
    // The data URL shown (a key of the clinic's default for none), so a refresh decodes a
    // picture only when it changed.
    std::optional<QString> shown_;
    bool picking_ = false;
};
