#pragma once
// How a programme archive opens a programme in its editor. The archives
// know no editor: the program puts one opener per kind of programme
// (FEED_PRG_TYPE 1 compound-feed, 2 ration, 3 premix) into the context it
// hands the archives (TAppContext::Service<T>); an archive without an opener
// for its kind offers no way into its programmes.
//
//   TFeedPrgEditorOpeners openers;
//   openers.Register(TMultiBlendDM::fptCompoundFeed, [](TFeedPrgOpenRequest& r) {
//       return TfmFeedPrgEditor::ShowModalBrowser(env, r.Params, r.Owner) != mrCancel;
//   });
//   context.Store->Provide(&openers);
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
#include <map>

class QObject;
class TAppContext;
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

// The openers by kind of programme.
struct TFeedPrgEditorOpeners {
    std::map<int, TFeedPrgEditorOpener> ByKind;

    // Replaces the opener of the kind (an empty one removes it).
    void Register(int feedPrgType, TFeedPrgEditorOpener opener);
    // The opener of the kind; null when none was registered.
    const TFeedPrgEditorOpener* Of(int feedPrgType) const;
};

// The opener of the kind in the context the archive works in; null when
// the context has none.
const TFeedPrgEditorOpener* FeedPrgEditorOpener(const TAppContext& context, int feedPrgType);
