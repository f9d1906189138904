/*
 * Holds the menu entries a plug-in brings and the registry from which plug-ins are later created.
 * Both public registration functions pass through one helper that looks up the key, so the list
 * they build has one description per key. SortedPluginRegistrations reads that list without
 * changing it and returns a filtered, ordered copy.
 */
#include "dictionaries/framework/plugins/AppPlugin.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <algorithm>

void TAbstAppPlugin::AddDictionaryEntry(const QString& name, TPluginWindowClass dctClass, const QKeySequence& shortCut,
                                        int imageIndex, bool visible)
{
    Dictionaries.push_back({name, std::move(dctClass), shortCut, imageIndex, visible});
}

void TAbstAppPlugin::AddArchiveEntry(int /*position*/, const QString& name, TPluginWindowClass entry,
                                     const QKeySequence& shortCut, int imageIndex, bool visible)
{
    Archives.push_back({name, std::move(entry), shortCut, imageIndex, visible});
}

int TAbstAppPlugin::Configure()
{
    AppMessageBox(Fmt(LC("Модуль \"%s\" не требует настройки!"), Name), CONFMSG_WARNING);
    return 0;
}

int TAbstAppPlugin::InvokeVerb(const QString& /*verb*/) { return 0; }

namespace {

void Register(TPluginRegistry& registry, TStaticPluginDesc desc)
{
    std::vector<TStaticPluginDesc>& list = registry.Registrations;
    const auto same = std::find_if(list.begin(), list.end(), [&](const TStaticPluginDesc& d) { return d.Key == desc.Key; });
    if (same != list.end())
        *same = std::move(desc);
    else
        list.push_back(std::move(desc));
}

} // namespace

void RegisterAppPlugin(TPluginRegistry& registry, const QString& key, int priority, TPluginFactory factory,
                       TAbstAppPlugin** storeTo)
{
    Register(registry, {key, priority, std::move(factory), storeTo, false});
}

void RegisterStandInPlugin(TPluginRegistry& registry, const QString& key, int priority, TPluginFactory factory)
{
    Register(registry, {key, priority, std::move(factory), nullptr, true});
}

std::vector<TStaticPluginDesc> SortedPluginRegistrations(const TPluginRegistry& registry)
{
    const std::vector<TStaticPluginDesc>& all = registry.Registrations;
    std::vector<TStaticPluginDesc> out;
    for (const TStaticPluginDesc& d : all) {
        const bool replaced = d.StandIn && std::any_of(all.begin(), all.end(), [&](const TStaticPluginDesc& o) {
                                  return !o.StandIn && o.Priority == d.Priority;
                              });
        if (!replaced)
            out.push_back(d);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const TStaticPluginDesc& a, const TStaticPluginDesc& b) { return a.Priority < b.Priority; });
    return out;
}
