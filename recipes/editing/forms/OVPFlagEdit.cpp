/*
 * Turns one row's flag word into a list of check boxes and the boxes back into a word. EditFlag
 * puts the word into Flag before the dialog runs; PrepareToShow spreads it over the boxes through
 * ChecksOf, and on OK bbOKClick gathers the boxes through FlagOf. The three meet by position
 * alone, in the order of FlagItems, so a new item there needs no other change.
 */
#include "recipes/editing/forms/OVPFlagEdit.h"
#include "localisation/LCStrings.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {

struct TFlagItem {
    const char* Caption;
    int Bit;
    // Turns the sense of the box round: it is ticked while Bit is 0.
    bool CheckedWhenClear;
};

const TFlagItem FlagItems[] = {
    {"Выводить на печать", 16, true},
    {"Выводить на печать в коммерческом предложении", 32768, false},
    {"Затраты", 32, false},
    {"Дополнительные затраты", 64, false},
    {"Процент по кредиту от сырья", 16384, false},
    {"Услуга", 256, false},
    {"Процент потерь", 4, false},
    {"Себестоимость", 512, false},
    {"Упаковка", 1024, false},
    {"Рентабельность", 2048, false},
    {"Цена без НДС", 8, false},
    {"НДС", 4096, false},
    {"Стоимость сырья для давальческого расчета", 8192, false},
};

} // namespace

TfmOVPFlagEdit::TfmOVPFlagEdit(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmOVPFlagEdit"));
    auto* layout = new QVBoxLayout(InfoPanel);
    clbFlags = new QListWidget(InfoPanel);
    clbFlags->setObjectName(QStringLiteral("clbFlags"));
    for (const TFlagItem& item : FlagItems) {
        auto* row = new QListWidgetItem(LC(item.Caption), clbFlags);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
    clbFlags->setMinimumSize(420, 300);
    layout->addWidget(clbFlags);
    FormCreate();
}

std::vector<bool> TfmOVPFlagEdit::ChecksOf(int flag)
{
    std::vector<bool> checks;
    // The != inverts the items that are checked when clear. For flag 48 (16 + 32) the first box
    // gets true != true, unchecked, and the third gets true != false, checked.
    for (const TFlagItem& item : FlagItems)
        checks.push_back(((flag & item.Bit) != 0) != item.CheckedWhenClear);
    return checks;
}

int TfmOVPFlagEdit::FlagOf(int flag, const std::vector<bool>& checks)
{
    int i = 0;
    for (const TFlagItem& item : FlagItems) {
        // The inverse of ChecksOf. Flag 130 with the first box unchecked becomes 146: bit 16 is
        // set, 128 and 2 survive. A list of checks shorter than FlagItems makes at() throw.
        const bool set = checks.at(i++) != item.CheckedWhenClear;
        flag = set ? flag | item.Bit : flag & ~item.Bit;
    }
    return flag;
}

void TfmOVPFlagEdit::PrepareToShow()
{
    const std::vector<bool> checks = ChecksOf(Flag);
    for (int i = 0; i < clbFlags->count(); ++i)
        clbFlags->item(i)->setCheckState(checks[i] ? Qt::Checked : Qt::Unchecked);
}

void TfmOVPFlagEdit::bbOKClick()
{
    std::vector<bool> checks;
    for (int i = 0; i < clbFlags->count(); ++i)
        checks.push_back(clbFlags->item(i)->checkState() == Qt::Checked);
    Flag = FlagOf(Flag, checks);
}

int TfmOVPFlagEdit::EditFlag(int flag)
{
    TfmOVPFlagEdit dialog(nullptr);
    dialog.Flag = flag;
    TParamStore params;
    return dialog.ShowDlg(&params, LC("Редактор признаков строки расчета")) == mrOk ? dialog.Flag : flag;
}
