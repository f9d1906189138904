#pragma once
// Writes prepared pages to files: PDF and JPEG as drawn; XLSX, ODS, DOCX,
// ODT and RTF as tables whose columns and rows follow the edges of the
// texts on the page (each text a cell, spanning what it covers), so that
// the document can be edited. Every writer raises EReportError when the
// file cannot be written.
//
// JPEG writes one file per page: the first under the given name, the
// others with "_2", "_3" ... before the extension.

#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;
class TfrxPreparedPages;

enum class TfrxExportKind { PDF, XLSX, DOCX, ODT, RTF, ODS, JPEG };

// The kinds in the order the preview offers them.
const std::vector<TfrxExportKind>& ExportKinds();
// "PDF", "XLSX" ... and back (false for a kind this engine does not write, such as "XLS").
QString ExportKindName(TfrxExportKind kind);
bool ExportKindFromName(const QString& name, TfrxExportKind& kind);
// ".pdf" ...
QString ExportKindExtension(TfrxExportKind kind);
// "PDF (*.pdf)"
QString ExportKindFilter(TfrxExportKind kind);

void ExportReport(const TfrxPreparedPages& pages, TfrxExportKind kind, const QString& fileName,
                  const QString& title = {});
// The files a JPEG export of that many pages writes.
QStringList JpegFileNames(const QString& fileName, int pageCount);

// Prints pages from..to (0-based, inclusive) on a printer set up by the caller.
void PrintPreparedPages(const TfrxPreparedPages& pages, QPrinter& printer, int from, int to);
