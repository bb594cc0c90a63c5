#pragma once

#include <QWidget>

#include "ui/form/form_context.h"

struct ReportState;

// The body of one form section. Built once per document; refresh() brings what derives from the
// report (ticks, choices, badges, outlines, counts) up to date without touching the text inputs,
// so caret, selection, input-method composition and focus survive every edit.
class FormSection : public QWidget {
    Q_OBJECT
public:
    explicit FormSection(const FormContext& context, QWidget* parent = nullptr);

    virtual void refresh(const ReportState& report) = 0;

protected:
    const FormContext& context() const { return context_; }

private:
    FormContext context_;
};
