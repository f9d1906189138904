/*
 * Drives the language dialog through its real widgets and checks which choices reach the language
 * table, close open windows and set off the reload callback. Run builds a dialog over the
 * fixture's Dct and Windows, lets the test choose entries while the dialog is up, then clicks OK
 * or Cancel and returns the modal result. A test that expects a question or a notice creates its
 * message box recorder before Run, so an answer is ready when the dialog asks. The effects are
 * then read from Dct, Windows, Editor and Reloads.
 */
#include "localisation/forms/LangSettingDlg.h"

#include "core/forms/WindowList.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::TMessageBoxRecorder;

namespace {
class LangSettingDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All three roles start at language 1, so a 2 or 3 found afterwards can come only from the
        // test's own choice.
        Dct.SetUILangID(1);
        Dct.SetDBLangID(1);
        Dct.SetReportLangID(1);
    }

    // Shows the dialog, lets `work` choose, and presses a button.
    int Run(const std::function<void(TfmLangSettingDlg&)>& work, bool ok = true)
    {
        // The two empty arguments sit where the file filters for the interface and report lists
        // go; empty, they hold no language back.
        TfmLangSettingDlg dlg(nullptr, &Dct, &Windows, {}, {}, [this] { ++Reloads; });
        // ShowDlg returns only once the dialog is closed, so the driver has to be in place before
        // that call.
        TModalDriverScope driver([&](QDialog&) {
            work(dlg);
            (ok ? dlg.bbOK : dlg.bbCancel)->click();
        });
        return dlg.ShowDlg(nullptr);
    }
    // Goes by the language ID kept as item data, because a filtered list shifts positions. An ID
    // the box lacks gives -1 from findData, which clears the selection.
    static void Choose(QComboBox* box, int id) { box->setCurrentIndex(box->findData(id)); }
    // An open window of the program, which a language change closes.
    void OpenEditor()
    {
        Editor.setObjectName(QStringLiteral("fmEditor"));
        Editor.show();
        Windows.AddWindow(&Editor);
    }

    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
    TAppWindowList Windows;
    QWidget Editor;
    int Reloads = 0;
};
} // namespace

TEST_F(LangSettingDlg, ListsTheLanguagesAndSelectsTheCurrentOnes)
{
    Dct.SetReportLangID(2);
    Dct.SetDBLangID(777); // a database default the list lacks
    TfmLangSettingDlg dlg(nullptr, &Dct, &Windows);
    EXPECT_EQ(dlg.objectName(), QStringLiteral("fmLangSettingDlg"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Настройки языка"));
    ASSERT_EQ(dlg.cbxUILang->count(), Dct.Count());
    EXPECT_EQ(dlg.cbxUILang->itemText(0), Dct[0].Name);
    EXPECT_EQ(dlg.cbxUILang->currentData().toInt(), 1);
    EXPECT_EQ(dlg.cbxReportLang->currentData().toInt(), 2);
    EXPECT_EQ(dlg.cbxDBLang->currentIndex(), -1);
    // Filling the boxes and preselecting entries must not count as a change by the user.
    EXPECT_FALSE(dlg.NeedSaveLanguages());
}

// Only the languages delivered with their files are offered for the
// interface and the prints; the current one stays, the data list is whole.
TEST_F(LangSettingDlg, TheInterfaceAndReportListsOfferTheLanguagesThatHaveFiles)
{
    // Language 3 fails the filter below but is the current report language, so that list holds 1,
    // 2 and 3, while the interface list, standing at 1, holds just two.
    Dct.SetReportLangID(3);
    const auto delivered = [](int id) { return id == 1 || id == 2; };
    TfmLangSettingDlg dlg(nullptr, &Dct, &Windows, delivered, delivered);
    // With three languages or fewer, a count of 3 could be the whole list and would prove no
    // filtering.
    ASSERT_GT(Dct.Count(), 3);
    EXPECT_EQ(dlg.cbxUILang->count(), 2);
    EXPECT_GE(dlg.cbxUILang->findData(1), 0);
    EXPECT_GE(dlg.cbxUILang->findData(2), 0);
    EXPECT_EQ(dlg.cbxReportLang->count(), 3) << "Russian, English and the current one";
    EXPECT_EQ(dlg.cbxReportLang->currentData().toInt(), 3);
    EXPECT_EQ(dlg.cbxDBLang->count(), Dct.Count());
}

TEST_F(LangSettingDlg, WithoutOpenWindowsAppliesAtOnce)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    // The data list has no entry for 777 and so stays unselected; OK must then leave the ID alone
    // instead of storing an empty choice.
    Dct.SetDBLangID(777);
    EXPECT_EQ(Run([](TfmLangSettingDlg& d) { Choose(d.cbxReportLang, 2); }), mrOk);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Dct.ReportLangID(), 2);
    EXPECT_EQ(Dct.DBLangID(), 777); // no selection: unchanged
    EXPECT_EQ(Reloads, 1);
}

TEST_F(LangSettingDlg, AnsweringNoChangesNothing)
{
    TMessageBoxRecorder boxes(TMsgAnswer::No);
    OpenEditor();
    // The result is mrOk although the user refused, so a caller can't take mrOk to mean that the
    // languages changed.
    EXPECT_EQ(Run([](TfmLangSettingDlg& d) { Choose(d.cbxUILang, 2); }), mrOk);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text,
              QStringLiteral("Для смены языка будут закрыты все окна программы.\r\nВы действительно хотите сменить язык?"));
    EXPECT_EQ(Dct.UILangID(), 1);
    EXPECT_EQ(Windows.Count(), 1);
    EXPECT_TRUE(Editor.isVisible());
    EXPECT_EQ(Reloads, 0);
}

TEST_F(LangSettingDlg, ChangingAwayAndBackStillClosesAndReloads)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    OpenEditor();
    // The choice goes 1, 3, 1 and ends where it began, yet the question, the closing and the
    // reload all follow: the act of choosing counts, not a comparison of the final IDs.
    Run([](TfmLangSettingDlg& d) {
        Choose(d.cbxDBLang, 3);
        Choose(d.cbxDBLang, 1);
    });
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Windows.Count(), 0);
    EXPECT_FALSE(Editor.isVisible());
    EXPECT_EQ(Dct.DBLangID(), 1);
    EXPECT_EQ(Reloads, 1);
}

TEST_F(LangSettingDlg, AChangedInterfaceLanguageSaysWhenItTakesEffect)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    // No window is open, so there is no question about closing, and the one box recorded is the
    // notice.
    EXPECT_EQ(Run([](TfmLangSettingDlg& d) { Choose(d.cbxUILang, 2); }), mrOk);
    EXPECT_EQ(Dct.UILangID(), 2);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // In the new language: the message table was refilled from its file.
    EXPECT_EQ(boxes.Boxes()[0].Text, LC("Язык интерфейса изменен. Окна, открытые после этого, будут на новом языке сразу, "
                                        "меню и панели главного окна - после перезапуска программы."));
    EXPECT_EQ(boxes.Boxes()[0].Icon, TMsgIcon::Information);
    EXPECT_EQ(boxes.Boxes()[0].Caption, LCKey(QStringLiteral("INFO"))) << "the caption in the new language too";
    Dct.SetUILangID(1);
}

TEST_F(LangSettingDlg, CancelAndUnchangedOKApplyNothing)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    // The cancelled choice of 2 must not leak into the second run, where OK is pressed with
    // nothing chosen.
    EXPECT_EQ(Run([](TfmLangSettingDlg& d) { Choose(d.cbxUILang, 2); }, false), mrCancel);
    EXPECT_EQ(Run([](TfmLangSettingDlg&) {}), mrOk);
    EXPECT_EQ(Dct.UILangID(), 1);
    EXPECT_EQ(Reloads, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}
