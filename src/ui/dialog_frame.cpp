#include "ui/dialog_frame.h"

#include <QLabel>
#include <QVBoxLayout>

DialogFrame::DialogFrame(const QString& title, const QString& body, QWidget* parent)
    : QDialog(parent), content_(new QVBoxLayout) {
    setWindowTitle(title);
    setModal(true);
    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    QFont font = heading->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.45);
    heading->setFont(font);
    heading->setWordWrap(true);

    auto* text = new QLabel(
        QStringLiteral("<div style=\"line-height: 150%;\">%1</div>")
            .arg(body.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    text->setObjectName(QStringLiteral("dialogBody"));
    text->setWordWrap(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(12);
    column->addWidget(heading);
    column->addWidget(text);
    column->addLayout(content_);
}
