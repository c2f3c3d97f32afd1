/*
 * Parses XML text with pugixml and copies the result into elements that own their names,
 * attributes, text and children. parse() rejects malformed text, then a missing root, then
 * excessive nesting, and only then lets Reader build the tree. The lookups afterwards scan an
 * element's own vectors from the front and do not descend further.
 */
#include "runtime/core/XmlElement.h"

#include <pugixml.hpp>

#include <algorithm>

namespace runtime::core {

// Turns the parsed tree into elements without recursion, so that nesting costs no stack.
struct XmlElement::Reader {
    static XmlElement read(const pugi::xml_node& root)
    {
        XmlElement top(root.name());
        // Each entry pairs a parsed node with the element it fills. The last one added is taken
        // first, but document order holds because the children already have their places in the
        // parent's vector.
        std::vector<std::pair<pugi::xml_node, XmlElement*>> pending{{root, &top}};
        while (!pending.empty()) {
            auto [node, element] = pending.back();
            pending.pop_back();
            std::vector<pugi::xml_node> elements;
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() == pugi::node_element) {
                    elements.push_back(child);
                    // Both vectors grow together, so the node at position i belongs to the child
                    // at position i.
                    element->children_.emplace_back(child.name());
                } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                    // Text on either side of a child is joined: "a", a child element, then "c"
                    // gives "ac".
                    element->text_ += child.value();
                }
            }
            for (const pugi::xml_attribute& attribute : node.attributes()) {
                element->attributes_.emplace_back(attribute.name(), attribute.value());
            }
            // The children's vector is complete: pointers into it stay valid from here.
            for (std::size_t i = 0; i < elements.size(); ++i) {
                pending.emplace_back(elements[i], &element->children_[i]);
            }
        }
        return top;
    }
};

namespace {

// The root counts as level 1, so a root with one child has depth 2.
std::size_t depthOf(const pugi::xml_node& root)
{
    std::size_t deepest = 0;
    std::vector<std::pair<pugi::xml_node, std::size_t>> pending{{root, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                pending.emplace_back(child, depth + 1);
            }
        }
    }
    return deepest;
}

} // namespace

XmlElement XmlElement::parse(std::string_view text)
{
    pugi::xml_document document;
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
        throw ParseError(
            "not an XML document: " + std::string(result.description()) + " at byte " + std::to_string(offset), offset);
    }
    pugi::xml_node root = document.document_element();
    if (!root) {
        throw ParseError("an XML document without an element", text.size());
    }
    // Depth 512 passes and 513 is refused. Reader needs no recursion, but elements hold their
    // children by value, so destroying or copying a tree still recurses once per level.
    if (depthOf(root) > kMaxDepth) {
        throw ParseError("XML nested deeper than " + std::to_string(kMaxDepth) + " levels", 0);
    }
    return Reader::read(root);
}

// An attribute written with an empty value returns an empty string, which differs from nothing.
std::optional<std::string> XmlElement::attribute(std::string_view name) const
{
    for (const auto& [key, value] : attributes_) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The pointers lead into this element's own children, so the tree must outlive them; the same goes
// for child().
std::vector<const XmlElement*> XmlElement::children(std::string_view name) const
{
    std::vector<const XmlElement*> named;
    for (const XmlElement& child : children_) {
        if (child.name_ == name) {
            named.push_back(&child);
        }
    }
    return named;
}

const XmlElement* XmlElement::child(std::string_view name) const
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](const XmlElement& c) { return c.name_ == name; });
    return it == children_.end() ? nullptr : &*it;
}

} // namespace runtime::core
