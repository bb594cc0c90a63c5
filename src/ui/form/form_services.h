#pragma once

class DatePicker;
class ImagePicker;
class PictureWorker;
class TranslationService;

// What the form reaches outside the model with: the picture and date dialogs, the translation
// service, and the worker that scales pictures for showing (the form panel gives its own). All
// outlive the form panel.
struct FormServices {
    ImagePicker* images = nullptr;
    DatePicker* dates = nullptr;
    TranslationService* translator = nullptr;
    PictureWorker* pictures = nullptr;
};
