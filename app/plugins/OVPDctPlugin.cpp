/*
 * Registers the price-calculation entries of the dictionary menu and opens their windows. Two
 * entries work on the program's shared template list, which is looked up in the application
 * context and may be absent. The third edits the value names in a copy of its own, loaded from the
 * main database. After a window may have stored names, ReadStoredNames reloads the program's list,
 * so both agree again.
 */
#include "app/plugins/OVPDctPlugin.h"

#include "app/ProcessContext.h"
#include "core/Logger.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/plugins/AppPlugin.h"
#include "localisation/LCStrings.h"
#include "recipes/data/OVPNamingDbStorage.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/forms/OVPNamingWindow.h"
#include "recipes/editing/forms/OVPSheetWindow.h"
#include "recipes/editing/forms/OVPTemplateWindow.h"

namespace {

constexpr int CompoundFeedDocType = 21;
constexpr double SampleRawCost = 1000;

// The value names as stored now, for a window to edit.
std::unique_ptr<TOVPNamingDict> LoadedNames() { return LoadedOVPNamingDict(AppContext().MainDatabase()); }

// The program's own names follow what a window stored.
void ReadStoredNames()
{
    // Without a list in the context there is nothing to refresh, and the window's stored names
    // stay in the database only.
    if (TOVPNamingList* names = AppOVPNamingList(AppContext()))
        names->Load();
}

} // namespace

void ShowOVPTemplateSheet(int docTypeID, QWidget* owner)
{
    // A null list and a document type without a template end in the same message.
    TOVPTemplateList* list = AppOVPTemplateList(AppContext());
    TOVPTemplate* sheet = list ? list->Templates().GetTemplateForDocTypeID(docTypeID) : nullptr;
    if (!sheet) {
        AppMessageBox(LC("Для документов этого вида не задан шаблон расчета отпускной цены."), CONFMSG_INFO);
        return;
    }
    // Must live until ShowOVPSheet returns: the arguments carry only a raw pointer to it.
    const auto names = LoadedNames();
    TOVPSheetArgs args;
    args.Calculator = sheet;
    args.DocTypeID = docTypeID;
    args.InPrice = SampleRawCost;
    args.TemplateID = sheet->OVPAlgTemplateID();
    args.Templates = list;
    args.Names = names.get();
    args.Host = &BrowserHost();
    const bool accepted = ShowOVPSheet(args, owner);
    // Done before the result is looked at, because names stored by the picker stay stored even
    // when the sheet itself is cancelled.
    ReadStoredNames(); // its name picker may have stored names
    if (!accepted)
        return;
    try {
        list->SaveTemplates();
    } catch (const std::exception& e) {
        AppMessageBox(LC("Не удалось сохранить шаблоны: ") + QString::fromUtf8(e.what()), CONFMSG_ERROR);
        // After a failed save the list is read again, which drops the edits that did not reach
        // storage.
        list->Load();
    }
}

namespace {

class TOVPDctPlugin : public TAbstAppPlugin {
public:
    explicit TOVPDctPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
    {
        Num = 30;
        InternalName = QStringLiteral("Pabulon.Dct.OVP");
        Name = LC("Алгоритм расчета цены");
        Desc = Name;
        AddDictionaryEntry(LC("Шаблоны алгоритмов расчета цены"),
                           {QStringLiteral("TfmOVPTemplates"),
                            [](const TAppContext& context, QWidget* owner) -> QWidget* {
                                // The window is shown from inside the callback, so the entry hands
                                // back no widget; the other two do the same.
                                if (TOVPTemplateList* list = AppOVPTemplateList(context))
                                    ShowOVPTemplates(BrowserHostOf(context), *list, owner);
                                return nullptr;
                            }},
                           {}, -1, true);
        AddDictionaryEntry(LC("Алгоритм расчета цены"),
                           {QStringLiteral("TfmOVPBrowser"), [](const TAppContext&, QWidget* owner) -> QWidget* {
                                ShowOVPTemplateSheet(CompoundFeedDocType, owner);
                                return nullptr;
                            }},
                           {}, -1, true);
        AddDictionaryEntry(LC("Стоимостные показатели"),
                           {QStringLiteral("TfmOVPNamingDict"), [](const TAppContext& context, QWidget* owner) -> QWidget* {
                                const auto names = LoadedNames();
                                // The names are reloaded only when the window reports a result of
                                // true.
                                if (ShowOVPNamings(BrowserHostOf(context), *names, false, owner))
                                    ReadStoredNames();
                                return nullptr;
                            }},
                           {}, -1, true);
    }
    QString FileName() const override { return QStringLiteral("OVP"); }
};

} // namespace

// The priority repeats the plugin's Num; change both together.
void RegisterOVPDctPlugin(TPluginRegistry& plugins) { RegisterAppPlugin<TOVPDctPlugin>(plugins, 30); }
