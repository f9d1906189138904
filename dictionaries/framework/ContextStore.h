#pragma once
// What the subsystems keep in the context their classes are handed, each of
// a type of its subsystem, found by that type: the services the program
// gives their windows (the archives' host, the package exchange, the
// pickers), the hooks a forms layer fills for its models, the caches of
// the context's database rows. The framework knows none of the types.
//
// One way in and one way out: the application (or a test) provides an
// object it keeps; whoever asks gets the provided one, else the store's own
// of the type, made with the type's defaults (a service whose every answer
// is empty) on the first ask and kept as long as the store. Two contexts
// with two stores keep two sets.
//
//   TRcpArchiveHost host;
//   context.Store->Provide(&host);                        // the application, or a test
//   const TRcpArchiveHost& h = context.Service<TRcpArchiveHost>();
//   TRawRowCaches& caches = context.Service<TRawRowCaches>();

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

class TContextStore {
public:
    // Puts an object the caller keeps in place of the type's own (null
    // takes it out again); it outlives the store's use of it.
    template <class T>
    void Provide(T* service)
    {
        const std::type_index key(typeid(T));
        if (service)
            FObjects[key] = std::shared_ptr<void>(std::shared_ptr<void>(), service);
        else
            FObjects.erase(key);
    }
    // The object of type T: the provided one, else the store's own, made
    // with T's defaults on the first ask.
    template <class T>
    T& Get()
    {
        std::shared_ptr<void>& object = FObjects[std::type_index(typeid(T))];
        if (!object)
            object = std::make_shared<T>();
        return *static_cast<T*>(object.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> FObjects;
};
