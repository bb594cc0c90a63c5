#pragma once

#include <QString>

#include "models/clinic_profile.h"

// A clinic other than the one the build names, so tests see the profile reach the report.
inline ClinicProfile harbourClinic() {
    ClinicProfile profile = ClinicProfile::buildDefaults();
    profile.legalName = QStringLiteral("Harbour Brain Clinic Ltd");
    profile.addressEn = QStringLiteral("2 Quay Street, Galway");
    profile.addressAr = QString::fromUtf8("شارع الرصيف ٢، غالواي");
    profile.phone = QStringLiteral("+353 91 000 111");
    profile.email = QStringLiteral("desk@harbour.example");
    profile.web = QStringLiteral("harbour.example");
    return profile;
}
