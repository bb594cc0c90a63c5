#pragma once

#include <QtGlobal>

// While it lives, every write of this process past `bytes` into any file fails as on a full disk
// (EFBIG instead of the signal that would end the process). POSIX only; `supported()` says
// whether this system has it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    static bool supported();

private:
    quint64 previousLimit_ = 0;
    void (*previousHandler_)(int) = nullptr;
};
