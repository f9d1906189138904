#pragma once
// The services a subsystem's windows ask of the program, each an interface
// the subsystem owns and the application fills, kept in the context the
// windows are handed (TAppContext::Services) by their type. The framework
// knows none of them; a subsystem reads its own through a function of its
// layer that falls back on harmless defaults when the context has none.
//
//   TRcpArchiveHost host;                 // the recipes' interface
//   context.Services.Provide(&host);      // the application, or a test
//   const TRcpArchiveHost* h = context.Services.Find<TRcpArchiveHost>();

#include <map>
#include <typeindex>
#include <typeinfo>

class TContextServices {
public:
    // Puts the service of its type into the context (null takes it out);
    // the service outlives the context's use of it.
    template <class T>
    void Provide(const T* service)
    {
        if (service)
            FServices[std::type_index(typeid(T))] = service;
        else
            FServices.erase(std::type_index(typeid(T)));
    }
    // The service of the type; null when none was provided.
    template <class T>
    const T* Find() const
    {
        const auto it = FServices.find(std::type_index(typeid(T)));
        return it == FServices.end() ? nullptr : static_cast<const T*>(it->second);
    }

private:
    std::map<std::type_index, const void*> FServices;
};

// The service of the type in the context, else the type's defaults (a
// service whose every answer is empty).
template <class T, class Context>
const T& ServiceOr(const Context& context)
{
    static const T defaults{};
    const T* service = context.Services.template Find<T>();
    return service ? *service : defaults;
}
