#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <vector>

// Byte edits to a PDF that QPdfWriter wrote, applied in one pass. Objects that move are found
// again through a rewritten cross-reference table, so edits may change lengths freely.
class PdfEdits {
public:
    // The pieces are joined only in the finished PDF, so megabytes of image data are copied once.
    void replace(qsizetype pos, qsizetype removed, QByteArrayList inserted);
    void insert(qsizetype pos, const QByteArray& inserted) { replace(pos, 0, {inserted}); }

    // Bytes that do not end in the cross-reference table QPdfWriter writes come back unchanged.
    QByteArray applyTo(const QByteArray& pdf) const;

private:
    struct Edit {
        qsizetype pos;
        qsizetype removed;
        QByteArrayList inserted;
        qsizetype size;  // of the inserted pieces together
    };

    std::vector<Edit> edits_;
};
