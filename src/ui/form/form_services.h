#pragma once

class DatePicker;
class ImagePicker;
class TranslationService;

// What the form reaches outside the model with: the picture and date dialogs and the translation
// service. All outlive the form panel.
struct FormServices {
    ImagePicker* images = nullptr;
    DatePicker* dates = nullptr;
    TranslationService* translator = nullptr;
};
