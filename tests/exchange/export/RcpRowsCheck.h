#pragma once
// The check that a recipe document read back holds the rows it was written
// from, value by value.

#include "tests/exchange/export/RcpRowsExporter.h"

#include <cmath>
#include <gtest/gtest.h>

namespace exchange_test {

// Every attribute of the map reads back as the column holds it.
inline void ExpectCols(const TXMLNodeBinding& node, TFbQuery& q, const std::vector<TCol>& cols)
{
    for (const TCol& c : cols) {
        TFbField& f = q.FieldByName(QString::fromLatin1(c.Column));
        const std::string where = node.Where(c.Attr).toStdString();
        switch (c.Kind) {
        case 'i': EXPECT_EQ(node.AttrInt(c.Attr), f.AsInteger()) << where; break;
        case 'f': {
            const double want = f.AsDouble(), got = node.AttrFloat(c.Attr);
            EXPECT_NEAR(got, want, std::abs(want) * 1e-14) << where;
            break;
        }
        case 'b': EXPECT_EQ(node.AttrBool(c.Attr), f.AsInteger() != 0) << where; break;
        default: EXPECT_EQ(node.AttrText(c.Attr), f.AsString()) << where; break;
        }
    }
}

} // namespace exchange_test
