#pragma once
// A demonstration window of the data grid and the data-aware edits: a
// 30-column grid over an in-memory table (multi-level and coloured titles,
// two frozen columns, two footer rows, a sort marker, cell colouring, a
// "…" column, a key list and a lookup list) and a record editor with one
// edit of every kind bound to the same row. The tests use it; the demo
// program shows it.

#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QWidget>

class TDBGridEh;
class TDBEditEh;
class TDBMemoEh;
class TDBNumberEditEh;
class TDBDateTimeEditEh;
class TDBCheckBoxEh;
class TDBComboBoxEh;
class TDBLookupComboboxEh;
class TDBRadioGroupEh;
class TDBTextEh;

class TfmGridDemo : public QWidget {
    Q_OBJECT
public:
    explicit TfmGridDemo(QWidget* parent = nullptr);
    ~TfmGridDemo() override;

    TMemTableEh mdsRaw{QStringLiteral("mdsRaw")};
    TMemTableEh mdsKinds{QStringLiteral("mdsKinds")};
    TDataSource dsRaw{&mdsRaw};
    TDataSource dsKinds{&mdsKinds};

    TDBGridEh* dgrRaw;
    TDBTextEh* txtID;
    TDBEditEh* edName;
    TDBMemoEh* edNote;
    TDBNumberEditEh* edPrice;
    TDBDateTimeEditEh* edDate;
    TDBCheckBoxEh* chkUsed;
    TDBComboBoxEh* cbxGroup;
    TDBLookupComboboxEh* cbxKind;
    TDBRadioGroupEh* rgStatus;

    // Recipe columns R01..R20 of the demo.
    static constexpr int kRecipeColumns = 20;

private:
    void FillData();
    void SetupGrid();
    QWidget* BuildEditor();
};
