/*
 * Finds interface texts and report documents by language ID, loading each language file on first
 * use and keeping the document in a map. A message goes from LoadLCStr through GetUITrans to a
 * hash of key and text, which exists for one language at a time and is rebuilt when another is
 * asked for. Documents enter the maps only after loading and checking succeed, so a failed load
 * leaves nothing behind. TTransPropList is separate from this and searches a single document for
 * property values.
 */
#include "localisation/TransUIMgr.h"

#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/LineLog.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Names compared as the original's look-up does: only A-Z fold to a-z.
bool SameTextAZ(const QString& a, const QString& b)
{
    // Folding never changes the length, so texts of different size cannot match; the test also
    // keeps b[i] within range below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Adding 32 turns "T" (84) into "t" (116). Letters outside A-Z are compared as they are,
        // so a Cyrillic capital and its small letter differ.
        if (x >= u'A' && x <= u'Z')
            x = static_cast<char16_t>(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = static_cast<char16_t>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

QString WithDelimiter(const QString& folder)
{
    // An empty folder stays empty, because adding the delimiter would turn a relative name into
    // one at the root. "languages" becomes "languages/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// Every line break as CR LF.
QString NormaliseLineBreaks(QString text)
{
    // Existing CR LF pairs are reduced to LF first; otherwise the second step would turn them into
    // CR CR LF. "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

} // namespace

QString TTransPropList::GetTranslation(const QString& formClassName, const QString& compName,
                                       const QString& propName, const QString& def) const
{
    IXMLFormType form;
    // The first form of the class is taken, and later forms of the same class are not searched.
    for (const IXMLFormType& f : FXMLTrans.Forms().Items())
        if (SameTextAZ(f.ClassName(), formClassName)) {
            form = f;
            break;
        }
    if (form.IsNull())
        return def;
    // When the form's own properties lack the name, the search goes on to a component of that name
    // before `def` is returned.
    if (SameTextAZ(form.Name(), compName)) {
        for (const IXMLPropertyType& p : form.Properties().Items())
            if (p.Name() == propName)
                return p.Val();
    }
    for (const IXMLComponentType& c : form.Components().Items()) {
        if (!SameTextAZ(c.Name(), compName))
            continue;
        for (const IXMLPropertyType& p : c.Properties().Items())
            if (SameTextAZ(p.Name(), propName))
                return p.Val();
        break; // only the first component of that name
    }
    return def;
}

TTransUIMgr::TTransUIMgr(TLangDct* langDct, const QString& pathLngFiles, const QString& pathFR3LngFiles, ILineLog* log)
    : FLangDct(langDct), FLog(log), FPathLngFiles(pathLngFiles), FPathFR3LngFiles(pathFR3LngFiles)
{
}

TTransUIMgr::~TTransUIMgr() = default;

QString TTransUIMgr::LangCodeByLangID(int langID) const
{
    const TLang* lang = FLangDct ? FLangDct->GetLangByID(langID) : nullptr;
    return lang ? lang->ShortName : QString();
}

QString TTransUIMgr::GetUILngFileName(int langID) const
{
    const TLang* lang = FLangDct ? FLangDct->GetLangByID(langID) : nullptr;
    if (!lang)
        throw Exception(Fmt(QStringLiteral("Unknown interface language ID=%d."), langID));
    return WithDelimiter(FPathLngFiles) + lang->ShortName + QStringLiteral(".lng");
}

QString TTransUIMgr::GetReportLngFileName(int langID) const
{
    const TLang* lang = FLangDct ? FLangDct->GetLangByID(langID) : nullptr;
    if (!lang)
        throw Exception(Fmt(QStringLiteral("Unknown report language ID=%d."), langID));
    return WithDelimiter(FPathFR3LngFiles) + QStringLiteral("FR3_") + lang->ShortName + QStringLiteral(".lng");
}

IXMLMetaInfo TTransUIMgr::GetUITrans(int langID)
{
    if (const auto it = FXMLTransList.find(langID); it != FXMLTransList.end())
        return it->second;
    const QString fileName = GetUILngFileName(langID);
    // Tested outside the try block, so a missing file raises an ordinary exception the caller can
    // handle instead of ending the program.
    if (!QFileInfo::exists(fileName))
        throw Exception(QStringLiteral("Error loading interface language file.\r\n") + fileName + QLatin1Char('.'));
    IXMLMetaInfo doc;
    // The duplicate check is inside the block as well, so a repeated key ends the program in the
    // same way as a file that cannot be parsed.
    try {
        doc = LoadMetaInfo(fileName);
        // A message key given twice makes the file unreadable as a whole.
        QSet<QString> ids;
        for (const IXMLStringTBLType& str : doc.Strings().Items()) {
            const QString id = str.StrID();
            // Empty keys may repeat here; BuildStringsCache leaves them out with a warning.
            if (!id.isEmpty() && ids.contains(id))
                throw Exception(QStringLiteral("Duplicate StrID \"%1\".").arg(id));
            ids.insert(id);
        }
    } catch (const std::exception& e) {
        throw EProgramExit(7,
                           Fmt(QStringLiteral("Error loading localization file \r\n\r\n%s\r\n\r\nError message:\r\n %s"),
                               fileName, ExceptionMessage(e)),
                           QStringLiteral("Error"));
    }
    // Stored only after the check, so a document taken from the map has no repeated key.
    FXMLTransList.emplace(langID, doc);
    return doc;
}

void TTransUIMgr::BuildStringsCache(int langID, const IXMLMetaInfo& doc)
{
    // Built aside and installed whole. A file with a repeated StrID was
    // refused when it was loaded.
    FStringsCache.reset();
    // Dropping the old texts first means that an error during the build leaves no cache at all,
    // and the next LoadLCStr builds it again.
    FCachedLangID = 0;
    auto cache = std::make_unique<QHash<QString, QString>>();
    for (const IXMLStringTBLType& s : doc.Strings().Items()) {
        const QString id = s.StrID();
        if (id.isEmpty()) {
            WriteLine(FLog,
                      QStringLiteral("A String without StrID in the interface language file of language %1 is skipped")
                          .arg(langID),
                      TLogLevel::Warning);
            continue;
        }
        cache->insert(id, s.Val());
    }
    // The texts and their language ID change together, since LoadLCStr relies on the ID to tell
    // whose texts these are.
    FStringsCache = std::move(cache);
    FCachedLangID = langID;
}

QString TTransUIMgr::LoadLCStr(const QString& strID)
{
    return LoadLCStr(FLangDct ? FLangDct->UILangID() : 1, strID);
}

QString TTransUIMgr::LoadLCStr(int langID, const QString& strID)
{
    const IXMLMetaInfo doc = GetUITrans(langID);
    // Repeated look-ups in one language use the same hash, but calls that alternate between two
    // languages rebuild it at each change. The documents themselves are not loaded again.
    if (!FStringsCache || FCachedLangID != langID)
        BuildStringsCache(langID, doc);
    const auto it = FStringsCache->constFind(strID);
    return it == FStringsCache->constEnd() ? QString() : NormaliseLineBreaks(*it);
}

QString TTransUIMgr::LoadLCStrAndFormat(const QString& strID, const QVariantList& args)
{
    return LoadLCStrAndFormat(FLangDct ? FLangDct->UILangID() : 1, strID, args);
}

QString TTransUIMgr::LoadLCStrAndFormat(int langID, const QString& strID, const QVariantList& args)
{
    QString text = LoadLCStr(langID, strID);
    // A translation that does not take these values falls back to the
    // built-in text of the message.
    if (!text.isEmpty() && !LCTranslationFits(strID, text))
        text = QString::fromUtf8(LCStringTable()[LCIndexOfKey(strID)].Default);
    // An empty text is returned without formatting, so the caller can still recognise a message
    // that was not found.
    return text.isEmpty() ? text : Format(text, args);
}

IXMLFR3MetaInfo TTransUIMgr::GetFR3Trans(int langID)
{
    if (const auto it = FXMLFR3TransList.find(langID); it != FXMLFR3TransList.end())
        return it->second;
    const QString fileName = GetReportLngFileName(langID);
    if (!QFileInfo::exists(fileName))
        throw Exception(QStringLiteral("Error loading reports language file.\r\n") + fileName + QLatin1Char('.'));
    IXMLFR3MetaInfo doc;
    try {
        doc = LoadFR3MetaInfo(fileName);
    } catch (const std::exception& e) {
        // Unlike a broken interface file, a broken report file raises an ordinary exception and
        // the program can go on without that document.
        throw Exception(Fmt(QStringLiteral("Error loading interface localization.\r\n%s"), ExceptionMessage(e)));
    }
    // Comes after the try block, so a failed load is not remembered and the next call reads the
    // file again.
    FXMLFR3TransList.emplace(langID, doc);
    return doc;
}
