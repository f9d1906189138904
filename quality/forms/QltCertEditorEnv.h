#pragma once
// What the running program hands the analysis editors beside their
// database: the recipes' context through which the editor reads its
// recipe, the setting that builds the supplementary list, and the
// program's pickers of a client and of a nutrient.
//
//   TQltCertEditorEnv env;
//   env.Recipes = &AppRcpContext();
//   env.SelectClient = [&context](int id) { return TfmClientsDct::SelectClient(context, id); };
//   editor.SetEnv(std::move(env));
//   editor.PrepareData();

#include <functional>

class IRcpContext;

struct TQltCertEditorEnv {
    // None: the recipe is not read (no guaranteed nutrients, values shown
    // in their base units, no certificate defaults).
    IRcpContext* Recipes = nullptr;
    // "QltCert.AutoBuildSuppQltList": a guaranteed analysis also lists the
    // recipe's other printable nutrients as supplementary rows.
    bool AutoBuildSuppQltList = false;
    // A client chosen starting on `clientID`; 0 when cancelled. None: the
    // client cannot be chosen.
    std::function<int(int clientID)> SelectClient;
    // A nutrient chosen starting on `qltID`; 0 when cancelled. None: no
    // nutrient is added by hand.
    std::function<int(int qltID)> SelectQlt;
};
