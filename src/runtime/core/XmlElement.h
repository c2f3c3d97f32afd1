#pragma once
// One element of an XML document, with its attributes, its child elements and its text: what a
// configuration document or a list fetched from a server is read into.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime::core {

class XmlElement {
public:
    // Text that is not a well-formed document; offset is the byte where reading stopped.
    class ParseError : public std::runtime_error {
    public:
        ParseError(const std::string& message, std::size_t offset)
            : std::runtime_error(message)
            , offset_(offset)
        {
        }
        std::size_t offset() const { return offset_; }

    private:
        std::size_t offset_;
    };

    // Nesting deeper than this is refused rather than read.
    static constexpr std::size_t kMaxDepth = 512;

    // The document's root element. Entities and character references are decoded; comments and
    // processing instructions are left out. A repeated attribute keeps its first value, and an unknown
    // entity or bytes that are not UTF-8 stay as written. Throws ParseError.
    static XmlElement parse(std::string_view text);

    XmlElement() = default;
    explicit XmlElement(std::string name)
        : name_(std::move(name))
    {
    }

    // The name as written, a namespace prefix included.
    const std::string& name() const { return name_; }
    // The value of an attribute, or nothing when the element has none of that name.
    std::optional<std::string> attribute(std::string_view name) const;
    // Every attribute, in the order written.
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }
    // The child elements, in document order; only those of one name.
    const std::vector<XmlElement>& children() const { return children_; }
    std::vector<const XmlElement*> children(std::string_view name) const;
    // The first child element of that name, or null.
    const XmlElement* child(std::string_view name) const;
    // The text directly inside the element (character data and CDATA sections, joined), without the
    // text of its children.
    const std::string& text() const { return text_; }

private:
    // Fills elements from the parsed document.
    struct Reader;

    std::string name_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<XmlElement> children_;
    std::string text_;
};

} // namespace runtime::core
