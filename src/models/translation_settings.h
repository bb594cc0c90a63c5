#pragma once

#include <QString>

// Where the translate buttons send English texts, and which services the user agreed to send
// texts to. Agreement is kept per service: agreeing to one says nothing about the other.
struct TranslationSettings {
    enum class Service { off, publicWeb, ownServer };

    Service service = Service::publicWeb;
    // The LibreTranslate-compatible address of the clinic's own server.
    QString ownUrl;
    bool publicAgreed = false;
    bool ownAgreed = false;

    bool agreedTo(Service s) const {
        return s == Service::publicWeb ? publicAgreed : s == Service::ownServer && ownAgreed;
    }
    void setAgreed(Service s, bool agreed) {
        (s == Service::publicWeb ? publicAgreed : ownAgreed) = agreed;
    }

    bool operator==(const TranslationSettings& o) const {
        return service == o.service && ownUrl == o.ownUrl && publicAgreed == o.publicAgreed &&
               ownAgreed == o.ownAgreed;
    }
    bool operator!=(const TranslationSettings& o) const { return !(*this == o); }
};
