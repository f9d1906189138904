#pragma once
// The filter expression of a dataset, parsed once and evaluated per row:
//   NAME = 'abc*' and (QTY >= 10 or PRICE is null) and not FLAG = 1
// Operators: = <> != < > <= >= LIKE ('%' and '_'), IN (...), IS [NOT] NULL,
// AND, OR, NOT, + - * /, parentheses; functions UPPER, LOWER, TRIM.
// Field names are plain or in [brackets] or "quotes"; texts in 'quotes'.
// A text compared with = that ends in '*' matches by prefix unless
// foNoPartialCompare is given; foCaseInsensitive compares texts without case.

#include "platform/dataset/DBConsts.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TFilterExpression {
public:
    // EDatabaseError on a syntax error.
    static std::unique_ptr<TFilterExpression> Parse(const QString& text);
    ~TFilterExpression();

    // Resolves every field name to a slot; EDatabaseError for unknown names.
    void Bind(const std::function<int(const QString& name)>& slotOf);
    bool Evaluate(const std::vector<QVariant>& values, TFilterOptions options) const;

    struct TNode;

private:
    TFilterExpression() = default;
    std::unique_ptr<TNode> FRoot;
};
