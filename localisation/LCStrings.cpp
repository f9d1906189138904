#include "localisation/LCStrings.h"

#include "platform/dataset/DBConsts.h"

#include <QHash>
#include <set>
#include <vector>

namespace {

struct TLCState {
    std::vector<QString> current;
    QHash<QString, int> byKey;
    QHash<QString, int> byDefault;
    // Texts asked for that the table lacks. LC() hands out references to
    // them, so they live in nodes that later insertions never move.
    std::set<QString> unknown;
    TLCStringSource source;
};

TLCState& State()
{
    static TLCState state = [] {
        TLCState s;
        const int n = LCStringCount();
        const TLCStringEntry* table = LCStringTable();
        s.current.resize(n);
        for (int i = 0; i < n; ++i) {
            s.byKey.insert(QString::fromUtf8(table[i].Key), i);
            const QString def = QString::fromUtf8(table[i].Default);
            if (!s.byDefault.contains(def))
                s.byDefault.insert(def, i);
        }
        return s;
    }();
    return state;
}

} // namespace

void SetLCStringDefaults()
{
    auto& s = State();
    const TLCStringEntry* table = LCStringTable();
    for (int i = 0; i < LCStringCount(); ++i)
        s.current[i] = QString::fromUtf8(table[i].Default);
    // The dataset layer's messages to the user are entries of this table.
    DBMsg::SetTranslator([](const char* russianDefault) { return LC(russianDefault); });
}

void SetLCStringSource(TLCStringSource source) { State().source = std::move(source); }

void ReloadLCStrings()
{
    auto& s = State();
    if (!s.source)
        return;
    const TLCStringEntry* table = LCStringTable();
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString text = s.source(QString::fromUtf8(table[i].Key));
        if (!text.isEmpty())
            s.current[i] = text;
    }
}

const QString& LC(const char* russianDefault)
{
    auto& s = State();
    const QString def = QString::fromUtf8(russianDefault);
    const auto it = s.byDefault.constFind(def);
    if (it != s.byDefault.constEnd())
        return s.current[*it];
    return *s.unknown.insert(def).first;
}

const QString& LCKey(const QString& key)
{
    static const QString empty;
    auto& s = State();
    const auto it = s.byKey.constFind(key);
    return it == s.byKey.constEnd() ? empty : s.current[*it];
}

int LCIndexOfKey(const QString& key)
{
    return State().byKey.value(key, -1);
}

int LCIndexOfDefault(const QString& russianDefault)
{
    return State().byDefault.value(russianDefault, -1);
}

const QString& LCAt(int index)
{
    return State().current.at(static_cast<size_t>(index));
}
