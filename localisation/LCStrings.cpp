#include "localisation/LCStrings.h"
#include "localisation/LCReport.h"

#include "platform/base/Format.h"
#include "platform/base/LogSink.h"
#include "platform/base/PlatformText.h"

#include <QHash>
#include <QLocale>
#include <functional>
#include <set>
#include <vector>

namespace {

struct TLCState {
    std::vector<QString> current;
    QHash<QString, int> byKey;
    QHash<QString, int> byDefault;
    // Texts asked for that the table lacks. LC() hands out references to
    // them, so they live in nodes that later insertions never move.
    std::set<QString> unknown;
    TLCStringSource source;
    TLCStringSource reportSource;
    std::function<QLocale()> reportLocale;
    // The refused translations logged so far (each once per run).
    std::set<QString> refusalsLogged;
};

TLCState& State()
{
    static TLCState state = [] {
        TLCState s;
        const int n = LCStringCount();
        const TLCStringEntry* table = LCStringTable();
        s.current.resize(n);
        for (int i = 0; i < n; ++i) {
            s.byKey.insert(QString::fromUtf8(table[i].Key), i);
            const QString def = QString::fromUtf8(table[i].Default);
            // Code that runs before the program puts the defaults in place
            // (a tool, a model test) reads the built-in text, never an empty one.
            s.current[i] = def;
            if (!s.byDefault.contains(def))
                s.byDefault.insert(def, i);
        }
        return s;
    }();
    return state;
}

} // namespace

void SetLCStringDefaults()
{
    auto& s = State();
    const TLCStringEntry* table = LCStringTable();
    for (int i = 0; i < LCStringCount(); ++i)
        s.current[i] = QString::fromUtf8(table[i].Default);
    // The lower layers' messages to the user are entries of this table.
    SetPlatformTextProvider([](const char* russianDefault) { return LC(russianDefault); });
}

void SetLCStringSource(TLCStringSource source) { State().source = std::move(source); }

void SetLCReportStringSource(TLCStringSource source) { State().reportSource = std::move(source); }

void SetLCReportLocaleSource(std::function<QLocale()> source) { State().reportLocale = std::move(source); }

TReportFormatsScope::TReportFormatsScope() : FSaved(FormatSettings())
{
    if (const auto& locale = State().reportLocale)
        ApplyLocaleFormats(locale());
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
    if (!State().refusalsLogged.insert(key + QLatin1Char('\n') + translation).second)
        return;
    WriteLog(QStringLiteral("The translation \"%1\" of message %2 is not used: its placeholders do not "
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
    auto& s = State();
    if (!s.source)
        return;
    const TLCStringEntry* table = LCStringTable();
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString key = QString::fromUtf8(table[i].Key);
        const QString text = s.source(key);
        if (!text.isEmpty() && LCTranslationFits(key, text))
            s.current[i] = text;
    }
}

const QString& LC(const char* russianDefault)
{
    auto& s = State();
    const QString def = QString::fromUtf8(russianDefault);
    const auto it = s.byDefault.constFind(def);
    if (it != s.byDefault.constEnd())
        return s.current[*it];
    return *s.unknown.insert(def).first;
}

QString LCReport(const char* russianDefault)
{
    auto& s = State();
    const QString def = QString::fromUtf8(russianDefault);
    const auto it = s.byDefault.constFind(def);
    if (it == s.byDefault.constEnd() || !s.reportSource)
        return def;
    const QString key = QString::fromUtf8(LCStringTable()[*it].Key);
    const QString text = s.reportSource(key);
    return !text.isEmpty() && LCTranslationFits(key, text) ? text : def;
}

const QString& LCKey(const QString& key)
{
    static const QString empty;
    auto& s = State();
    const auto it = s.byKey.constFind(key);
    return it == s.byKey.constEnd() ? empty : s.current[*it];
}

int LCIndexOfKey(const QString& key)
{
    return State().byKey.value(key, -1);
}

int LCIndexOfDefault(const QString& russianDefault)
{
    return State().byDefault.value(russianDefault, -1);
}

const QString& LCAt(int index)
{
    return State().current.at(static_cast<size_t>(index));
}
