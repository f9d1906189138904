#pragma once
// The rows of an analysis's safety-control template on the program's grid:
// protocol name, number and date, typed in place and written at once; "+"
// appends a row to the template (refused with "Вначале выберите шаблон!"
// while none is chosen), "-" removes the current row only. Every analysis
// with the same template shows and edits the same rows.

#include <QWidget>
#include <memory>

class QPushButton;
class TDBGridEh;
class TMemTableEh;
class TQltAnalysesStore;

class TQltSafetyRows : public QWidget {
    Q_OBJECT
public:
    TQltSafetyRows(TQltAnalysesStore* store, bool readOnly, QWidget* parent);
    ~TQltSafetyRows() override;

    // The rows of the template (0: none chosen, no rows).
    void ShowTemplate(int sttID);
    void AddRow();
    void RemoveRow();

    TDBGridEh* dbgSafety = nullptr;
    QPushButton* btnAddSafetyProtocol = nullptr;
    QPushButton* btnRemoveSafetyProtocol = nullptr;

private:
    void RowPosted();
    void Fill(int selectID);

    TQltAnalysesStore* FStore;
    bool FReadOnly;
    bool FFilling = false;
    int FSttID = 0;
    std::unique_ptr<TMemTableEh> mdsSafety;
};
