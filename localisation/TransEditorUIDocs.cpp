/*
 * Holds three documents each for interface and reports in FMgr: the base, the working target and
 * the saved target. Init loads them and carries the saved texts and hashes into working documents
 * that begin as the base files. State queries compare a working entry with its base by text and
 * hash, and a form property also with the saved target. Saving writes the working documents and
 * reloads the saved ones from disk, while a language switch takes documents from the manager's
 * dictionaries or loads them. Init must run before queries, resets and saves have documents to
 * work on.
 */
#include "localisation/TransEditorUIDocs.h"

#include "platform/base/Format.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/UITranslator.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace {

// Converted once, on the first call, and returned by reference, so the many comparisons with this
// name build no new string.
const QString& OwnProperties()
{
    static const QString name = QString::fromLatin1(kObjectPropertiesName);
    return name;
}

// Raises the message of a language change whose files cannot be loaded.
template <typename Load>
auto LoadForSwitch(Load load)
{
    // Exception is the type converted here, and its message is kept inside the new text. An
    // unknown language ID raised by Code is converted too, because the file names are built inside
    // the callable.
    try {
        return load();
    } catch (const Exception& e) {
        throw ELngFileNotFound(Fmt(LCKey(QStringLiteral("TRANS_EDITOR_LNG_FILE_NOT_FOUND")), e.Message()));
    }
}

// Matches Name exactly and returns an empty handle when there is no such form, so callers must
// test IsNull. CopyUITranslations pairs forms by ClassName instead.
IXMLFormType FindForm(const IXMLMetaInfo& doc, const QString& name)
{
    for (const IXMLFormType& f : doc.Forms().Items())
        if (f.Name() == name)
            return f;
    return {};
}

IXMLStringTBLType FindString(const IXMLMetaInfo& doc, const QString& strID)
{
    for (const IXMLStringTBLType& s : doc.Strings().Items())
        if (s.StrID() == strID)
            return s;
    return {};
}

// The property lists of a form's own properties or of its component; null when none.
IXMLPropertyList PropertiesOf(const IXMLFormType& form, const QString& compName)
{
    if (compName == OwnProperties())
        return form.Properties();
    for (const IXMLComponentType& c : form.Components().Items())
        if (c.Name() == compName)
            return c.Properties();
    return {};
}

// The part of a grid column property name up to and including its first "]".
QString ColumnPrefix(const QString& name) { return name.left(name.indexOf(QLatin1Char(']')) + 1); }

// Copies a property list into another; a column's texts follow the column
// bound to the same field when the columns were reordered.
void PairPropertyLists(const IXMLPropertyList& source, const IXMLPropertyList& dest)
{
    const std::vector<IXMLPropertyType> src = source.Items();
    const std::vector<IXMLPropertyType> dst = dest.Items();
    const QString columns = QStringLiteral("Columns[");
    // Column names are remapped only when the destination has columns; otherwise each property is
    // looked up under its own name.
    const bool destHasColumns =
        std::any_of(dst.begin(), dst.end(), [&](const IXMLPropertyType& d) { return d.Name().contains(columns); });
    for (const IXMLPropertyType& s : src) {
        const QString n = s.Name();
        if (n.contains(columns) && n.contains(QLatin1String(".FieldName")))
            continue; // a column's field binding is the base file's, never the old target's
        QString t = n;
        // The column index is only a position, so the column is identified by its field. If the
        // source has Columns[0].FieldName = NAME and the destination has Columns[2].FieldName =
        // NAME, then "Columns[0].Title.Caption" is split after the "]" and written to
        // "Columns[2].Title.Caption".
        if (n.contains(columns) && destHasColumns) {
            const QString c = ColumnPrefix(n);
            QString field;
            for (const IXMLPropertyType& f : src)
                if (f.Name() == c + QLatin1String(".FieldName")) {
                    field = f.Val();
                    break;
                }
            for (const IXMLPropertyType& d : dst)
                if (d.Name().contains(QLatin1String("].FieldName")) && d.Val() == field) {
                    t = ColumnPrefix(d.Name()) + n.mid(n.indexOf(QLatin1Char(']')) + 1);
                    break;
                }
        }
        for (const IXMLPropertyType& d : dst)
            if (d.Name() == t) {
                // The items are handles, so this writes into the destination document. The hash
                // must travel with the text: the working entry was loaded with the base's current
                // hash, and keeping that one would hide from CalcStateError that the base text
                // changed after the translation was made.
                d.SetVal(s.Val());
                d.SetPropKind(s.PropKind());
                d.SetHash(s.Hash());
                break;
            }
    }
}

bool HoldsLetterToTranslate(const QString& text)
{
    // Lower-casing first lets one range test cover capitals as well: U+0416 becomes U+0436 and
    // U+00C9 becomes U+00E9, both inside the ranges. Digits, punctuation and plain A-Z never
    // match.
    for (const QChar c : text.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= 0x00E0 && u <= 0x00FF) || (u >= 0x0430 && u <= 0x045F))
            return true;
    }
    return false;
}

} // namespace

// The dictionary is kept as a plain pointer and is not deleted here, so it has to outlive this
// object.
TTransEditorUIDocs::TTransEditorUIDocs(TLangDct* langDct, QString pathLngFiles, int langIDFrom, int langIDTo)
    : FLangDct(langDct), FPathLngFiles(std::move(pathLngFiles)), FLangIDFrom(langIDFrom), FLangIDTo(langIDTo)
{
}

// Raises for a missing dictionary as well as for an unknown ID, so GetLngFileName never goes on to
// build a name without a language.
QString TTransEditorUIDocs::Code(int langID) const
{
    const TLang* lang = FLangDct ? FLangDct->GetLangByID(langID) : nullptr;
    if (!lang)
        throw Exception(QStringLiteral("Unknown interface language ID=%1.").arg(langID));
    return lang->ShortName;
}

QString TTransEditorUIDocs::GetLngFileName(int langID, bool recovery, const QString& prefix) const
{
    const QString folder = QDir(FPathLngFiles).absolutePath() + QLatin1Char('/');
    const QString code = Code(langID);
    if (!recovery)
        return folder + prefix + code + QStringLiteral(".lng");
    const QString recoveryDir = folder + QStringLiteral("recovery");
    QDir().mkpath(recoveryDir); // a failure shows when the copy is written
    // With "~1" and "~2" present the result ends in "~3". The name is looked up, not reserved:
    // until a file is written under it, a second call returns the same one.
    for (int n = 1; n < INT_MAX; ++n) {
        const QString candidate = QStringLiteral("%1/%2%3~%4.lng").arg(recoveryDir, prefix, code).arg(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QStringLiteral("%1/%2%3~1.lng").arg(recoveryDir, prefix, code);
}

// The order matters: both sides must be loaded before the copying, and the documents must be in
// FMgr before they are registered under their language IDs.
void TTransEditorUIDocs::Init()
{
    const QString fr3 = QStringLiteral("FR3_");
    FMgr.XMLTransFrom = LoadMetaInfo(GetLngFileName(FLangIDFrom, false, {}));
    FMgr.XMLFR3TransFrom = LoadFR3MetaInfo(GetLngFileName(FLangIDFrom, false, fr3));
    // The base file is loaded a second time on purpose. The working document is written to, and if
    // it shared its nodes with XMLTransFrom, each edit would also change the reference it is
    // compared with.
    FMgr.XMLNewTransTo = LoadMetaInfo(GetLngFileName(FLangIDFrom, false, {}));
    FMgr.XMLFR3NewTransTo = LoadFR3MetaInfo(GetLngFileName(FLangIDFrom, false, fr3));
    FMgr.XMLTransTo = LoadMetaInfo(GetLngFileName(FLangIDTo, false, {}));
    FMgr.XMLFR3TransTo = LoadFR3MetaInfo(GetLngFileName(FLangIDTo, false, fr3));
    CopyUITranslations(FMgr.XMLTransTo, FMgr.XMLNewTransTo);
    CopyFR3Translations(FMgr.XMLFR3TransTo, FMgr.XMLFR3NewTransTo);
    FMgr.CreateXMLDOMTransFromAndAddToDct(FLangIDFrom);
    // The working and the saved documents are registered as a pair. SetLangIDTo relies on this
    // when it finds a language among the working ones and then expects its saved partner.
    FMgr.CreateXMLDOMTransToAndAddToDct(FLangIDTo);
    FMgr.StoreSavedTransForLang(FLangIDTo);
}

void TTransEditorUIDocs::CopyUITranslations(const IXMLMetaInfo& source, const IXMLMetaInfo& dest)
{
    // The destination lists are fetched once, outside the loops that search them. Their items are
    // handles, so writing through them still reaches the document.
    const std::vector<IXMLFormType> destForms = dest.Forms().Items();
    for (const IXMLFormType& sf : source.Forms().Items()) {
        // Forms pair by class: a form's Name may differ between versions.
        const auto df = std::find_if(destForms.begin(), destForms.end(),
                                     [&](const IXMLFormType& f) { return f.ClassName() == sf.ClassName(); });
        // A form class that the base no longer has is left out of the working document, together
        // with its components.
        if (df == destForms.end())
            continue;
        PairPropertyLists(sf.Properties(), df->Properties());
        const std::vector<IXMLComponentType> destComps = df->Components().Items();
        for (const IXMLComponentType& sc : sf.Components().Items()) {
            const auto dc = std::find_if(destComps.begin(), destComps.end(),
                                         [&](const IXMLComponentType& c) { return c.Name() == sc.Name(); });
            if (dc != destComps.end())
                PairPropertyLists(sc.Properties(), dc->Properties());
        }
    }
    const std::vector<IXMLStringTBLType> destStrings = dest.Strings().Items();
    for (const IXMLStringTBLType& ss : source.Strings().Items()) {
        const auto ds = std::find_if(destStrings.begin(), destStrings.end(),
                                     [&](const IXMLStringTBLType& s) { return s.StrID() == ss.StrID(); });
        if (ds != destStrings.end()) {
            // Text and hash are copied together for the same reason as in PairPropertyLists: the
            // old hash shows which base text was translated.
            ds->SetVal(ss.Val());
            ds->SetHash(ss.Hash());
        }
    }
}

// Reports pair by file name and memos by name within the report. Whatever finds no partner in the
// base is skipped, and memos without a saved translation keep the base text and hash.
void TTransEditorUIDocs::CopyFR3Translations(const IXMLFR3MetaInfo& source, const IXMLFR3MetaInfo& dest)
{
    for (const IXMLReportType& sr : source.Reports().Items()) {
        const IXMLReportType dr = FindFR3Report(dest, sr.FileName());
        if (dr.IsNull())
            continue;
        const std::vector<IXMLFrxMemoViewType> destMemos = dr.Items();
        for (const IXMLFrxMemoViewType& sm : sr.Items()) {
            const auto dm = std::find_if(destMemos.begin(), destMemos.end(),
                                         [&](const IXMLFrxMemoViewType& m) { return m.Name() == sm.Name(); });
            if (dm != destMemos.end()) {
                dm->SetText(sm.Text());
                dm->SetHash(sm.Hash());
            }
        }
    }
}

TStateError TTransEditorUIDocs::CalcStateError(const QString& baseText, const QString& workText,
                                               const QString& baseHash, const QString& workHash)
{
    // Hashes count only once the texts differ. For a base text "Файл", a working text "File" is in
    // order with equal hashes and hash-changed with different ones, while "Файл" itself is not
    // translated. "OK" in both is in order whatever the hashes are.
    if (workText != baseText)
        return workHash != baseHash ? kStateHashChanged : kStateOk;
    return HoldsLetterToTranslate(baseText) ? kStateNotTranslated : kStateOk;
}

// Walks one property list and returns the first state that is not in order, so the list's sequence
// decides when several entries have one. An empty propName checks the whole list.
TStateError TTransEditorUIDocs::PropListState(const IXMLPropertyList& list, const QString& formName,
                                              const QString& compName, const QString& propName) const
{
    for (const IXMLPropertyType& p : list.Items()) {
        if (!propName.isEmpty() && p.Name() != propName)
            continue;
        // Properties that the translator does not require to be translated are passed over and
        // cannot affect the state.
        if (TUITranslator::CompPropRequereTrans(okForm, formName, compName, p.Name())) {
            // An entry without a base counterpart has nothing to be compared with and counts as
            // not translated.
            const IXMLTransNode base = FindTransNode(FMgr.XMLTransFrom, okForm, formName, compName, p.Name());
            const TStateError state =
                base.IsNull() ? kStateNotTranslated : CalcStateError(base.Val(), p.Val(), base.Hash(), p.Hash());
            if (state != kStateOk)
                return state;
            // Reached only when the entry is in order against the base, so "edited" never hides
            // one of the other two states. A property that the saved target lacks does not count
            // as edited.
            const IXMLTransNode saved = FindTransNode(FMgr.XMLTransTo, okForm, formName, compName, p.Name());
            if (!saved.IsNull() && saved.Val() != p.Val())
                return kStateEdited;
        }
        // With both names given there is a single property to judge, so the rest of the list need
        // not be read.
        if (!compName.isEmpty() && !propName.isEmpty())
            break;
    }
    return kStateOk;
}

// A null memo, as the look-up by name gives for an unknown one, counts as not translated. Report
// texts are compared with the base alone, so this never returns kStateEdited.
TStateError TTransEditorUIDocs::MemoState(const QString& fileName, const IXMLFrxMemoViewType& memo) const
{
    const IXMLFrxMemoViewType base = FindFR3MemoNode(FMgr.XMLFR3TransFrom, fileName, memo.Name());
    if (base.IsNull() || memo.IsNull())
        return kStateNotTranslated;
    return CalcStateError(base.Text(), memo.Text(), base.Hash(), memo.Hash());
}

TStateError TTransEditorUIDocs::GetStateError(int kind, const QString& objName, const QString& compName,
                                              const QString& propName) const
{
    switch (kind) {
    case okForm: {
        const IXMLFormType form = FindForm(FMgr.XMLNewTransTo, objName);
        if (form.IsNull())
            return kStateOk;
        TStateError state = kStateOk;
        // An empty compName covers the form's own properties and then its components; the
        // own-properties name covers just the former, and another name just that component.
        if (compName.isEmpty() || compName == OwnProperties())
            state = PropListState(form.Properties(), objName, OwnProperties(), propName);
        if (compName != OwnProperties() && state != kStateNotTranslated)
            for (const IXMLComponentType& c : form.Components().Items()) {
                if (!compName.isEmpty() && c.Name() != compName)
                    continue;
                const TStateError b = PropListState(c.Properties(), objName, c.Name(), propName);
                // Not translated outranks the other states and ends the search; among the rest the
                // later one replaces the earlier. Own properties with a changed hash, then an
                // edited component, give edited; a further untranslated component gives not
                // translated.
                if (b != kStateOk && state != kStateNotTranslated)
                    state = b;
                if (!compName.isEmpty() || state == kStateNotTranslated)
                    break;
            }
        return state;
    }
    case okString: {
        const IXMLStringTBLType work = FindString(FMgr.XMLNewTransTo, objName);
        if (work.IsNull())
            return kStateOk;
        const IXMLStringTBLType base = FindString(FMgr.XMLTransFrom, objName);
        // A string missing from the working document was in order above, but one missing from the
        // base counts as not translated.
        return base.IsNull() ? kStateNotTranslated : CalcStateError(base.Val(), work.Val(), base.Hash(), work.Hash());
    }
    case okReport: {
        if (!compName.isEmpty())
            return MemoState(objName, FindFR3MemoNode(FMgr.XMLFR3NewTransTo, objName, compName));
        const IXMLReportType report = FindFR3Report(FMgr.XMLFR3NewTransTo, objName);
        if (report.IsNull())
            return kStateOk;
        TStateError state = kStateOk;
        // The memos are combined by the same ranking as a form's components.
        for (const IXMLFrxMemoViewType& memo : report.Items()) {
            const TStateError s = MemoState(objName, memo);
            if (s != kStateOk && state != kStateNotTranslated)
                state = s;
            if (state == kStateNotTranslated)
                break;
        }
        return state;
    }
    default:
        return kStateOk;
    }
}

// Only the hash is changed, never the text. A translated entry goes from hash-changed to in order,
// while one still equal to an untranslated base text stays not translated, since CalcStateError
// does not look at hashes then.
void TTransEditorUIDocs::ResetPropHash(int kind, const QString& objName, const QString& compName,
                                       const QString& propName)
{
    switch (kind) {
    case okForm: {
        const IXMLTransNode work = FindTransNode(FMgr.XMLNewTransTo, okForm, objName, compName, propName);
        const IXMLTransNode base = FindTransNode(FMgr.XMLTransFrom, okForm, objName, compName, propName);
        if (!work.IsNull() && !base.IsNull())
            work.SetHash(base.Hash());
        break;
    }
    case okString: {
        const IXMLStringTBLType work = FindString(FMgr.XMLNewTransTo, objName);
        const IXMLStringTBLType base = FindString(FMgr.XMLTransFrom, objName);
        if (!work.IsNull() && !base.IsNull())
            work.SetHash(base.Hash());
        break;
    }
    case okReport: {
        // For a report, compName is the memo's name and propName is not used.
        const IXMLFrxMemoViewType work = FindFR3MemoNode(FMgr.XMLFR3NewTransTo, objName, compName);
        const IXMLFrxMemoViewType base = FindFR3MemoNode(FMgr.XMLFR3TransFrom, objName, compName);
        if (!work.IsNull() && !base.IsNull())
            work.SetHash(base.Hash());
        break;
    }
    default:
        break;
    }
}

void TTransEditorUIDocs::ResetCompHash(int kind, const QString& objName, const QString& compName)
{
    // Strings and report texts have no property level, so the empty property name passed on is
    // ignored there.
    if (kind != okForm) {
        ResetPropHash(kind, objName, compName, {});
        return;
    }
    const IXMLFormType form = FindForm(FMgr.XMLNewTransTo, objName);
    if (form.IsNull())
        return;
    const IXMLPropertyList props = PropertiesOf(form, compName);
    if (props.IsNull())
        return;
    // Each property is looked up again by name in both documents, so those without a base entry
    // keep their hash.
    for (const IXMLPropertyType& p : props.Items())
        ResetPropHash(okForm, objName, compName, p.Name());
}

void TTransEditorUIDocs::SaveTranslation()
{
    const QString fr3 = QStringLiteral("FR3_");
    // The recovery copy is written first, so the current work is already on disk when the target's
    // own file is replaced.
    FMgr.XMLNewTransTo.SaveToFile(GetLngFileName(FLangIDTo, true, {}));
    const QString uiFile = GetLngFileName(FLangIDTo, false, {});
    FMgr.XMLNewTransTo.SaveToFile(uiFile);
    FMgr.XMLFR3NewTransTo.SaveToFile(GetLngFileName(FLangIDTo, true, fr3));
    const QString fr3File = GetLngFileName(FLangIDTo, false, fr3);
    FMgr.XMLFR3NewTransTo.SaveToFile(fr3File);
    // Reading the files back gives saved documents separate from the working ones. Assigning the
    // working handles instead would make later edits show up on both sides, and no property would
    // ever be seen as edited.
    FMgr.XMLTransTo = LoadMetaInfo(uiFile);
    FMgr.XMLFR3TransTo = LoadFR3MetaInfo(fr3File);
    // Refreshes the saved documents kept for this language; SetLangIDTo takes them from there when
    // the language is chosen again.
    FMgr.StoreSavedTransForLang(FLangIDTo);
}

// Replaces only the reference documents. The working ones keep their entries, and their states are
// from then on measured against the new base.
void TTransEditorUIDocs::SetLangIDFrom(int langID)
{
    if (langID == FLangIDFrom)
        return;
    if (const auto cached = FMgr.TransFromDct().find(langID); cached != FMgr.TransFromDct().end()) {
        FMgr.XMLTransFrom = cached->second->XMLUITrans;
        FMgr.XMLFR3TransFrom = cached->second->XMLFR3Trans;
    } else {
        // Both files are loaded into locals before a member is assigned, so a failure in the
        // second leaves the first unused and the old base in place.
        const auto [ui, fr3] = LoadForSwitch([&] {
            IXMLMetaInfo u = LoadMetaInfo(GetLngFileName(langID, false, {}));
            IXMLFR3MetaInfo f = LoadFR3MetaInfo(GetLngFileName(langID, false, QStringLiteral("FR3_")));
            return std::pair{u, f};
        });
        FMgr.XMLTransFrom = ui;
        FMgr.XMLFR3TransFrom = fr3;
        FMgr.CreateXMLDOMTransFromAndAddToDct(langID);
    }
    FLangIDFrom = langID;
}

void TTransEditorUIDocs::SetLangIDTo(int langID)
{
    if (langID == FLangIDTo)
        return;
    const auto& working = FMgr.TransToDct();
    if (const auto cached = working.find(langID); cached != working.end()) {
        FMgr.XMLNewTransTo = cached->second->XMLUITrans;
        FMgr.XMLFR3NewTransTo = cached->second->XMLFR3Trans;
        // at() throws if the language has no saved documents, so each place that registers a
        // working pair must store the saved one too, as Init and the branch below do.
        const TXMLDOMTrans& saved = *FMgr.TransSavedDct().at(langID);
        FMgr.XMLTransTo = saved.XMLUITrans;
        FMgr.XMLFR3TransTo = saved.XMLFR3Trans;
    } else {
        const QString fr3 = QStringLiteral("FR3_");
        // Holds all four documents until the last one has loaded, so that an error cannot leave
        // FMgr with documents of two different targets.
        struct TLoaded {
            IXMLMetaInfo SavedUI, WorkUI;
            IXMLFR3MetaInfo SavedFR3, WorkFR3;
        };
        const TLoaded loaded = LoadForSwitch([&] {
            TLoaded l;
            l.SavedUI = LoadMetaInfo(GetLngFileName(langID, false, {}));
            // The working document starts from the base language chosen at this moment, not from
            // the one that was current when other targets were loaded.
            l.WorkUI = LoadMetaInfo(GetLngFileName(FLangIDFrom, false, {}));
            l.SavedFR3 = LoadFR3MetaInfo(GetLngFileName(langID, false, fr3));
            l.WorkFR3 = LoadFR3MetaInfo(GetLngFileName(FLangIDFrom, false, fr3));
            return l;
        });
        FMgr.XMLTransTo = loaded.SavedUI;
        FMgr.XMLNewTransTo = loaded.WorkUI;
        FMgr.XMLFR3TransTo = loaded.SavedFR3;
        FMgr.XMLFR3NewTransTo = loaded.WorkFR3;
        CopyUITranslations(FMgr.XMLTransTo, FMgr.XMLNewTransTo);
        CopyFR3Translations(FMgr.XMLFR3TransTo, FMgr.XMLFR3NewTransTo);
        FMgr.CreateXMLDOMTransToAndAddToDct(langID);
        FMgr.StoreSavedTransForLang(langID);
    }
    // Set last, after everything that can raise, so the ID keeps naming the previous target if the
    // switch fails.
    FLangIDTo = langID;
}
