#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// The Arabic fields whose machine translation is under way, by field key. Shared by the forms of
// every open document, so a field shows its progress circle in each of them and cannot be asked
// twice while a request runs.
class TranslationTracker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool contains(const QString& key) const { return keys_.contains(key); }
    // False when the key was already running.
    bool start(const QString& key);
    void finish(const QString& key);

signals:
    void changed(const QString& key);

private:
    QSet<QString> keys_;
};
