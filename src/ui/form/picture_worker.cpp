#include "ui/form/picture_worker.h"

#include <QThread>
#include <QtConcurrent>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

void lowerThisThreadsPriority() {
#ifdef Q_OS_LINUX
    // Qt's thread priorities do not reach Linux's ordinary scheduler; a thread's nice value does.
    constexpr int kNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

}  // namespace

PictureWorker::PictureWorker() {
    pool_.setMaxThreadCount(1);
}

QFuture<QImage> PictureWorker::run(std::function<QImage()> scale) {
    return QtConcurrent::run(&pool_, [scale = std::move(scale)] {
        lowerThisThreadsPriority();
        return scale();
    });
}
