#pragma once
// TframeFmntAffected: the enzyme effects of one enzyme raw material as a
// grid: a row per raw group, a column per nutrient or nutrient group, the
// cell holding the change in percent. Every edit goes to the effect set at
// once; saving it is the owner's (the raw's own save, a recipe editor's).
// Every action rebuilds the whole grid.
//
//   frame->Init(transaction, &raw->FmntAffection());
//   frame->OnFmntAffValueChange = [](QObject*, QVariant rawGroup, QVariant qltGroup, QVariant qlt, QVariant diff) {...};

#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QVariant>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class TDBGridEh;
class TAppContext;
class TFbDatabase;
class TFbTransaction;
class TFmntAffection;

class TframeFmntAffected : public QWidget {
    Q_OBJECT
public:
    // `rawID` carries the raw group.
    using TFmntAffValueChange = std::function<void(QObject* sender, const QVariant& rawID, const QVariant& qltGroup,
                                                   const QVariant& qlt, const QVariant& qltDiff)>;

    // The frame works in the context of its window.
    explicit TframeFmntAffected(const TAppContext& context, QWidget* parent = nullptr);
    ~TframeFmntAffected() override;

    // Shows the effect set (a different one rebuilds the grid).
    void Init(TFbTransaction* transaction, TFmntAffection* fmntAffection);
    // Rebuilds; with `savePos` on the current row and column.
    void Refresh(bool savePos);
    // Rebuilds and stands on raw group `r` in the column of field `q`.
    void Refresh(int r, const QString& q);

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    // The popup menu while the frame can edit; none otherwise.
    QMenu* PopupMenu() const;
    TFmntAffection* FmntAffection() const { return FFmntAffection; }

    TFmntAffValueChange OnFmntAffValueChange;
    std::function<void()> OnNeedRefreshQlt;

    // ---- The actions
    void RawGroupInsert();
    void RawGroupDelete();
    void AddQlt();
    void DelQlt();
    void UpdateActions();

    TDBGridEh* dbgFmntAffected;
    TDataSource* dsMainData;
    TMemTableEh mdsMainData{QStringLiteral("mdsMainData")};
    TMemTableEh mdsQlt{QStringLiteral("mdsQlt")};
    QMenu* ppmFmntAffection;
    QAction* acRawGroupInsert;
    QAction* acRawGroupDelete;
    QAction* acAddQlt;
    QAction* acDelQlt;

private:
    // A nutrient or nutrient group chosen by the user; 0 when cancelled.
    struct TQltChoice {
        int ID = 0;
        bool IsGroup = false;
        QString FieldName() const;
    };
    TQltChoice ChooseQlt();
    int ChooseRawGroup();
    void Rebuild();
    void FillQltTable();
    void FillRows();
    void ApplyGridStyle();
    void CellChanged(TField* field);
    QString SelectedFieldName() const;
    int CurrentRawGroup() const;
    void SetPopup(bool on);

    const TAppContext& FContext;
    TFmntAffection* FFmntAffection = nullptr;
    TFbDatabase* FDB = nullptr;
    TFbTransaction* FTransaction = nullptr;
    int FBuilding = 0;
    bool FPopupOn = false;
};
