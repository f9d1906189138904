/*
 * Implements an array of variants with any number of dimensions, each with its own low and high
 * bound. The elements lie in one flat list, and Offset maps a set of indices to a place in it,
 * which Get and Put use and At and SetAt take directly. Bounds and list must agree: the number of
 * elements is the product of the dimension lengths, so whatever changes one has to change the
 * other. Bad bounds, sizes and indices raise EScriptError.
 */
#include "platform/script/VarArray.h"

#include "platform/script/ScriptErrors.h"

#include <QStringList>
#include <limits>

struct TVarArray::TData : public QSharedData {
    std::vector<TVarArrayBound> Bounds;
    QVariantList Items;
    int ElementType = varVariant;
};

namespace {

// Scripts work with a few thousand elements; far more is a runaway script.
constexpr qint64 kMaxElements = 1'000'000;

// The value a new element starts with; element types without a case of their own start as an
// invalid QVariant.
QVariant DefaultElement(int elementType)
{
    switch (elementType) {
    case varInteger: return QVariant(0);
    case varInt64: return QVariant(qlonglong(0));
    case varDouble: return QVariant(0.0);
    case varBoolean: return QVariant(false);
    case varString: return QVariant(QString());
    default: return QVariant();
    }
}

[[noreturn]] void IndexOutOfBounds()
{
    throw EScriptError(QStringLiteral("Variant or safe array index out of bounds"));
}

} // namespace

TVarArray::TVarArray() : d(new TData) {}

TVarArray::TVarArray(const std::vector<TVarArrayBound>& bounds, int elementType) : d(new TData)
{
    // Without bounds the array has no dimensions and no elements; otherwise the product starts
    // from 1.
    qint64 count = bounds.empty() ? 0 : 1;
    for (const TVarArrayBound& b : bounds) {
        // High may be one below Low, which makes an empty dimension: 0..-1 has length 0. The
        // 64-bit arithmetic keeps extreme bounds from overflowing.
        if (qint64(b.High) < qint64(b.Low) - 1)
            throw EScriptError(QStringLiteral("Invalid variant array bounds"));
        count *= qint64(b.High) - b.Low + 1;
        // Checked after each dimension, so the product stays far below the 64-bit limit and
        // nothing is allocated for an array that is too large.
        if (count > kMaxElements)
            throw EScriptError(QStringLiteral("Variant array too large"));
    }
    d->Bounds = bounds;
    d->ElementType = elementType;
    d->Items.fill(DefaultElement(elementType), count);
}

TVarArray::TVarArray(const TVarArray&) = default;
TVarArray& TVarArray::operator=(const TVarArray&) = default;
TVarArray::~TVarArray() = default;

TVarArray TVarArray::Create(std::initializer_list<int> lowHighPairs, int elementType)
{
    // The loop below reads two numbers at a time and relies on an even count. {0, 1, 1, 3} gives
    // the dimensions 0..1 and 1..3, six elements.
    if (lowHighPairs.size() == 0 || lowHighPairs.size() % 2 != 0)
        throw EScriptError(QStringLiteral("Invalid variant array bounds"));
    std::vector<TVarArrayBound> bounds;
    for (auto it = lowHighPairs.begin(); it != lowHighPairs.end(); it += 2)
        bounds.push_back({*it, *(it + 1)});
    return TVarArray(bounds, elementType);
}

TVarArray TVarArray::Of(const QVariantList& values)
{
    // An empty list gives the bounds 0..-1, one dimension of length 0. The constructor also
    // applies the element limit to the list.
    TVarArray result({{0, int(values.size()) - 1}});
    result.d->Items = values;
    return result;
}

int TVarArray::DimCount() const { return int(d->Bounds.size()); }
int TVarArray::ElementType() const { return d->ElementType; }

int TVarArray::LowBound(int dim) const
{
    // Dimensions count from 1, so dimension 1 is Bounds[0].
    if (dim < 1 || dim > DimCount())
        throw EScriptError(QStringLiteral("Variant array dimension out of range"));
    return d->Bounds[dim - 1].Low;
}

int TVarArray::HighBound(int dim) const
{
    if (dim < 1 || dim > DimCount())
        throw EScriptError(QStringLiteral("Variant array dimension out of range"));
    return d->Bounds[dim - 1].High;
}

int TVarArray::ElementCount() const { return int(d->Items.size()); }

int TVarArray::Offset(const int* indices, int count) const
{
    // Returns -1 for a wrong number of indices as well as for an index outside its bounds; Get and
    // Put turn that into an error.
    if (count != DimCount() || count == 0)
        return -1;
    qint64 offset = 0;
    for (int i = 0; i < count; ++i) {
        const TVarArrayBound& b = d->Bounds[i];
        if (indices[i] < b.Low || indices[i] > b.High)
            return -1;
        // The last index varies fastest. With bounds 0..1 and 1..3, the indices (1, 2) give 0 * 2
        // + 1 = 1, then 1 * 3 + (2 - 1) = 4.
        offset = offset * (qint64(b.High) - b.Low + 1) + (indices[i] - b.Low);
    }
    return int(offset);
}

QVariant TVarArray::Get(std::initializer_list<int> indices) const
{
    const int offset = Offset(indices.begin(), int(indices.size()));
    if (offset < 0)
        IndexOutOfBounds();
    return d->Items.at(offset);
}

void TVarArray::Put(std::initializer_list<int> indices, const QVariant& value)
{
    const int offset = Offset(indices.begin(), int(indices.size()));
    if (offset < 0)
        IndexOutOfBounds();
    // The value is stored as given, without conversion to ElementType; SetAt does the same.
    d->Items[offset] = value;
}

const QVariant& TVarArray::At(int offset) const
{
    if (offset < 0 || offset >= d->Items.size())
        IndexOutOfBounds();
    return d->Items.at(offset);
}

void TVarArray::SetAt(int offset, const QVariant& value)
{
    if (offset < 0 || offset >= d->Items.size())
        IndexOutOfBounds();
    d->Items[offset] = value;
}

QVariantList TVarArray::Elements() const { return d->Items; }

void TVarArray::Resize(int count)
{
    if (DimCount() > 1)
        throw EScriptError(QStringLiteral("Only one-dimensional arrays can be resized"));
    if (count < 0)
        throw EScriptError(QStringLiteral("Invalid variant array bounds"));
    if (count > kMaxElements)
        throw EScriptError(QStringLiteral("Variant array too large"));
    // The low bound is kept: 1..3 resized to 5 becomes 1..5 with two default elements added at the
    // end. An array without dimensions becomes one-dimensional from 0.
    const int low = DimCount() == 1 ? d->Bounds[0].Low : 0;
    if (qint64(low) + count - 1 > std::numeric_limits<int>::max())
        throw EScriptError(QStringLiteral("Invalid variant array bounds"));
    d->Bounds = {{low, low + count - 1}};
    const QVariant fill = DefaultElement(d->ElementType);
    if (count < d->Items.size())
        d->Items.resize(count);
    else
        while (d->Items.size() < count)
            d->Items.append(fill);
}

bool TVarArray::operator==(const TVarArray& other) const
{
    // Two arrays sharing one data block are equal without comparing elements.
    if (d == other.d)
        return true;
    if (d->Bounds.size() != other.d->Bounds.size())
        return false;
    // Equal elements under different bounds, such as 0..2 and 1..3, make different arrays.
    // ElementType takes no part in the comparison.
    for (size_t i = 0; i < d->Bounds.size(); ++i)
        if (d->Bounds[i].Low != other.d->Bounds[i].Low || d->Bounds[i].High != other.d->Bounds[i].High)
            return false;
    return d->Items == other.d->Items;
}

bool TVarArray::IsArray(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<TVarArray>();
}

TVarArray TVarArray::FromVariant(const QVariant& v)
{
    if (IsArray(v))
        return v.value<TVarArray>();
    if (v.typeId() == QMetaType::QVariantList)
        return Of(v.toList());
    if (v.typeId() == QMetaType::QStringList) {
        QVariantList items;
        for (const QString& s : v.toStringList())
            items.append(s);
        return Of(items);
    }
    // Any other value gives an array without dimensions, not an error; a caller that must tell the
    // two apart can check DimCount.
    return TVarArray();
}
