#pragma once
// What the report engine takes from the program's core: the program's
// number formatting, the modal show that tests drive, the message box for
// errors of the preview. Set once at start-up.

#include <QString>

void InstallReportServices();

// The path of `relative` (segments separated by "/") under `base`, each
// segment matched without regard to letter case when no entry of exactly
// that name exists; the plain join when a segment is found in no case.
QString ResolvePathIgnoringCase(const QString& base, const QString& relative);
