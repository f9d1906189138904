// Combining archive recipes into a new feed programme: the dialog and the road.
#include "programmes/forms/CombineRcpsDlg.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/GridTypes.h"
#include "recipes/editing/storage/RcpDbStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The recipes in the list are only displayed; the combining itself works from the IDs given to
// CombineRcpsToFeedPrg. The callbacks of the environment are optional, and each is tested before
// the dialog relies on it.
TfmCombineRcpsDlg::TfmCombineRcpsDlg(const TFeedPrgCombineEnv& env, int feedPrgType, const TCombineRcpList& rcps,
                                     int folderID, QWidget* parent)
    : TfmAppDlg(parent), FEnv(env), FFeedPrgType(feedPrgType), FFeedPrgGrpID(folderID)
{
    setObjectName(QStringLiteral("fmCombineRcpsDlg"));
    DlgCapt = LC("Объединение рецептов");
    auto* layout = new QVBoxLayout(InfoPanel);
    auto* title = NewNamed<QLabel>(InfoPanel, "pnlTitle");
    title->setText(LC("Рецепты для объединения:"));
    layout->addWidget(title);
    mdsRcps.AddField(QStringLiteral("strnum"), ftWideString, 64).SetDisplayLabel(LC("Рецепт"));
    mdsRcps.AddField(QStringLiteral("prod_name"), ftWideString, 128).SetDisplayLabel(LC("Продукция"));
    mdsRcps.AddField(QStringLiteral("client_name"), ftWideString, 128).SetDisplayLabel(LC("Клиент"));
    mdsRcps.CreateDataSet();
    std::vector<std::vector<QVariant>> rows;
    // The values must follow the order in which the fields were added above: number, product,
    // client.
    for (const TCombineRcp& rcp : rcps)
        rows.push_back({rcp.StrNum, rcp.ProdName, rcp.ClientName});
    mdsRcps.AppendRows(std::move(rows));
    mdsRcps.First();
    dgrRcps = NewNamed<TDBGridEh>(InfoPanel, "dgrRcps");
    dgrRcps->SetDataSource(&dsRcps);
    dgrRcps->SetReadOnly(true);
    // Every column in view with its title, the product the widest.
    dgrRcps->SetAutoFitColWidths(true);
    layout->addWidget(dgrRcps);
    auto* group = NewNamed<QWidget>(InfoPanel, "pnlSelRcpGroup");
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = NewNamed<QLabel>(group, "lsSelRcpGroup");
    label->setText(LC("Группа для сохранения результата объединения:"));
    groupLayout->addWidget(label);
    edtRcpGroup = NewNamed<QLineEdit>(group, "edtRcpGroup");
    edtRcpGroup->setReadOnly(true);
    groupLayout->addWidget(edtRcpGroup, 1);
    btnRcpGroup = NewNamed<QToolButton>(group, "btnRcpGroup");
    btnRcpGroup->setText(QStringLiteral("…"));
    // Without a folder chooser the button is hidden, which is why SelectFolder can call the
    // callback without testing it.
    btnRcpGroup->setVisible(static_cast<bool>(FEnv.SelectFolder));
    groupLayout->addWidget(btnRcpGroup);
    connect(btnRcpGroup, &QToolButton::clicked, this, [this] { SelectFolder(); });
    layout->addWidget(group);
    chkOpenAfterCombineRcpsToFP = NewNamed<QCheckBox>(InfoPanel, "chkOpenAfterCombineRcpsToFP");
    chkOpenAfterCombineRcpsToFP->setText(LC("Открыть после объединения"));
    // Ticked unless a stored setting says otherwise; with no callback to read it, the box starts
    // ticked.
    chkOpenAfterCombineRcpsToFP->setChecked(!FEnv.OpenAfterCombine || FEnv.OpenAfterCombine());
    layout->addWidget(chkOpenAfterCombineRcpsToFP);
    // Until a folder is chosen the programme goes into its kind's root folder.
    if (FFeedPrgGrpID == 0)
        FFeedPrgGrpID = TMultiBlendDM::RootGroupOf(FFeedPrgType);
    // Comes after the default folder is settled, so the edit shows the root folder rather than
    // nothing when 0 was passed in.
    ShowFolder();
    FormCreate();
    bbOK->setText(LC("ОК"));
    resize(560, 360);
}

TfmCombineRcpsDlg::~TfmCombineRcpsDlg() = default;

bool TfmCombineRcpsDlg::OpenAfterCombine() const { return chkOpenAfterCombineRcpsToFP->isChecked(); }

// The name comes from the callback. If it gives none, only the root folder of this programme kind
// gets a built-in caption; another folder leaves the edit empty, which bbOKClick then refuses.
void TfmCombineRcpsDlg::ShowFolder()
{
    QString name = FEnv.FolderName ? FEnv.FolderName(FFeedPrgGrpID) : QString();
    if (name.isEmpty() && FFeedPrgGrpID != 0 && FFeedPrgGrpID == TMultiBlendDM::RootGroupOf(FFeedPrgType))
        name = LC("Кормовые программы");
    edtRcpGroup->setText(name);
}

void TfmCombineRcpsDlg::SelectFolder()
{
    const int chosen = FEnv.SelectFolder(FFeedPrgType, FFeedPrgGrpID);
    // 0 means nothing was chosen, and the former folder stays.
    if (chosen == 0)
        return;
    FFeedPrgGrpID = chosen;
    ShowFolder();
}

void TfmCombineRcpsDlg::bbOKClick()
{
    // Tests the shown name and not the ID, so a folder whose name could not be found counts as not
    // chosen. The test stands before the setting is stored.
    if (edtRcpGroup->text().isEmpty()) {
        AppMessageBox(LC("Укажите группу для сохранения результата объединения рецептов."), CONFMSG_WARNING);
        Abort();
    }
    if (FEnv.SetOpenAfterCombine)
        FEnv.SetOpenAfterCombine(chkOpenAfterCombineRcpsToFP->isChecked());
}

// Asks for the folder, creates and combines the programme in one database session, then either
// opens the editor on it or saves it directly. Returns 0 when there is nothing to combine, the
// dialog is cancelled or combining fails. folderID is both input and output: it starts the dialog
// and is changed only when the dialog is accepted.
int CombineRcpsToFeedPrg(const TFeedPrgCombineEnv& env, int feedPrgType, const std::vector<int>& rcpIDs,
                         const TCombineRcpList& rcps, int& folderID, QWidget* owner)
{
    const TRcpEditorEnv& recipe = env.Editor.Recipe;
    // Checked before the dialog opens, since both the recipe host and the database are needed for
    // the session below.
    if (rcpIDs.empty() || !recipe.Host.Rcp || !recipe.Database)
        return 0;
    bool open = true;
    {
        // The dialog lives in its own block: its choices are copied out and it is destroyed before
        // the database work begins.
        TfmCombineRcpsDlg dialog(env, feedPrgType, rcps, folderID, owner);
        if (dialog.ShowDlg(nullptr) != QDialog::Accepted)
            return 0;
        folderID = dialog.FeedPrgGrpID();
        open = dialog.OpenAfterCombine();
    }
    // The session must be declared before the module, which works through its store: locals are
    // destroyed in reverse order, so the module goes first.
    TRcpDbSession session(*recipe.Host.Rcp, recipe.Database);
    const std::unique_ptr<TMultiBlendDM> dm = NewFeedPrgDM(feedPrgType, recipe.Host, &session.Store());
    TCombineOutcome outcome;
    int feedPrgID = 0;
    // RunReported tells by its result whether the steps went through. The results are captured by
    // reference so that they outlive the lambda.
    const bool combined = RunReported(
        [&] {
            // Bound to the lambda, so the wait cursor is gone before the messages below appear.
            const auto hourGlass = HourGlassScope();
            // The programme has to exist in the module before recipes can be combined into it.
            feedPrgID = dm->CreateNewFeedProgram(feedPrgType, folderID, 0);
            outcome = dm->CombineRcpsToFeedProgram(rcpIDs);
        },
        ShowFailure);
    if (!combined) {
        // One rollback covers both steps, so a failure while combining does not leave an empty
        // programme behind.
        session.Rollback();
        return 0;
    }
    // A raw priced differently now has the programme price list's price.
    if (!outcome.PriceDiffRaws.isEmpty())
        AppMessageBox(Fmt(LC("Обнаружено расхождение цен на сырье между рецептами:\r\n%s\r\nЭти ингредиенты получили "
                             "цену из прайс-листа кормовой программы."),
                          outcome.PriceDiffRaws.join(QStringLiteral(",\r\n"))),
                      CONFMSG_INFO);
    if (!outcome.QltDiffRaws.isEmpty())
        AppMessageBox(Fmt(LC("В разных рецепта отличается питательность для следующих ингредиентов:\r\n%s"),
                          outcome.QltDiffRaws.join(QStringLiteral(",\r\n"))),
                      CONFMSG_WARNING);
    // With the editor, the module is handed over before any Save here, so saving is left to the
    // user. Otherwise it is saved at once, and FeedPrgSaved is called only after Save succeeded.
    if (open) {
        ShowFeedPrgEditor(env.Editor, *dm, false, owner);
    } else if (RunReported([&] { dm->Save(); },
                           ShowFailure)) {
        if (env.Editor.FeedPrgSaved)
            env.Editor.FeedPrgSaved(feedPrgType, feedPrgID);
    }
    // A session still active at this point is rolled back, so changes not committed by then are
    // not kept.
    if (session.Active())
        session.Rollback();
    return feedPrgID;
}
