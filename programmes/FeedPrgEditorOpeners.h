#pragma once
// How a programme archive opens a programme in its editor. The archives
// know no editor: the programme editors' module registers one opener per
// kind of programme (FEED_PRG_TYPE 1 compound-feed, 2 ration, 3 premix)
// when the program wires its subsystems; an archive without an opener for
// its kind offers no way into its programmes.
//
//   RegisterFeedPrgEditorOpener(TMultiBlendDM::fptCompoundFeed, [](TFeedPrgOpenRequest& r) {
//       return TfmFeedPrgEditor::ShowModalBrowser(env, r.Params, r.Owner) != mrCancel;
//   });
//
// The parameters are those of every editor's modal opening: "SelKey" (the
// programme's id), "ReadOnly", "IsNewRcp" (a programme just made by the
// archive, open for editing whatever its status), "DocType" (the document
// type of its recipes).
//
// A request that brings `FillNew` opens no stored programme: the opener
// makes a new one of the kind in `FolderID`, hands the still empty module
// to `FillNew` (a template's recipes) and shows it; `NewFeedPrgID` then
// tells the programme saved in the editor (0: closed unsaved or not made,
// and nothing is kept).

#include "core/ParamStore.h"

#include <functional>

class QObject;
class TMultiBlendDM;

struct TFeedPrgOpenRequest {
    int FeedPrgType = 1;
    TParamStore Params;
    // The archive window the editor opens over.
    QObject* Owner = nullptr;
    // ---- A new programme
    std::function<void(TMultiBlendDM& dm)> FillNew;
    int FolderID = 0;
    int NewFeedPrgID = 0;
};

// True when the editor was left without cancelling.
using TFeedPrgEditorOpener = std::function<bool(TFeedPrgOpenRequest& request)>;

// Replaces the opener of the kind (an empty one removes it).
void RegisterFeedPrgEditorOpener(int feedPrgType, TFeedPrgEditorOpener opener);
// The opener of the kind; null when none was registered.
const TFeedPrgEditorOpener* FeedPrgEditorOpener(int feedPrgType);
