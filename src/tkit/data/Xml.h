#pragma once
// An XML document or a list of XML elements kept with its markup: the XML kinds of serialized graphs.

#include "runtime/core/Object.h"
#include "runtime/core/XmlElement.h"

#include <string>
#include <string_view>
#include <vector>

namespace tkit::data {

class Xml : public runtime::core::Object {
public:
    Xml() = default;
    Xml(std::string markup, std::vector<runtime::core::XmlElement> elements, bool list)
        : _markup(std::move(markup))
        , _elements(std::move(elements))
        , _list(list)
    {
    }

    // One document, or with `list` any number of elements one after the other. Throws
    // runtime::core::XmlElement::ParseError for markup that is not well formed.
    static runtime::core::Ref<Xml> parse(std::string_view markup, bool list = false);

    const std::string& toXMLString() const { return _markup; }
    const std::vector<runtime::core::XmlElement>& elements() const { return _elements; }
    bool isList() const { return _list; }

private:
    std::string _markup;
    std::vector<runtime::core::XmlElement> _elements;
    bool _list = false;
};

} // namespace tkit::data
