#pragma once
// The data module of the language file editor: the working documents of
// one base and one target language (TTransEditorUIDocs) shown as three
// in-memory lists that the window's grids bind to: the objects (forms,
// message strings, report templates), the components of the current
// object and the entries of the current component with base text,
// translation and state. The lists are filtered by state and by object
// name; a typed translation goes straight into the working document.
//
// The window calls, in this order: the constructor, Init, BuildData; then
// the commands. The component list follows the object list at once, the
// entry list follows the component list once a burst of moves has settled
// (tmNaviTrans, 400 ms). No widgets and no messages here: errors pass to
// the caller.

#include "localisation/TransEditorUIDocs.h"
#include "localisation/UITranslator.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QObject>
#include <QTimer>

// Which entries the lists show, by state.
enum TFilterByError : int { fleAll = 0, fleNOTRANS, fleHASH, fleModified, fleTRANS, fleBad };

class TdmTransEditorUI : public QObject {
    Q_OBJECT
public:
    TdmTransEditorUI(QObject* owner, TLangDct* langDct, int langIDFrom, int langIDTo, const QString& pathLngFiles,
                     int transSysID, TFilterByError filter, TTranslationServices services = {});
    ~TdmTransEditorUI() override;

    // Loads the documents of the languages given at creation.
    void Init();
    // Rebuilds the three lists from the working documents; with keepRows
    // the current object, component and entry stay current when still listed.
    void BuildData(bool keepRows);
    // Makes the named object, component and entry current, each list
    // following the one before at once (a name not listed: the first row).
    void LocateRows(const QString& objName, const QString& compName, const QString& propName);

    // Machine translation of a selection (empty names: everything at that
    // level; kind 0: all kinds). True when something was translated; then
    // the entry list is rebuilt keeping its row.
    bool Translate(int kind, const QString& objName, const QString& compName, const QString& propName);
    // The current entry / component takes its base entry's hash.
    void ResetCurrPropHash();
    void ResetCurrCompHash();
    void SaveTranslation() { FDocs.SaveTranslation(); }

    // The current rows.
    int CurrObjKind() const;
    QString CurrObjName() const;
    QString CurrCompName() const;
    QString CurrPropName() const;
    QString CurrPropNativeValue() const;
    QString CurrPropTransValue() const;

    TFilterByError FilterByError() const { return FFilterByError; }
    // A new value rebuilds the lists (current rows not kept).
    void SetFilterByError(TFilterByError filter);
    const QString& FilterByObjName() const { return FFilterByObjName; }
    // Objects whose name holds the text (letters a-z in any case).
    void SetFilterByObjName(const QString& text);
    static bool PassesFilterByError(TFilterByError filter, TStateError state);

    bool IsLoaded() const { return FIsLoaded; }
    int LangIDFrom() const { return FDocs.LangIDFrom(); }
    int LangIDTo() const { return FDocs.LangIDTo(); }
    // Switch a language and rebuild the entry list; the object and
    // component lists keep their rows and states until the next BuildData.
    void SetLangIDFrom(int langID);
    void SetLangIDTo(int langID);
    int TransSysID() const { return FTransSysID; }
    void SetTransSysID(int id) { FTransSysID = id; }

    TTransEditorUIDocs& Docs() { return FDocs; }
    TUITranslator& Translator() { return FTranslator; }

    // "Form", "String", "Report-FR3" or the number.
    static QString ObjKindText(int kind);

    TMemTableEh mdsObjects{QStringLiteral("mdsObjects")};
    TMemTableEh mdsComponents{QStringLiteral("mdsComponents")};
    TMemTableEh mdsProperties{QStringLiteral("mdsProperties")};
    TDataSource dsObjects{&mdsObjects};
    TDataSource dsComponents{&mdsComponents};
    TDataSource dsProperties{&mdsProperties};
    // Rebuilds the entry list once the component list has stood still.
    QTimer tmNaviTrans;
    void tmNaviTransTimer();

private:
    void CreateFields();
    void BuildObjects();
    void BuildComponents(const QString& objName, int kind);
    void BuildProperties(bool keepRow, const QString& objName, const QString& compName, int kind);
    void mdsObjectsAfterScroll();
    void mdsComponentsAfterScroll();
    void TranslatedValidate(TField* field);
    // The entry of a row of the entry list in the working documents.
    void WriteEntryText(const QString& objName, const QString& compName, const QString& propName, const QString& text);

    TLangDct* FLangDct;
    TTransEditorUIDocs FDocs;
    TUITranslator FTranslator;
    int FTransSysID;
    TFilterByError FFilterByError;
    QString FFilterByObjName;
    bool FIsLoaded = false;
    int FPropertiesKind = 0; // the kind the entry list was built for
};
