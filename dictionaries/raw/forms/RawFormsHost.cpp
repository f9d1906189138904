#include "dictionaries/raw/forms/RawFormsHost.h"

#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool PlainPickQlt(int& id, QString& name)
{
    TfmPickFromList::TItems items;
    if (TQltDct* dct = RawContext().QltDct()) {
        std::vector<TQltDctItem*> qlts;
        dct->ForEach([&](TQltDctItem* q) { qlts.push_back(q); });
        std::sort(qlts.begin(), qlts.end(),
                  [](const TQltDctItem* a, const TQltDctItem* b) { return a->SequenceID() < b->SequenceID(); });
        for (TQltDctItem* q : qlts)
            items.emplace_back(q->ID(), q->QltName());
    }
    return TfmPickFromList::Pick(LC("Показатели питательности"), items, id, name);
}

bool PlainPickAltQltGroup(int& id, QString& name)
{
    TfmPickFromList::TItems items;
    if (auto* dct = AppContext().Dct<TAltQltGroupDct>(TOwnedDct::AltQltGroupDct))
        dct->ForEach([&](TAltQltGroupItem* g) { items.emplace_back(g->ID(), g->Name()); });
    return TfmPickFromList::Pick(LC("Группы показателей питательности"), items, id, name);
}

bool PctLostFlagOfDatabase()
{
    TFbDatabase* db = AppContext().DatabaseOrNull();
    return db && GetGeneratorFlag(db, QStringLiteral("PCT_LOST_BY_RAW"));
}

TRawFormsHost Defaults()
{
    TRawFormsHost host;
    host.PctLostByRaw = PctLostFlagOfDatabase;
    host.PickQlt = PlainPickQlt;
    host.PickAltQltGroup = PlainPickAltQltGroup;
    return host;
}

TRawFormsHost& Installed()
{
    static TRawFormsHost host = Defaults();
    return host;
}

} // namespace

TRawFormsHost& RawFormsHost() { return Installed(); }

void ResetRawFormsHost() { Installed() = Defaults(); }

// ---------------------------------------------------------------- TfmPickFromList

TfmPickFromList::TfmPickFromList(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("fmPickFromList"));
    resize(360, 420);
    auto* layout = new QVBoxLayout(InfoPanel);
    edtSearch = new QLineEdit(InfoPanel);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setPlaceholderText(LC("Введите название для поиска"));
    lstItems = new QListWidget(InfoPanel);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    layout->addWidget(edtSearch);
    layout->addWidget(lstItems, 1);
    connect(edtSearch, &QLineEdit::textChanged, this, &TfmPickFromList::ApplySearch);
    connect(lstItems, &QListWidget::itemDoubleClicked, bbOK, &QPushButton::click);
    FormCreate();
}

bool TfmPickFromList::Pick(const QString& caption, const TItems& items, int& id, QString& name)
{
    TfmPickFromList dialog;
    for (const auto& [key, text] : items) {
        auto* item = new QListWidgetItem(text, dialog.lstItems);
        item->setData(Qt::UserRole, key);
        if (key == id)
            dialog.lstItems->setCurrentItem(item);
    }
    if (dialog.ShowDlg(nullptr, caption) != mrOk || !dialog.lstItems->currentItem())
        return false;
    id = dialog.lstItems->currentItem()->data(Qt::UserRole).toInt();
    name = dialog.lstItems->currentItem()->text();
    return true;
}

void TfmPickFromList::ApplySearch(const QString& text)
{
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < lstItems->count(); ++i) {
        QListWidgetItem* item = lstItems->item(i);
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    if (first && (!lstItems->currentItem() || lstItems->currentItem()->isHidden()))
        lstItems->setCurrentItem(first);
}

void TfmPickFromList::bbOKClick()
{
    if (!lstItems->currentItem() || lstItems->currentItem()->isHidden())
        Abort();
}
