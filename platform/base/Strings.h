#pragma once
// Small text helpers: repetition, counting, line breaks and joining.

#include <QChar>
#include <QString>
#include <vector>

QString DupeString(const QString& s, int count);
int CountSubstr(const QString& subStr, const QString& s);
// Every line break becomes CR LF; blanks and control characters around the
// whole text are cut.
QString NormalizeLineBreaks(const QString& s);
QString IntArrayToDelimitedText(const std::vector<int>& values, QChar delimiter);
// A plain text as a report expression: quoted, inner quotes doubled.
QString QuoteReportString(const QString& value);
