#include "app/report_doc.h"

ReportDoc::ReportDoc(QString id, QString title, ReportState state, QDateTime createdAt,
                     bool everEdited)
    : id(std::move(id)),
      title(std::move(title)),
      state(std::move(state)),
      createdAt(std::move(createdAt)),
      everEdited(everEdited) {}
