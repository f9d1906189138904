#include "platform/dataset/VariantCompare.h"

#include <QCollator>
#include <QDateTime>

namespace {

bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool IsInteger(const QVariant& v)
{
    return IsNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

template <typename T>
int Cmp(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

QLocale ProgramCollationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : locale;
}

TTextCollation::TTextCollation() : TTextCollation(ProgramCollationLocale()) {}

TTextCollation::TTextCollation(const QLocale& locale) : FSensitive(locale), FInsensitive(locale)
{
    FSensitive.setCaseSensitivity(Qt::CaseSensitive);
    FInsensitive.setCaseSensitivity(Qt::CaseInsensitive);
}

TTextCollation::~TTextCollation() = default;

QLocale TTextCollation::Locale() const
{
    return FSensitive.locale();
}

int TTextCollation::CompareTexts(const QString& a, const QString& b, bool caseInsensitive) const
{
    return (caseInsensitive ? FInsensitive : FSensitive).compare(a, b);
}

namespace {

// Texts by the collation, or exactly without one (what equality needs).
int CompareTexts(const QString& a, const QString& b, bool caseInsensitive, const TTextCollation* collation)
{
    if (collation)
        return collation->CompareTexts(a, b, caseInsensitive);
    const int c = a.compare(b, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareValues(const QVariant& a, const QVariant& b, bool caseInsensitive, const TTextCollation* collation)
{
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn)
        return an && bn ? 0 : (an ? -1 : 1);
    if (IsNumber(a) && IsNumber(b)) {
        if (IsInteger(a) && IsInteger(b))
            return Cmp(a.toLongLong(), b.toLongLong());
        return Cmp(a.toDouble(), b.toDouble());
    }
    const int ta = a.typeId(), tb = b.typeId();
    if (ta == QMetaType::QString || tb == QMetaType::QString) {
        if (ta == QMetaType::QString && tb == QMetaType::QString) {
            const QString& sa = *static_cast<const QString*>(a.constData());
            const QString& sb = *static_cast<const QString*>(b.constData());
            const int c = CompareTexts(sa, sb, caseInsensitive, collation);
            if (c != 0 || caseInsensitive)
                return c;
            return Cmp(sa, sb); // the collation may call distinct texts equal
        }
        if (IsNumber(a) || IsNumber(b)) { // a number against its text
            bool ok = false;
            const double other = (IsNumber(a) ? b : a).toString().toDouble(&ok);
            if (ok)
                return IsNumber(a) ? Cmp(a.toDouble(), other) : Cmp(other, b.toDouble());
        }
        return CompareTexts(a.toString(), b.toString(), caseInsensitive, collation);
    }
    if (ta == QMetaType::QDate && tb == QMetaType::QDate)
        return Cmp(a.toDate(), b.toDate());
    if (ta == QMetaType::QTime && tb == QMetaType::QTime)
        return Cmp(a.toTime(), b.toTime());
    if ((ta == QMetaType::QDate || ta == QMetaType::QDateTime) && (tb == QMetaType::QDate || tb == QMetaType::QDateTime))
        return Cmp(a.toDateTime(), b.toDateTime());
    if (ta == QMetaType::QByteArray && tb == QMetaType::QByteArray)
        return Cmp(a.toByteArray(), b.toByteArray());
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    return Cmp(a.toString(), b.toString());
}

} // namespace

int CompareFieldValues(const QVariant& a, const QVariant& b, bool caseInsensitive, const TTextCollation& collation)
{
    return CompareValues(a, b, caseInsensitive, &collation);
}

bool FieldValuesEqual(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return caseInsensitive ? a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0
                               : *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
    return CompareValues(a, b, caseInsensitive, nullptr) == 0;
}

bool FieldValueStartsWith(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().startsWith(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return FieldValuesEqual(a, b, caseInsensitive);
}
