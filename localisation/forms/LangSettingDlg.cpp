/*
 * Fills three combo boxes from the language dictionary and writes the selections back when OK
 * follows a change. The constructor builds the controls, fills them through FormCreate and
 * connects the change signals last. OK tests the flag those signals set. ApplyLanguages then works
 * in a fixed order: close windows, set the ids, run the reload callback.
 */
#include "localisation/forms/LangSettingDlg.h"

#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "platform/ui/AppForms.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The id of the selected language, or nothing without a selection.
bool SelectedID(const QComboBox* box, int& id)
{
    // The index is -1 for an empty box or an unmatched id; id then keeps its earlier value, so
    // callers must test the result.
    if (box->currentIndex() < 0)
        return false;
    id = box->currentData().toInt();
    return true;
}
} // namespace

TfmLangSettingDlg::TfmLangSettingDlg(QWidget* parent, TLangDct* langDct, TAppWindowList* windows, THasFile hasUIFile,
                                     THasFile hasReportFile, std::function<void()> reloadDictionaries)
    : TfmAppDlg(parent),
      FLangDct(langDct),
      FWindows(windows),
      FHasUIFile(std::move(hasUIFile)),
      FHasReportFile(std::move(hasReportFile)),
      FReloadDictionaries(std::move(reloadDictionaries))
{
    setObjectName(QStringLiteral("fmLangSettingDlg"));
    setWindowTitle(LC("Настройки языка"));
    auto* layout = new QVBoxLayout(InfoPanel);
    // The pointers come in by reference, so each call assigns the class's own members; all three
    // must exist before FormCreate fills them.
    auto addPair = [&](QLabel*& label, QComboBox*& box, const char* labelName, const QString& text, const char* boxName) {
        label = new QLabel(text, InfoPanel);
        label->setObjectName(QString::fromLatin1(labelName));
        box = new QComboBox(InfoPanel);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setEditable(false);
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
    };
    addPair(lbUILang, cbxUILang, "lbUILang", LC("Язык интерфейса программы:"), "cbxUILang");
    addPair(lbDBLang, cbxDBLang, "lbDBLang", LC("Язык базы данных:"), "cbxDBLang");
    addPair(lbReportLang, cbxReportLang, "lbReportLang", LC("Язык печатных форм и отчетов:"), "cbxReportLang");
    layout->addStretch(1);
    FormCreate();
    // Connected after the lists are filled: only the user's choices count.
    for (QComboBox* box : {cbxUILang, cbxDBLang, cbxReportLang})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { cbxLangChange(); });
}

void TfmLangSettingDlg::FormCreate()
{
    TfmAppDlg::FormCreate();
    FillLanguages();
}

void TfmLangSettingDlg::FillLanguages()
{
    // A null HasFile means no filtering, so the 0 given as Current for the database list is never
    // compared.
    const struct {
        QComboBox* Box;
        const THasFile* HasFile;
        int Current;
    } lists[] = {{cbxUILang, &FHasUIFile, FLangDct ? FLangDct->UILangID() : 0},
                 {cbxDBLang, nullptr, 0},
                 {cbxReportLang, &FHasReportFile, FLangDct ? FLangDct->ReportLangID() : 0}};
    for (const auto& list : lists) {
        const QSignalBlocker quiet(list.Box);
        list.Box->clear();
        // The tests run left to right, so the file callback is asked last. With languages 1 to 4,
        // files for 1 and 2 and current language 3, the list offers 1, 2 and 3.
        if (FLangDct)
            for (const TLang& lang : FLangDct->Items())
                if (!list.HasFile || !*list.HasFile || lang.ID == list.Current || (*list.HasFile)(lang.ID))
                    list.Box->addItem(lang.Name, lang.ID);
    }
    if (!FLangDct)
        return;
    auto select = [](QComboBox* box, int id) {
        const QSignalBlocker quiet(box);
        // findData gives -1 for an id that is not listed; the box then has no selection and
        // ApplyLanguages leaves that language as it was.
        box->setCurrentIndex(box->findData(id));
    };
    select(cbxUILang, FLangDct->UILangID());
    select(cbxDBLang, FLangDct->DBLangID());
    select(cbxReportLang, FLangDct->ReportLangID());
}

void TfmLangSettingDlg::bbOKClick()
{
    if (fNeedSaveStngLang)
        ApplyLanguages();
}

void TfmLangSettingDlg::ApplyLanguages()
{
    if (!FLangDct)
        return;
    // A refusal returns before any id is set. With no window open the change goes ahead without a
    // question.
    if (FWindows && FWindows->Count() > 0) {
        if (AppMessageBox(LC("Для смены языка будут закрыты все окна программы.\r\nВы действительно хотите сменить язык?"),
                          CONFMSG_QUESTION, TMsgButtons::YesNo)
            != TMsgAnswer::Yes)
            return;
        FWindows->CloseAllWindows();
    }
    int id = 0;
    // Kept from before the setters, so that the closing message appears only when the interface
    // language really differs.
    const int uiLangBefore = FLangDct->UILangID();
    if (SelectedID(cbxUILang, id))
        FLangDct->SetUILangID(id);
    if (SelectedID(cbxDBLang, id))
        FLangDct->SetDBLangID(id);
    if (SelectedID(cbxReportLang, id))
        FLangDct->SetReportLangID(id);
    // Runs after the setters so that the reload can see the new ids. The wait cursor's guard ends
    // with this block, before the message below.
    if (FReloadDictionaries) {
        const auto hourGlass = HourGlassScope();
        FReloadDictionaries();
    }
    // Windows opened from now on speak the new language; the main window's
    // menus and panels were built at start.
    if (FLangDct->UILangID() != uiLangBefore)
        AppMessageBox(LC("Язык интерфейса изменен. Окна, открытые после этого, будут на новом языке сразу, "
                         "меню и панели главного окна - после перезапуска программы."),
                      CONFMSG_INFO);
}
