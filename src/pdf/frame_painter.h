#pragma once

#include <QPainter>
#include <QPointF>

#include "pdf/frame.h"

// Walks a frame's items onto a painter. It never lays anything out.
class FramePainter {
public:
    explicit FramePainter(QPainter& painter) : painter_(painter) {}

    void paint(const Frame& frame, QPointF at);

private:
    void paintItems(const Frame& frame);

    QPainter& painter_;
};
