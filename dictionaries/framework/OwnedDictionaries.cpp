#include "dictionaries/framework/OwnedDictionaries.h"

#include "dictionaries/framework/model/Dct.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/ui/ScreenCursor.h"

#include <iterator>
#include <map>
#include <utility>

namespace {

constexpr TOwnedDctInfo kInfo[OwnedDctCount] = {
    {"LangDct", "Языки интерфейса", false, false},
    {"OVPNamingDict", "Алгоритм расчета цены", false, false},
    {"RcpStatusList", "Статусы рецептов", false, false},
    {"HumidityNormalisationList", nullptr, false, false},
    {"MeasureDct", "Единицы измерения", false, false},
    {"CurrencyDct", "Валюты", false, false},
    {"RacionScriptEQSysDct", nullptr, false, false},
    {"RcpParamsDct", "Параметры рецептов", false, false},
    {"QltDct", "Показатели питательности", false, false},
    {"PhytaseTensorDct", "Фитазная активность", false, false},
    {"QltSystems", "Системы оценки питательной ценности сырья", true, false},
    {"AltQltGroupDct", "Группы показателей питательности", true, false},
    {"FermentCategoryDct", "Категории ферментов", false, false},
    {"FermentMatrixDct", "Матрицы аддитивности ферментов", false, false},
    {"RawCategoryDct", "Категории сырья", false, false},
    {"RawDct", "Ингредиенты", false, false},
    {"ProdDct", "Нормативы кормления", false, false},
    {"PriceListDct", "Прайс-листы", false, false},
    {"GuarantedQltDct", "Гарантируемые показатели питательности", false, false},
    {"UserBeastDct", nullptr, false, false},
    {"RawScriptList", nullptr, false, true},
    {"RcpParamScriptList", nullptr, false, true},
    {"RacionScriptList", nullptr, false, true},
    {"FFeedPrgTemplateDct", nullptr, false, false},
    {"FRcpEnumParamList", nullptr, false, false},
    {"FRestrictionTriggerList", nullptr, false, false},
    {"FBeastDct", nullptr, false, false},
    {"FFeedTypeList", nullptr, false, false},
    {"OVPTemplates", nullptr, false, false},
};

// The order in which the application object frees what it owns.
constexpr TOwnedDct kFreeOrder[] = {
    TOwnedDct::OVPTemplates,       TOwnedDct::GuarantedQltDct,   TOwnedDct::PriceListDct,
    TOwnedDct::QltDct,             TOwnedDct::RawDct,            TOwnedDct::ProdDct,
    TOwnedDct::CurrencyDct,        TOwnedDct::AltQltGroupDct,    TOwnedDct::RawScriptList,
    TOwnedDct::RcpParamScriptList, TOwnedDct::RacionScriptList,  TOwnedDct::UserBeastDct,
    TOwnedDct::BeastDct,           TOwnedDct::FeedTypeList,      TOwnedDct::MeasureDct,
    TOwnedDct::FeedPrgTemplateDct, TOwnedDct::RcpEnumParamList,  TOwnedDct::RcpStatusList,
    TOwnedDct::HumidityNormalisationList, TOwnedDct::RacionScriptEQSysDct, TOwnedDct::RestrictionTriggerList,
    TOwnedDct::RawCategoryDct,     TOwnedDct::FermentMatrixDct,  TOwnedDct::FermentCategoryDct,
    TOwnedDct::PhytaseTensorDct,   TOwnedDct::RcpParamsDct,      TOwnedDct::OVPNamingDict,
    TOwnedDct::QltSystems,         TOwnedDct::LangDct,
};

std::map<TOwnedDct, TOwnedDictionaryFactory>& Factories()
{
    static std::map<TOwnedDct, TOwnedDictionaryFactory> factories;
    return factories;
}


} // namespace

TOwnedDictionaryFactory RegisterOwnedDictionary(TOwnedDct slot, TOwnedDictionaryFactory factory)
{
    return std::exchange(Factories()[slot], std::move(factory));
}

bool OwnedDictionaryRegistered(TOwnedDct slot)
{
    auto it = Factories().find(slot);
    return it != Factories().end() && it->second;
}

const TOwnedDctInfo& OwnedDctInfo(TOwnedDct slot)
{
    return kInfo[static_cast<int>(slot)];
}

TOwnedDictionaries::TOwnedDictionaries(const TAppContext& context) : FContext(context) {}

TOwnedDictionaries::~TOwnedDictionaries()
{
    FreeAll();
}

IOwnedDictionary* TOwnedDictionaries::Ensure(TOwnedDct slot, bool anew)
{
    auto& item = FItems[Index(slot)];
    if (item && !anew)
        return item.get();
    auto it = Factories().find(slot);
    if (it == Factories().end() || !it->second)
        return item.get();
    item.reset();
    item = it->second(FContext);
    return item.get();
}

void TOwnedDictionaries::Set(TOwnedDct slot, std::unique_ptr<IOwnedDictionary> item)
{
    FItems[Index(slot)] = std::move(item);
}

TOwnedDct TOwnedDictionaries::SlotOf(const void* dictionary) const
{
    if (dictionary)
        for (int i = 0; i < OwnedDctCount; ++i)
            if (FItems[i] && dynamic_cast<const void*>(FItems[i].get()) == dictionary)
                return static_cast<TOwnedDct>(i);
    return TOwnedDct::Count;
}

void TOwnedDictionaries::Call(TOwnedDct slot, void (IOwnedDictionary::*operation)())
{
    if (IOwnedDictionary* d = Get(slot))
        (d->*operation)();
}

bool TOwnedDictionaries::HoldsUnsavedChanges(TOwnedDct slot) const
{
    const auto* dct = dynamic_cast<const TBaseDct*>(Get(slot));
    return dct && dct->HasUnsavedChanges();
}

void TOwnedDictionaries::LoadDictionaries(const std::function<void(const QString&)>& startupEvent,
                                          const std::function<void()>& beforeRawLoad)
{
    for (int i = 0; i <= Index(TOwnedDct::RestrictionTriggerList); ++i) {
        const auto slot = static_cast<TOwnedDct>(i);
        const TOwnedDctInfo& info = kInfo[i];
        if (slot == TOwnedDct::UserBeastDct && startupEvent)
            startupEvent(LC("Загрузка вспомогательных справочников"));
        if (slot == TOwnedDct::RawDct && beforeRawLoad)
            beforeRawLoad();
        IOwnedDictionary* d = Ensure(slot, info.AlwaysAnew);
        if (!d)
            continue;
        if (info.StartupName && startupEvent)
            startupEvent(Format(LC("Загрузка справочника \"%s\""), {LC(info.StartupName)}));
        if (info.Emptied)
            d->Empty();
        else
            d->Load();
    }
}

void TOwnedDictionaries::ReloadDictionaries(TOwnedDct edited)
{
    // The hourglass for the length of a reload, restored also after an error.
    const auto hourGlass = HourGlassScope();
    // A dictionary that holds changes not yet saved (an open window edits
    // it) is left as it is: a reload would drop them. It is read again when
    // its own window saves.
    // The products are read into the raw dictionary too: they wait with it.
    bool rawsKept = false;
    const auto Call = [this, &rawsKept](TOwnedDct slot, void (IOwnedDictionary::*operation)()) {
        const bool keep = HoldsUnsavedChanges(slot) || (slot == TOwnedDct::ProdDct && rawsKept);
        if (slot == TOwnedDct::RawDct)
            rawsKept = keep;
        if (!keep)
            this->Call(slot, operation);
    };
    switch (edited) {
    case TOwnedDct::Count:
    case TOwnedDct::QltDct:
        Call(TOwnedDct::PhytaseTensorDct, &IOwnedDictionary::Load);
        Call(TOwnedDct::RawDct, &IOwnedDictionary::ForceLoad);
        Call(TOwnedDct::ProdDct, &IOwnedDictionary::ForceLoad);
        Call(TOwnedDct::PriceListDct, &IOwnedDictionary::Load);
        Call(TOwnedDct::QltSystems, &IOwnedDictionary::Refresh);
        Call(TOwnedDct::RawScriptList, &IOwnedDictionary::Empty);
        Call(TOwnedDct::RcpParamScriptList, &IOwnedDictionary::Empty);
        Call(TOwnedDct::RacionScriptList, &IOwnedDictionary::Empty);
        Call(TOwnedDct::RcpStatusList, &IOwnedDictionary::Load);
        Call(TOwnedDct::OVPNamingDict, &IOwnedDictionary::Load);
        Call(TOwnedDct::FermentMatrixDct, &IOwnedDictionary::Load);
        Call(TOwnedDct::RacionScriptEQSysDct, &IOwnedDictionary::Load);
        Call(TOwnedDct::QltDct, &IOwnedDictionary::Load);
        break;
    case TOwnedDct::RawDct:
        Call(TOwnedDct::PhytaseTensorDct, &IOwnedDictionary::Load);
        Call(TOwnedDct::ProdDct, &IOwnedDictionary::ForceLoad);
        Call(TOwnedDct::PriceListDct, &IOwnedDictionary::Load);
        Call(TOwnedDct::QltSystems, &IOwnedDictionary::Refresh);
        Call(TOwnedDct::RawScriptList, &IOwnedDictionary::Empty);
        Call(TOwnedDct::RcpParamScriptList, &IOwnedDictionary::Empty);
        Call(TOwnedDct::OVPNamingDict, &IOwnedDictionary::Load);
        break;
    case TOwnedDct::ProdDct:
        Call(TOwnedDct::PriceListDct, &IOwnedDictionary::Load);
        Call(TOwnedDct::QltSystems, &IOwnedDictionary::Refresh);
        break;
    case TOwnedDct::BeastDct:
        Call(TOwnedDct::QltSystems, &IOwnedDictionary::Refresh);
        break;
    default:
        break;
    }
}

void TOwnedDictionaries::CheckAndReloadDictionaries(TDictionaries target, TDocListVersions& versions,
                                                    bool priceListsMoved)
{
    // A moved dictionary reloads with every dictionary built on it, whose
    // versions are then taken as seen.
    const auto reloadCascade = [&](size_t first) {
        static constexpr TOwnedDct chain[] = {TOwnedDct::QltDct, TOwnedDct::RawDct, TOwnedDct::ProdDct,
                                              TOwnedDct::PriceListDct};
        static constexpr TDocumentListType lists[] = {dltQltDict, dltRawDict, dltProdDict, dltPriceListDict};
        if (!versions.CheckDocumentListIsInvalid(lists[first]))
            return;
        for (size_t i = first; i < std::size(chain); ++i) {
            if (i > first)
                versions.CheckDocumentListIsInvalid(lists[i]);
            Call(chain[i], &IOwnedDictionary::Reload);
        }
        priceListsMoved = false;
    };
    reloadCascade(0);
    if (target == dctQlt)
        return;
    reloadCascade(1);
    if (target == dctProd) {
        if (versions.CheckDocumentListIsInvalid(dltProdDict))
            Call(TOwnedDct::ProdDct, &IOwnedDictionary::Reload);
    } else if (target == dctPriceList) {
        if (versions.CheckDocumentListIsInvalid(dltPriceListDict) || priceListsMoved)
            Call(TOwnedDct::PriceListDct, &IOwnedDictionary::Reload);
    }
}

IOwnedDictionary* TOwnedDictionaries::OnFirstUse(TOwnedDct slot)
{
    if (IOwnedDictionary* d = Get(slot))
        return d;
    IOwnedDictionary* d = Ensure(slot);
    if (d)
        d->Load();
    return d;
}

void TOwnedDictionaries::FreeAll()
{
    for (TOwnedDct slot : kFreeOrder)
        FItems[Index(slot)].reset();
    for (auto& item : FItems)
        item.reset();
}
