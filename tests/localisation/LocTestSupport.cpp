/*
 * Builds the language files the localisation tests read and feeds the message table from a
 * translator over a temporary folder. The constructor clears the user's language key before it
 * creates the dictionary on that key, then installs the translator as the table's source. Tests
 * write .lng files into the folder, or point the translator at another one. The destructor takes
 * the source away before it frees the objects behind it.
 */
#include "tests/localisation/LocTestSupport.h"

#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "platform/system/SettingsStore.h"

#include <QFile>
#include <QRegularExpression>

namespace loc_test {

namespace {
QString XmlAttr(QString v)
{
    // The ampersand goes first: after the others it would turn "&lt;" into "&amp;lt;".
    v.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    v.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // An XML reader turns raw line breaks in an attribute into spaces; character references
    // survive.
    v.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    v.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    return v;
}
const QString kMultilang = QStringLiteral("Software\\qel\\Pabulon\\Multilang");
} // namespace

QString LngXml(const std::vector<std::pair<QString, QString>>& strings, const QString& forms)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MetaInfo FormatVersion=\"1\">\n");
    xml += forms.isEmpty() ? QStringLiteral("<Forms/>\n") : forms;
    xml += QStringLiteral("<Strings>\n");
    for (const auto& [id, val] : strings)
        xml += QStringLiteral("<String StrID=\"%1\" Val=\"%2\" Hash=\"\"/>\n").arg(XmlAttr(id), XmlAttr(val));
    xml += QStringLiteral("</Strings>\n</MetaInfo>\n");
    return xml;
}

void WriteFile(const QString& path, const QString& text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
}

TLangTestApp::TLangTestApp()
{
    ClearUserLangKey();
    FLangDct = std::make_unique<TLangDct>(kMultilang);
    UseLanguagesDir(FDir.path());
    SetLCStringDefaults();
}

TLangTestApp::~TLangTestApp()
{
    // The source captures this, so it must be gone before the translator and dictionary it reaches
    // through.
    SetLCStringSource(nullptr);
    FTransUIMgr.reset();
    FLangDct.reset();
    SetLCStringDefaults();
    ClearUserLangKey();
}

void TLangTestApp::UseLanguagesDir(const QString& dir)
{
    FTransUIMgr = std::make_unique<TTransUIMgr>(FLangDct.get(), dir, dir);
    // The members are read at call time, so a later change of interface language needs no new
    // source.
    SetLCStringSource([this](const QString& key) { return FTransUIMgr->LoadLCStr(FLangDct->UILangID(), key); });
}

void TLangTestApp::WriteLng(const QString& shortName, const QString& xml) const
{
    WriteFile(FDir.path() + QLatin1Char('/') + shortName + QStringLiteral(".lng"), xml);
}

QStringList Placeholders(const QString& text)
{
    // "%%" is the first alternative, so "%%s" is consumed as a literal percent sign and yields no
    // placeholder "%s".
    static const QRegularExpression re(QStringLiteral("%(?:%|(?:\\d+:)?-?(?:\\d+|\\*)?(?:\\.(?:\\d+|\\*))?[A-Za-z])"));
    QStringList result;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString m = it.next().captured(0);
        if (m != QLatin1String("%%"))
            result << m;
    }
    return result;
}

// "%1:s %-10.*f" gives "1s", "2d", "3f": the index sets the position to 1, the star takes an
// integer argument of its own, and the value follows it.
QStringList ArgumentSlots(const QString& text)
{
    static const QRegularExpression parts(QStringLiteral("^%(?:(\\d+):)?-?(\\d+|\\*)?(?:\\.(\\d+|\\*))?([A-Za-z])$"));
    QStringList argSlots;
    int next = 0;
    for (const QString& p : Placeholders(text)) {
        const auto m = parts.match(p);
        if (!m.captured(1).isEmpty())
            next = m.captured(1).toInt();
        if (m.captured(2) == QLatin1String("*"))
            argSlots << QStringLiteral("%1d").arg(next++);
        if (m.captured(3) == QLatin1String("*"))
            argSlots << QStringLiteral("%1d").arg(next++);
        argSlots << QStringLiteral("%1%2").arg(next++).arg(m.captured(4).toLower());
    }
    return argSlots;
}

void ClearUserLangKey()
{
    TSettingsStore reg(TRegRoot::CurrentUser);
    reg.DeleteKey(kMultilang);
}

TUserStoreAt::TUserStoreAt(const QString& userFile) : FConfigHome(ConfigHomeOfStore(userFile)) {}

TUserStoreAt::~TUserStoreAt() = default;

} // namespace loc_test
