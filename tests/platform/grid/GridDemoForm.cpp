#include "tests/platform/grid/GridDemoForm.h"

#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const char* const kNames[] = {
    "Пшеница 3 кл.", "Ячмень", "Кукуруза", "Овёс", "Жмых подсолнечный", "Шрот соевый", "Мел кормовой", "Соль поваренная",
    "Премикс П1-1", "Масло подсолнечное", "абрикосовая косточка", "Банан сушёный", "Ёрш", "Елка (хвоя)", "Горох",
    "Рожь", "Тритикале", "Отруби пшеничные", "Мука рыбная", "Дрожжи кормовые", "Лизин", "Метионин", "Монокальцийфосфат",
    "Сода пищевая", "Травяная мука", "Свекловичный жом", "Патока", "Шрот рапсовый", "Жмых льняной", "Сорго", "Просо",
    "Вика", "Люпин", "Кормовой фосфат", "Известняк", "Сухое молоко", "Сыворотка", "Глютен", "Треонин", "Холин"};

constexpr int kRows = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
constexpr int kRecipes = 5;

QString RecipeField(int recipe, const char* suffix)
{
    return QStringLiteral("RCP%1_%2").arg(recipe).arg(QLatin1String(suffix));
}

} // namespace

TfmGridDemo::TfmGridDemo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fmGridDemo"));
    setWindowTitle(QStringLiteral("Сетка данных и редактор записи"));
    FillData();
    auto* split = new QSplitter(Qt::Vertical, this);
    dgrRaw = new TDBGridEh(split);
    dgrRaw->setObjectName(QStringLiteral("dgrRaw"));
    split->addWidget(dgrRaw);
    split->addWidget(BuildEditor());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    SetupGrid();
    resize(1280, 860);
}

TfmGridDemo::~TfmGridDemo() = default;

void TfmGridDemo::FillData()
{
    mdsKinds.AddField(QStringLiteral("KIND_ID"), ftInteger);
    mdsKinds.AddField(QStringLiteral("KIND_NAME"), ftString, 40);
    mdsKinds.CreateDataSet();
    mdsKinds.AppendRows({{1, QStringLiteral("Зерно")}, {2, QStringLiteral("Белковое сырьё")}, {3, QStringLiteral("Минеральное")},
                         {4, QStringLiteral("Добавка")}});

    mdsRaw.AddField(QStringLiteral("ID"), ftInteger).SetDisplayLabel(QStringLiteral("Код"));
    mdsRaw.AddField(QStringLiteral("NAME"), ftString, 60).SetDisplayLabel(QStringLiteral("Наименование"));
    mdsRaw.AddField(QStringLiteral("GROUP_ID"), ftInteger).SetDisplayLabel(QStringLiteral("Группа"));
    mdsRaw.AddField(QStringLiteral("KIND_ID"), ftInteger).SetVisible(false);
    TField& kind = mdsRaw.AddField(QStringLiteral("KIND_NAME"), ftString, 40, fkLookup);
    kind.SetLookup(QStringLiteral("KIND_ID"), &mdsKinds, QStringLiteral("KIND_ID"), QStringLiteral("KIND_NAME"));
    kind.SetDisplayLabel(QStringLiteral("Вид сырья"));
    mdsRaw.AddField(QStringLiteral("USED"), ftBoolean).SetDisplayLabel(QStringLiteral("Исп."));
    mdsRaw.AddField(QStringLiteral("PRICE"), ftFloat).SetDisplayFormat(QStringLiteral("#,##0.00"));
    mdsRaw.FieldByName(QStringLiteral("PRICE")).SetDisplayLabel(QStringLiteral("Цена 1 т."));
    mdsRaw.AddField(QStringLiteral("QTY"), ftFloat).SetDisplayFormat(QStringLiteral("#,##0.000"));
    mdsRaw.FieldByName(QStringLiteral("QTY")).SetDisplayLabel(QStringLiteral("Кол-во, т."));
    mdsRaw.AddField(QStringLiteral("M_DATE"), ftDate).SetDisplayLabel(QStringLiteral("Дата изменения"));
    mdsRaw.AddField(QStringLiteral("STATUS"), ftInteger).SetDisplayLabel(QStringLiteral("Статус"));
    mdsRaw.AddField(QStringLiteral("NOTE"), ftMemo).SetDisplayLabel(QStringLiteral("Примечание"));
    const char* suffixes[] = {"PERCENT", "MIN", "MAX", "SHADOWPRICE"};
    for (int r = 1; r <= kRecipes; ++r)
        for (const char* suffix : suffixes)
            mdsRaw.AddField(RecipeField(r, suffix), ftFloat).SetDisplayFormat(QStringLiteral("#,##0.###"));
    mdsRaw.CreateDataSet();

    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < kRows; ++i) {
        std::vector<QVariant> row{i + 1,
                                  QString::fromUtf8(kNames[i]),
                                  1 + i % 4,
                                  1 + (i * 3) % 4,
                                  i % 3 != 2,
                                  8000.0 + i * 731.5,
                                  (i % 7) * 1.25,
                                  QDate(2024, 1 + i % 12, 1 + (i * 5) % 28),
                                  i % 3,
                                  i % 5 == 0 ? QStringLiteral("Проверить влажность") : QString()};
        for (int r = 1; r <= kRecipes; ++r) {
            // Recipe 2 falls short of 100 %, recipe 4 goes over it.
            const double off = i == 0 ? (r == 2 ? -0.5 : (r == 4 ? 0.25 : 0.0)) : 0.0;
            const double pct = i < 8 ? (100.0 / 8 + (r - 3) * (i % 2 ? 0.5 : -0.5) + off) : 0.0;
            row.push_back(pct);
            row.push_back(i < 8 ? 2.0 * (i % 3) : QVariant());
            row.push_back(i < 8 ? 40.0 - i : QVariant());
            row.push_back(i < 8 ? 9000.0 + 100 * i * r : QVariant());
        }
        rows.push_back(std::move(row));
    }
    mdsRaw.AppendRows(std::move(rows));
}

void TfmGridDemo::SetupGrid()
{
    TDBGridEh& g = *dgrRaw;
    g.Columns().BeginUpdate();
    g.SetDataSource(&dsRaw);
    g.Titles().SetUseMultiTitle(true);
    g.SetOptionsEh(g.OptionsEh() | dghAutoSortMarking | dghRowHighlight | dghColumnMove);
    g.Sorting().SetSortLocal(true);
    const auto add = [&g](const QString& field, const QString& title, int width) {
        TColumnEh* c = g.Columns().Add(field);
        if (!title.isEmpty())
            c->Title().SetCaption(title);
        c->SetWidth(width);
        return c;
    };
    add(QStringLiteral("ID"), {}, 44)->SetReadOnly(true);
    TColumnEh* name = add(QStringLiteral("NAME"), QStringLiteral("Сырьё|Наименование"), 190);
    name->Title().SetSortMarker(smUpEh);
    name->SetToolTips(true);
    TColumnEh* group = add(QStringLiteral("GROUP_ID"), QStringLiteral("Сырьё|Группа"), 110);
    group->SetKeyList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    group->SetPickList({QStringLiteral("Зерновые"), QStringLiteral("Жмыхи"), QStringLiteral("Минеральные"), QStringLiteral("Премиксы")});
    add(QStringLiteral("KIND_NAME"), QStringLiteral("Сырьё|Вид"), 120);
    add(QStringLiteral("USED"), {}, 38);
    TColumnEh* price = add(QStringLiteral("PRICE"), {}, 90);
    price->Footer().SetValueType(fvtSum);
    price->SetRange(0, 1000000);
    add(QStringLiteral("QTY"), {}, 80)->Footer().SetValueType(fvtSum);
    add(QStringLiteral("M_DATE"), {}, 90);
    TColumnEh* status = add(QStringLiteral("STATUS"), {}, 90);
    status->SetKeyList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    status->SetPickList({QStringLiteral("Черновик"), QStringLiteral("Утверждён"), QStringLiteral("Архив")});
    TColumnEh* note = add(QStringLiteral("NOTE"), {}, 130);
    note->SetButtonStyle(cbsEllipsis);
    note->SetAlwaysShowEditButton(true);
    const QColor states[] = {QColor(0xCC, 0xFF, 0xCC), QColor(0xFA, 0xC4, 0xC4), QColor(0xFF, 0xFF, 0xDC),
                             QColor(0xCC, 0xFF, 0xCC), QColor(0xFA, 0xC4, 0xC4)};
    for (int r = 1; r <= kRecipes; ++r) {
        const QString head = QStringLiteral("Рецепт %1").arg(r);
        TColumnEh* pct = add(RecipeField(r, "PERCENT"), head + QStringLiteral("|Доля, %"), 70);
        pct->Footers(0).SetValueType(fvtSum);
        pct->Footers(0).SetDisplayFormat(QStringLiteral("#,##0.######"));
        pct->Footers(1).SetValueType(fvtStaticText);
        pct->Footers(1).SetValue(QStringLiteral("%1,00").arg(9000 + r * 117));
        add(RecipeField(r, "MIN"), head + QStringLiteral("|Мин."), 52);
        add(RecipeField(r, "MAX"), head + QStringLiteral("|Макс."), 52);
        add(RecipeField(r, "SHADOWPRICE"), head + QStringLiteral("|Теневые цены|Макс. цена"), 76);
        for (int k = 0; k < 4; ++k)
            g.Columns()[g.Columns().Count() - 1 - k]->Title().SetColor(states[r - 1]);
    }
    name->Footers(0).SetValueType(fvtStaticText);
    name->Footers(0).SetValue(QStringLiteral("Всего, %"));
    name->Footers(1).SetValueType(fvtStaticText);
    name->Footers(1).SetValue(QStringLiteral("Цена, руб./т"));
    g.Columns()[0]->Footers(0).SetValueType(fvtCount);
    g.SetFrozenCols(2);
    g.Footer().SetFooterRowCount(2);
    QFont bold = g.font();
    bold.setBold(true);
    g.Footer().SetFooterFont(bold);
    g.Footer().SetSumListActive(true);
    g.Columns().EndUpdate();

    // The look of the cells: unused raws grey, recipe shares money green,
    // the binding minimum blue; the percent footer blue below 100, red above.
    g.Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh* column, TColCellParamsEh& p) {
        if (p.State & gdSelected)
            return;
        if (!mdsRaw.FieldByName(QStringLiteral("USED")).AsBoolean()) {
            p.Background = QColor(0xDD, 0xDD, 0xDD);
            return;
        }
        if (column->FieldName().endsWith(QLatin1String("_PERCENT")))
            p.Background = QColor(0xC0, 0xDC, 0xC0);
        if (column->FieldName().endsWith(QLatin1String("_MIN")) && column->Field()->AsFloat() > 0)
            p.FontColor = Qt::blue;
    };
    g.Footer().OnGetFooterParams = [](TDBGridEh* grid, int dataCol, int row, TColumnEh* column, TColCellParamsEh& p) {
        if (row != 0 || !column->FieldName().endsWith(QLatin1String("_PERCENT")))
            return;
        const double v = grid->Footer().FooterValue(dataCol, row).toDouble();
        if (v < 100)
            p.FontColor = Qt::blue;
        else if (v > 100)
            p.FontColor = Qt::red;
    };
    // A frame around the active recipe's block.
    g.Events().OnDrawColumnCell = [](TDBGridEh* grid, const QRect& rect, int, TColumnEh* column, TGridDrawState) {
        if (column->FieldName() == QLatin1String("RCP2_PERCENT"))
            grid->Canvas()->Line(rect.topLeft(), rect.bottomLeft());
        else if (column->FieldName() == QLatin1String("RCP2_SHADOWPRICE"))
            grid->Canvas()->Line(rect.topRight(), rect.bottomRight());
    };
    g.Events().OnDataHintShow = [](TDBGridEh*, const QPoint&, TGridCoordEh, const QPoint&, TColumnEh* column, THintParamsEh& params,
                          bool& processed) {
        if (!column->FieldName().endsWith(QLatin1String("_MIN")))
            return;
        params.HintStr = QStringLiteral("Минимум: %1").arg(column->Field()->DisplayText());
        processed = true;
    };
    mdsRaw.Filtering().SetSortOrder(QStringLiteral("NAME"));
    mdsRaw.First();
}

QWidget* TfmGridDemo::BuildEditor()
{
    auto* box = new QGroupBox(QStringLiteral("Запись"));
    auto* columns = new QHBoxLayout(box);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    const auto bind = [this](auto* control, const char* field) {
        control->SetDataSource(&dsRaw);
        control->SetDataField(QString::fromLatin1(field));
        return control;
    };
    txtID = bind(new TDBTextEh, "ID");
    left->addRow(QStringLiteral("Код:"), txtID);
    edName = bind(new TDBEditEh, "NAME");
    edName->setObjectName(QStringLiteral("edName"));
    edName->AddEditButton(QStringLiteral("…"), QStringLiteral("Выбрать из справочника"), [] {});
    edName->AddEditButton(QStringLiteral("×"), QStringLiteral("Очистить"), [this] { edName->clear(); });
    left->addRow(QStringLiteral("Наименование:"), edName);
    edPrice = bind(new TDBNumberEditEh, "PRICE");
    edPrice->SetRange(0, 1000000);
    left->addRow(QStringLiteral("Цена 1 т.:"), edPrice);
    edDate = bind(new TDBDateTimeEditEh, "M_DATE");
    left->addRow(QStringLiteral("Дата изменения:"), edDate);
    chkUsed = bind(new TDBCheckBoxEh, "USED");
    chkUsed->setText(QStringLiteral("Используется в рецептах"));
    left->addRow(QString(), chkUsed);

    cbxGroup = bind(new TDBComboBoxEh, "GROUP_ID");
    cbxGroup->SetItems({QStringLiteral("Зерновые"), QStringLiteral("Жмыхи"), QStringLiteral("Минеральные"), QStringLiteral("Премиксы")});
    cbxGroup->SetKeyItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    right->addRow(QStringLiteral("Группа:"), cbxGroup);
    cbxKind = new TDBLookupComboboxEh;
    cbxKind->SetListSource(&dsKinds);
    cbxKind->SetKeyField(QStringLiteral("KIND_ID"));
    cbxKind->SetListField(QStringLiteral("KIND_NAME"));
    bind(cbxKind, "KIND_ID");
    right->addRow(QStringLiteral("Вид сырья:"), cbxKind);
    rgStatus = bind(new TDBRadioGroupEh, "STATUS");
    rgStatus->setTitle(QStringLiteral("Статус"));
    rgStatus->SetItems({QStringLiteral("Черновик"), QStringLiteral("Утверждён"), QStringLiteral("Архив")}, 3);
    rgStatus->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    rgStatus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    right->addRow(rgStatus);
    edNote = bind(new TDBMemoEh, "NOTE");
    edNote->setMaximumHeight(70);
    right->addRow(QStringLiteral("Примечание:"), edNote);
    return box;
}
