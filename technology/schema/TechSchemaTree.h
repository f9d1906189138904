#pragma once
// The ordered tree of a schema: each node stands for one element, carries
// the element's number (its text) and the index of its entry in the model's
// equipment list (its data). An element that feeds several lower elements
// stands for several nodes.

#include <QString>
#include <memory>
#include <vector>

class TTechNode {
public:
    TTechNode(int number, int index, TTechNode* parent)
        : FNumber(number), FIndex(index), FParent(parent), FLevel(parent ? parent->FLevel + 1 : 0)
    {
    }

    int Number() const { return FNumber; }
    QString Text() const { return QString::number(FNumber); }
    int Index() const { return FIndex; }
    int Level() const { return FLevel; }
    TTechNode* Parent() const { return FParent; }
    const std::vector<std::unique_ptr<TTechNode>>& Children() const { return FChildren; }
    TTechNode* FirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
    // The sibling after this one, among the parent's children or the roots.
    TTechNode* NextSibling() const { return FNextSibling; }

private:
    friend class TTechTree;
    int FNumber;
    int FIndex;
    TTechNode* FParent;
    int FLevel;
    TTechNode* FNextSibling = nullptr;
    std::vector<std::unique_ptr<TTechNode>> FChildren;
};

class TTechTree {
public:
    TTechNode* AddRoot(int number, int index);
    TTechNode* AddChild(TTechNode* parent, int number, int index);
    void Clear();
    bool Empty() const { return FRoots.empty(); }
    int Count() const { return FCount; }

    TTechNode* First() const { return FRoots.empty() ? nullptr : FRoots.front().get(); }
    // Pre-order: the first child, else the next sibling of the node or of
    // its nearest ancestor that has one.
    static TTechNode* Next(const TTechNode* node);
    // The next node in pre-order that stays within `top`'s subtree.
    static TTechNode* NextWithin(const TTechNode* node, const TTechNode* top);
    // Every level ordered by the element numbers, ascending (stable).
    void SortByNumber();

private:
    static void Relink(std::vector<std::unique_ptr<TTechNode>>& nodes);
    std::vector<std::unique_ptr<TTechNode>> FRoots;
    int FCount = 0;
};
