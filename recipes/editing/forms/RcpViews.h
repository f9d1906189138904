#pragma once
// TRcpViews: the windows a recipe of the program opens about itself
// (IRcpViews): the charts, the selling-price sheet over the program's
// templates and value names, and what other windows register as openers.
// The application makes one, fills its openers and gives it to its recipe
// context; an opener left empty opens nothing (the recipe's command then
// does nothing, and the editors hide it).
//
//   TRcpViews views(context);
//   views.Openers().Templates = [] { return AppOVPTemplateList(); };
//   views.Openers().RawCoeffLoss = [](TAbstRcpData& rcp, int rawID) { return ...; };
//   context.SetViews(&views);

#include "dictionaries/reference/PackingTypes.h"
#include "recipes/editing/forms/RcpCharts.h"

#include <functional>
#include <memory>

class TAppContext;
class TOVPNamingDict;
struct TBrowserHost;
class TOVPTemplateList;

struct TRcpViewOpeners {
    // The program's template list, none before a database is prepared.
    std::function<TOVPTemplateList*()> Templates;
    // The value names as stored now, read for each sheet (none: rows are
    // not added from names).
    std::function<std::unique_ptr<TOVPNamingDict>()> Names;
    // After a sheet closed: its name picker may have stored names, which
    // the program's own list then reads again (none: nothing to read).
    std::function<void()> NamesClosed;
    // The packing types a recipe's sheet offers, read for each sheet.
    std::function<std::vector<TPackingType>()> PackingTypes;
    // The loss-coefficient set-up of a raw of the recipe, modal; true when
    // the user accepted it.
    std::function<bool(TAbstRcpData& rcp, int rawID)> RawCoeffLoss;
    // The user's rights on the sheet's windows (none: the context's).
    std::function<const TBrowserHost&()> Host;
    // The comment book (1 raw materials, 2 nutrients) at an entry's name.
    std::function<void(int bookID, const QString& name)> Comments;
};

class TRcpViews : public TRcpChartViews {
public:
    // `context`: the application's context the windows open in, unless an
    // opener gives its own.
    explicit TRcpViews(const TAppContext& context, TRcpViewOpeners openers = {})
        : FContext(context), FOpeners(std::move(openers))
    {}

    TRcpViewOpeners& Openers() { return FOpeners; }
    const TRcpViewOpeners& Openers() const { return FOpeners; }

    bool EditOVPSheet(const TOVPSheetSetup& setup) override;
    bool EditRawCoeffLoss(TAbstRcpData& rcp, int rawID) override;
    void ShowComments(int bookID, const QString& name) override;

private:
    const TAppContext& FContext;
    TRcpViewOpeners FOpeners;
};
