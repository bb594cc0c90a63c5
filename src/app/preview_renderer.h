#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVector>
#include <atomic>
#include <memory>
#include <optional>

#include "app/preview_job.h"
#include "app/preview_page.h"
#include "models/report_lang.h"
#include "pdf/pdf_assets.h"
#include "services/timer_source.h"

class OpenDocuments;
struct ReportDoc;

// The live preview of the active document: composes it in the preview language and paints the
// page in view first, then every page, publishing each image as soon as it exists. Renders
// run on worker threads; a newer render supersedes an older one through the generation counter.
// Keeps the newest composition of each open document. Lives on the GUI thread.
class PreviewRenderer : public QObject {
    Q_OBJECT

public:
    PreviewRenderer(PdfAssetsPtr assets, const OpenDocuments& documents, int debounceMs,
                    const TimerSource& timers, QObject* parent = nullptr);
    ~PreviewRenderer() override;

    // The published pages in page order; an entry is empty while its page has no image.
    const QVector<std::optional<PreviewPage>>& pages() const { return pages_; }
    bool rendering() const { return rendering_; }

    ReportLang previewLang() const { return previewLang_; }
    // Renders at once in `lang`; nothing for the current language.
    void setPreviewLang(ReportLang lang);
    double previewDpi() const { return previewDpi_; }
    // dpi = ratio x 96 within [96, 288]; renders at once when that moves the resolution by 1 dpi
    // or more.
    void setPreviewDpr(double ratio);
    // The page rasterised first. Read by the running render too, so a scroll during a render
    // still counts.
    int visiblePage() const { return visiblePage_->load(); }
    void setVisiblePage(int page) { visiblePage_->store(page); }

    // The active report composed in `lang`, on a worker thread; leaves the preview alone.
    QFuture<QByteArray> buildFor(ReportLang lang) const;
    const PdfAssets& assets() const { return *assets_; }
    // Composes with `assets` from now on; renders at once, since every page may change.
    void setAssets(PdfAssetsPtr assets);

    // Renders after the debounce delay, restarted by every call.
    void schedule();
    // Renders now, dropping a scheduled render.
    void renderNow();
    // Drops a scheduled render and stops the running one.
    void stop();

signals:
    // The published pages or the rendering state.
    void pagesChanged();
    void previewLangChanged();

private:
    // The newest composition of one document: its revision and language, the laid-out pages,
    // and for the document in view the images painted of them so far at `dpi`.
    struct Composed {
        quint64 revision;
        ReportLang lang;
        ComposedReportPtr report;
        double dpi = 0;
        QVector<QImage> images;
    };
    // What one render has delivered: `fresh` by page index, `collected` from its full pass.
    struct RenderedPages {
        QMap<int, PreviewPage> fresh;
        QVector<std::optional<PreviewPage>> collected;
    };

    void startRender();
    void watchRender(int gen, const QFuture<PreviewJob::Event>& future, const ReportDoc& doc,
                     ComposedReportPtr given);
    void takePage(RenderedPages& pages, const PreviewJob::Event& event);
    void publishPages(const QMap<int, PreviewPage>& fresh);
    void setRendering(bool rendering);
    // The kept composition of `doc` when it matches its revision and the preview language.
    ComposedReportPtr composedReport(const ReportDoc& doc) const;
    // The pages painted of `doc`'s kept composition in the preview language and resolution.
    PreviewJob::PaintedPages paintedPages(const ReportDoc& doc) const;
    void keepComposed(const QString& id, Composed composed);
    void keepImage(const QString& id, const ComposedReportPtr& report, int page,
                   const QImage& image);
    std::shared_ptr<TextLayoutCache> textCacheOf(const QString& id);

    PdfAssetsPtr assets_;
    const OpenDocuments& documents_;
    ReportLang previewLang_ = ReportLang::en;
    QVector<std::optional<PreviewPage>> pages_;
    bool rendering_ = false;
    double previewDpi_ = 144;
    std::shared_ptr<std::atomic<int>> visiblePage_ = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<Timer> renderTimer_;
    // Only the newest render publishes: a render compares its generation with this after
    // composing and before each page it delivers, and its work is discarded once it is older.
    int renderGen_ = 0;
    QFuture<void> currentRender_;
    // Preview jobs get threads of their own, so a render never queues behind library work or
    // an export, and a superseded job still finishing its step cannot delay the newest one.
    QThreadPool previewPool_;
    std::shared_ptr<QMutex> painting_ = std::make_shared<QMutex>();
    // A few page buffers beyond those shown: a repaint after an edit needs one or two.
    std::shared_ptr<PageImagePool> pageImages_ = std::make_shared<PageImagePool>(4);
    // The newest composition of each open document, so coming back to an unchanged document
    // (a tab switch) needs no new composition, and an edit repaints only the pages it changed.
    QHash<QString, Composed> composed_;
    // The shaped texts of each open document's compositions.
    QHash<QString, std::shared_ptr<TextLayoutCache>> textCaches_;
};
