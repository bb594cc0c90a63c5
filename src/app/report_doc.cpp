/*
 * Moves its by-value arguments into a new document that starts clean at revision 0.
 */
#include "app/report_doc.h"

ReportDoc::ReportDoc(QString reportId, QString tabTitle, ReportState report, QDateTime created,
                     bool edited)
    : id(std::move(reportId)),
      title(std::move(tabTitle)),
      state(std::move(report)),
      createdAt(std::move(created)),
      everEdited(edited) {}
