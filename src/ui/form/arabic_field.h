#pragma once

#include <QLineEdit>
#include <functional>

#include "ui/form/form_context.h"

class ProgressRing;
class QToolButton;

// The Arabic twin of an English text: a right-to-left input with a sparkle button at its leading
// edge that machine-translates the English text into it. While that translation runs, a progress
// circle takes the button's place (in every open document's form, since fields are tracked by key).
class ArabicField : public QLineEdit {
    Q_OBJECT
public:
    // Reads the English source text from the report at the moment of the click.
    using EnglishSource = std::function<QString(const ReportState&)>;
    // Writes the Arabic text into the field of the report it belongs to.
    using Writer = std::function<void(ReportState&, const QString&)>;

    static inline const QString kDefaultHint = QStringLiteral("الترجمة العربية (اختياري)");

    ArabicField(const FormContext& context, QString key, const QString& hint, EnglishSource english,
                Writer write, QWidget* parent = nullptr);

    // The four-pointed sparkle of the translate buttons, in the translation colour.
    static QIcon sparkleIcon();

    const QString& key() const { return key_; }
    // The whole hint; the field shows as much of it as fits, and the rest as its tooltip.
    const QString& hint() const { return hint_; }
    QToolButton* translateButton() const { return button_; }
    ProgressRing* progressRing() const { return ring_; }

    // Starts the translation of the English source text, as the sparkle button does.
    void translate();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showProgress();
    void placeButton();
    void fitHint();

    FormContext context_;
    QString key_;
    QString hint_;
    EnglishSource english_;
    Writer write_;
    QToolButton* button_;
    ProgressRing* ring_;
};
