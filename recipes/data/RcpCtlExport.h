#pragma once
// The CTL export of a recipe's lines for the mixing controllers: one line
// "<raw id>;<raw name>;<share in percent>" per line of the recipe with a
// share above 0 (never the virtual concentrate line), CR LF line ends,
// Windows-1251 text. A name that holds the separator or a double quote is
// written in double quotes with its quotes doubled, as a reader of
// separated values expects, so that every line keeps its three fields; a
// line break within a name becomes a space, and a character Windows-1251
// has no code for is written the nearest way it can ("?" at worst).

#include "platform/base/Exceptions.h"

#include <QString>

class TAbstRcpData;

// The file could not be written.
PABULON_EXCEPTION_CLASS(ERcpExportError, Exception)

QString RcpCtlText(const TAbstRcpData& rcp);
// A field of a line: as it is, or quoted when it holds ";" or '"'.
QString CtlField(QString text);
// Writes the export (an existing file is replaced).
void SaveRcpAsCtl(const TAbstRcpData& rcp, const QString& fileName);
