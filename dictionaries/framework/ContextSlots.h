#pragma once
// What a subsystem keeps for one context: the caches of its database's rows
// (the raw materials' names, their animal kinds, the blocked raws) and the
// services the application installs for its windows (what the raw-material
// frames open of other windows). A slot is made on first use, with its
// type's defaults, and kept as long as the context, so that two contexts
// keep two sets. The framework does not know their types: each is a class
// of the subsystem, found by its type.
//
//   TRawRowCaches& caches = context.Slot<TRawRowCaches>();

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

class TContextSlots {
public:
    // The slot of type T, made with T's defaults on first use.
    template <class T>
    T& Get()
    {
        std::shared_ptr<void>& slot = FSlots[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> FSlots;
};
