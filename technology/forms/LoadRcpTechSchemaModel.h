#pragma once
// The loading grid's rows over TRcpTechLoading: one row a bunker, the
// columns of the loading window, the colours of the rows that are wrong or
// special. Every edit goes through the loading, and the view hears exactly
// which rows changed (or that the rows were rearranged).

#include "technology/loading/RcpTechLoading.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

class TLoadRcpTechSchemaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colNumBunker, colOrderLoading, colPercentCycle, colWeightCycle, colRawView, colShredded,
                   colPlaceFenceRaw, colRawPercent, colCount };

    explicit TLoadRcpTechSchemaModel(TRcpTechLoading& loading, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Runs a change of the loading and tells the view what it changed.
    void Change(const std::function<void()>& change);
    // Told of a percent the loading refused (the row, the outcome, the text typed).
    std::function<void(int row, TRcpTechLoading::TPercentOutcome outcome, double typed)> OnRefused;

    // The bunkers of the premix under the cursor are highlighted.
    void SetHighlighted(TDynArrOfInt bunkers);
    TRcpTechLoading& Loading() { return FLoading; }

private:
    TRcpTechLoading& FLoading;
    TDynArrOfInt FHighlighted;
};
