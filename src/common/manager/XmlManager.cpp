/*
 * Parses on every call; an id with nothing stored returns none before the parser is reached.
 */
#include "common/manager/XmlManager.h"

namespace common::manager {

std::optional<runtime::core::XmlElement> XmlManager::getXML(std::string_view id) const
{
    runtime::core::Value text = getData(id);
    if (text.isNothing()) {
        return std::nullopt;
    }
    return runtime::core::XmlElement::parse(text.toString());
}

} // namespace common::manager
