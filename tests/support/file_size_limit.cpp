/*
 * Lowers the process's soft file size limit for the lifetime of an object and puts back the
 * earlier limit and signal handler afterwards. Outside Unix the object does nothing and reports
 * itself unsupported.
 */
#include "support/file_size_limit.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace {

rlimit currentLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::runtime_error("the file size limit cannot be read");
    }
    return limit;
}

void setSoftLimit(rlim_t bytes) {
    rlimit limit = currentLimit();
    // The hard limit stays as it was, so the soft one can be raised again later without
    // privileges.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::runtime_error("the file size limit cannot be set");
    }
}

}  // namespace

FileSizeLimit::FileSizeLimit(qint64 bytes)
    : previousLimit_(currentLimit().rlim_cur), previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    setSoftLimit(rlim_t(bytes));
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back first, while SIGXFSZ is still ignored.
    setSoftLimit(rlim_t(previousLimit_));
    std::signal(SIGXFSZ, previousHandler_);
}

bool FileSizeLimit::supported() {
    return true;
}

#else

FileSizeLimit::FileSizeLimit(qint64) {}
FileSizeLimit::~FileSizeLimit() = default;

bool FileSizeLimit::supported() {
    return false;
}

#endif
