#pragma once

#include <QException>
#include <QString>

// The one error type of the program. Operations fail by throwing it; the code that started the
// operation shows `message()` after its own prefix. Deriving from QException lets the error cross
// from a worker thread to the GUI thread through QFuture unchanged.
class AppError : public QException {
public:
    explicit AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

    void raise() const override { throw *this; }
    AppError* clone() const override { return new AppError(*this); }

private:
    QString message_;
    QByteArray utf8_;
};
