#pragma once
// A signed-in application on a copy of the distribution database with its
// demo recipes, and the first demo compound feed opened in its editor:
//
//   Edit([&](TfmRecipeEditor& editor) { ... });   // the editor stands; closed after

#include "app/AppServices.h"
#include "tests/app/AppDbTestSupport.h"

#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RecipeEditor.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

class DemoRecipeEditing : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo recipes";
        Start();
        ASSERT_TRUE(Online());
        RcpID = Scalar(QStringLiteral("select first 1 DOC_ID from DOC_DCT where DOC_TYPE_ID = 21 order by DOC_ID")).toInt();
        ASSERT_NE(RcpID, 0);
        Boxes.SetAnswer(TMsgAnswer::No);
    }
    // Opens the recipe in its editor (over `owner`, the window it is opened
    // from), works it once it stands, closes it.
    void Edit(const std::function<void(TfmRecipeEditor&)>& work, QWidget* owner = nullptr)
    {
        // Polled: the recipe loads before its window stands. The state is
        // shared so that a poll left over when no editor came finds nothing.
        auto worked = std::make_shared<bool>(false);
        auto stop = std::make_shared<bool>(false);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [work, worked, stop, weak = std::weak_ptr<std::function<void()>>(poll)] {
            if (*stop)
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor->isVisible()) {
                    *worked = true;
                    work(*editor);
                    editor->close();
                    return;
                }
            if (auto next = weak.lock())
                QTimer::singleShot(20, *next);
        };
        QTimer::singleShot(0, *poll);
        TParamStore params;
        params.SetVar(QStringLiteral("SelKey"), RcpID);
        const int result = TfmRecipeEditor::ShowModalBrowser(AppRcpArchiveHost().RecipeEditorEnv(), params, owner);
        *stop = true;
        ASSERT_EQ(result, 1);
        ASSERT_TRUE(*worked);
    }

    int RcpID = 0;
};
