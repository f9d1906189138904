/*
 * Parses, prints and compares four-part version numbers, and holds the helpers for shared id lists
 * and open periods. A version compared with a text is first parsed by SetAsString, so a malformed
 * text raises there instead of comparing as unequal.
 */
#include "core/VersionInfo.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

namespace {
int ToIntStrict(const QString& piece)
{
    bool ok = false;
    const int v = piece.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(piece));
    return v;
}
} // namespace

QString TAppVerInfo::AsString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(FMajor).arg(FMinor).arg(FRelease).arg(FBuild);
}

void TAppVerInfo::SetAsString(const QString& text)
{
    // Cleared first, so missing pieces read as 0: "2.5" becomes 2.5.0.0.
    FMajor = FMinor = FRelease = FBuild = 0;
    if (text.isEmpty())
        return;
    // Split at the first three dots; the rest stays whole.
    QStringList pieces;
    QString rest = text;
    for (int i = 0; i < 3; ++i) {
        const int dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            break;
        pieces << rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    pieces << rest;
    FMajor = ToIntStrict(pieces.at(0));
    if (pieces.size() > 1)
        FMinor = ToIntStrict(pieces.at(1));
    if (pieces.size() > 2)
        FRelease = ToIntStrict(pieces.at(2));
    // Only the build may be empty: "1.2.3." is accepted with build 0, while "1.2." raises on its
    // empty release. A fifth piece stays within the build, so "1.2.3.4.5" raises on "4.5".
    if (pieces.size() > 3 && !pieces.at(3).isEmpty())
        FBuild = ToIntStrict(pieces.at(3));
}

QString TAppVerInfo::GetShortVersion() const
{
    return QStringLiteral("%1.%2").arg(FMajor).arg(FMinor);
}

// The first differing part decides and only its sign counts: 3.0 against 1.9 gives 100000000, not
// twice that.
int TAppVerInfo::Compare(const TAppVerInfo& other) const
{
    auto sign = [](int d) { return d > 0 ? 1 : -1; };
    if (FMajor != other.FMajor)
        return sign(FMajor - other.FMajor) * 100000000;
    if (FMinor != other.FMinor)
        return sign(FMinor - other.FMinor) * 1000000;
    if (FRelease != other.FRelease)
        return sign(FRelease - other.FRelease) * 10000;
    if (FBuild != other.FBuild)
        return sign(FBuild - other.FBuild) * 100;
    return 0;
}

int TAppVerInfo::Compare(const QString& other) const
{
    return Compare(TAppVerInfo(other));
}

void TAppVerInfo::Assign(const TAppVerInfo& other)
{
    FMajor = other.FMajor;
    FMinor = other.FMinor;
    FRelease = other.FRelease;
    FBuild = other.FBuild;
}

// Looks at the characters alone, not at their arrangement, so empty text passes as well.
bool TAppVerInfo::IsValidVerString(const QString& text)
{
    for (QChar c : text)
        if (!(c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

std::shared_ptr<IGCIDList> NewGCIDList()
{
    return std::make_shared<TGCIDList>(std::make_unique<TIntList>());
}

void AssignIntList(TIntList& target, const TIntList& source)
{
    // vector::assign must not be given iterators into the vector it fills.
    if (&target == &source)
        return;
    target.assign(source.begin(), source.end());
}

namespace {
double PeriodEnd(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0;
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return 0;
    const double d = VariantToDateTime(v);
    return d < 0 ? 0 : d;
}
} // namespace

double DatePeriodStart(const TDatePeriod& period) { return PeriodEnd(period.Start); }
double DatePeriodFinish(const TDatePeriod& period) { return PeriodEnd(period.Finish); }
