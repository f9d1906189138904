/*
 * Builds the table of dictionary windows and feeds it into the application's menu. BasicDctEntries
 * returns one row for each window; Browser and Modal bring two ways of opening a window to the one
 * TOpener signature, and rows whose windows need other calls carry their own lambda. The
 * constructor of TBasicDctPlugin walks the table once and adds the rows that have an opener, and
 * RegisterBasicDctPlugin makes the class known to the plugin registry.
 */
#include "app/plugins/BasicDctPlugin.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/forms/ProdKindsDct.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawInputNormsDct.h"
#include "dictionaries/reference/forms/CurrencyDctBrowser.h"
#include "dictionaries/reference/forms/AltQltGroupsDict.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/reference/forms/FermentAddMXDict.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/forms/PackingTypesDct.h"
#include "dictionaries/reference/forms/PhytaseTensorDict.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "formulas/forms/QMBookEditor.h"
#include "formulas/forms/RacionEQSysEditor.h"
#include "localisation/LCStrings.h"
#include "programmes/forms/templates/FeedPrgTplDict.h"
#include "recipes/editors/forms/ProdTypes.h"
#include "technology/forms/LibMethods.h"
#include "technology/forms/TechEditor.h"
#include "technology/forms/TechViewEquipment.h"
#include "technology/forms/VariatNutDct.h"

namespace {

using TOpener = std::function<QWidget*(const TAppContext&, QWidget*)>;

// A list window opened as a window of its own in browse mode.
template <class T>
TOpener Browser()
{
    // T is fixed at compile time, so the lambda captures nothing, and openers of different window
    // classes can stand in one table under the same type.
    return [](const TAppContext& context, QWidget* owner) -> QWidget* { return ::ShowBrowser<T>(context, owner); };
}

// A window shown modally: nothing stays open.
TOpener Modal(std::function<void(const TAppContext&, QWidget*)> show)
{
    // The opener outlives this call, so show is moved into it; captured by reference, it would
    // refer to a parameter that is gone.
    return [show = std::move(show)](const TAppContext& context, QWidget* owner) -> QWidget* {
        show(context, owner);
        // Null comes back after a dialog that was shown normally too, so a caller must not read it
        // as a failure.
        return nullptr;
    };
}

// A plain key such as Qt::Key_F5 converts to QKeyCombination by itself, so keys with and without
// modifiers both pass through here. A row written with {} gets an empty sequence instead, which
// means no shortcut.
QKeySequence Key(QKeyCombination key) { return QKeySequence(key); }

} // namespace

std::vector<TBasicDctEntry> BasicDctEntries()
{
    // Made at each call: the captions follow the language of the moment.
    return {
        {LC("Ингредиенты"), QStringLiteral("TfmRawDict"), Browser<TfmRawDict>(),
         Key(Qt::Key_F5), 15},
        {LC("Нормативы кормления"), QStringLiteral("TfmRcpProdDict"),
         [](const TAppContext& c, QWidget* o) -> QWidget* { return TfmRcpProdDict::ShowProdDict(c, o, 21); }, Key(Qt::Key_F6), 16},
        // Shift+F7 opens the feed programmes of the archive menu: the
        // nutrients take Ctrl+Shift+F7, beside their groups' Ctrl+F7.
        {LC("Показатели питательности"), QStringLiteral("TfmQltDict"), Browser<TfmQltDict>(),
         Key(Qt::CTRL | Qt::SHIFT | Qt::Key_F7), 17},
        {LC("Группы показателей питательности"), QStringLiteral("TfmAltQltGroupsDict"), Browser<TfmAltQltGroupsDict>(),
         Key(Qt::CTRL | Qt::Key_F7), 17},
        {LC("Клиенты"), QStringLiteral("TfmClientsDct"), Browser<TfmClientsDct>(),
         Key(Qt::Key_F10), 20},
        {LC("Виды продукции"), QStringLiteral("TfmProdKindsDct"), Browser<TfmProdKindsDct>(), Key(Qt::Key_F11), 46},
        {LC("Рекомендации по вводу компонентов"), QStringLiteral("TfmRawInputNorms"),
         Browser<TfmRawInputNorms>(), Key(Qt::SHIFT | Qt::Key_F10), 59},
        {LC("Валюты"), QStringLiteral("TfmCurrencyDct"), Browser<TfmCurrencyDct>(), Key(Qt::SHIFT | Qt::Key_F11), -1},
        {LC("Технологическая схема ККЗ"), QStringLiteral("TfmTechEditor"),
         [](const TAppContext& c, QWidget* o) -> QWidget* { return TfmTechEditor::ShowEditor(c, o); }, Key(Qt::CTRL | Qt::Key_F10), 145},
        {LC("Виды упаковки продукции"), QStringLiteral("TfmPackingTypesDct"),
         Browser<TfmPackingTypesDct>(), {}, -1},
        // Shift+F10, the module's key for it, opens the input recommendations
        // above: two menu items on one key would both stop answering it.
        {LC("Виды комбикормовой продукции"), QStringLiteral("TfmRcpProdTypesDct"), Browser<TfmRcpProdTypesDct>(), {}, 67},
        {LC("Методы анализа показателей питательности"), QStringLiteral("TfmLibMethods"), Browser<TfmLibMethods>(), Key(Qt::CTRL | Qt::Key_F12), -1},
        {LC("Доступность питательных веществ в сырье"), QStringLiteral("TfmVariatNutDct"), Browser<TfmVariatNutDct>(), Key(Qt::CTRL | Qt::Key_F11), -1},
        {LC("Системы оценки питательной ценности сырья"), QStringLiteral("TfmQMBookEditor"),
         [](const TAppContext& c, QWidget* o) -> QWidget* { return TfmQMBookEditor::ShowEditor(c, o); }, Key(Qt::CTRL | Qt::Key_F8), 46},
        {LC("Системы оценки требований к питательности рациона"), QStringLiteral("TfmRacionEQSysEditor"),
         [](const TAppContext& c, QWidget* o) -> QWidget* { return TfmRacionEQSysEditor::ShowEditor(c, o); },
         Key(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), 198},
        // No key: Ctrl+F7 stays the nutrient groups' alone.
        {LC("Виды оборудования"), QStringLiteral("TfmTechViewEquipment"), Browser<TfmTechViewEquipment>(), {}, 147},
        {LC("Шаблоны кормовой программы"), QStringLiteral("TfmFeedPrgTplDict"), Browser<TfmFeedPrgTplDict>(), Key(Qt::Key_F9), 156},
        {LC("Матрицы аддитивности ферментов"), QStringLiteral("TfmFermentAddMXDict"), Browser<TfmFermentAddMXDict>(), {}, 183},
        {LC("Фитазная активность"), QStringLiteral("TfmPhytaseTensorDict"),
         Modal([](const TAppContext& c, QWidget* o) { TfmPhytaseTensorDict::ShowAppVersions(c, o); }), {}, 184},
        // The units of measure have no other place in the menus.
        {LCKey(QStringLiteral("MEASURES")), QStringLiteral("TfmMeasureDct"),
         Browser<TfmMeasureDct>(), {}, -1},
    };
}

// The table is read here once, so the captions handed to the menu are those of the language in
// force when the module is constructed.
TBasicDctPlugin::TBasicDctPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
{
    Num = 1;
    Name = LC("Справочники");
    // Copies Name, so it has to follow the line that sets it.
    Desc = Name;
    // A fixed text, unlike Name, so it stays the same in every language.
    InternalName = QStringLiteral("Pabulon.Dct.Basic.V46");
    // An empty std::function tests as false, so a row without an opener is passed over and the
    // others keep their order. The loop keeps the returned vector alive until it ends.
    for (const TBasicDctEntry& entry : BasicDctEntries())
        if (entry.Open)
            AddDictionaryEntry(entry.Caption, {entry.ClassName, entry.Open}, entry.ShortCut, entry.ImageIndex, true);
}

void RegisterBasicDctPlugin(TPluginRegistry& plugins) { RegisterAppPlugin<TBasicDctPlugin>(plugins, 1); }
