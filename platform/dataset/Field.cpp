/*
 * Holds the value conversions between a dataset field's typed value and the text, number, date or
 * byte forms callers ask for, and the list that owns the fields. A field stores no value itself:
 * reads and writes go through Value and SetValue to the owning dataset, and a field outside a
 * dataset reads as Null. Incoming text passes through Coerce, which turns it into the field's type
 * or throws, and outgoing text is made by FormatValue, after which an event handler may replace
 * it. TFields links a field to its dataset in Add and destroys it on removal. Layout setters tell
 * the dataset about a change so that it can pass it on.
 */
#include "platform/dataset/Field.h"

#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/dataset/DataSet.h"

#include <QUuid>
#include <cmath>

bool IsStringFieldType(TFieldType t)
{
    // Memo types answer true here and in IsBlobFieldType as well, so code that needs sized text
    // only has to test both, as the constructor does.
    return t == ftString || t == ftWideString || t == ftFixedChar || t == ftMemo || t == ftWideMemo || t == ftGuid;
}

bool IsIntegerFieldType(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftLargeint || t == ftAutoInc;
}

bool IsFloatFieldType(TFieldType t)
{
    return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd;
}

bool IsBlobFieldType(TFieldType t)
{
    return t == ftBlob || t == ftMemo || t == ftWideMemo;
}

const char* FieldTypeName(TFieldType t)
{
    // The entry is picked by the enumerator's number, so the names must stand in the order of
    // TFieldType, and a new type needs its name at the same position.
    static const char* names[] = {"Unknown", "String", "WideString", "FixedChar", "Smallint", "Integer", "Word",
                                  "Largeint", "AutoInc", "Boolean", "Float", "Currency", "BCD", "FMTBcd", "Date",
                                  "Time", "DateTime", "TimeStamp", "Memo", "WideMemo", "Blob", "Bytes", "Guid"};
    const int i = static_cast<int>(t);
    // A number outside the table, negative ones included, yields "Unknown" instead of reading past
    // the array.
    return i >= 0 && i < static_cast<int>(sizeof(names) / sizeof(names[0])) ? names[i] : "Unknown";
}

QStringList SplitFieldNames(const QString& names)
{
    QStringList result;
    // Blank parts are dropped twice over: "A; ;B" loses its middle part only after trimming,
    // giving A and B.
    for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            result << t;
    }
    return result;
}

namespace {

// A date picture of the original's kind ("dd.mm.yyyy hh:nn:ss") as Qt's.
QString QtDateFormat(const QString& picture)
{
    // Works run by run, a run being equal letters regardless of case: "dd.mm.yyyy hh:nn:ss"
    // becomes "dd.MM.yyyy hh:mm:ss". The letter m is the difficult one, since Qt tells months (M)
    // from minutes (m) by case and the picture does not.
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i].toLower();
        qsizetype run = 1;
        while (i + run < picture.size() && picture[i + run].toLower() == c)
            ++run;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // The text ends at the same quote character that opened it; with no closing quote the
            // rest of the picture is literal. It is put in single quotes, the ones Qt takes as
            // literal marks.
            const qsizetype end = picture.indexOf(picture[i], i + 1);
            const QString literal = picture.mid(i + 1, (end < 0 ? picture.size() : end) - i - 1);
            out += QLatin1Char('\'') + literal + QLatin1Char('\'');
            i = end < 0 ? picture.size() : end + 1;
            continue;
        }
        // Built from the lower-cased letter, so "DD" and "dd" give the same Qt token.
        const QString token(run, c);
        if (c == QLatin1Char('y')) {
            // Qt knows only two-digit and four-digit years, so "y" widens to "yy" and "yyy" to
            // "yyyy".
            out += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        } else if (c == QLatin1Char('m')) {
            // One or two m's following an hour are minutes: "hh:mm" stays as it is. Longer runs
            // such as "mmm" are month names even there. The flag is then cleared, so a later m run
            // means a month again.
            out += afterHour && run <= 2 ? token : QString(run, QLatin1Char('M'));
            afterHour = false;
        } else if (c == QLatin1Char('n')) {
            out += QString(run, QLatin1Char('m'));
        } else if (c == QLatin1Char('d') || c == QLatin1Char('s') || c == QLatin1Char('z')) {
            out += token;
        } else if (c == QLatin1Char('h')) {
            out += token;
            afterHour = true;
        } else if (c.isLetter()) {
            // Other letters are quoted because Qt would read some of them as format codes, such as
            // "a" for AM/PM or "t" for the time zone.
            out += QLatin1Char('\'') + picture.mid(i, run) + QLatin1Char('\'');
        } else {
            out += picture.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString DefaultDateTimeText(const QDateTime& dt)
{
    // A time of exactly midnight is taken as no time given and is left out of the text. Coerce
    // reads both forms back.
    if (dt.time() == QTime(0, 0))
        return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
    return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// Being noreturn, it lets the conversion branches end here without a dummy result. The message
// carries the refused text and the field's type.
[[noreturn]] void ConvertFail(const QString& text, const TField& f)
{
    throw EInputRefused(DBMsg::InvalidValue(f.DataType(), text));
}

} // namespace

TField::TField(const QString& fieldName, TFieldType dataType, int size, TFieldKind kind)
    : FFieldName(fieldName), FDataType(dataType), FSize(size), FKind(kind)
{
    // Sized text needs a positive length, so a missing or negative one becomes 20. Memo types are
    // text too, but as blobs they keep the size they were given.
    if (IsStringFieldType(dataType) && size <= 0 && !IsBlobFieldType(dataType))
        FSize = 20;
}

TField::~TField()
{
    // SetLookup registered this field with the lookup dataset, which must not be left with a
    // pointer to a destroyed field. The pointer is followed here, so that dataset must still exist
    // or FLookupDataSet must have been cleared.
    if (FLookupDataSet)
        FLookupDataSet->FLinks.RemoveLookupReader(this);
}

void TField::SetFieldName(const QString& name)
{
    // The check stands before the assignment, so when it throws the old name is kept.
    if (FDataSet)
        FDataSet->CheckInactive();
    FFieldName = name;
}

int TField::Index() const
{
    return FDataSet ? FDataSet->Fields().IndexOf(this) : -1;
}

void TField::SetVisible(bool visible)
{
    // Setting the same visibility again raises no layout event; the label, format and width
    // setters below raise one at each call.
    if (FVisible == visible)
        return;
    FVisible = visible;
    if (FDataSet)
        FDataSet->DataEvent(deLayoutChange, this);
}

void TField::SetDisplayLabel(const QString& label)
{
    FDisplayLabel = label;
    if (FDataSet)
        FDataSet->DataEvent(deLayoutChange, this);
}

void TField::SetDisplayFormat(const QString& format)
{
    FDisplayFormat = format;
    if (FDataSet)
        FDataSet->DataEvent(deLayoutChange, this);
}

void TField::SetDisplayWidth(int width)
{
    FDisplayWidth = width;
    if (FDataSet)
        FDataSet->DataEvent(deLayoutChange, this);
}

Qt::Alignment TField::Alignment() const
{
    // A separate flag is needed because FAlignment starts as left: without it, a number field set
    // to left on purpose could not be told from one never set.
    if (FAlignmentSet)
        return FAlignment;
    return IsIntegerFieldType(FDataType) || IsFloatFieldType(FDataType) ? Qt::AlignRight : Qt::AlignLeft;
}

void TField::SetLookup(const QString& keyFields, TDataSet* lookupDataSet, const QString& lookupKeyFields,
                       const QString& lookupResultField)
{
    FKeyFields = keyFields;
    // Registration changes only when the dataset does, so repeated calls with the same one do not
    // register the field twice. The old dataset is released before its pointer is overwritten, and
    // a null dataset just ends the link.
    if (FLookupDataSet != lookupDataSet) {
        if (FLookupDataSet)
            FLookupDataSet->FLinks.RemoveLookupReader(this);
        if (lookupDataSet)
            lookupDataSet->FLinks.AddLookupReader(this);
    }
    FLookupDataSet = lookupDataSet;
    FLookupKeyFields = lookupKeyFields;
    FLookupResultField = lookupResultField;
}

QVariant TField::Value() const
{
    return FDataSet ? FDataSet->GetFieldValue(this) : QVariant();
}

void TField::SetValue(const QVariant& value)
{
    // A read without a dataset gives Null, but a write has nowhere to go and is refused with an
    // error.
    if (!FDataSet)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(FFieldName));
    FDataSet->SetFieldValue(this, value);
}

bool TField::IsNull() const
{
    return FDataSet ? FDataSet->GetFieldIsNull(this) : true;
}

QVariant TField::OldValue() const
{
    return FDataSet ? FDataSet->GetOldFieldValue(this) : QVariant();
}

QString TField::AsString() const
{
    const QVariant v = Value();
    // Null and empty text both come out as an empty string here; IsNull tells them apart.
    if (v.isNull())
        return {};
    // These forms are fixed and ignore the display and edit formats. The date and time texts use
    // patterns that Coerce also accepts.
    switch (FDataType) {
    case ftBoolean: {
        const QStringList parts = FDisplayValues.split(QLatin1Char(';'));
        // value() gives an empty string for a missing part, so display values of "Yes" with no
        // semicolon show False as empty text.
        return v.toBool() ? parts.value(0) : parts.value(1);
    }
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
        return FloatToStr(v.toDouble());
    case ftDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case ftDateTime: case ftTimeStamp:
        return DefaultDateTimeText(v.toDateTime());
    case ftTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case ftBlob: case ftBytes:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

void TField::SetAsString(const QString& value)
{
    // For a number, date or other non-text type, empty text means Null. A string field gets it as
    // empty text instead, which differs from SetText, where empty input is Null for every type.
    if (value.isEmpty() && !IsStringFieldType(FDataType))
        SetValue(QVariant());
    else
        SetValue(Coerce(value));
}

int TField::AsInteger() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    // Doubles are rounded to the nearest whole number with halves going away from zero: 2.5 gives
    // 3 and -2.5 gives -3.
    if (v.typeId() == QMetaType::Double)
        return static_cast<int>(std::llround(v.toDouble()));
    bool ok = false;
    const int i = v.toInt(&ok);
    // Without this check a text that is no number would pass silently as 0, the same answer as
    // Null.
    if (!ok)
        ConvertFail(v.toString(), *this);
    return i;
}

qint64 TField::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return std::llround(v.toDouble());
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    if (!ok)
        ConvertFail(v.toString(), *this);
    return i;
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    // A date becomes its TDateTime number, in which whole days stand before the decimal point and
    // the time of day after it.
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return VariantToDateTime(v);
    // Text goes through TryStrToFloat, so a failure raises an error; Coerce uses the looser parser
    // for the same type, as it takes typed input.
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        if (!TryStrToFloat(v.toString(), d))
            ConvertFail(v.toString(), *this);
        return d;
    }
    return v.toDouble();
}

bool TField::AsBoolean() const
{
    return VarToBoolZ(Value());
}

TDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    // A QTime has no date, so it is turned into a fraction of a day by hand: 06:00 is 21600000 ms,
    // and divided by 86400000 that is 0.25.
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    return VariantToDateTime(v);
}

void TField::SetAsDateTime(TDateTime value)
{
    SetValue(DateTimeToQt(value));
}

QDateTime TField::AsQDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    // Date types are returned directly, without the detour through a floating-point day number
    // that the other types take below.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    return DateTimeToQt(AsDateTime());
}

QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    // UTF-8 is also what Coerce and AsString use between text and bytes, so text survives the
    // round trip.
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

// Chooses first by the field's type, then by the type the value arrives in, and returns a variant
// of the type that suits the field. Text is parsed strictly and refused when it does not fit; it
// is not replaced by a default. It reads only the type and display values, so it needs no dataset.
QVariant TField::Coerce(const QVariant& value) const
{
    // Null fits every type and stays Null, before any conversion could turn it into 0 or an empty
    // text.
    if (value.isNull() || !value.isValid())
        return {};
    const int t = value.typeId();
    switch (FDataType) {
    case ftString: case ftWideString: case ftFixedChar: case ftMemo: case ftWideMemo:
        if (t == QMetaType::QString)
            return value;
        if (t == QMetaType::QByteArray)
            return QString::fromUtf8(value.toByteArray());
        // Uses the same FloatToStr as AsString, so a number stored in a text column reads like one
        // from a float column.
        if (t == QMetaType::Double)
            return FloatToStr(value.toDouble());
        return value.toString();
    case ftGuid:
        // A QUuid is stored as text without braces; other input is kept as its text with no check
        // of its form.
        if (t == QMetaType::QUuid)
            return GUIDToStrNoBraces(value.toUuid());
        return value.toString();
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint: {
        qint64 i = 0;
        // A double is rounded, but text must already be a whole number: the double 1.5 becomes 2,
        // while the text "1.5" is refused.
        if (t == QMetaType::Double || t == QMetaType::Float) {
            i = std::llround(value.toDouble());
        } else if (t == QMetaType::QString) {
            bool ok = false;
            i = value.toString().trimmed().toLongLong(&ok);
            if (!ok)
                ConvertFail(value.toString(), *this);
        } else if (t == QMetaType::Bool) {
            i = value.toBool() ? 1 : 0;
        } else {
            bool ok = false;
            i = value.toLongLong(&ok);
            if (!ok)
                ConvertFail(value.toString(), *this);
        }
        // Only ftLargeint keeps 64 bits; the other integer types yield int, so the variant's type
        // follows the column and not the input.
        if (FDataType == ftLargeint)
            return QVariant(static_cast<qlonglong>(i));
        return QVariant(static_cast<int>(i));
    }
    case ftBoolean:
        if (t == QMetaType::Bool)
            return value;
        if (t == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            const QStringList parts = FDisplayValues.split(QLatin1Char(';'));
            // The field's own words are tried before the general ones, because they may clash:
            // with display values "N;Y", the input "n" means True although the list below has it
            // as False.
            if (s.compare(parts.value(0), Qt::CaseInsensitive) == 0)
                return true;
            if (s.compare(parts.value(1), Qt::CaseInsensitive) == 0)
                return false;
            static const QStringList yes{QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("t"), QStringLiteral("y"), QStringLiteral("yes")};
            static const QStringList no{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("f"), QStringLiteral("n"), QStringLiteral("no")};
            if (yes.contains(s.toLower()))
                return true;
            if (no.contains(s.toLower()))
                return false;
            ConvertFail(s, *this);
        }
        return value.toDouble() != 0;
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
        if (t == QMetaType::QString) {
            // Typed as the user types numbers: "." and "," alike.
            double d = 0;
            // Blank text is an error here. SetText and SetAsString turn empty input into Null
            // before calling, so what arrives is text of blanks or a direct call.
            if (value.toString().trimmed().isEmpty() || !TryStrToFloatLoose(value.toString().trimmed(), d))
                ConvertFail(value.toString(), *this);
            return d;
        }
        if (t == QMetaType::QDateTime || t == QMetaType::QDate)
            return VariantToDateTime(value);
        {
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok)
                ConvertFail(value.toString(), *this);
            return d;
        }
    case ftDate: {
        if (t == QMetaType::QDate)
            return value;
        if (t == QMetaType::QDateTime)
            return value.toDateTime().date();
        if (t == QMetaType::QString) {
            // The day-first pattern is tried before ISO, and blanks around the text are ignored.
            const QDate d = QDate::fromString(value.toString().trimmed(), QStringLiteral("dd.MM.yyyy"));
            if (d.isValid())
                return d;
            const QDate iso = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
            if (iso.isValid())
                return iso;
            ConvertFail(value.toString(), *this);
        }
        // Any other type is taken as a TDateTime number, of which only the day part is kept.
        return DateTimeToQt(value.toDouble()).date();
    }
    case ftTime:
        if (t == QMetaType::QTime)
            return value;
        if (t == QMetaType::QDateTime)
            return value.toDateTime().time();
        if (t == QMetaType::QString) {
            // Seconds may be left out: "14:30" fails the first pattern and is read by the second
            // as 14:30:00.
            QTime tm = QTime::fromString(value.toString().trimmed(), QStringLiteral("hh:mm:ss"));
            if (!tm.isValid())
                tm = QTime::fromString(value.toString().trimmed(), QStringLiteral("hh:mm"));
            if (!tm.isValid())
                ConvertFail(value.toString(), *this);
            return tm;
        }
        return DateTimeToQt(value.toDouble()).time();
    case ftDateTime: case ftTimeStamp:
        if (t == QMetaType::QDateTime)
            return value;
        if (t == QMetaType::QDate)
            return value.toDate().startOfDay();
        if (t == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            // fromString wants the whole text to fit, so each shorter form needs its own pattern.
            // A date alone gives midnight, which DefaultDateTimeText then shows as a date alone.
            for (const char* f : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy"}) {
                const QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
                if (dt.isValid())
                    return dt;
            }
            const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
            if (iso.isValid())
                return iso;
            ConvertFail(s, *this);
        }
        return DateTimeToQt(value.toDouble());
    case ftBlob: case ftBytes:
        if (t == QMetaType::QString)
            return value.toString().toUtf8();
        return value.toByteArray();
    case ftUnknown:
        return value;
    }
    return value;
}

QString TField::FormatValue(const QVariant& v, bool displayText) const
{
    if (v.isNull())
        return {};
    // Numbers, dates and times use the picture; booleans, texts, memos and blobs do not look at
    // it.
    const QString& picture = displayText ? FDisplayFormat : FEditFormat;
    switch (FDataType) {
    case ftBoolean: {
        const QStringList parts = FDisplayValues.split(QLatin1Char(';'));
        return v.toBool() ? parts.value(0) : parts.value(1);
    }
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: case ftSmallint: case ftInteger: case ftWord:
    case ftLargeint: case ftAutoInc:
        // A picture applies to integer types as well, so they pass through FormatFloat as doubles.
        if (!picture.isEmpty())
            return FormatFloat(picture, v.toDouble());
        if (IsFloatFieldType(FDataType)) {
            // Whole numbers read the same in every format; skip the general formatter.
            const double d = v.toDouble();
            // Below 1e15 a whole double converts to qint64 exactly: 1250.0 gives "1250".
            // Fractions, larger numbers, infinities and NaN fail the test and go to FloatToStr.
            if (std::abs(d) < 1e15 && d == std::trunc(d))
                return QString::number(static_cast<qint64>(d));
            return FloatToStr(d);
        }
        return v.toString();
    case ftDate:
        return v.toDate().toString(picture.isEmpty() ? QStringLiteral("dd.MM.yyyy") : QtDateFormat(picture));
    case ftTime:
        return v.toTime().toString(picture.isEmpty() ? QStringLiteral("hh:mm:ss") : QtDateFormat(picture));
    case ftDateTime: case ftTimeStamp:
        return picture.isEmpty() ? DefaultDateTimeText(v.toDateTime()) : v.toDateTime().toString(QtDateFormat(picture));
    case ftBlob: case ftBytes:
        // A grid cell gets a short marker instead of the contents, while the edit text decodes the
        // whole value.
        return displayText ? QStringLiteral("(BLOB)") : QString::fromUtf8(v.toByteArray());
    case ftMemo: case ftWideMemo:
        return v.toString();
    default:
        return v.toString();
    }
}

QString TField::DefaultText(bool displayText) const
{
    return FormatValue(Value(), displayText);
}

QString TField::Text() const
{
    QString text = DefaultText(false);
    // The handler receives the finished default text and may change it in place. The cast is
    // needed because the event passes a modifiable field while reading the text is const.
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, false);
    return text;
}

QString TField::DisplayText() const
{
    QString text = DefaultText(true);
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, true);
    return text;
}

void TField::SetText(const QString& text)
{
    // A handler replaces the whole conversion: nothing is stored afterwards, so it has to set the
    // value itself.
    if (OnSetText) {
        OnSetText(this, text);
        return;
    }
    if (text.isEmpty())
        SetValue(QVariant());
    else
        SetValue(Coerce(text));
}

// ---- TFields

TField* TFields::FindField(const QString& name) const
{
    // Names of another length never match (the comparison folds letter by letter).
    for (const auto& f : FList)
        if (f->FFieldName.size() == name.size() && f->FFieldName.compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    // A missing name is an ordinary answer here; FieldByName is the variant that turns it into an
    // error.
    return nullptr;
}

TField& TFields::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f) {
        // The dataset's name goes in front of the message when it has one, to show which dataset
        // lacks the field.
        const QString owner = FOwner && !FOwner->Name().isEmpty() ? FOwner->Name() + QStringLiteral(": ") : QString();
        throw EDatabaseError(owner + DBMsg::FieldNotFound().arg(name));
    }
    return *f;
}

int TFields::IndexOf(const TField* field) const
{
    // Compares addresses only and does not follow the pointer, so a null or foreign field simply
    // gives -1.
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == field)
            return static_cast<int>(i);
    return -1;
}

TField& TFields::Add(std::unique_ptr<TField> field)
{
    // Since the search ignores case, "Id" and "ID" collide. The field must not be null, and when
    // this throws it is destroyed along with the parameter.
    if (FindField(field->FieldName()))
        throw EDatabaseError(DBMsg::DuplicateFieldName().arg(field->FieldName()));
    field->FDataSet = FOwner;
    FList.push_back(std::move(field));
    // The parameter is empty after the move, so the field is reached through the list. The
    // reference survives later additions, because growth moves the owning pointers and not the
    // fields.
    return *FList.back();
}

void TFields::Remove(TField* field)
{
    for (auto it = FList.begin(); it != FList.end(); ++it)
        if (it->get() == field) {
            // Erasing destroys the field, so the caller's pointer is dead afterwards. The loop
            // must stop here, as the iterator is no longer valid. A field not in the list is left
            // alone.
            FList.erase(it);
            return;
        }
}

void TFields::Clear()
{
    // Destroys all the fields at once, and with them every pointer and reference handed out
    // earlier.
    FList.clear();
}
