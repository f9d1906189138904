#pragma once
// Combining archive recipes into a new feed programme. The archive hands
// the marked recipes; TfmCombineRcpsDlg ("Объединение рецептов") lists them,
// takes the programme folder and whether to open the programme at once;
// CombineRcpsToFeedPrg then makes the programme in a transaction of its
// own, fills it with copies of the recipes (TMultiBlendDM::
// CombineRcpsToFeedProgram), tells what differed between them, and opens it
// in its editor or saves it.
//
//   TCombineRcpList rows{{"BR_START", "Бройлер старт", ""}, ...};
//   int folder = lastFolder;
//   CombineRcpsToFeedPrg(env, TMultiBlendDM::fptCompoundFeed, ids, rows, folder, archive);

#include "core/forms/AppDlg.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "programmes/forms/FeedPrgOpener.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QToolButton;
class TDBGridEh;

// One recipe shown in the dialog.
struct TCombineRcp {
    QString StrNum;
    QString ProdName;
    QString ClientName;
};
using TCombineRcpList = std::vector<TCombineRcp>;

// What combining needs of the program beyond the editors.
struct TFeedPrgCombineEnv {
    TFeedPrgEditorEnv Editor;
    // A programme folder of the kind, starting at `folderID`; 0 when
    // cancelled. None: the kind's root folder, no choice.
    std::function<int(int feedPrgType, int folderID)> SelectFolder;
    // The name of a programme folder (empty: unknown).
    std::function<QString(int folderID)> FolderName;
    // The user's setting to open the programme after combining.
    std::function<bool()> OpenAfterCombine;
    std::function<void(bool)> SetOpenAfterCombine;
};

class TfmCombineRcpsDlg : public TfmAppDlg {
    Q_OBJECT
public:
    TfmCombineRcpsDlg(const TFeedPrgCombineEnv& env, int feedPrgType, const TCombineRcpList& rcps, int folderID,
                      QWidget* parent = nullptr);
    ~TfmCombineRcpsDlg() override;

    int FeedPrgGrpID() const { return FFeedPrgGrpID; }
    bool OpenAfterCombine() const;

    TDBGridEh* dgrRcps = nullptr;
    QLineEdit* edtRcpGroup = nullptr;
    QToolButton* btnRcpGroup = nullptr;
    QCheckBox* chkOpenAfterCombineRcpsToFP = nullptr;

protected:
    void bbOKClick() override;

private:
    void SelectFolder();
    void ShowFolder();

    const TFeedPrgCombineEnv& FEnv;
    int FFeedPrgType;
    int FFeedPrgGrpID;
    TMemTableEh mdsRcps{QStringLiteral("mdsRcps")};
    TDataSource dsRcps{&mdsRcps};
};

// Shows the dialog for the marked recipes and, on OK, makes the programme
// (folderID takes the chosen folder). Returns the new programme's id, 0
// when cancelled or refused (the reason was shown once, nothing was kept).
int CombineRcpsToFeedPrg(const TFeedPrgCombineEnv& env, int feedPrgType, const std::vector<int>& rcpIDs,
                         const TCombineRcpList& rcps, int& folderID, QWidget* owner);
