#pragma once
// Lets the user choose the interface, data and report languages. Applying
// a change closes every open window first (after asking) and reloads the
// application's dictionaries, so that everything shows the new texts.

#include "core/forms/AppDlg.h"

#include <functional>

class QComboBox;
class QLabel;
class TAppWindowList;
class TLangDct;

class TfmLangSettingDlg : public TfmAppDlg {
    Q_OBJECT
public:
    // Whether a language file of the id exists (the interface file for the
    // interface list, the report file for the report list).
    using THasFile = std::function<bool(int langID)>;

    // The application's language dictionary, window list and whether its
    // language files exist, as its caller hands them (none: no languages to
    // choose, no window to close, every file there). `reloadDictionaries`
    // reloads every dictionary of the application (none: nothing is reloaded).
    explicit TfmLangSettingDlg(QWidget* parent = nullptr, TLangDct* langDct = nullptr,
                               TAppWindowList* windows = nullptr, THasFile hasUIFile = {},
                               THasFile hasReportFile = {}, std::function<void()> reloadDictionaries = {});

    // Fills the three lists with the dictionary's languages and selects the
    // current ones; the interface and report lists offer only the languages
    // that have their file (and the current one).
    void FillLanguages();
    // Asks before closing the open windows, sets the chosen languages and
    // reloads the dictionaries.
    void ApplyLanguages();
    bool NeedSaveLanguages() const { return fNeedSaveStngLang; }

    QLabel* lbUILang;
    QComboBox* cbxUILang;
    QLabel* lbDBLang;
    QComboBox* cbxDBLang;
    QLabel* lbReportLang;
    QComboBox* cbxReportLang;

protected:
    void FormCreate() override;
    void bbOKClick() override;

private:
    void cbxLangChange() { fNeedSaveStngLang = true; }

    TLangDct* FLangDct;
    TAppWindowList* FWindows;
    THasFile FHasUIFile;
    THasFile FHasReportFile;
    std::function<void()> FReloadDictionaries;
    bool fNeedSaveStngLang = false;
};
