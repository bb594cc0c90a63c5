#pragma once

#include <QFuture>
#include <QImage>
#include <QThreadPool>
#include <functional>

// Scales the pictures the form shows (map thumbnails, the signature) on one thread of low
// priority. A newly opened report's four maps then leave the other core to the showing of its
// form, and Qt's shared pool, which splits the window's own large fills, stays free.
class PictureWorker {
public:
    PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    QFuture<QImage> run(std::function<QImage()> scale);

private:
    QThreadPool pool_;
};
