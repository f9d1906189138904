#pragma once
// TfmRelationQltDict: "Добавить отношение качественных показателей", the
// modal choice of a nutrient ratio: the numerator on the left, the
// denominator on the right, each list with a search box, and the chosen
// ratio below. Nutrients of group 23 are not offered. The dialog only
// chooses the pair; the caller keeps the limits.

#include "core/forms/AppDlg.h"
#include "dictionaries/reference/Qlt.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

class QLabel;
class QLineEdit;
class TAppContext;
class TDBGridEh;

class TfmRelationQltDict : public TfmAppDlg {
    Q_OBJECT
public:
    // The nutrients offered are those of the context's dictionary.
    TfmRelationQltDict(const TAppContext& context, const TRcpQltDesc& relation, QWidget* parent = nullptr);
    ~TfmRelationQltDict() override;

    // The modal result; after OK the pair's QltID and QltID_2 are the chosen
    // numerator and denominator (RowID stays), otherwise it is untouched.
    static int ShowModalBrowser(const TAppContext& context, TRcpQltDesc& relation);

    TMemTableEh mdsQlt1{QStringLiteral("mdsQlt1")};
    TMemTableEh mdsQlt2{QStringLiteral("mdsQlt2")};
    TDataSource* dsQlt1;
    TDataSource* dsQlt2;
    TDBGridEh* dgrQlt1;
    TDBGridEh* dgrQlt2;
    QLineEdit* edtQlt1;
    QLineEdit* edtQlt2;
    QLabel* pnlRatio;

    const TRcpQltDesc& RelationQlt() const { return FRelationQlt; }
    // The ratio panel's text.
    void ShowRatio();

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void FillTable(TMemTableEh& table, int currentID);
    static void ApplySearch(TMemTableEh& table, const QString& text);

    const TAppContext& FContext;
    TRcpQltDesc FRelationQlt;
};
