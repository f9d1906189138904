#include "platform/dataset/VariantCompare.h"

#include <QCollator>
#include <QDateTime>
#include <atomic>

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

QLocale& CollationLocale()
{
    static QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

// Bumped by every change of the language, so that each thread's collators follow it.
std::atomic<int> gCollationGeneration{0};

const QCollator& Collator(bool caseInsensitive)
{
    struct TCollators {
        int Generation = -1;
        QCollator Sensitive, Insensitive;
    };
    thread_local TCollators c;
    const int generation = gCollationGeneration.load();
    if (c.Generation != generation) {
        c.Generation = generation;
        c.Sensitive = QCollator(CollationLocale());
        c.Sensitive.setCaseSensitivity(Qt::CaseSensitive);
        c.Insensitive = QCollator(CollationLocale());
        c.Insensitive.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return caseInsensitive ? c.Insensitive : c.Sensitive;
}

template <typename T>
int Cmp(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

void SetTextCollationLocale(const QLocale& locale)
{
    CollationLocale() = locale;
    ++gCollationGeneration;
}

QLocale TextCollationLocale()
{
    return CollationLocale();
}

const QCollator& TextCollator(bool caseInsensitive)
{
    return Collator(caseInsensitive);
}

int CompareFieldValues(const QVariant& a, const QVariant& b, bool caseInsensitive)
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
            const int c = Collator(caseInsensitive).compare(sa, sb);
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
        return Collator(caseInsensitive).compare(a.toString(), b.toString());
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

bool FieldValuesEqual(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return caseInsensitive ? a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0
                               : *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
    return CompareFieldValues(a, b, caseInsensitive) == 0;
}

bool FieldValueStartsWith(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().startsWith(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return FieldValuesEqual(a, b, caseInsensitive);
}
