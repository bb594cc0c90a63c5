/*
 * Keeps the chooser, the summary and the notes in step with the report's optional baseline. A
 * choice runs from choose() through compareWith() to the model, whose answer ends in compared();
 * that starts a queued choice or redraws the card from the document's state. Text edits and
 * clearing go through context_ instead. The library's signals lead to the same refresh(), since
 * the reports on offer depend on its entries.
 */
#include "ui/form/progress_comparison.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "app/baseline_candidates.h"
#include "models/app_error.h"
#include "models/recording_label.h"
#include "ui/form/arabic_field.h"
#include "ui/form/form_fields.h"
#include "ui/toast_host.h"

ProgressComparison::ProgressComparison(const FormContext& context, QWidget* parent)
    : QFrame(parent),
      context_(context),
      chooser_(new QComboBox),
      baseline_(new QLabel),
      clear_(new QPushButton(QStringLiteral("Clear comparison"))),
      notesPart_(new QWidget),
      notes_(FormFields::textInput(QStringLiteral("What changed since the earlier assessment"))),
      notesAr_(new ArabicField(
          context, QStringLiteral("progressNotesAr"),
          QStringLiteral("ملاحظات التقدّم بالعربية (اختياري)"),
          [](const ReportState& report) {
              // The notes live inside the baseline, so without one there is no text to hand over;
              // the optional must not be read while it is empty.
              return report.baseline ? report.baseline->notes : QString();
          },
          [](ReportState& report, const QString& text) {
              // Text that arrives after the baseline was cleared is dropped, because there is
              // nothing left to hold it.
              if (report.baseline) {
                  report.baseline->notesAr = text;
              }
          })) {
    setObjectName(QStringLiteral("innerCard"));
    chooser_->setObjectName(QStringLiteral("baselineChooser"));
    chooser_->setProperty("formInput", true);
    // Long entries are cut in the closed box rather than widening the form column.
    chooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser_->setMinimumContentsLength(12);
    baseline_->setObjectName(QStringLiteral("baselineSummary"));
    baseline_->setWordWrap(true);
    clear_->setObjectName(QStringLiteral("smallButton"));
    clear_->setCursor(Qt::PointingHandCursor);
    // activated comes from the user's choice and not from setCurrentIndex(), so a refresh cannot
    // start a comparison.
    connect(chooser_, &QComboBox::activated, this, &ProgressComparison::choose);
    // Both notes are fields of the baseline, so resetting it discards them too.
    connect(clear_, &QPushButton::clicked, this,
            [this] { context_.edit([](ReportState& report) { report.baseline.reset(); }); });
    context_.bindText(notes_, [](ReportState& report, const QString& text) {
        if (report.baseline) {
            report.baseline->notes = text;
        }
    });
    const AppModel* model = context_.model();
    connect(model, &AppModel::libraryReady, this, &ProgressComparison::refreshWhileOpen);
    connect(model, &AppModel::libraryEntriesAdded, this, &ProgressComparison::refreshWhileOpen);
    connect(model, &AppModel::libraryEntriesChanged, this, &ProgressComparison::refreshWhileOpen);
    connect(model, &AppModel::libraryEntriesRemoved, this, &ProgressComparison::refreshWhileOpen);

    auto* notesColumn = new QVBoxLayout(notesPart_);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    notesColumn->setSpacing(0);
    notesColumn->addWidget(baseline_);
    notesColumn->addWidget(FormFields::label(QStringLiteral("Progress notes")));
    notesColumn->addWidget(notes_);
    notesColumn->addSpacing(4);
    notesColumn->addWidget(notesAr_);
    auto* title = new QLabel(QStringLiteral("Progress since an earlier assessment"));
    title->setObjectName(QStringLiteral("cardTitle"));
    title->setWordWrap(true);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(clear_, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);
    column->addLayout(titleRow);
    column->addWidget(chooser_);
    column->addWidget(notesPart_);

    const ReportState& report = context.report();
    if (report.baseline) {
        notes_->setText(report.baseline->notes);
        notesAr_->setText(report.baseline->notesAr);
    }
    // This comes after the layouts have given the widgets their parent: setVisible(true) on a
    // widget without one would open it as a separate window.
    refresh(report);
}

// An empty label falls back to a fixed text, so a newer report without one reads "Earlier report ·
// recorded after this report".
QString ProgressComparison::describe(const QString& assessment, const QString& date, bool newer) {
    QString text = RecordingLabel::dateAndAssessment(date, assessment);
    if (text.isEmpty()) {
        text = QStringLiteral("Earlier report");
    }
    return newer ? text + QStringLiteral(" · recorded after this report") : text;
}

void ProgressComparison::fillChooser(const ReportState& report) {
    const QVector<LibraryEntry> candidates =
        BaselineCandidates::of(context_.model()->library().entries(), context_.docId(), report);
    // A flat list of pairs: ids at even places, their descriptions at the odd places after them.
    // Comparing the whole list with listed_ notices a changed description or order as well as an
    // added or removed report.
    QStringList listing;
    for (const LibraryEntry& entry : candidates) {
        listing << entry.id
                << describe(entry.assessment, entry.date,
                            BaselineCandidates::isNewer(entry.date, report.date));
    }
    // Filled once with the hint, then again whenever the listed reports change.
    if (listing != listed_ || chooser_->count() == 0) {
        listed_ = listing;
        const QSignalBlocker quiet(chooser_);
        chooser_->clear();
        chooser_->addItem(kChooserHint);
        // Two reports give four strings, so i is 0 and then 2, and they become rows 1 and 2 below
        // the hint.
        for (int i = 0; i < listing.size(); i += 2) {
            chooser_->addItem(listing[i + 1], listing[i]);
        }
    }
    // findData() gives -1 for a report that is not listed, the same as for no baseline; both then
    // become row 0, the hint.
    const int current = report.baseline ? chooser_->findData(report.baseline->reportId) : -1;
    const QSignalBlocker quiet(chooser_);
    chooser_->setCurrentIndex(std::max(current, 0));
    // One row means the hint alone, with nothing to choose.
    chooser_->setEnabled(chooser_->count() > 1);
}

void ProgressComparison::choose(int index) {
    // The hint was added without data, so its id is empty and choosing it starts nothing.
    const QString earlierId = chooser_->itemData(index).toString();
    if (!earlierId.isEmpty()) {
        compareWith(earlierId);
    }
}

void ProgressComparison::compareWith(const QString& earlierId) {
    if (comparing_) {
        queued_ = earlierId;
        return;
    }
    // Set before the request, so that a choice made while it runs goes to queued_. The
    // continuations are tied to this card and do not run once it is destroyed.
    comparing_ = true;
    context_.model()
        ->compareWith(context_.docId(), earlierId)
        .then(this, [this] { compared(); })
        .onFailed(this,
                  [this](const AppError& error) {
                      showToast(
                          this,
                          QStringLiteral("That report could not be compared: ") + error.message(),
                          ToastKind::error);
                      // A failure has to end the comparison as well, or comparing_ would stay set
                      // and later choices would only queue. The refresh that follows puts the
                      // chooser back on the report's own baseline.
                      compared();
                  })
        .onFailed(this, [this] { compared(); });
}

void ProgressComparison::compared() {
    // This must come before the queued choice is started, or compareWith() would just queue it
    // again. If B and then C were chosen while A was read, queued_ holds C, and the card is
    // refreshed after C rather than between the two.
    comparing_ = false;
    if (!queued_.isEmpty()) {
        compareWith(std::exchange(queued_, QString()));
        return;
    }
    refreshWhileOpen();
}

void ProgressComparison::refreshWhileOpen() {
    // The form of a closed document lives on briefly; the library may change meanwhile.
    if (const auto doc = context_.model()->findDoc(context_.docId())) {
        refresh(doc->state);
    }
}

void ProgressComparison::refresh(const ReportState& report) {
    // This goes first because the summary's visibility below depends on the row it selects.
    fillChooser(report);
    clear_->setVisible(report.baseline.has_value());
    notesPart_->setVisible(report.baseline.has_value());
    if (!report.baseline) {
        return;
    }
    // The chooser shows the baseline while its report is listed; one deleted or renamed since is
    // named here.
    const ReportBaseline& baseline = *report.baseline;
    baseline_->setVisible(chooser_->currentIndex() == 0);
    baseline_->setText(QStringLiteral("Compared with ") +
                       describe(baseline.assessment, baseline.date,
                                BaselineCandidates::isNewer(baseline.date, report.date)));
    FormFields::showText(notes_, baseline.notes);
    FormFields::showText(notesAr_, baseline.notesAr);
}
