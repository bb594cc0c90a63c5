#pragma once

class ClinicProfileFiles;
class DatePicker;
class ImagePicker;
class KeyStore;
class PictureWorker;
class TranslationService;

// What the form reaches outside the model with: the picture and date dialogs, the translation
// service, and the worker that scales pictures for showing (the form panel gives its own); and
// the clinic profile's files and the key store, for the workspace's "Clinic settings" (no
// files: no such dialog). All
// outlive the form panel.
struct FormServices {
    ImagePicker* images = nullptr;
    DatePicker* dates = nullptr;
    TranslationService* translator = nullptr;
    PictureWorker* pictures = nullptr;
    ClinicProfileFiles* clinic = nullptr;
    KeyStore* keys = nullptr;
};
