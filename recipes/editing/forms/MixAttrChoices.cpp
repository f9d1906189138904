/*
 * Builds the choice boxes of the attribute panel and moves values both ways between them and the
 * module. A user's pick runs through Chosen to the send callback; a value reported back enters
 * through ShowAttribute, which selects by id and sends nothing. FChoices ties each box to its
 * attribute and serves both that lookup and the enabling of the boxes.
 */
#include "recipes/editing/forms/MixAttrChoices.h"

#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"

#include <QComboBox>
#include <QFormLayout>

namespace {

// The entries with "Не задано" (id 0) before them.
std::vector<TIDName> WithNone(std::vector<TIDName> entries)
{
    entries.insert(entries.begin(), TIDName{0, LC("Не задано")});
    return entries;
}

} // namespace

TMixAttrChoices::TMixAttrChoices(QWidget* panel, QFormLayout& form, const TMixAttributeLists& lists, TSend send)
    : QObject(panel), FSend(std::move(send)), FAllRcpStatuses(lists.AllRcpStatuses)
{
    // An empty list goes in empty: with the none entry added it would no longer count as empty,
    // and AddBox would show its row.
    cbxCurrentCalcSystem = AddBox(panel, form, "cbxCurrentCalcSystem", LC("Оценка питател-ти:"),
                                  paQltCalcSystem, lists.QltCalcSystems.empty() ? lists.QltCalcSystems
                                                                                : WithNone(lists.QltCalcSystems));
    cbxTypeKorm = AddBox(panel, form, "cbxTypeKorm", LC("Тип комбикорма:"), paProdType, lists.ProdTypes);
    cbxFmntAddMX = AddBox(panel, form, "cbxFmntAddMX", LC("Матрица аддитивости ферментов:"), paFmntAddMX,
                          lists.FmntAddMatrices.empty() ? lists.FmntAddMatrices : WithNone(lists.FmntAddMatrices));
    cbxPhytaseTensor = AddBox(panel, form, "cbxPhytaseTensor", LC("Фитазная активность"),
                              paPhytaseTensorListVersion,
                              lists.PhytaseTensors.empty() ? lists.PhytaseTensors : WithNone(lists.PhytaseTensors));
    cbxRcpStatus = AddBox(panel, form, "cbxRcpStatus", LC("Статус:"), paRcpStatus, lists.RcpStatuses);
}

QComboBox* TMixAttrChoices::AddBox(QWidget* panel, QFormLayout& form, const char* name, const QString& label,
                                   TParamAttribute attribute, const std::vector<TIDName>& entries)
{
    auto* box = NewNamed<QComboBox>(panel, name);
    Fill(box, entries);
    form.addRow(label, box);
    // Nothing to choose from: the row waits for the program's list.
    form.setRowVisible(box, !entries.empty());
    // Only the user's choice goes to the module; the module's report
    // selects without sending.
    connect(box, &QComboBox::activated, this, [this, box, attribute] { Chosen(box, attribute); });
    FChoices.push_back({box, attribute});
    return box;
}

void TMixAttrChoices::Fill(QComboBox* box, const std::vector<TIDName>& entries)
{
    box->clear();
    for (const TIDName& entry : entries)
        box->addItem(entry.Name, entry.ID);
    // Nothing is chosen until the module tells the recipe's value.
    box->setCurrentIndex(-1);
}

void TMixAttrChoices::Chosen(QComboBox* box, TParamAttribute attribute)
{
    // With no entry selected currentData is invalid and toInt would send 0, the id of the none
    // entry.
    if (FReadOnly || box->currentIndex() < 0)
        return;
    FSend(attribute, QVariant(box->currentData().toInt()));
}

bool TMixAttrChoices::ShowAttribute(TParamAttribute attribute, const QVariant& value)
{
    for (const TChoice& choice : FChoices) {
        if (choice.Attribute != attribute)
            continue;
        // findData gives -1 for an id not listed, for example a status the user may not set; the
        // box then keeps its selection, yet the attribute counts as handled.
        const int index = choice.Box->findData(value.toInt());
        if (index >= 0)
            choice.Box->setCurrentIndex(index);
        return true;
    }
    return false;
}

void TMixAttrChoices::SetReadOnly(bool readOnly)
{
    // The full status list goes in just on the change to reading only. Fill clears the selection,
    // so the shown id is taken first and selected again afterwards; with nothing shown the data is
    // invalid and the box stays unselected.
    if (readOnly && !FReadOnly && !FAllRcpStatuses.empty()) {
        const QVariant shown = cbxRcpStatus->currentData();
        Fill(cbxRcpStatus, FAllRcpStatuses);
        if (shown.isValid())
            ShowAttribute(paRcpStatus, shown);
    }
    FReadOnly = readOnly;
    for (const TChoice& choice : FChoices)
        choice.Box->setEnabled(!readOnly);
}
