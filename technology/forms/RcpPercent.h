#pragma once
// TfmRcpPercent: "% ввода компонентов рецепта", the lines of one recipe
// (its id in the bag as "SelKey") with their percents, the largest first,
// beside the bunker loading. The list is only read. It stays on top of the
// other windows; closing it only hides it and unchecks the owner's action
// "acShowPercent", so the owner shows it again with that action.
//
//   TParamStore params;
//   params.SetVar(QStringLiteral("SelKey"), rcpID);
//   TfmRcpPercent* percents = TfmRcpPercent::CreateHidden(context, owner, params);

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

class QAction;
class QCloseEvent;

class TfmRcpPercent : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmRcpPercent(const TBrowserArgs& args);

    // Made, read and left hidden, a window of its own beside the owner.
    static TfmRcpPercent* CreateHidden(const TAppContext& context, QWidget* owner, const TParamStore& params);

    int RowCount() const { return fRowCount; }

protected:
    void PrepareData() override;
    bool InsertGridRecord() override { return false; }
    bool EditGridRecord() override { return false; }
    void UpdateActions(QWidget* control) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("RCPREP"); }
    QString GetNamingField() const override { return QStringLiteral("RAW_NAME"); }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool CopyAllowed() const override { return false; }
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void HideAndUncheck();

    QWidget* FOwner = nullptr;
    int fRowCount = 0;
};
