#pragma once
// Makes the report language file of the base language from the program's
// templates, so that the language file editor has every report text to
// translate: one Report per template file name, one entry per text view
// with its name, its text and the fingerprint of that text.

#include "localisation/XMLFR3MetaInfo.h"

#include <QString>

// The fingerprint of a text in the language files: MD5 of its UTF-8
// bytes, in upper-case hexadecimal.
QString LngTextHash(const QString& text);

// Every "*.fr3" under reportsDir, in the order of their paths. Templates in
// several folders with the same file name share one Report: the first
// gives its entries, later ones add the text views it lacks. A template
// that cannot be read raises its EReportError.
IXMLFR3MetaInfo BuildReportLngFile(const QString& reportsDir, const QString& lngCode, const QString& lngName);
