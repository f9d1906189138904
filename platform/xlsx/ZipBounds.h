#pragma once
// The bounds a zip archive from outside must keep before anything reads
// its entries: how far one entry may inflate, how far all of them, how
// many times its compressed size an entry may grow. An archive's directory
// states the sizes, and a reader that takes them on trust allocates what
// they say; a bomb says gigabytes in a few kilobytes. The exchange
// packages and the stored worksheets are both held to such bounds, each
// with limits of its own.
//
//   const TZipBoundsCheck check = CheckZipBounds(bytes, kSheetZipLimits);
//   if (check.Fault != TZipSizeFault::None) refuse(check.Entry);

#include <QByteArray>
#include <QString>

struct TZipSizeLimits {
    qint64 MaxEntrySize = 0;
    qint64 MaxTotalSize = 0;
    // Beyond RatioFloor an entry may inflate at most MaxRatio times its
    // compressed size: XML deflates some 10 to 30 times, a bomb a thousand.
    qint64 RatioFloor = 0;
    qint64 MaxRatio = 100;
    qint64 MaxEntries = 10000;
};

enum class TZipSizeFault { None, EntryTooLarge, RatioTooHigh, TotalTooLarge, TooManyEntries, Damaged };

// Whether one entry of that inflated and compressed size keeps the limits
// (the total is the caller's to add).
TZipSizeFault ZipEntrySizeFault(const TZipSizeLimits& limits, qint64 size, qint64 compressed);

struct TZipBoundsCheck {
    TZipSizeFault Fault = TZipSizeFault::None;
    // The entry at fault (empty for a damaged archive or too many entries).
    QString Entry;
};

// The directory of an archive in memory against the limits: every entry's
// sizes as the directory states them, the local headers agreeing with it.
// Damaged when it is no zip archive or its directory cannot be read.
TZipBoundsCheck CheckZipBounds(const QByteArray& bytes, const TZipSizeLimits& limits);
