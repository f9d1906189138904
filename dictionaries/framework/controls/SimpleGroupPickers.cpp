#include "dictionaries/framework/controls/SimpleGroupPickers.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/RightsMessages.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/model/ObjectTree.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/dataset/MemTable.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The next index of a tree in pre-order (invalid after the last).
QModelIndex NextInTree(const QAbstractItemModel* model, const QModelIndex& index)
{
    if (model->rowCount(index) > 0)
        return model->index(0, 0, index);
    for (QModelIndex i = index; i.isValid(); i = i.parent()) {
        const QModelIndex sibling = i.sibling(i.row() + 1, 0);
        if (sibling.isValid())
            return sibling;
    }
    return {};
}

// Images of the groups window: a leaf, an open and a closed folder.
int DefaultGroupImage(const TDBTreeView* tree, const QModelIndex& node)
{
    if (!tree->model()->hasChildren(node))
        return 47;
    return tree->isExpanded(node) ? 45 : 46;
}

} // namespace

QModelIndex FindTreeNodeByText(const QTreeView* tree, const QString& text)
{
    const QAbstractItemModel* model = tree->model();
    if (!model || model->rowCount() == 0)
        return {};
    const QString needle = text.toUpper();
    const QModelIndex first = model->index(0, 0);
    const QModelIndex current = tree->currentIndex();
    const QModelIndex start = current.isValid() ? NextInTree(model, current) : first;
    auto walk = [&](QModelIndex from) -> QModelIndex {
        for (QModelIndex i = from; i.isValid(); i = NextInTree(model, i))
            if (i.data().toString().toUpper().contains(needle))
                return i;
        return {};
    };
    QModelIndex found = walk(start.isValid() ? start : first);
    // Once more from the first node when the walk began further down.
    if (!found.isValid() && start.isValid() && start != first)
        found = walk(first);
    return found;
}

// ---------------------------------------------------------------- shared parts

TfmSimpleGroupPickerBase::TfmSimpleGroupPickerBase(const TAppContext& context, QWidget* parent)
    : TfmAppDlg(parent), FContext(context)
{
    setSizeGripEnabled(true);
    resize(360, 440);
    pnlSearch = new QWidget(this);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    auto* row = new QHBoxLayout(pnlSearch);
    row->setContentsMargins(2, 2, 2, 2);
    lbFind = new QLabel(LC("Искать:"), pnlSearch);
    lbFind->setObjectName(QStringLiteral("lbFind"));
    edtFind = new QLineEdit(pnlSearch);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    btnFind = new QPushButton(LC("Найти"), pnlSearch);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setAutoDefault(false);
    row->addWidget(lbFind);
    row->addWidget(edtFind, 1);
    row->addWidget(btnFind);
    edtFind->installEventFilter(this);
    connect(btnFind, &QPushButton::clicked, this, [this] { btnFindClick(); });
}

bool TfmSimpleGroupPickerBase::FindGroupByText(const QString& text)
{
    QTreeView* tree = GroupTree();
    const QModelIndex found = FindTreeNodeByText(tree, text);
    if (!found.isValid())
        return false;
    tree->setCurrentIndex(found);
    return true;
}

void TfmSimpleGroupPickerBase::btnFindClick()
{
    const QString text = edtFind->text();
    if (text.isEmpty())
        return;
    if (!FindGroupByText(text))
        AppMessageBox(Fmt(LC("Не найдена группа, содержащая в названии \"%s\"."), text), CONFMSG_INFO);
}

void TfmSimpleGroupPickerBase::bbOKClick()
{
    const int key = ChosenKey();
    const TBrowserHost& host = BrowserHostOf(FContext);
    if (FACLType != aclNone && host.UsesACL()) {
        const TAccessType level = host.FolderAccessOf(FACLType, key);
        if (!host.IsFolderVisible(FACLType, key) || IsAccessReadOnly(level)) {
            ShowNoRightsToSelectMessage();
            Abort(); // the window stays open
        }
    }
    Params.SelKey = key;
    Params.SelName = ChosenName();
}

void TfmSimpleGroupPickerBase::keyPressEvent(QKeyEvent* event)
{
    // Enter chooses, except in the search box, where it searches.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() != edtFind) {
        bbOK->click();
        return;
    }
    TfmAppDlg::keyPressEvent(event);
}

bool TfmSimpleGroupPickerBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnFind->click();
            return true;
        }
    }
    return TfmAppDlg::eventFilter(watched, event);
}

// ---------------------------------------------------------------- groups of a statement

TfmSimpleGroupsBrowser::TfmSimpleGroupsBrowser(const TAppContext& context, QWidget* parent)
    : TfmSimpleGroupPickerBase(context, parent)
{
    setObjectName(QStringLiteral("fmSimpleGroupsBrowser"));
    auto* layout = new QVBoxLayout(InfoPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    dbtGroups = new TDBTreeView(InfoPanel);
    dbtGroups->setObjectName(QStringLiteral("dbtGroups"));
    dbtGroups->SetParentField(QStringLiteral("Parent"));
    dbtGroups->SetRootID(1);
    dbtGroups->SetNavigationDelay(TDBTreeView::DefaultNavigationDelay);
    dbtGroups->setHeaderHidden(true);
    dsGroups = new TDataSource(&GroupRows.Rows(), this);
    dsGroups->setObjectName(QStringLiteral("dsGroups"));
    pnlOpenRcpAfterCopying = new QWidget(InfoPanel);
    pnlOpenRcpAfterCopying->setObjectName(QStringLiteral("pnlOpenRcpAfterCopying"));
    auto* open = new QHBoxLayout(pnlOpenRcpAfterCopying);
    open->setContentsMargins(2, 2, 2, 2);
    chkOpenObjAfterCopying = new QCheckBox(LC("Открыть %s после копирования"), pnlOpenRcpAfterCopying);
    chkOpenObjAfterCopying->setObjectName(QStringLiteral("chkOpenObjAfterCopying"));
    open->addWidget(chkOpenObjAfterCopying);
    pnlOpenRcpAfterCopying->hide();
    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    layout->addWidget(pnlSearch);
    layout->addWidget(dbtGroups, 1);
    layout->addWidget(pnlOpenRcpAfterCopying);
    layout->addWidget(stbStatus);
    dbtGroups->OnGetImageIndex = [this](const QModelIndex& node) { return DefaultGroupImage(dbtGroups, node); };
    FormCreate();
    ConfirmAsPicker();
}

TfmSimpleGroupsBrowser::~TfmSimpleGroupsBrowser()
{
    dbtGroups->SetDataSource(nullptr);
    GroupRows.Close();
}

void TfmSimpleGroupsBrowser::Setup(const QString& namingField, const QString& keyField, const QString& selectSQL,
                                   TACLType aclType, bool openAfterCopyingVisible)
{
    FNamingField = namingField;
    FKeyField = keyField;
    SelectSQL = selectSQL;
    FACLType = aclType;
    FOpenAfterCopyingVisible = openAfterCopyingVisible;
}

TAbstDctBrowserParams TfmSimpleGroupsBrowser::ShowGroups(const TAppContext& context, const QString& dctName, const QString& namingField,
                                                         const QString& keyField, const QString& selectSQL, int dkey,
                                                         int root, const TGroupImageEvent& onGetImageIndex,
                                                         const TGroupImageEvent& onGetSelectedIndex, TACLType aclType,
                                                         bool openAfterCopyingVisible)
{
    TfmSimpleGroupsBrowser window(context, nullptr);
    window.Setup(namingField, keyField, selectSQL, aclType, openAfterCopyingVisible);
    window.Params.SelKey = dkey;
    window.setWindowTitle(dctName);
    // The tree draws one image per node: the selected one is the plain one.
    (void)onGetSelectedIndex;
    if (onGetImageIndex)
        window.dbtGroups->OnGetImageIndex = onGetImageIndex;
    if (root != 0)
        window.dbtGroups->SetRootID(root);
    TAbstDctBrowserParams result;
    if (window.ShowDlg(nullptr) == mrOk) {
        result = window.Params;
        result.Canceled = false;
    } else {
        result.SelKey = dkey;
        result.Canceled = true;
    }
    return result;
}

TAbstDctBrowserParams TfmSimpleGroupsBrowser::SelectGroup(const TAppContext& context, TDataSet* dataSet, const QString& dctName,
                                                          const QString& namingField, const QString& keyField,
                                                          const QString& selectSQL, int dkey, int root, bool forInsert,
                                                          const TGroupImageEvent& onGetImageIndex,
                                                          const TGroupImageEvent& onGetSelectedIndex, TACLType aclType)
{
    TAbstDctBrowserParams result =
        ShowGroups(context, dctName, namingField, keyField, selectSQL, dkey, root, onGetImageIndex, onGetSelectedIndex, aclType, false);
    if (result.Canceled) {
        result.SelKey = 0;
        return result;
    }
    if (!dataSet || result.SelKey == 0)
        return result;
    if (forInsert) {
        if (dataSet->Lookup(keyField, result.SelKey, keyField).isNull()) {
            dataSet->Append();
            if (dataSet->FieldByName(keyField).AsInteger() != result.SelKey)
                dataSet->FieldByName(keyField).SetValue(result.SelKey);
            dataSet->Post();
        }
        RefreshDataSetKeepPosition(dataSet, keyField, result.SelKey, !dynamic_cast<TMemTableEh*>(dataSet));
    } else if (dataSet->FieldByName(keyField).AsInteger() != result.SelKey || dataSet->FieldByName(keyField).IsNull()) {
        if (dataSet->State() == dsBrowse)
            dataSet->Edit();
        dataSet->FieldByName(keyField).SetValue(result.SelKey);
        if (dataSet->IsEditing())
            dataSet->Post();
    }
    return result;
}

void TfmSimpleGroupsBrowser::OpenGroups()
{
    TFbDatabase* db = BrowserHostOf(Context()).DatabaseOrNull();
    if (!db)
        return;
    GroupRows.Open(db, SelectSQL, [this] { return dbtGroups->RootID(); });
    dbtGroups->SetLabelField(FNamingField);
    dbtGroups->SetDataField(FKeyField);
    dbtGroups->SetDataSource(dsGroups);
    dbtGroups->SetReadOnly(true);
    connect(dbtGroups->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& node) { stbStatus->showMessage(node.data().toString()); });
    const QModelIndex selected = Params.SelKey != 0 ? dbtGroups->FindNode(Params.SelKey) : QModelIndex();
    if (Params.SelKey != 0)
        GroupRows.Rows().Locate(FKeyField, Params.SelKey);
    if (selected.isValid()) {
        dbtGroups->setCurrentIndex(selected);
        dbtGroups->expand(selected);
    } else if (const QModelIndex first = dbtGroups->model()->index(0, 0); first.isValid()) {
        dbtGroups->expand(first);
    }
}

void TfmSimpleGroupsBrowser::PrepareToShow()
{
    if (FOpenAfterCopyingVisible) {
        const bool recipes = FKeyField == QStringLiteral("DOC_GROUP_ID");
        chkOpenObjAfterCopying->setText(
            Fmt(chkOpenObjAfterCopying->text(),
                recipes ? LC("рецепт") : FKeyField == QStringLiteral("FP_GROUP_ID") ? LC("кормовую программу") : QString()));
        if (const TProgramSettings* settings = Context().Settings)
            chkOpenObjAfterCopying->setChecked(recipes ? settings->OpenRcpAfterCopying() : settings->OpenFPAfterCopying());
    }
    pnlOpenRcpAfterCopying->setVisible(FOpenAfterCopyingVisible);
    if (!FOpened) {
        FOpened = true;
        OpenGroups();
    }
}

QTreeView* TfmSimpleGroupsBrowser::GroupTree() const { return dbtGroups; }

int TfmSimpleGroupsBrowser::ChosenKey() const
{
    return DataSetHasRecords(&GroupRows.Rows()) ? GroupRows.Rows().FieldByName(FKeyField).AsInteger() : 0;
}

QString TfmSimpleGroupsBrowser::ChosenName() const
{
    return DataSetHasRecords(&GroupRows.Rows()) ? GroupRows.Rows().FieldByName(FNamingField).AsString() : QString();
}

void TfmSimpleGroupsBrowser::bbOKClick()
{
    TfmSimpleGroupPickerBase::bbOKClick();
    if (!FOpenAfterCopyingVisible)
        return;
    if (TProgramSettings* settings = Context().Settings) {
        if (FKeyField == QStringLiteral("DOC_GROUP_ID"))
            settings->SetOpenRcpAfterCopying(chkOpenObjAfterCopying->isChecked());
        else
            settings->SetOpenFPAfterCopying(chkOpenObjAfterCopying->isChecked());
    }
}

// ---------------------------------------------------------------- groups of a dictionary

TfmSimpleGroupObjectBrowser::TfmSimpleGroupObjectBrowser(const TAppContext& context, QWidget* parent)
    : TfmSimpleGroupPickerBase(context, parent)
{
    setObjectName(QStringLiteral("fmSimpleGroupObjectBrowser"));
    setWindowTitle(LC("Группы"));
    auto* layout = new QVBoxLayout(InfoPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    frmGroups = new TfrmGroups(context, InfoPanel);
    layout->addWidget(pnlSearch);
    layout->addWidget(frmGroups, 1);
    FormCreate();
    ConfirmAsPicker();
}

void TfmSimpleGroupObjectBrowser::DisableFrameActions()
{
    // The picker offers no add, copy, rename, delete or move.
    for (QAction* action : frmGroups->findChildren<QAction*>())
        action->setEnabled(false);
    frmGroups->dbtGroups->viewport()->setAcceptDrops(false);
    frmGroups->dbtGroups->viewport()->removeEventFilter(frmGroups);
}

void TfmSimpleGroupObjectBrowser::PrepareData(TAbstTree* objTree, int selGroupID, int rootID,
                                              const TGroupImageEvent& onGetImageIndex,
                                              const TGroupImageEvent& onGetSelectedIndex, TACLType aclType)
{
    (void)onGetSelectedIndex;
    FACLType = aclType;
    frmGroups->Init(objTree, aclType, rootID, 173);
    frmGroups->BuildData();
    if (onGetImageIndex) {
        QAbstractItemModel* model = frmGroups->dbtGroups->model();
        for (QModelIndex i = model->index(0, 0); i.isValid(); i = NextInTree(model, i))
            model->setData(i, onGetImageIndex(i), ImageIndexRole);
    }
    frmGroups->SetSelGroupID(selGroupID);
    DisableFrameActions();
}

TAbstDctBrowserParams TfmSimpleGroupObjectBrowser::Run(TAbstTree* objTree, int selGroupID, int rootID,
                                                       const QString& caption, const TGroupImageEvent& onGetImageIndex,
                                                       const TGroupImageEvent& onGetSelectedIndex, TACLType aclType)
{
    PrepareData(objTree, selGroupID, rootID, onGetImageIndex, onGetSelectedIndex, aclType);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    const int result = ShowDlg(nullptr);
    Params.Canceled = result != mrOk;
    return Params;
}

QTreeView* TfmSimpleGroupObjectBrowser::GroupTree() const { return frmGroups->dbtGroups; }
int TfmSimpleGroupObjectBrowser::ChosenKey() const { return frmGroups->SelGroupID(); }
QString TfmSimpleGroupObjectBrowser::ChosenName() const { return frmGroups->SelGroupName(); }
