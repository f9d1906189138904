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

#include "core/ParamStore.h"

#include <functional>

class QObject;

struct TFeedPrgOpenRequest {
    int FeedPrgType = 1;
    TParamStore Params;
    // The archive window the editor opens over.
    QObject* Owner = nullptr;
};

// True when the editor was left without cancelling.
using TFeedPrgEditorOpener = std::function<bool(TFeedPrgOpenRequest& request)>;

// Replaces the opener of the kind (an empty one removes it).
void RegisterFeedPrgEditorOpener(int feedPrgType, TFeedPrgEditorOpener opener);
// The opener of the kind; null when none was registered.
const TFeedPrgEditorOpener* FeedPrgEditorOpener(int feedPrgType);
