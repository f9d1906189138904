#pragma once
// The one opening of a feed programme in the editor of its kind: the
// programme archives and the combining of archive recipes come through
// here. The editor works in a transaction of its own, rolled back unless
// the programme is saved; the header row stays locked while it is open.
//
//   TFeedPrgEditorEnv env{RecipeEditorEnv(), hooks};
//   OpenFeedPrgEditor(env, feedPrgID, TMultiBlendDM::fptCompoundFeed, false, mainWindow);

#include "programmes/MultiBlendDataModule.h"
#include "programmes/forms/FeedPrgEditor.h"

#include <memory>

class QWidget;

// What the program gives the programme editors it opens.
struct TFeedPrgEditorEnv {
    // The recipe editors' environment (the editing module's host, the
    // database, the editor's settings and commands).
    TRcpEditorEnv Recipe;
    // The commands of other parts of the program (joint optimisation, sweep, print).
    TFeedPrgEditorHooks Hooks;
    // The program's programme-saved event (kind, programme id).
    std::function<void(int feedPrgType, int feedPrgID)> FeedPrgSaved;
};

// The editing module of a kind of programme (1 compound-feed, 2 ration,
// 3 premix programme) over the store.
std::unique_ptr<TMultiBlendDM> NewFeedPrgDM(int feedPrgType, TMultiBlendHost host, IMultiBlendStore* store);

// The joint optimisation of the programme (every recipe at once under the
// programme-wide limits, recipe by recipe without them), one step of the
// module's history; the status lines.
QString OptimizeFeedPrgJointly(TMultiBlendDM& dm, bool activeOnly);

// The editor of the module's kind (the joint optimisation unless the hooks
// bring another) over a module the caller keeps.
std::unique_ptr<TfmFeedPrgEditor> NewFeedPrgEditor(const TFeedPrgEditorEnv& env, TMultiBlendDM& dm, bool readOnly,
                                                   QWidget* owner);

// Shows the editor over the caller's module modally until it closes:
// 1 when the programme was saved in it, 2 when it closed unsaved.
int ShowFeedPrgEditor(const TFeedPrgEditorEnv& env, TMultiBlendDM& dm, bool readOnly, QWidget* owner);

// Opens the programme `feedPrgID` of the kind in its editor, modally, in a
// transaction of its own. Returns 1 when the programme was saved in the
// editor, 2 when the editor closed unsaved, 0 when it could not be opened (the reason was shown once: open
// on another workstation, gone, of another kind).
int OpenFeedPrgEditor(const TFeedPrgEditorEnv& env, int feedPrgID, int feedPrgType, bool readOnly,
                      QWidget* owner = nullptr);

// Makes a new programme of the kind in the folder, in a transaction of its
// own; `fill` fills the still empty module (a template's recipes), then the
// editor shows it. The programme's id when it was saved in the editor; 0
// when the editor closed unsaved or the making failed (the reason shown
// once): then nothing is kept.
int NewFeedPrgInEditor(const TFeedPrgEditorEnv& env, int feedPrgType, int folderID,
                       const std::function<void(TMultiBlendDM& dm)>& fill, QWidget* owner = nullptr);
