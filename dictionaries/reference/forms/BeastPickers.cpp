/*
 * Shows the animal kinds as a tree in a modal dialog and returns one picked kind or a set of
 * ticked ones. Both pickers pass RunTreeDialog a callback that builds the nodes and connects
 * signals, and those signals copy the choice into a local variable while the dialog runs. The
 * caller's argument is written only after OK, so a cancelled dialog leaves it as it was. The
 * picker of several kinds is also the default of a replaceable hook kept in the context.
 */
#include "dictionaries/reference/forms/BeastPickers.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

namespace {

// The tree of kinds, parents before children and siblings in their order;
// the nodes by key.
std::map<int, QTreeWidgetItem*> FillTree(QTreeWidget* tree, const TBeastDct& kinds, bool checkable)
{
    // Sorted by parent, then by sequence, so siblings come out in order: kinds 5 (parent 1,
    // sequence 2) and 7 (parent 1, sequence 1) give 7, 5. Equal pairs keep the order of Items().
    std::multimap<std::pair<int, int>, TBeast*> byParent;
    for (const auto& [id, kind] : kinds.Items())
        byParent.emplace(std::make_pair(kind->ParentID(), kind->SequenceID()), kind);
    std::map<int, QTreeWidgetItem*> nodes;
    const auto makeNode = [&](TBeast* kind, QTreeWidgetItem* parent) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        node->setText(0, kind->Name());
        node->setData(0, Qt::UserRole, kind->ID());
        if (checkable)
            node->setCheckState(0, Qt::Unchecked);
        nodes[kind->ID()] = node;
        return node;
    };
    // Scans the whole map for each node and goes down depth first. The test on the kind's own ID
    // keeps a kind that is its own parent from recursing without end.
    std::function<void(int, QTreeWidgetItem*)> addChildren = [&](int parent, QTreeWidgetItem* parentNode) {
        for (const auto& [key, kind] : byParent)
            if (key.first == parent && kind->ID() != parent)
                addChildren(kind->ID(), makeNode(kind, parentNode));
    };
    // Roots are kinds whose parent is not in the dictionary or is the kind itself, so a kind with
    // an absent parent still shows at the top level.
    for (const auto& [key, kind] : byParent)
        if (!kinds.Find(kind->ParentID()) || kind->ParentID() == kind->ID())
            addChildren(kind->ID(), makeNode(kind, nullptr));
    tree->expandAll();
    return nodes;
}

// Runs the dialog around the tree; true after OK.
bool RunTreeDialog(QTreeWidget*& tree, const QString& caption, const std::function<void(QTreeWidget*)>& fill)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("fmSelBeastTree"));
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    // Owned by the dialog and destroyed with it on return, so the choice has to be collected
    // through signals while the dialog runs.
    tree = new QTreeWidget(&dialog);
    tree->setObjectName(QStringLiteral("tvGroups"));
    tree->setHeaderHidden(true);
    layout->addWidget(tree);
    fill(tree);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(320, 400);
    TranslateForm(&dialog);
    const bool ok = ExecModal(dialog) == QDialog::Accepted;
    if (!ok)
        tree = nullptr;
    return ok;
}

} // namespace

bool PickBeastFromTree(const TBeastDct* kinds, int& beastID, const QString& caption)
{
    if (!kinds)
        return false;
    int chosen = 0;
    QTreeWidget* tree = nullptr;
    QDialog* dialogOfTree = nullptr;
    const bool ok = RunTreeDialog(tree, caption, [&](QTreeWidget* t) {
        const auto nodes = FillTree(t, *kinds, false);
        if (auto it = nodes.find(beastID); it != nodes.end())
            t->setCurrentItem(it->second);
        dialogOfTree = qobject_cast<QDialog*>(t->parentWidget());
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, dialogOfTree, &QDialog::accept);
        QObject::connect(t, &QTreeWidget::currentItemChanged, t, [&chosen](QTreeWidgetItem* item) {
            chosen = item ? item->data(0, Qt::UserRole).toInt() : 0;
        });
        // The starting item became current before the handler was connected, so its key is read
        // here; otherwise OK without moving would leave 0, which counts as no choice.
        chosen = t->currentItem() ? t->currentItem()->data(0, Qt::UserRole).toInt() : 0;
    });
    if (!ok || chosen == 0)
        return false;
    beastID = chosen;
    return true;
}

bool PickBeastsFromTree(const TBeastDct* kinds, std::set<int>& beastIDs, const QString& caption)
{
    if (!kinds)
        return false;
    // Starts from the caller's set, so keys without a node survive: from {3, 9} with 9 not in the
    // dictionary, unticking 3 and ticking 4 gives {4, 9}.
    std::set<int> chosen = beastIDs;
    QTreeWidget* tree = nullptr;
    const bool ok = RunTreeDialog(tree, caption, [&](QTreeWidget* t) {
        for (const auto& [id, node] : FillTree(t, *kinds, true))
            if (beastIDs.count(id))
                node->setCheckState(0, Qt::Checked);
        // Connected after the initial ticks, so those do not pass through the handler. Ticking a
        // parent leaves its children as they are.
        QObject::connect(t, &QTreeWidget::itemChanged, t, [&chosen](QTreeWidgetItem* item) {
            const int id = item->data(0, Qt::UserRole).toInt();
            if (item->checkState(0) == Qt::Checked)
                chosen.insert(id);
            else
                chosen.erase(id);
        });
    });
    if (!ok)
        return false;
    beastIDs = chosen;
    return true;
}

namespace {

// The picker of a context.
struct TBeastMultiPicker {
    TBeastMultiPickHook Pick = [](const TBeastDct* kinds, std::set<int>& ids) {
        return PickBeastsFromTree(kinds, ids, QStringLiteral("Виды животных"));
    };
};

} // namespace

TBeastMultiPickHook& BeastMultiPickHookOf(const TAppContext& context)
{
    return context.Service<TBeastMultiPicker>().Pick;
}
