/*
 * Fills the shared dialog frame with the program's version and the Qt version, and adds a button
 * that closes the dialog with the accepted result.
 */
#include "ui/about_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "varnelo_version.h"

AboutDialog::AboutDialog(QWidget* parent)
    : DialogFrame(QStringLiteral("About Varnelo"),
                  QStringLiteral("Version %1\nWrites QEEG assessment reports and exports them as "
                                 "PDF in English or Arabic.\nBuilt with Qt %2.")
                      .arg(QLatin1String(buildSettings::version), QLatin1String(qVersion())),
                  parent),
      close_(new QPushButton(QStringLiteral("Close"))) {
    setObjectName(QStringLiteral("aboutDialog"));
    close_->setProperty("variant", QStringLiteral("filled"));
    close_->setMinimumWidth(140);
    // The stretch takes up the row's spare width, which pushes the button to the trailing edge.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close_);
    content()->addSpacing(6);
    content()->addLayout(row);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}
