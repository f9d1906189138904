#include "localisation/TransUIMgr.h"

#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransProps.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/LogSink.h"
#include "platform/report/Report.h"
#include "platform/ui/AppForms.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QMenu>
#include <QMetaObject>
#include <QRegularExpression>
#include <QObject>
#include <QWidget>

namespace {

// Names compared as the original's look-up does: only A-Z fold to a-z.
bool SameTextAZ(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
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
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// Every line break as CR LF.
QString NormaliseLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

// The components that `owner` owns, in creation order: its descendants,
// down to (not into) frames, which own their own components, and without
// other windows, which are forms of their own.
void CollectOwned(const QObject* obj, std::vector<QObject*>& out)
{
    for (QObject* child : obj->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        out.push_back(child);
        if (!IsTransFrame(child))
            CollectOwned(child, out);
    }
}

// The name under which a component is looked up; the form itself falls
// back to its class name without the "T" when it has no objectName.
QString TransNameOf(const QObject* obj, bool isRoot)
{
    QString name = obj->objectName();
    if (name.isEmpty() && isRoot) {
        name = QString::fromLatin1(obj->metaObject()->className());
        if (name.startsWith(QLatin1Char('T')))
            name.remove(0, 1);
    }
    return name;
}

void LogLine(const QString& text)
{
    WriteLog(text, TLogLevel::Warning);
}

} // namespace

QStringList GetTransClassList(const QObject* obj)
{
    QStringList list;
    if (!obj)
        return list;
    for (const QMetaObject* mo = obj->metaObject(); mo; mo = mo->superClass()) {
        const char* name = mo->className();
        if (qstrcmp(name, "TForm") == 0 || qstrcmp(name, "TFrame") == 0 || qstrcmp(name, "TDataModule") == 0
            || name[0] == 'Q')
            break;
        list << QString::fromLatin1(name);
    }
    return list;
}

QString TTransPropList::GetTranslation(const QString& formClassName, const QString& compName,
                                       const QString& propName, const QString& def) const
{
    IXMLFormType form;
    for (const IXMLFormType& f : FXMLTrans.Forms().Items())
        if (SameTextAZ(f.ClassName(), formClassName)) {
            form = f;
            break;
        }
    if (form.IsNull())
        return def;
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

namespace {

QString EscapedField(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

// Words of the program: a text without letters needs no translation, and one
// with figures or quotes most likely shows data (a name, a count, a version).
bool IsTranslatableText(const QString& text)
{
    static const QRegularExpression data(QStringLiteral(R"re([0-9"«»])re"));
    bool letters = false;
    for (QChar c : text)
        letters = letters || c.isLetter();
    return letters && !text.contains(data);
}

void CollectFormTexts(QObject* form, QStringList& lines)
{
    const QStringList classList = GetTransClassList(form);
    if (classList.isEmpty())
        return;
    const QString formName = TransNameOf(form, true);
    const auto add = [&](const QString& comp, const QString& prop, const QString& text) {
        if (IsTranslatableText(text))
            lines << QStringList{classList.front(), formName, comp, prop, EscapedField(text)}.join(QLatin1Char('\t'));
    };
    const auto collect = [&](QObject* component, bool isRoot) {
        if (IsTransToolBar(component))
            return;
        const QString name = TransNameOf(component, isRoot);
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            return;
        const QString comp = isRoot ? QString() : name;
        // The text of an edit is data.
        for (const char* propName : {"Caption", "DisplayLabel", "Title", "Hint"}) {
            const QString prop = QString::fromLatin1(propName);
            const auto value = FindTransProperty(component, prop);
            // A hint equal to the caption follows the caption by itself.
            if (!value || (prop == QLatin1String("Hint") && FindTransProperty(component, QStringLiteral("Caption"))
                           && FindTransProperty(component, QStringLiteral("Caption"))->Get() == value->Get()))
                continue;
            add(comp, prop, value->Get());
        }
        if (const auto grid = TransGridOf(component))
            for (int i = 0, n = grid->TransColumnCount(); i < n; ++i) {
                const QString title = grid->TransColumnTitle(i);
                if (!IsTranslatableText(title))
                    continue;
                add(comp, QStringLiteral("Columns[%1].FieldName").arg(i), grid->TransColumnFieldName(i));
                add(comp, QStringLiteral("Columns[%1].Title.Caption").arg(i), title);
            }
    };
    collect(form, true);
    std::vector<QObject*> owned;
    CollectOwned(form, owned);
    for (QObject* c : owned) {
        if (IsTransFrame(c))
            CollectFormTexts(c, lines);
        else
            collect(c, false);
    }
}

} // namespace

QStringList FormTextLines(QObject* form)
{
    QStringList lines;
    if (form)
        CollectFormTexts(form, lines);
    return lines;
}

TTransFormMgr::TTransFormMgr()
    : FSimplePropName{QStringLiteral("Caption"), QStringLiteral("Text"), QStringLiteral("DisplayLabel"),
                      QStringLiteral("Title"), QStringLiteral("Hint")}
{
}

void TTransFormMgr::Translate(const TTransPropList& propList, QObject* form)
{
    const auto hourGlass = HourGlassScope();
    FTransPropList = &propList;
    TranslateComponent(GetTransClassList(form), form);
}

bool TTransFormMgr::FindTranslation(const QStringList& classList, const QString& compName, const QString& propPath,
                                    QString& value, bool searchAncestors) const
{
    value.clear();
    for (const QString& cls : classList) {
        const QString v = FTransPropList->GetTranslation(cls, compName, propPath, QString());
        if (!v.isEmpty()) {
            value = v;
            return true;
        }
        if (!searchAncestors)
            break;
    }
    return false;
}

void TTransFormMgr::TranslateComponent(const QStringList& classList, QObject* component)
{
    if (IsTransToolBar(component))
        return;
    TranslateProperties(classList, component, true);
    std::vector<QObject*> owned;
    CollectOwned(component, owned);
    // Actions first, so that controls linked to an action show its texts
    // before their own entries, if any, overwrite them.
    for (QObject* c : owned)
        if (IsTransAction(c))
            TranslateProperties(classList, c, false);
    for (QObject* c : owned) {
        if (IsTransAction(c))
            continue;
        if (IsTransFrame(c))
            TranslateComponent(GetTransClassList(c), c);
        else
            TranslateProperties(classList, c, false);
    }
}

void TTransFormMgr::TranslateProperties(const QStringList& classList, QObject* component, bool isRoot)
{
    if (IsTransToolBar(component))
        return;
    const QString name = TransNameOf(component, isRoot);
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return;
    QString value;
    for (const QString& propName : FSimplePropName) {
        const auto prop = FindTransProperty(component, propName);
        if (!prop)
            continue;
        if (FindTranslation(classList, name, propName, value, true)) {
            prop->Set(value);
        } else if (propName == QLatin1String("Hint")) {
            if (const auto caption = FindTransProperty(component, QStringLiteral("Caption")))
                prop->Set(caption->Get());
        }
    }
    TranslateGrid(classList, component, name);
    for (const TTransPath& path : FindTransPaths(component))
        if (FindTranslation(classList, name, path.Path, value, true))
            path.Set(value);
}

void TTransFormMgr::TranslateGrid(const QStringList& classList, QObject* component, const QString& name)
{
    const auto grid = TransGridOf(component);
    if (!grid)
        return;
    QString value;
    const int n = grid->TransColumnCount();
    // The entries of index i were written for the column that showed the
    // recorded field: when that column has moved they follow it, and when
    // the grid no longer shows that field they go to no column at all.
    for (int i = 0;; ++i) {
        const QString prefix = QStringLiteral("Columns[%1]").arg(i);
        const bool recorded = FindTranslation(classList, name, prefix + QStringLiteral(".FieldName"), value, true);
        if (!recorded && i >= n)
            break;
        int target = i;
        if (recorded && (i >= n || value != grid->TransColumnFieldName(i))) {
            target = -1;
            for (int j = 0; j < n; ++j)
                if (grid->TransColumnFieldName(j) == value) {
                    target = j;
                    break;
                }
        }
        if (target < 0)
            continue;
        if (FindTranslation(classList, name, prefix + QStringLiteral(".Title.Caption"), value, false))
            grid->SetTransColumnTitle(target, value);
        if (FindTranslation(classList, name, prefix + QStringLiteral(".PickList.Strings"), value, false))
            grid->SetTransColumnPickList(target, TransLines(value));
        if (FindTranslation(classList, name, prefix + QStringLiteral(".Footer.Value"), value, false))
            grid->SetTransColumnFooter(target, value);
        if (FindTranslation(classList, name, prefix + QStringLiteral(".Title.Hint"), value, false))
            grid->SetTransColumnTitleHint(target, value);
    }
}

TTransUIMgr::TTransUIMgr(TLangDct* langDct, const QString& pathLngFiles, const QString& pathFR3LngFiles)
    : FLangDct(langDct), FPathLngFiles(pathLngFiles), FPathFR3LngFiles(pathFR3LngFiles)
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
    if (!QFileInfo::exists(fileName))
        throw Exception(QStringLiteral("Error loading interface language file.\r\n") + fileName + QLatin1Char('.'));
    IXMLMetaInfo doc;
    try {
        doc = LoadMetaInfo(fileName);
        // A message key given twice makes the file unreadable as a whole.
        QSet<QString> ids;
        for (const IXMLStringTBLType& str : doc.Strings().Items()) {
            const QString id = str.StrID();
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
    FXMLTransList.emplace(langID, doc);
    return doc;
}

void TTransUIMgr::Translate(QObject* form)
{
    Translate(FLangDct ? FLangDct->UILangID() : 1, form);
}

void TTransUIMgr::Translate(int langID, QObject* form)
{
    if (!form)
        return;
    // A developer's run that collects the texts of the windows it opens
    // (scripts/collect-form-texts) writes them before they are translated.
    if (const QString file = qEnvironmentVariable("PABULON_COLLECT_FORM_TEXTS"); !file.isEmpty()) {
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Append))
            out.write((FormTextLines(form).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    ApplyUITrans(GetUITrans(langID), form);
}

void TTransUIMgr::ApplyUITrans(const IXMLMetaInfo& doc, QObject* form)
{
    const TTransPropList propList(doc);
    TTransFormMgr mgr;
    mgr.Translate(propList, form);
}

void TTransUIMgr::BuildStringsCache(int langID, const IXMLMetaInfo& doc)
{
    // Built aside and installed whole. A file with a repeated StrID was
    // refused when it was loaded.
    FStringsCache.reset();
    FCachedLangID = 0;
    auto cache = std::make_unique<QHash<QString, QString>>();
    for (const IXMLStringTBLType& s : doc.Strings().Items()) {
        const QString id = s.StrID();
        if (id.isEmpty()) {
            LogLine(QStringLiteral("A String without StrID in the interface language file of language %1 is skipped")
                        .arg(langID));
            continue;
        }
        cache->insert(id, s.Val());
    }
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
    return text.isEmpty() ? text : Format(text, args);
}

void TTransUIMgr::TranslateFR3(TfrxReport& report)
{
    TranslateFR3(FLangDct ? FLangDct->ReportLangID() : 1, report);
}

void TTransUIMgr::TranslateFR3(int langID, TfrxReport& report)
{
    ApplyFR3Trans(GetFR3Trans(langID), report);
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
        throw Exception(Fmt(QStringLiteral("Error loading interface localization.\r\n%s"), ExceptionMessage(e)));
    }
    FXMLFR3TransList.emplace(langID, doc);
    return doc;
}

void TTransUIMgr::ApplyFR3Trans(const IXMLFR3MetaInfo& doc, TfrxReport& report)
{
    const IXMLReportType entries = FindFR3Report(doc, QFileInfo(report.FileName()).fileName());
    if (entries.IsNull())
        return;
    const std::vector<IXMLFrxMemoViewType> memos = entries.Items();
    for (TfrxMemoView* memo : report.AllMemos()) {
        for (const IXMLFrxMemoViewType& m : memos)
            if (m.Name() == memo->Name) {
                memo->Text = m.Text();
                break;
            }
    }
}
