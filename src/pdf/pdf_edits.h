#pragma once

#include <QByteArray>
#include <vector>

// Byte edits to a PDF that QPdfWriter wrote, applied in one pass. Objects that move are found
// again through a rewritten cross-reference table, so edits may change lengths freely.
class PdfEdits {
public:
    void replace(qsizetype pos, qsizetype removed, QByteArray inserted);
    void insert(qsizetype pos, QByteArray inserted) { replace(pos, 0, std::move(inserted)); }

    // Bytes that do not end in the cross-reference table QPdfWriter writes come back unchanged.
    QByteArray applyTo(const QByteArray& pdf) const;

private:
    struct Edit {
        qsizetype pos;
        qsizetype removed;
        QByteArray inserted;
    };

    std::vector<Edit> edits_;
};
