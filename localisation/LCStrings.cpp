#include "localisation/LCStrings.h"
#include "localisation/LCMessages.h"
#include "localisation/LCReport.h"

#include "platform/base/Format.h"
#include "platform/base/LineLog.h"
#include "platform/base/PlatformText.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Where each entry stands in the table, by key and by built-in text, and the
// built-in texts themselves: a constant index built at its first use.
struct TLCIndex {
    std::vector<QString> defaults;
    QHash<QString, int> byKey;
    QHash<QString, int> byDefault;
};

const TLCIndex& Index()
{
    static const TLCIndex index = [] {
        TLCIndex built;
        const int n = LCStringCount();
        const TLCStringEntry* table = LCStringTable();
        built.defaults.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            built.byKey.insert(QString::fromUtf8(table[i].Key), i);
            built.defaults.push_back(QString::fromUtf8(table[i].Default));
            if (!built.byDefault.contains(built.defaults.back()))
                built.byDefault.insert(built.defaults.back(), i);
        }
        return built;
    }();
    return index;
}

// The current text of an entry: the running table's, else the built-in one
// (code that runs before the program makes its table, a tool, a model test).
QString TextAt(int index)
{
    if (const TLCMessages* messages = TLCMessages::Current())
        return messages->Text(index);
    return Index().defaults.at(static_cast<size_t>(index));
}

} // namespace

void SetLCStringDefaults()
{
    if (TLCMessages* messages = TLCMessages::Current())
        messages->UseDefaults();
    // The lower layers' messages to the user are entries of this table.
    SetPlatformTextProvider([](const char* russianDefault) { return LC(russianDefault); });
}

void SetLCStringSource(TLCStringSource source)
{
    if (TLCMessages* messages = TLCMessages::Current())
        messages->Source = std::move(source);
}

void SetLCReportStringSource(TLCStringSource source)
{
    if (TLCMessages* messages = TLCMessages::Current())
        messages->ReportSource = std::move(source);
}

void SetLCReportLocaleSource(std::function<QLocale()> source)
{
    if (TLCMessages* messages = TLCMessages::Current())
        messages->ReportLocale = std::move(source);
}

TReportFormatsScope::TReportFormatsScope() : FSaved(FormatSettings())
{
    if (const TLCMessages* messages = TLCMessages::Current(); messages && messages->ReportLocale)
        ApplyLocaleFormats(messages->ReportLocale());
}

TReportFormatsScope::~TReportFormatsScope() { EditFormatSettings() = FSaved; }

bool TranslationFits(const QString& builtIn, const QString& translation)
{
    const auto expected = FormatArgumentKinds(builtIn);
    if (!expected)
        return true; // a text that is no format is shown as it stands
    const auto actual = FormatArgumentKinds(translation);
    return actual && *actual == *expected;
}

namespace {
// Each refused translation is logged once per run, not at every reload.
void LogRefusedTranslation(const QString& key, const QString& builtIn, const QString& translation)
{
    TLCMessages* messages = TLCMessages::Current();
    if (messages && !messages->FirstRefusal(key + QLatin1Char('\n') + translation))
        return;
    WriteLine(messages ? messages->Log : nullptr,
              QStringLiteral("The translation \"%1\" of message %2 is not used: its placeholders do not "
                            "fit those of \"%3\"")
                 .arg(translation, key, builtIn),
             TLogLevel::Warning);
}
} // namespace

bool LCTranslationFits(const QString& key, const QString& translation)
{
    const int i = LCIndexOfKey(key);
    if (i < 0)
        return true;
    const QString builtIn = QString::fromUtf8(LCStringTable()[i].Default);
    if (TranslationFits(builtIn, translation))
        return true;
    LogRefusedTranslation(key, builtIn, translation);
    return false;
}

void ReloadLCStrings()
{
    TLCMessages* messages = TLCMessages::Current();
    if (!messages || !messages->Source)
        return;
    const TLCStringSource source = messages->Source;
    const TLCStringEntry* table = LCStringTable();
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString key = QString::fromUtf8(table[i].Key);
        const QString text = source(key);
        // Most entries of the interface language's file say what the entry
        // says already: nothing to check or change.
        if (!text.isEmpty() && text != messages->Text(i) && LCTranslationFits(key, text))
            messages->SetText(i, text);
    }
}

QString LC(const char* russianDefault)
{
    const QString def = QString::fromUtf8(russianDefault);
    const int index = Index().byDefault.value(def, -1);
    return index < 0 ? def : TextAt(index);
}

QString LCReport(const char* russianDefault)
{
    const QString def = QString::fromUtf8(russianDefault);
    const int index = Index().byDefault.value(def, -1);
    const TLCMessages* messages = TLCMessages::Current();
    if (index < 0 || !messages || !messages->ReportSource)
        return def;
    const QString key = QString::fromUtf8(LCStringTable()[index].Key);
    const QString text = messages->ReportSource(key);
    return !text.isEmpty() && LCTranslationFits(key, text) ? text : def;
}

QString LCKey(const QString& key)
{
    const int index = Index().byKey.value(key, -1);
    return index < 0 ? QString() : TextAt(index);
}

int LCIndexOfKey(const QString& key)
{
    return Index().byKey.value(key, -1);
}

int LCIndexOfDefault(const QString& russianDefault)
{
    return Index().byDefault.value(russianDefault, -1);
}

QString LCAt(int index)
{
    return TextAt(index);
}
