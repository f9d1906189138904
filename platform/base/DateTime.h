#pragma once
// The day-number form of dates and times: day 0 is 30 December 1899, the
// time of day is the fraction. Used where the program computes with dates.

#include <QDateTime>
#include <QVariant>

using TDateTime = double;

TDateTime DateTimeFromQt(const QDateTime& dt);
TDateTime DateFromQt(const QDate& d);
QDateTime DateTimeToQt(TDateTime value);
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec);
TDateTime Now();
TDateTime Date();
// A variant holding a date, a date-time, or a number of days.
TDateTime VariantToDateTime(const QVariant& v);

// The bounds of a date's month and year (the end is its last millisecond).
TDateTime StartOfTheMonthDT(TDateTime d);
TDateTime EndOfTheMonthDT(TDateTime d);
TDateTime StartOfTheYearDT(TDateTime d);
TDateTime EndOfTheYearDT(TDateTime d);
int MonthOfDate(TDateTime d);
int QuarterOfDate(TDateTime d);
// "yyyy.mm.dd hh.nn.ss.zzz" with the fields blank-padded.
QString DateTimeToStampStr(TDateTime d);
// base + "_" + prefix + "_" + the current date and time, safe as a file name.
QString MakeTimeStampedName(const QString& base, const QString& prefix);
