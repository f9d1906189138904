/*
 * Lets the user choose two nutrients, a numerator and a denominator, in two identical searchable
 * grids and shows the ratio by name. One lambda in the constructor builds both sides;
 * PrepareToShow fills them from the dictionary and puts each on the relation's current nutrient.
 * The dialog works on its own copy of the relation: OK stores the two current IDs there, and
 * ShowModalBrowser passes them on to the caller.
 */
#include "dictionaries/reference/forms/RelationQltDict.h"

#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Nutrients of this group are never part of a ratio.
constexpr int kExcludedGroup = 23;

const QString kQltID = QStringLiteral("QLT_ID");
const QString kQltName = QStringLiteral("QLT_NAME");

} // namespace

TfmRelationQltDict::TfmRelationQltDict(const TAppContext& context, const TRcpQltDesc& relation, QWidget* parent)
    : TfmAppDlg(parent), FContext(context), FRelationQlt(relation)
{
    setObjectName(QStringLiteral("fmRelationQltDict"));
    DlgCapt = QStringLiteral("Добавить отношение качественных показателей");
    setWindowTitle(DlgCapt);
    auto* root = new QVBoxLayout(InfoPanel);
    auto* panels = new QHBoxLayout;
    // The source, grid and search parameters are references to the member pointers, which the
    // lambda assigns as it builds a side.
    const auto side = [&](const QString& title, TMemTableEh& table, TDataSource*& source, TDBGridEh*& grid,
                          QLineEdit*& search, const char* suffix) {
        auto* box = new QGroupBox(title, InfoPanel);
        box->setObjectName(QStringLiteral("pnlQlt") + QLatin1String(suffix));
        auto* layout = new QVBoxLayout(box);
        table.AddField(kQltID, ftInteger);
        table.AddField(kQltName, ftWideString, 64);
        table.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16);
        table.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
        // `search` refers to the member edtQlt1 or edtQlt2, so the filter finds the edit created
        // further down and stays valid after this lambda returns. The match ignores case and may
        // be anywhere in the name.
        table.Filtering().OnFilterRecord = [&search](TDataSet* ds, bool& accept) {
            const QString text = search->text().toUpper();
            accept = text.isEmpty() || ds->FieldByName(kQltName).AsString().toUpper().contains(text);
        };
        table.AfterScroll = [this](TDataSet*) { ShowRatio(); };
        source = new TDataSource(this);
        source->SetDataSet(&table);
        grid = new TDBGridEh(box);
        grid->setObjectName(QStringLiteral("dgrQlt") + QLatin1String(suffix));
        grid->SetDataSource(source);
        grid->SetReadOnly(true);
        grid->SetOption(dgRowSelect, true);
        AddGridColumn(grid, kQltName, QStringLiteral("Наименование"), 0, 0, true, false, 200);
        AddGridColumn(grid, QStringLiteral("MEASURE_NAME"), QStringLiteral("Ед. изм."), 0, 0, true, false, 60);
        layout->addWidget(grid, 1);
        auto* find = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("Искать:"), box);
        label->setObjectName(QStringLiteral("lblQlt") + QLatin1String(suffix));
        search = new QLineEdit(box);
        search->setObjectName(QStringLiteral("edtQlt") + QLatin1String(suffix));
        label->setBuddy(search);
        find->addWidget(label);
        find->addWidget(search, 1);
        layout->addLayout(find);
        panels->addWidget(box);
        connect(search, &QLineEdit::textChanged, this, [&table](const QString& text) { ApplySearch(table, text); });
    };
    side(QStringLiteral("Числитель"), mdsQlt1, dsQlt1, dgrQlt1, edtQlt1, "1");
    side(QStringLiteral("Знаменатель"), mdsQlt2, dsQlt2, dgrQlt2, edtQlt2, "2");
    root->addLayout(panels, 1);
    pnlRatio = new QLabel(InfoPanel);
    pnlRatio->setObjectName(QStringLiteral("pnlRatio"));
    pnlRatio->setAlignment(Qt::AlignCenter);
    root->addWidget(pnlRatio);
    resize(640, 480);
}

// The tables are members and are destroyed before the child widgets, so the grids let go of them
// first. AfterScroll is cleared because ShowRatio reads both tables.
TfmRelationQltDict::~TfmRelationQltDict()
{
    dgrQlt1->SetDataSource(nullptr);
    dgrQlt2->SetDataSource(nullptr);
    mdsQlt1.AfterScroll = nullptr;
    mdsQlt2.AfterScroll = nullptr;
}

int TfmRelationQltDict::ShowModalBrowser(const TAppContext& context, TRcpQltDesc& relation)
{
    TfmRelationQltDict dialog(context, relation);
    const int result = dialog.ShowDlg(nullptr);
    // Only the two IDs are copied; the relation's other fields stay as the caller had them.
    if (result == mrOk) {
        relation.QltID = dialog.FRelationQlt.QltID;
        relation.QltID_2 = dialog.FRelationQlt.QltID_2;
    }
    return result;
}

// Closing and creating the dataset again gives an empty table, so showing the dialog twice does
// not double the rows.
void TfmRelationQltDict::FillTable(TMemTableEh& table, int currentID)
{
    table.Close();
    table.CreateDataSet();
    std::vector<std::vector<QVariant>> rows;
    if (const TQltDct* qlts = FContext.Dct<TQltDct>(OwnedDct::QltDct))
        qlts->ForEach([&](const TQltDctItem* qlt) {
            if (qlt->GroupID() == kExcludedGroup)
                return;
            // A nutrient may have no base measure; its unit cell is then null.
            const TMeasure* unit = qlt->BaseMeasure();
            rows.push_back({qlt->ID(), qlt->QltName(), unit ? QVariant(unit->Name()) : QVariant(), qlt->SequenceID()});
        });
    table.AppendRows(std::move(rows));
    table.Filtering().SetSortOrder(QStringLiteral("SEQUENCE_ID"));
    table.First();
    // 0 means nothing chosen yet. If the ID is not in the table, for instance because its group is
    // excluded, the cursor is not moved to it.
    if (currentID != 0)
        table.Locate(kQltID, currentID);
}

void TfmRelationQltDict::PrepareToShow()
{
    FillTable(mdsQlt1, FRelationQlt.QltID);
    FillTable(mdsQlt2, FRelationQlt.QltID_2);
    // While the first table is filled the second may still be closed, so the caption is set once
    // more when both are ready.
    ShowRatio();
}

void TfmRelationQltDict::ApplySearch(TMemTableEh& table, const QString& text)
{
    if (!table.Active())
        return;
    // If the filter is already on, setting it again might change nothing; going from "a" to "ab"
    // needs the rows tested anew. An empty text leaves it off.
    table.Filtering().SetFiltered(false);
    if (!text.isEmpty())
        table.Filtering().SetFiltered(true);
}

void TfmRelationQltDict::ShowRatio()
{
    if (!mdsQlt1.Active() || !mdsQlt2.Active()) {
        pnlRatio->clear();
        return;
    }
    // A side whose search matches nothing has no current row and gives an empty name, so the
    // caption may read "Отношение: /" and the other name.
    const auto name = [](const TMemTableEh& t) { return t.IsEmpty() ? QString() : t.FieldByName(kQltName).AsString(); };
    pnlRatio->setText(Fmt(LC("Отношение: %s/%s"), name(mdsQlt1), name(mdsQlt2)));
}

// A side without a row keeps the ID it was opened with.
void TfmRelationQltDict::bbOKClick()
{
    if (!mdsQlt1.IsEmpty())
        FRelationQlt.QltID = mdsQlt1.FieldByName(kQltID).AsInteger();
    if (!mdsQlt2.IsEmpty())
        FRelationQlt.QltID_2 = mdsQlt2.FieldByName(kQltID).AsInteger();
}
