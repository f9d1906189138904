/*
 * Builds the ordered tree of nodes and walks it in pre-order without recursion. A parent owns its
 * children and the tree owns the roots, while sibling pointers are plain links. Adding and sorting
 * both call Relink, since Next and NextWithin follow those links and would otherwise miss or
 * misorder nodes.
 */
#include "technology/schema/TechSchemaTree.h"

#include <algorithm>

TTechNode* TTechTree::AddRoot(int number, int index)
{
    FRoots.push_back(std::make_unique<TTechNode>(number, index, nullptr));
    Relink(FRoots);
    ++FCount;
    return FRoots.back().get();
}

TTechNode* TTechTree::AddChild(TTechNode* parent, int number, int index)
{
    parent->FChildren.push_back(std::make_unique<TTechNode>(number, index, parent));
    Relink(parent->FChildren);
    ++FCount;
    return parent->FChildren.back().get();
}

// Destroys the nodes, so pointers handed out earlier must not be used afterwards.
void TTechTree::Clear()
{
    FRoots.clear();
    FCount = 0;
}

TTechNode* TTechTree::Next(const TTechNode* node)
{
    if (!node)
        return nullptr;
    if (TTechNode* child = node->FirstChild())
        return child;
    for (const TTechNode* n = node; n; n = n->Parent())
        if (n->NextSibling())
            return n->NextSibling();
    return nullptr;
}

TTechNode* TTechTree::NextWithin(const TTechNode* node, const TTechNode* top)
{
    if (!node)
        return nullptr;
    if (TTechNode* child = node->FirstChild())
        return child;
    // The climb stops at `top` before looking at its sibling, which lies outside the subtree.
    for (const TTechNode* n = node; n && n != top; n = n->Parent())
        if (n->NextSibling())
            return n->NextSibling();
    return nullptr;
}

void TTechTree::Relink(std::vector<std::unique_ptr<TTechNode>>& nodes)
{
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->FNextSibling = i + 1 < nodes.size() ? nodes[i + 1].get() : nullptr;
}

void TTechTree::SortByNumber()
{
    // Iteratively, so that a deep line cannot exhaust the stack.
    std::vector<std::vector<std::unique_ptr<TTechNode>>*> levels{&FRoots};
    while (!levels.empty()) {
        auto* nodes = levels.back();
        levels.pop_back();
        // Sorting moves the owning pointers, not the nodes, so node addresses and parent links
        // stay valid.
        std::stable_sort(nodes->begin(), nodes->end(),
                         [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
        Relink(*nodes);
        for (auto& n : *nodes)
            if (!n->FChildren.empty())
                levels.push_back(&n->FChildren);
    }
}
