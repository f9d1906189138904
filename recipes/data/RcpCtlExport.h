#pragma once
// The CTL export of a recipe's lines for the mixing controllers: one line
// "<raw id>;<raw name>;<share in percent>" per line of the recipe with a
// share above 0 (never the virtual concentrate line), CR LF line ends,
// Windows-1251 text.

#include "platform/base/Exceptions.h"

#include <QString>

class TAbstRcpData;

// The file could not be written.
PABULON_EXCEPTION_CLASS(ERcpExportError, Exception)

QString RcpCtlText(const TAbstRcpData& rcp);
// Writes the export (an existing file is replaced).
void SaveRcpAsCtl(const TAbstRcpData& rcp, const QString& fileName);
