#include "tkit/data/Xml.h"

namespace tkit::data {

using runtime::core::XmlElement;

runtime::core::Ref<Xml> Xml::parse(std::string_view markup, bool list)
{
    std::vector<XmlElement> elements;
    if (list) {
        // The elements of a list share no root; read them inside one made for the purpose.
        elements = XmlElement::parse("<list>" + std::string(markup) + "</list>").children();
    } else {
        elements.push_back(XmlElement::parse(markup));
    }
    return runtime::core::make<Xml>(std::string(markup), std::move(elements), list);
}

} // namespace tkit::data
