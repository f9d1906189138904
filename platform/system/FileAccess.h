#pragma once
// Files and folders as the program asks about them: existence (a path that
// cannot be read still exists), the access the user has, the user's
// temporary folder, and a path found without regard to letter case.

#include <QString>

bool FileOrDirExists(const QString& path);
// Access the current user has to a path: the bits of `desiredAccess` that
// are granted (FILE_GENERIC_READ / WRITE / EXECUTE), 0 when none or unknown.
constexpr unsigned FILE_GENERIC_READ = 0x120089;
constexpr unsigned FILE_GENERIC_WRITE = 0x120116;
constexpr unsigned FILE_GENERIC_EXECUTE = 0x1200A0;
unsigned CheckFileAccess(const QString& path, unsigned desiredAccess);
// The user's temporary folder with a trailing slash.
QString GetTempDir();
// The path of `relative` (segments separated by "/") under `base`, each
// segment matched without regard to letter case when no entry of exactly
// that name exists; the plain join when a segment is found in no case.
QString ResolvePathIgnoringCase(const QString& base, const QString& relative);
