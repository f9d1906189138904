#include "localisation/LCMessages.h"

#include <QCoreApplication>
#include <utility>

TLCMessages::TLCMessages(QCoreApplication& app) : QObject(&app)
{
    UseDefaults();
}

TLCMessages::~TLCMessages() = default;

TLCMessages* TLCMessages::Current()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    // The newest speaks; the one before comes back when it ends.
    const QObjectList& children = app->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (auto* messages = qobject_cast<TLCMessages*>(*it))
            return messages;
    return nullptr;
}

void TLCMessages::UseDefaults()
{
    const int n = LCStringCount();
    const TLCStringEntry* table = LCStringTable();
    FTexts.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        FTexts[static_cast<size_t>(i)] = QString::fromUtf8(table[i].Default);
}

namespace {
// The interface language's source of a scope, which knows the scope it came
// from: a scope that ends after a newer one leaves the newer's in place.
struct TScopedSource {
    TLCStringSource Source;
    const TLCSourcesScope* Scope;
    QString operator()(const QString& key) const { return Source ? Source(key) : QString(); }
};
} // namespace

TLCSourcesScope::TLCSourcesScope(TLCStringSource source, TLCStringSource reportSource,
                                 std::function<QLocale()> reportLocale, ILineLog* log)
{
    if (TLCMessages* messages = TLCMessages::Current()) {
        messages->Source = TScopedSource{std::move(source), this};
        messages->ReportSource = std::move(reportSource);
        messages->ReportLocale = std::move(reportLocale);
        messages->Log = log;
    }
}

TLCSourcesScope::~TLCSourcesScope()
{
    TLCMessages* messages = TLCMessages::Current();
    const auto* own = messages ? messages->Source.target<TScopedSource>() : nullptr;
    if (own && own->Scope == this) {
        messages->Source = nullptr;
        messages->ReportSource = nullptr;
        messages->ReportLocale = nullptr;
        messages->Log = nullptr;
    }
}
