#pragma once

#include <QString>
#include <functional>

// A button a toast may carry, such as "Show in folder"; a click runs it and sends the toast away.
struct ToastAction {
    QString text;
    std::function<void()> run;
};
