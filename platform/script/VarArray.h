#pragma once
// A variant array: one or more dimensions, each with its own low and high
// bound, whose elements are variants. Scripts create them with
// VarArrayCreate and index them with a[i, j]; the program reads and writes
// them through QVariant (QVariant::fromValue(TVarArray)). Copies share the
// elements until one of them is changed, so an array assigned to another
// variable behaves as a copy.

#include <QMetaType>
#include <QSharedDataPointer>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <vector>

struct TVarArrayBound {
    int Low = 0;
    int High = -1;
};

// The element type codes of VarArrayCreate (the script constants varXxx).
enum TVarArrayType {
    varEmpty = 0,
    varNull = 1,
    varInteger = 3,
    varDouble = 5,
    varBoolean = 11,
    varVariant = 12,
    varInt64 = 20,
    varString = 256
};

class TVarArray {
public:
    TVarArray();
    // Elements start as the default of the element type (Null for variants).
    explicit TVarArray(const std::vector<TVarArrayBound>& bounds, int elementType = varVariant);
    TVarArray(const TVarArray&);
    TVarArray& operator=(const TVarArray&);
    ~TVarArray();

    // Bounds given as pairs, as VarArrayCreate([0, 9, 0, 3], varVariant) does.
    static TVarArray Create(std::initializer_list<int> lowHighPairs, int elementType = varVariant);
    // A one-dimensional array [0..n-1] of the values.
    static TVarArray Of(const QVariantList& values);

    int DimCount() const;
    int ElementType() const;
    // Dimensions count from 1; a dimension outside the array raises.
    int LowBound(int dim) const;
    int HighBound(int dim) const;
    int ElementCount() const;

    // The flat position of an index tuple, or -1 when it is outside the bounds
    // or has the wrong number of indices.
    int Offset(const int* indices, int count) const;
    // Index errors raise EScriptError "Variant or safe array index out of bounds".
    QVariant Get(std::initializer_list<int> indices) const;
    void Put(std::initializer_list<int> indices, const QVariant& value);
    const QVariant& At(int offset) const;
    void SetAt(int offset, const QVariant& value);
    // The elements in storage order (the last index runs fastest).
    QVariantList Elements() const;
    // Grows or shrinks a one-dimensional array to count elements.
    void Resize(int count);

    bool operator==(const TVarArray& other) const;
    bool operator!=(const TVarArray& other) const { return !(*this == other); }

    QVariant ToVariant() const { return QVariant::fromValue(*this); }
    static bool IsArray(const QVariant& v);
    // A TVarArray, or a QVariantList / QStringList as a zero-based array;
    // anything else gives an array without dimensions.
    static TVarArray FromVariant(const QVariant& v);

private:
    struct TData;
    QSharedDataPointer<TData> d;
};

Q_DECLARE_METATYPE(TVarArray)
