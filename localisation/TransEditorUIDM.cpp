#include "localisation/TransEditorUIDM.h"

#include "localisation/LCStrings.h"
#include "localisation/TransEditorLists.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/base/Strings.h"

namespace {

constexpr int kNameSize = 128;
constexpr int kTextSize = 4000;

// Upper case of the letters a to z only, as the name filter compares.
QString AsciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

const QString& OwnProperties()
{
    static const QString name = QString::fromLatin1(kObjectPropertiesName);
    return name;
}

} // namespace

TdmTransEditorUI::TdmTransEditorUI(QObject* owner, TLangDct* langDct, int langIDFrom, int langIDTo,
                                   const QString& pathLngFiles, int transSysID, TFilterByError filter,
                                   TTranslationServices services)
    : QObject(owner),
      FLangDct(langDct),
      FDocs(langDct, pathLngFiles, langIDFrom, langIDTo),
      FTranslator(langDct, std::move(services)),
      FTransSysID(transSysID),
      FFilterByError(filter)
{
    setObjectName(QStringLiteral("dmTransEditorUI"));
    CreateFields();
    tmNaviTrans.setObjectName(QStringLiteral("tmNaviTrans"));
    tmNaviTrans.setInterval(400);
    tmNaviTrans.setSingleShot(false);
    connect(&tmNaviTrans, &QTimer::timeout, this, [this] { tmNaviTransTimer(); });
    dsObjects.setObjectName(QStringLiteral("dsObjects"));
    dsComponents.setObjectName(QStringLiteral("dsComponents"));
    dsProperties.setObjectName(QStringLiteral("dsProperties"));
}

TdmTransEditorUI::~TdmTransEditorUI()
{
    tmNaviTrans.stop();
    for (TDataSet* ds : {static_cast<TDataSet*>(&mdsObjects), static_cast<TDataSet*>(&mdsComponents)})
        ds->AfterScroll = nullptr;
}

void TdmTransEditorUI::CreateFields()
{
    mdsObjects.AddField(QStringLiteral("OBJ_NAME"), ftWideString, kNameSize).SetDisplayLabel(LC("Имя объекта"));
    TField& kind = mdsObjects.AddField(QStringLiteral("OBJ_KIND"), ftInteger);
    kind.SetDisplayLabel(LC("Тип объекта"));
    kind.OnGetText = [](TField* f, QString& text, bool) { text = ObjKindText(f->AsInteger()); };
    mdsObjects.AddField(QStringLiteral("STATE_ERROR"), ftInteger).SetVisible(false);
    mdsObjects.AfterScroll = [this](TDataSet*) { mdsObjectsAfterScroll(); };
    mdsObjects.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        accept = AsciiUpper(ds->FieldByName(QStringLiteral("OBJ_NAME")).AsString()).contains(AsciiUpper(FFilterByObjName));
    };

    mdsComponents.AddField(QStringLiteral("OBJ_NAME"), ftWideString, kNameSize).SetVisible(false);
    mdsComponents.AddField(QStringLiteral("COMP_NAME"), ftWideString, kNameSize)
        .SetDisplayLabel(LC("Имя компонента"));
    mdsComponents.AddField(QStringLiteral("IS_FRAME"), ftBoolean).SetDisplayLabel(LC("Фрейм"));
    mdsComponents.AddField(QStringLiteral("STATE_ERROR"), ftInteger).SetVisible(false);
    mdsComponents.AfterScroll = [this](TDataSet*) { mdsComponentsAfterScroll(); };

    mdsProperties.AddField(QStringLiteral("OBJ_NAME"), ftWideString, kNameSize).SetVisible(false);
    mdsProperties.AddField(QStringLiteral("COMP_NAME"), ftWideString, kNameSize).SetVisible(false);
    mdsProperties.AddField(QStringLiteral("PROP_NAME"), ftWideString, kNameSize)
        .SetDisplayLabel(LC("Имя свойства/HASH"));
    mdsProperties.AddField(QStringLiteral("NATIVE"), ftWideString, kTextSize)
        .SetDisplayLabel(LC("Наименование (яз. перевода)"));
    TField& translated = mdsProperties.AddField(QStringLiteral("TRANSLATED"), ftWideString, kTextSize);
    translated.SetDisplayLabel(LC("Перевод"));
    translated.OnValidate = [this](TField* f) { TranslatedValidate(f); };
    mdsProperties.AddField(QStringLiteral("HASH_NATIVE"), ftWideString, kNameSize).SetVisible(false);
    mdsProperties.AddField(QStringLiteral("HASH_TRANS"), ftWideString, kNameSize).SetVisible(false);
    mdsProperties.AddField(QStringLiteral("STATE_ERROR"), ftInteger).SetVisible(false);
}

QString TdmTransEditorUI::ObjKindText(int kind)
{
    switch (kind) {
    case okForm: return QStringLiteral("Form");
    case okString: return QStringLiteral("String");
    case okReport: return QStringLiteral("Report-FR3");
    default: return QString::number(kind);
    }
}

void TdmTransEditorUI::Init() { FDocs.Init(); }

bool TdmTransEditorUI::PassesFilterByError(TFilterByError filter, TStateError state)
{
    switch (filter) {
    case fleAll: return true;
    case fleNOTRANS: return state == kStateNotTranslated;
    case fleHASH: return state == kStateHashChanged;
    case fleModified: return state == kStateEdited;
    case fleTRANS: return state == kStateOk;
    case fleBad: return state == kStateNotTranslated || state == kStateHashChanged;
    }
    return false;
}

int TdmTransEditorUI::CurrObjKind() const
{
    return mdsObjects.Active() && !mdsObjects.IsEmpty() ? mdsObjects.FieldByName(QStringLiteral("OBJ_KIND")).AsInteger() : 0;
}
QString TdmTransEditorUI::CurrObjName() const { return CurrentText(mdsObjects, "OBJ_NAME"); }
QString TdmTransEditorUI::CurrCompName() const { return CurrentText(mdsComponents, "COMP_NAME"); }
QString TdmTransEditorUI::CurrPropName() const { return CurrentText(mdsProperties, "PROP_NAME"); }
QString TdmTransEditorUI::CurrPropNativeValue() const { return CurrentText(mdsProperties, "NATIVE"); }
QString TdmTransEditorUI::CurrPropTransValue() const { return CurrentText(mdsProperties, "TRANSLATED"); }

void TdmTransEditorUI::BuildObjects()
{
    const bool filtered = mdsObjects.Filtering().Filtered();
    mdsObjects.Filtering().SetFiltered(false);
    {
        TListFillScope fill(mdsObjects);
        ResetList(mdsObjects);
        std::vector<std::vector<QVariant>> rows;
        auto add = [&](int kind, const QString& name) {
            const TStateError state = FDocs.GetStateError(kind, name, {}, {});
            if (PassesFilterByError(FFilterByError, state))
                rows.push_back({name, kind, static_cast<int>(state)});
        };
        const TXMLTransMgr& mgr = FDocs.Mgr();
        for (const IXMLFormType& f : mgr.XMLNewTransTo.Forms().Items())
            add(okForm, f.Name());
        for (const IXMLStringTBLType& s : mgr.XMLNewTransTo.Strings().Items())
            add(okString, s.StrID());
        for (const IXMLReportType& r : mgr.XMLFR3NewTransTo.Reports().Items())
            add(okReport, r.FileName());
        mdsObjects.AppendRows(std::move(rows));
        mdsObjects.Filtering().SetFiltered(filtered);
        mdsObjects.First();
    }
}

void TdmTransEditorUI::BuildComponents(const QString& objName, int kind)
{
    TListFillScope fill(mdsComponents);
    ResetList(mdsComponents);
    std::vector<std::vector<QVariant>> rows;
    auto add = [&](const QString& compName, bool isFrame) {
        const TStateError state = FDocs.GetStateError(kind, objName, compName, {});
        if (PassesFilterByError(FFilterByError, state))
            rows.push_back({objName, compName, isFrame, static_cast<int>(state)});
    };
    const TXMLTransMgr& mgr = FDocs.Mgr();
    if (kind == okForm) {
        for (const IXMLFormType& f : mgr.XMLNewTransTo.Forms().Items())
            if (f.Name() == objName) {
                if (f.Properties().Count() > 0)
                    add(OwnProperties(), false);
                for (const IXMLComponentType& c : f.Components().Items())
                    add(c.Name(), c.IsFrame());
                break;
            }
    } else if (kind == okString) {
        for (const IXMLStringTBLType& s : mgr.XMLNewTransTo.Strings().Items())
            if (s.StrID() == objName) {
                add(objName, false);
                break;
            }
    } else if (kind == okReport) {
        const IXMLReportType report = FindFR3Report(mgr.XMLFR3NewTransTo, objName);
        if (!report.IsNull())
            for (const IXMLFrxMemoViewType& m : report.Items())
                add(m.Name(), false);
    }
    mdsComponents.AppendRows(std::move(rows));
    mdsComponents.First();
}

void TdmTransEditorUI::BuildProperties(bool keepRow, const QString& objName, const QString& compName, int kind)
{
    const QString remembered = keepRow ? CurrPropName() : QString();
    TListFillScope fill(mdsProperties);
    ResetList(mdsProperties);
    FPropertiesKind = kind;
    std::vector<std::vector<QVariant>> rows;
    auto add = [&](const QString& propName, const QString& native, const QString& nativeHash, const QString& trans,
                   const QString& transHash, const QString& stateProp) {
        const TStateError state = FDocs.GetStateError(kind, objName, compName, stateProp);
        if (PassesFilterByError(FFilterByError, state))
            rows.push_back({objName, compName, propName, NormalizeLineBreaks(native), NormalizeLineBreaks(trans),
                            nativeHash, transHash, static_cast<int>(state)});
    };
    const TXMLTransMgr& mgr = FDocs.Mgr();
    if (kind == okForm) {
        for (const IXMLFormType& f : mgr.XMLNewTransTo.Forms().Items()) {
            if (f.Name() != objName)
                continue;
            IXMLPropertyList props;
            if (compName == OwnProperties()) {
                props = f.Properties();
            } else {
                for (const IXMLComponentType& c : f.Components().Items())
                    if (c.Name() == compName) {
                        props = c.Properties();
                        break;
                    }
            }
            if (!props.IsNull())
                for (const IXMLPropertyType& p : props.Items()) {
                    const IXMLTransNode base = FindTransNode(mgr.XMLTransFrom, okForm, objName, compName, p.Name());
                    add(p.Name(), base.IsNull() ? p.Val() : base.Val(), base.IsNull() ? p.Hash() : base.Hash(), p.Val(),
                        p.Hash(), p.Name());
                }
            break;
        }
    } else if (kind == okString) {
        if (objName == compName)
            for (const IXMLStringTBLType& s : mgr.XMLNewTransTo.Strings().Items())
                if (s.StrID() == objName) {
                    const IXMLTransNode base = FindTransNode(mgr.XMLTransFrom, okString, objName, {}, {});
                    add(s.Hash(), base.IsNull() ? s.Val() : base.Val(), base.IsNull() ? s.Hash() : base.Hash(), s.Val(),
                        s.Hash(), s.Hash());
                    break;
                }
    } else if (kind == okReport) {
        const IXMLFrxMemoViewType memo = FindFR3MemoNode(mgr.XMLFR3NewTransTo, objName, compName);
        if (!memo.IsNull()) {
            const IXMLFrxMemoViewType base = FindFR3MemoNode(mgr.XMLFR3TransFrom, objName, compName);
            add(memo.Hash(), base.IsNull() ? memo.Text() : base.Text(), base.IsNull() ? memo.Hash() : base.Hash(),
                memo.Text(), memo.Hash(), memo.Hash());
        }
    }
    mdsProperties.AppendRows(std::move(rows));
    if (remembered.isEmpty() || !mdsProperties.Locate(QStringLiteral("PROP_NAME"), remembered))
        mdsProperties.First();
}

void TdmTransEditorUI::BuildData(bool keepRows)
{
    FIsLoaded = false;
    const auto loadedAtEnd = ScopeExit([this] { FIsLoaded = true; });
    const QString obj = keepRows ? CurrObjName() : QString();
    const QString comp = keepRows ? CurrCompName() : QString();
    const QString prop = keepRows ? CurrPropName() : QString();
    tmNaviTrans.stop();
    BuildObjects();
    if (keepRows) {
        LocateRows(obj, comp, prop);
        return;
    }
    BuildComponents(CurrObjName(), CurrObjKind());
    BuildProperties(false, CurrObjName(), CurrCompName(), CurrObjKind());
}

void TdmTransEditorUI::LocateRows(const QString& objName, const QString& compName, const QString& propName)
{
    tmNaviTrans.stop();
    {
        TListFillScope hold(mdsObjects);
        if (!objName.isEmpty())
            mdsObjects.Locate(QStringLiteral("OBJ_NAME"), objName);
    }
    BuildComponents(CurrObjName(), CurrObjKind());
    {
        TListFillScope hold(mdsComponents);
        if (!compName.isEmpty())
            mdsComponents.Locate(QStringLiteral("COMP_NAME"), compName);
    }
    BuildProperties(false, CurrObjName(), CurrCompName(), CurrObjKind());
    if (!propName.isEmpty()) {
        TListFillScope hold(mdsProperties);
        mdsProperties.Locate(QStringLiteral("PROP_NAME"), propName);
    }
}

void TdmTransEditorUI::mdsObjectsAfterScroll()
{
    BuildComponents(CurrObjName(), CurrObjKind());
    mdsComponentsAfterScroll();
}

void TdmTransEditorUI::mdsComponentsAfterScroll()
{
    if (!tmNaviTrans.isActive())
        tmNaviTrans.start();
}

void TdmTransEditorUI::tmNaviTransTimer()
{
    const auto hourGlass = HourGlassScope();
    tmNaviTrans.stop();
    BuildProperties(false, CurrObjName(), CurrCompName(), CurrObjKind());
}

void TdmTransEditorUI::SetFilterByError(TFilterByError filter)
{
    if (filter == FFilterByError)
        return;
    FFilterByError = filter;
    BuildData(false);
}

void TdmTransEditorUI::SetFilterByObjName(const QString& text)
{
    FFilterByObjName = text;
    if (mdsObjects.Filtering().Filtered())
        mdsObjects.Filtering().SetFiltered(false);
    if (!text.isEmpty())
        mdsObjects.Filtering().SetFiltered(true);
}

void TdmTransEditorUI::SetLangIDFrom(int langID)
{
    FDocs.SetLangIDFrom(langID);
    BuildProperties(true, CurrObjName(), CurrCompName(), CurrObjKind());
}

void TdmTransEditorUI::SetLangIDTo(int langID)
{
    FDocs.SetLangIDTo(langID);
    BuildProperties(true, CurrObjName(), CurrCompName(), CurrObjKind());
}

bool TdmTransEditorUI::Translate(int kind, const QString& objName, const QString& compName, const QString& propName)
{
    if (!FTranslator.Translate(FTransSysID, LangIDFrom(), LangIDTo(), FDocs.Mgr(), kind, objName, compName, propName))
        return false;
    BuildProperties(true, CurrObjName(), CurrCompName(), CurrObjKind());
    return true;
}

void TdmTransEditorUI::ResetCurrPropHash()
{
    if (!mdsProperties.Active() || mdsProperties.IsEmpty())
        return;
    const QString obj = CurrentText(mdsProperties, "OBJ_NAME");
    const QString comp = CurrentText(mdsProperties, "COMP_NAME");
    // A string's or report text's row names its hash, not the entry.
    const QString prop = FPropertiesKind == okForm ? CurrPropName() : QString();
    FDocs.ResetPropHash(FPropertiesKind, obj, comp, prop);
}

void TdmTransEditorUI::ResetCurrCompHash()
{
    if (!mdsComponents.Active() || mdsComponents.IsEmpty())
        return;
    FDocs.ResetCompHash(CurrObjKind(), CurrObjName(), CurrCompName());
}

void TdmTransEditorUI::TranslatedValidate(TField* field)
{
    if (mdsProperties.ControlsDisabled())
        return;
    const QString text = field->AsString();
    if (text == field->OldValue().toString())
        return; // the same text typed again: the document keeps its own form of it
    WriteEntryText(CurrentText(mdsProperties, "OBJ_NAME"), CurrentText(mdsProperties, "COMP_NAME"),
                   CurrentText(mdsProperties, "PROP_NAME"), text);
    if (mdsProperties.State() == dsEdit)
        mdsProperties.FieldByName(QStringLiteral("STATE_ERROR")).SetValue(static_cast<int>(kStateEdited));
}

void TdmTransEditorUI::WriteEntryText(const QString& objName, const QString& compName, const QString& propName,
                                      const QString& text)
{
    const TXMLTransMgr& mgr = FDocs.Mgr();
    switch (FPropertiesKind) {
    case okForm: {
        const IXMLTransNode node = FindTransNode(mgr.XMLNewTransTo, okForm, objName, compName, propName);
        if (!node.IsNull() && node.Val() != text)
            node.SetVal(text);
        break;
    }
    case okString: {
        const IXMLTransNode node = FindTransNode(mgr.XMLNewTransTo, okString, objName, {}, {});
        if (!node.IsNull() && node.Val() != text)
            node.SetVal(text);
        break;
    }
    case okReport: {
        const IXMLFrxMemoViewType memo = FindFR3MemoNode(mgr.XMLFR3NewTransTo, objName, compName);
        if (!memo.IsNull() && memo.Text() != text)
            memo.SetText(text);
        break;
    }
    default:
        break;
    }
}
