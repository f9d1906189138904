#pragma once
// Errors of the report engine: a template that cannot be read, an
// expression that does not compile or fails, a data set the template names
// but the report was not given. The message says where (file and line, or
// object and expression) in the engine's language.

#include "platform/base/Exceptions.h"

PABULON_EXCEPTION_CLASS(EReportError, Exception)

// The user stopped a long preparation: a silent abort (its text goes to the
// log only), so that no window reports it as an error.
PABULON_EXCEPTION_CLASS(EReportCancelled, EAbort)

// A template that cannot be read, with the line of the fault (1-based).
class EReportTemplateError : public EReportError {
public:
    EReportTemplateError(const QString& message, int line) : EReportError(message), FLine(line) {}
    QString ClassName() const override { return QStringLiteral("EReportTemplateError"); }
    int Line() const { return FLine; }

private:
    int FLine;
};
