/*
 * Builds paths below the fixtures folder fixed at compile time, reads whole files from there and
 * parses report fixtures from their JSON bytes.
 */
#include "support/fixtures.h"

#include <QFile>
#include <stdexcept>

QString fixturePath(const QString& relativePath) {
    // The macro must expand to a string literal, since it is joined to the slash during
    // compilation.
    return QStringLiteral(VARNELO_FIXTURES_DIR "/") + relativePath;
}

QByteArray fixtureBytes(const QString& relativePath) {
    const QString path = fixturePath(relativePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read test fixture " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    return file.readAll();
}

ReportState fixtureReport(const QString& fileName) {
    return ReportState::fromJsonBytes(fixtureBytes(QStringLiteral("reports/") + fileName));
}
