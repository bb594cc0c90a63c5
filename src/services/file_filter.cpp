/*
 * Describes the file types that dialogs offer, each as a label with bare extensions, and turns one
 * into Qt's filter text. Reports and clinic profiles share the "json" extension, so the filter
 * cannot tell them apart.
 */
#include "services/file_filter.h"

QString FileFilter::toQtFilter() const {
    QStringList patterns;
    for (const QString& extension : extensions) {
        patterns.append(QStringLiteral("*.") + extension);
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside a label would stay as
    // it is.
    return QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
}

FileFilter FileFilter::pdf() {
    return {QStringLiteral("PDF"), {QStringLiteral("pdf")}};
}

FileFilter FileFilter::report() {
    return {QStringLiteral("QEEG report"), {QStringLiteral("json")}};
}

FileFilter FileFilter::clinicProfile() {
    return {QStringLiteral("Clinic profile"), {QStringLiteral("json")}};
}

FileFilter FileFilter::images() {
    return {QStringLiteral("Images"),
            {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
             QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("tif"),
             QStringLiteral("tiff"), QStringLiteral("webp")}};
}
