/*
 * Warns that some entered characters have no glyph in the report's fonts and asks whether to
 * export all the same. fieldList() makes one line for each affected field, the constructor puts
 * the lines in a scroll area above the two buttons, and the answer is the dialog's result.
 */
#include "ui/unprintable_text_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The returned widget has no parent until setWidget() hands it to the scroll area.
QWidget* fieldList(const QVector<UnprintableField>& fields) {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(6);
    for (const UnprintableField& field : fields) {
        // The form's own fonts show the characters, so the practitioner sees what is meant.
        auto* line = new QLabel(field.characters + QStringLiteral(" in ") + field.field);
        line->setObjectName(QStringLiteral("unprintableField"));
        // The characters come from the form, so a "<" among them must not be read as markup.
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        column->addWidget(line);
    }
    column->addStretch();
    return list;
}

}  // namespace

UnprintableTextDialog::UnprintableTextDialog(const QVector<UnprintableField>& fields,
                                             QWidget* parent)
    : DialogFrame(QStringLiteral("Some characters cannot be printed"),
                  QStringLiteral("These characters cannot be printed: the report's fonts do not "
                                 "have them, so the PDF would show empty boxes instead. They are "
                                 "marked in red in the form."),
                  parent),
      exportAnyway_(new QPushButton(QStringLiteral("Export anyway"))),
      // "&&" shows one ampersand instead of underlining the next letter as a shortcut.
      review_(new QPushButton(QStringLiteral("Go back && review"))) {
    setObjectName(QStringLiteral("unprintableTextDialog"));
    auto* scroll = new QScrollArea;
    scroll->setWidget(fieldList(fields));
    scroll->setWidgetResizable(true);
    // Set after setWidget(), which turns background filling on; otherwise the list would paint its
    // own background over the card.
    scroll->widget()->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(320);
    scroll->setFixedWidth(380);
    // Short lists get their own height as the minimum; from 320 up the area stays at 320 and
    // scrolls.
    scroll->setMinimumHeight(qMin(320, scroll->widget()->sizeHint().height()));
    content()->addWidget(scroll);

    exportAnyway_->setProperty("variant", QStringLiteral("text"));
    review_->setProperty("variant", QStringLiteral("filled"));
    // Enter returns to the form instead of exporting.
    review_->setDefault(true);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(exportAnyway_);
    actions->addWidget(review_);
    content()->addSpacing(6);
    content()->addLayout(actions);
    connect(exportAnyway_, &QPushButton::clicked, this, &QDialog::accept);
    connect(review_, &QPushButton::clicked, this, &QDialog::reject);
}
