/*
 * Builds the base of a form section, which keeps its own copy of the context.
 */
#include "ui/form/form_section.h"

FormSection::FormSection(const FormContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}
