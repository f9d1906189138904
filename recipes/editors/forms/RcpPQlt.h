#pragma once
// TfmRcpPQlt: the nutrients a recipe's wide report prints. "Выбранные
// показатели" lists those chosen; "Весь список" lists every nutrient of the
// recipe with a tick, which Space, Enter or a click turns on and off (the
// recipe changes at once). The search box narrows "Весь список" to the
// names that hold the typed text, in any case.
//
//   TfmRcpPQlt::Show4Recipe(context, rcp);

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "platform/dataset/MemTable.h"

class QTabBar;
class TAbstRcpData;

class TfmRcpPQlt : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmRcpPQlt(const TBrowserArgs& args);

    // Opens the window modally for the recipe; its modal result.
    static int Show4Recipe(const TAppContext& context, TAbstRcpData& rcp);

    TAbstRcpData* Rcp() const { return FRcp; }
    // 0: the chosen nutrients, 1: the whole list; the current nutrient stays.
    void ShowTab(int index);
    // The tick of the current row of the whole list turned over.
    void TogglePrintable();

    QTabBar* tcQT = nullptr;
    TMemTableEh mdsRcpPQlt{QStringLiteral("mdsRcpPQlt")};
    TMemTableEh mdsAllQlt{QStringLiteral("mdsAllQlt")};

protected:
    QString GetWindowCaption() const override;
    TDataSet* GetDefaultDataSet() const override;
    QString GetKeyField() const override { return QStringLiteral("QLT_ID"); }
    QString GetNamingField() const override { return QStringLiteral("QLT_NAME"); }
    bool AutoOpenDataSet() const override { return false; }
    bool ShowFindFilter() const override { return true; }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    void EditCurrentRecord() override {}
    // Enter toggles in the grid and is swallowed in the search box.
    bool EditGridRecord() override { return true; }
    bool DeleteCurrentRecord() override { return false; }
    bool IsDeleteDisabled(QObject*) const override { return true; }
    bool IsAddDisabled(QObject*) const override { return true; }
    void ApplyPrivileges() override {}
    void UpdateActions(QWidget* control) override;
    void PrepareData() override;

private:
    void FillPrintable();
    void FillAll();
    void BindGrid();
    void PrintableChanged(TField* field);

    TDataSource* FPrintableSource = nullptr;
    TDataSource* FAllSource = nullptr;
    TAbstRcpData* FRcp = nullptr;
    bool FFilling = false;
};
