/*
 * Puts the texts of one language into the components of a form or the memos of a report, and can
 * write out a form's own texts as lines. TranslateForm builds the property list and passes it to
 * TTransFormMgr::Translate, which handles the form itself, then its actions, then its other
 * components, and enters each frame with the frame's own class list. These lookups end in
 * FindTranslation, which reads the list held in FTransPropList for the length of the run.
 * CollectFormTexts makes a similar walk but only reads. TranslateReport uses neither and matches
 * memos by name.
 */
#include "localisation/ui/FormTranslation.h"

#include "localisation/LangDct.h"
#include "localisation/ui/TransProps.h"
#include "platform/base/ScreenCursor.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>
#include <QWidget>

namespace {

// The components that `owner` owns, in creation order: its descendants,
// down to (not into) frames, which own their own components, and without
// other windows, which are forms of their own.
void CollectOwned(const QObject* obj, std::vector<QObject*>& out)
{
    for (QObject* child : obj->children()) {
        // A menu counts as a window in Qt, so it is exempted here; otherwise the texts of popup
        // menus would be left out. Skipping a window skips everything below it too.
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
        // A nameless TOrderForm is looked up as "OrderForm". Other nameless components keep the
        // empty name, which makes the callers skip them.
        name = QString::fromLatin1(obj->metaObject()->className());
        if (name.startsWith(QLatin1Char('T')))
            name.remove(0, 1);
    }
    return name;
}

} // namespace

// Most derived class first: a TOrderForm derived from TBaseForm derived from TForm gives
// {TOrderForm, TBaseForm}. A class declared without Q_OBJECT reports its base's name and so has no
// entry of its own. Null or a plain Qt object gives an empty list.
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

namespace {

QString EscapedField(QString text)
{
    // Backslashes must go first, or the ones added by the replacements below would be doubled.
    // Escaped tabs and line breaks keep each entry on one line with its five fields intact.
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
    // "Save" passes, while "Page 2" and "42" do not.
    static const QRegularExpression data(QStringLiteral(R"re([0-9"«»])re"));
    bool letters = false;
    for (QChar c : text)
        letters = letters || c.isLetter();
    return letters && !text.contains(data);
}

// Each line holds class, form name, component, property and text, separated by tabs. The form's
// own entries leave the component empty. A frame recurses as a form of its own, so its lines carry
// its class and name instead of those of the form around it.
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
                // The field name goes under the same index as the title, because TranslateGrid
                // uses it to find the column again after the columns were reordered.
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
    // Only the address is kept, so the list must outlive this call; it has to be set before any
    // FindTranslation.
    FTransPropList = &propList;
    TranslateComponent(GetTransClassList(form), form);
}

// Tries the classes in order and stops at the first non-empty translation, so a derived form's
// entry wins over its ancestor's. An empty translation counts as missing. On false, value is left
// empty, whatever it held before.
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
        // The components inside a frame are looked up under the frame's class, not under that of
        // the form that holds it.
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
            // Caption precedes Hint in FSimplePropName, so the caption copied here is already
            // translated: with "Save" turned into "Speichern" and no Hint entry, the hint becomes
            // "Speichern" too. A component without a Caption keeps its hint.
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
        // Indexes past the last column are still read while they have a recorded field, since that
        // field may now sit further left. The first one without a record ends the loop.
        if (!recorded && i >= n)
            break;
        int target = i;
        // With columns PRICE, NAME and entry 0 recorded for NAME, target becomes 1. An entry
        // without a recorded field stays at its own index. This must be settled before the lookups
        // below, which overwrite value.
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
        // These four lookups pass false and so read only the first class of the list, while the
        // recorded field name may also come from an ancestor.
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

void TranslateForm(TTransUIMgr& mgr, QObject* form)
{
    // Without a language dictionary the language is 1.
    TranslateForm(mgr, mgr.LangDct() ? mgr.LangDct()->UILangID() : 1, form);
}

void TranslateForm(TTransUIMgr& mgr, int langID, QObject* form)
{
    if (!form)
        return;
    // A developer's run that collects the texts of the windows it opens
    // (scripts/collect-form-texts) writes them before they are translated.
    if (const QString file = qEnvironmentVariable("PABULON_COLLECT_FORM_TEXTS"); !file.isEmpty()) {
        QFile out(file);
        // Appending lets the windows of one run add up in the same file; a window opened twice is
        // listed twice. If the file cannot be opened, the form is still translated.
        if (out.open(QIODevice::WriteOnly | QIODevice::Append))
            out.write((FormTextLines(form).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    const TTransPropList propList(mgr.GetUITrans(langID));
    // The temporary manager is gone before propList is destroyed, so the pointer it stores never
    // outlives the list.
    TTransFormMgr().Translate(propList, form);
}

void TranslateReport(TTransUIMgr& mgr, TfrxReport& report)
{
    // Reports follow ReportLangID, which is separate from the language of the forms.
    TranslateReport(mgr, mgr.LangDct() ? mgr.LangDct()->ReportLangID() : 1, report);
}

void TranslateReport(TTransUIMgr& mgr, int langID, TfrxReport& report)
{
    // Only the file name counts, not the folder: "forms/invoice.fr3" is searched as "invoice.fr3".
    // A report without entries keeps its texts.
    const IXMLReportType entries = FindFR3Report(mgr.GetFR3Trans(langID), QFileInfo(report.FileName()).fileName());
    if (entries.IsNull())
        return;
    const std::vector<IXMLFrxMemoViewType> memos = entries.Items();
    for (TfrxMemoView* memo : report.AllMemos()) {
        // The first entry with the memo's name wins, and a memo without one is left alone. Unlike
        // in FindTranslation, an empty text is not treated as missing and does replace the memo's
        // text.
        for (const IXMLFrxMemoViewType& m : memos)
            if (m.Name() == memo->Name) {
                memo->Text = m.Text();
                break;
            }
    }
}
