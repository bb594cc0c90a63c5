# Values fixed at build time. Change them with -D on the cmake command line.
set(VARNELO_DEFAULT_SIGNER_NAME "Dr. Maya Rahal" CACHE STRING "Name printed under the signature of a new report")
set(VARNELO_CLINIC_LEGAL_NAME "Keldmere Neurofeedback LLC" CACHE STRING "Clinic legal name with its legal form")
set(VARNELO_CLINIC_ADDRESS_EN "Office 1204, Marina Plaza, Dubai Marina, Dubai, UAE"
    CACHE STRING "Clinic postal address, English")
set(VARNELO_CLINIC_ADDRESS_AR "مكتب 1204، مارينا بلازا، دبي مارينا، دبي، الإمارات العربية المتحدة"
    CACHE STRING "Clinic postal address, Arabic")
set(VARNELO_CLINIC_PHONE "+971 4 555 0192" CACHE STRING "Clinic phone number")
set(VARNELO_CLINIC_EMAIL "care@keldmere.com" CACHE STRING "Clinic e-mail address")
set(VARNELO_CLINIC_WEB "www.keldmere.com" CACHE STRING "Clinic web address")
set(VARNELO_TRANSLATE_ENDPOINT "https://translate.googleapis.com"
    CACHE STRING "Scheme and host of the translation web endpoint")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/varnelo_version.h.in
               ${CMAKE_BINARY_DIR}/generated/varnelo_version.h @ONLY)
