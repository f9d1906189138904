#pragma once
// A copy of the distribution database (with its demo recipes and line) and
// a host of the test's own for the technology's windows: this database,
// the configuration variables of user 1, a window list, the privilege
// level the test sets, and the message boxes answered and recorded.

#include "core/AttributesList.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/firebird/FbDatabase.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <optional>
#include <vector>

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tech_forms_test {

class TechFormsDb : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const QString& sql, const QVariantList& params = {});
    QVariant Scalar(const QString& sql, const QVariantList& params = {});

    template <class T>
    T* Open(TAbstDctBrowseMode mode = bm4Browse, const TParamStore* params = nullptr)
    {
        T* b = ::ShowBrowser<T>(Context, nullptr, params, mode);
        QApplication::processEvents();
        return b;
    }
    // Selects the tree's node and lets the window follow at once.
    static void SelectNode(TDBTreeView* tree, int key);
    // The texts of the boxes shown so far.
    std::vector<QString> BoxTexts() const;

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDBAttributesList> Vars;
    TAppWindowList Windows;
    TBrowserHost Host;
    TAppContext Context;
    std::optional<TAccessType> Privilege;
    testing_support::TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};

// Lets posted events (deferred deletes among them) run.
void Pump();

} // namespace tech_forms_test
